/*
 * Opens small .xlsx packages, built in a temporary folder, in an ImportWindow and checks the
 * workbook tab that results: output names, which sheets get written, and how left-out sheets look.
 * A test makes its window first, adds files with addLocalFile, then finds child widgets by object
 * name and operates them as a user would. Results are read back through tabOutputPaths,
 * sheetsToSave and the rows' filePath. The folder and the window are members shared with the
 * helpers and renewed around each test and each data row by init and cleanup.
 */
#include "io/excelimportwidget.h"
#include "io/excelsheetimportwidget.h"
#include "io/importwindow.h"
#include "support/testfiles.h"
#include "support/xlsxpackage.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// A workbook's tab in the import window: the names its sheets are written under, which sheets
// are written, and how left-out sheets look.
class TestExcelImportTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void singleSheet();
    void sheetNames_data();
    void sheetNames();
    void hiddenSheet();
    void onlyHiddenSheet();
    void extensionChange();
    void unreadableWorkbook();
    void rowsKeepTheirSheets();

private:
    QString workbook(const QString &fileName, const QList<XlsxPackage::SheetSpec> &sheets);
    ImportWindow *makeWindow(const QString &extension = QStringLiteral("csv"));
    ExcelImportWidget *excelTab(int index) const;
    static QStringList rowFileNames(const ExcelImportWidget *tab);
    static QStringList savedNames(const ExcelImportWidget *tab);

    // Declared before the window, so it is destroyed after it even when cleanup has not run.
    std::unique_ptr<QTemporaryDir> dir;
    // Owns the window under test. Pointers from makeWindow and excelTab are borrowed from it and
    // dangle after cleanup or a second makeWindow.
    std::unique_ptr<ImportWindow> window;
};

void TestExcelImportTab::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // With the seam on, a message box is recorded as a request, which unreadableWorkbook collects
    // with takeTestRequests.
    MsgBox::enableTestSeam({});
}

void TestExcelImportTab::cleanup()
{
    // The window goes first, while the folder it was given still exists and the message box seam
    // is still on.
    window.reset();
    MsgBox::disableTestSeam();
    dir.reset();
}

// A spec holds the sheet's name, its rows and, optionally, a state such as "hidden". The file
// lands in the test's folder, so init must have run.
QString TestExcelImportTab::workbook(const QString &fileName,
                                     const QList<XlsxPackage::SheetSpec> &sheets)
{
    return XlsxPackage::pack(*dir, fileName, XlsxPackage::sheets(sheets));
}

ImportWindow *TestExcelImportTab::makeWindow(const QString &extension)
{
    window = std::make_unique<ImportWindow>(Settings(), dir->path(), ExtensionDataVec());
    // The unique_ptr owns the window; if closing deleted it too, reset would delete it a second
    // time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    ExtensionData options;
    options.extension = extension;
    window->setImportOptions(options, true, true, false);
    return window.get();
}

// Gives null when the tab at that index is of another kind or the index is out of range, so
// callers check the result first. A window must have been made before the call.
ExcelImportWidget *TestExcelImportTab::excelTab(int index) const
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("importTabs"));
    return qobject_cast<ExcelImportWidget *>(tabs->widget(index));
}

// Lists a name for every row, left-out sheets included, unlike savedNames.
QStringList TestExcelImportTab::rowFileNames(const ExcelImportWidget *tab)
{
    QStringList names;
    for (int i = 0; i < tab->sheetRowCount(); ++i)
        names.append(QFileInfo(tab->sheetRow(i)->filePath()).fileName());
    return names;
}

// Gives one "sheet=file" entry per sheet to be written, so a single comparison checks selection,
// order and target name together.
QStringList TestExcelImportTab::savedNames(const ExcelImportWidget *tab)
{
    QStringList names;
    for (const auto &[sheet, path] : tab->sheetsToSave())
        names.append(sheet.name + QLatin1Char('=') + QFileInfo(path).fileName());
    return names;
}

// A workbook with one sheet gets neither inner sheet tabs nor an include box, and its file name is
// edited directly instead of through a template.
void TestExcelImportTab::singleSheet()
{
    ImportWindow *window = makeWindow();
    const QString path = workbook(QStringLiteral("Book.xlsx"),
                                  { { "Sheet1", XlsxPackage::textRow(1, { "a", "b" }) } });
    window->addLocalFile(path);
    QCOMPARE(window->tabCount(), 1);
    ExcelImportWidget *tab = excelTab(0);
    QVERIFY(tab);
    QVERIFY(!tab->sheetTabWidget());
    QVERIFY(!tab->sheetRow(0)->hasIncludeBox());
    QCOMPARE(tab->findChild<QLineEdit *>(QStringLiteral("singleNameEdit"))->text(),
             QStringLiteral("Book.csv"));
    // The edit holds a bare file name; the output path puts it in the folder that was passed to
    // the ImportWindow constructor.
    QCOMPARE(window->tabOutputPaths(0), QStringList { dir->filePath(QStringLiteral("Book.csv")) });
    const NonTableFile source = window->tabSource(0);
    QCOMPARE(source.type, 2);
    QCOMPARE(source.source, path);
    // The preview shows the sheet's cells.
    TableModel *model = tab->sheetRow(0)->previewView()->tableModel();
    QCOMPARE(model->getVisibleColCount(), 2);
}

// An empty pattern keeps the tab's default template, and a leftOut of -1 leaves out no sheet. The
// names column covers all sheets, also the left-out one.
void TestExcelImportTab::sheetNames_data()
{
    QTest::addColumn<QList<QByteArray>>("sheets");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QStringList>("names");
    const QList<QByteArray> two { "Sheet1", "Sheet2" };
    const QList<QByteArray> three { "Sheet1", "Sheet2", "Sheet3" };
    QTest::newRow("default template") << two << QString() << "csv" << -1
                                      << QStringList { "Book - Sheet1.csv", "Book - Sheet2.csv" };
    // The slash in "A/B" becomes an underscore, which makes both names "Book - A_B"; the second
    // gets " (2)" in front of the extension.
    QTest::newRow("names that sanitise alike")
        << QList<QByteArray> { "A/B", "A_B" } << QString() << "csv" << -1
        << QStringList { "Book - A_B.csv", "Book - A_B (2).csv" };
    // The left-out sheet keeps its claim on "Book - A_B.csv", so the other sheet stays at "(2)"
    // and is not renamed when a box is clicked.
    QTest::newRow("names that sanitise alike, first left out")
        << QList<QByteArray> { "A/B", "A_B" } << QString() << "csv" << 0
        << QStringList { "Book - A_B.csv", "Book - A_B (2).csv" };
    // Without {sheet} the three sheets resolve to "Book.csv", and the numbering starts at 2 for
    // the second.
    QTest::newRow("template without sheet")
        << three << "{workbook}.{extension}"
        << "csv" << -1 << QStringList { "Book.csv", "Book (2).csv", "Book (3).csv" };
    // The pattern has no {extension}. "Sheet1" has no dot and gains ".csv", while "Q1.2024"
    // already ends in a dotted suffix and stays as it is.
    QTest::newRow("sheet alone gets the extension")
        << QList<QByteArray> { "Sheet1", "Q1.2024" } << "{sheet}"
        << "csv" << -1 << QStringList { "Sheet1.csv", "Q1.2024" };
    // With "(none)" the dot before {extension} disappears as well, so no name ends in a bare dot.
    QTest::newRow("no extension") << two << QString() << "(none)" << -1
                                  << QStringList { "Book - Sheet1", "Book - Sheet2" };
    // A slash typed into the template turns into an underscore and does not create a subfolder.
    QTest::newRow("typed slash") << two << "{workbook}/{sheet}.{extension}"
                                 << "tsv" << -1
                                 << QStringList { "Book_Sheet1.tsv", "Book_Sheet2.tsv" };
    // Names that differ only in case would be one file on a case-insensitive file system, so
    // "DATA" is numbered but keeps its own case.
    QTest::newRow("letter case counts as the same name")
        << QList<QByteArray> { "data", "DATA" } << "{sheet}.{extension}"
        << "csv" << -1 << QStringList { "data.csv", "DATA (2).csv" };
}

void TestExcelImportTab::sheetNames()
{
    QFETCH(QList<QByteArray>, sheets);
    QFETCH(QString, pattern);
    QFETCH(QString, extension);
    QFETCH(int, leftOut);
    QFETCH(QStringList, names);
    // Builds its own window because "(none)" has to be among the extensions given to the
    // constructor, where makeWindow passes an empty list.
    ExtensionData none;
    none.extension = QStringLiteral("(none)");
    window = std::make_unique<ImportWindow>(Settings(), dir->path(), ExtensionDataVec { none });
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    ExtensionData options;
    options.extension = extension;
    window->setImportOptions(options, true, true, false);
    QList<XlsxPackage::SheetSpec> specs;
    for (const QByteArray &name : sheets)
        specs.append({ name, XlsxPackage::textRow(1, { name }) });
    window->addLocalFile(workbook(QStringLiteral("Book.xlsx"), specs));
    ExcelImportWidget *tab = excelTab(0);
    QVERIFY(tab);
    auto *templateEdit = tab->findChild<QLineEdit *>(QStringLiteral("templateEdit"));
    QCOMPARE(templateEdit->text(), QStringLiteral("{workbook} - {sheet}.{extension}"));
    if (!pattern.isEmpty())
        templateEdit->setText(pattern);
    // Visible sheets start out included, so one click on the box leaves the sheet out.
    if (leftOut >= 0)
        tab->sheetRow(leftOut)->findChild<QCheckBox *>(QStringLiteral("includeBox"))->click();
    QCOMPARE(rowFileNames(tab), names);
    // File names are expected for all rows, output paths only for included ones. With leftOut 0
    // and two sheets, just the second path remains.
    QStringList expectedPaths;
    for (int i = 0; i < names.size(); ++i) {
        if (i != leftOut)
            expectedPaths.append(dir->filePath(names.at(i)));
    }
    QCOMPARE(window->tabOutputPaths(0), expectedPaths);
}

void TestExcelImportTab::hiddenSheet()
{
    ImportWindow *window = makeWindow();
    window->addLocalFile(workbook(QStringLiteral("Book.xlsx"),
                                  { { "First", XlsxPackage::textRow(1, { "1" }) },
                                    { "Secret", XlsxPackage::textRow(1, { "2" }), "hidden" },
                                    { "Last", XlsxPackage::textRow(1, { "3" }) } }));
    ExcelImportWidget *tab = excelTab(0);
    QVERIFY(tab);
    QTabWidget *sheets = tab->sheetTabWidget();
    QCOMPARE(sheets->count(), 3);
    QCOMPARE(sheets->tabText(1), QStringLiteral("Secret (hidden)"));
    QVERIFY(!sheets->isTabEnabled(1));
    QCOMPARE(sheets->tabToolTip(1), QStringLiteral("Secret - Not included"));
    // Compares with the tab bar's own palette instead of a fixed colour, so the check does not
    // depend on the theme.
    QCOMPARE(sheets->tabBar()->tabTextColor(1),
             sheets->tabBar()->palette().color(QPalette::Disabled, QPalette::WindowText));
    QVERIFY(!sheets->tabIcon(1).isNull());
    QVERIFY(sheets->tabIcon(0).isNull());
    QCOMPARE(savedNames(tab), QStringList({ "First=Book - First.csv", "Last=Book - Last.csv" }));

    auto *toggle = window->findChild<ToggleButton *>(QStringLiteral("includeHiddenSheets"));
    QVERIFY(toggle->isEnabled());
    // The tab and sheet pointers taken earlier are used again after this click, so the switch must
    // update the existing tabs and not rebuild them.
    toggle->switchButton->click();
    QVERIFY(sheets->isTabEnabled(1));
    QCOMPARE(sheets->tabToolTip(1), QStringLiteral("Secret"));
    QVERIFY(sheets->tabIcon(1).isNull());
    QCOMPARE(savedNames(tab),
             QStringList(
                 { "First=Book - First.csv", "Secret=Book - Secret.csv", "Last=Book - Last.csv" }));
    // Leaving out a visible sheet by hand greys its tab as well.
    tab->sheetRow(2)->findChild<QCheckBox *>(QStringLiteral("includeBox"))->click();
    QCOMPARE(sheets->tabToolTip(2), QStringLiteral("Last - Not included"));
    // A sheet left out by hand keeps its tab enabled, so the user can still reach the include box
    // on that page. The hidden sheet's tab was disabled, since the window's switch governs it.
    QVERIFY(sheets->isTabEnabled(2));
}

// A workbook whose one sheet is "veryHidden" still opens a tab but yields no output path. Once
// hidden sheets are included, it is named like a single-sheet workbook, without the sheet name.
void TestExcelImportTab::onlyHiddenSheet()
{
    ImportWindow *window = makeWindow();
    window->addLocalFile(
        workbook(QStringLiteral("Book.xlsx"),
                 { { "Secret", XlsxPackage::textRow(1, { "2" }), "veryHidden" } }));
    QVERIFY(excelTab(0));
    QVERIFY(window->tabOutputPaths(0).isEmpty());
    window->findChild<ToggleButton *>(QStringLiteral("includeHiddenSheets"))->switchButton->click();
    QCOMPARE(window->tabOutputPaths(0), QStringList { dir->filePath(QStringLiteral("Book.csv")) });
}

void TestExcelImportTab::extensionChange()
{
    ImportWindow *window = makeWindow();
    window->addLocalFile(
        workbook(QStringLiteral("One.xlsx"), { { "Sheet1", XlsxPackage::textRow(1, { "1" }) } }));
    window->addLocalFile(workbook(QStringLiteral("Two.xlsx"),
                                  { { "Sheet1", XlsxPackage::textRow(1, { "1" }) },
                                    { "Sheet2", XlsxPackage::textRow(1, { "2" }) } }));
    auto *single = excelTab(0)->findChild<QLineEdit *>(QStringLiteral("singleNameEdit"));
    // The extra dot checks that only the last suffix is exchanged: "mine.v2.csv" becomes
    // "mine.v2.tsv", and the typed stem survives.
    single->setText(QStringLiteral("mine.v2.csv"));
    window->findChild<QComboBox *>(QStringLiteral("extensionCombo"))
        ->setCurrentText(QStringLiteral("tsv"));
    QCOMPARE(single->text(), QStringLiteral("mine.v2.tsv"));
    QCOMPARE(window->tabOutputPaths(0),
             QStringList { dir->filePath(QStringLiteral("mine.v2.tsv")) });
    // The template keeps its {extension} placeholder; only the names resolved from it change.
    QCOMPARE(excelTab(1)->findChild<QLineEdit *>(QStringLiteral("templateEdit"))->text(),
             QStringLiteral("{workbook} - {sheet}.{extension}"));
    QCOMPARE(rowFileNames(excelTab(1)), QStringList({ "Two - Sheet1.tsv", "Two - Sheet2.tsv" }));
}

void TestExcelImportTab::unreadableWorkbook()
{
    ImportWindow *window = makeWindow();
    XlsxPackage::Parts parts
        = XlsxPackage::sheets({ { "Sheet1", XlsxPackage::textRow(1, { "1" }) } });
    // The XML breaks off with both elements open, so the package can be unzipped but its workbook
    // part cannot be parsed.
    parts.insert(QStringLiteral("xl/workbook.xml"), QByteArray("<workbook><sheets>"));
    window->addLocalFile(XlsxPackage::pack(*dir, QStringLiteral("Broken.xlsx"), parts));
    QCOMPARE(window->tabCount(), 0);
    // The failure must be reported exactly once and leave no tab behind. The message text only has
    // to be non-empty.
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Excel Import Failed"));
    QVERIFY(!boxes.front().text.isEmpty());
}

// Other tabs come and go around the workbook tab; its rows still name their own sheets.
void TestExcelImportTab::rowsKeepTheirSheets()
{
    ImportWindow *window = makeWindow();
    const QString before = writeFileIn(*dir, QStringLiteral("before.json"), "[]");
    const QString after = writeFileIn(*dir, QStringLiteral("after.json"), "[]");
    window->addLocalFile(before);
    window->addLocalFile(workbook(QStringLiteral("Book.xlsx"),
                                  { { "North", XlsxPackage::textRow(1, { "n1", "n2" }) },
                                    { "South", XlsxPackage::textRow(1, { "s1" }) } }));
    window->addLocalFile(after);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("importTabs"));
    // onCloseCurrentTab acts on the current tab, so "before.json" is selected first.
    tabs->setCurrentIndex(0);
    window->onCloseCurrentTab();
    // Closing the first tab moved the workbook from index 1 to 0; this move puts it back at 1,
    // behind "after.json".
    tabs->tabBar()->moveTab(0, 1);
    ExcelImportWidget *tab = excelTab(1);
    QVERIFY(tab);
    const auto sheets = tab->sheetsToSave();
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets.at(0).first.name, QStringLiteral("North"));
    QCOMPARE(sheets.at(0).first.rows, QList<QStringList>({ { "n1", "n2" } }));
    QCOMPARE(sheets.at(1).first.rows, QList<QStringList>({ { "s1" } }));
    const QString out = dir->filePath(QStringLiteral("south.csv"));
    // Saves the second sheet's data to show that it is South's. The trim below drops the line end
    // that the save writes.
    QVERIFY(
        ExcelImport::saveSheetAsCsv(sheets.at(1).first, out, window->currentExtensionData(), {}));
    QCOMPARE(readFile(out).trimmed(), QByteArray("s1"));
}

// The tests create widgets, so they need the full application object that this main sets up.
QTEST_MAIN(TestExcelImportTab)
#include "tst_excel_import_tab.moc"
