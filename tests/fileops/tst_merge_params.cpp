/*
 * Drives a merge window through its own widgets against small CSV files written for each test,
 * then checks three views of the same source: the stored parameters, the column names or keys
 * derived from them, and the preview model. Each test builds a fixture, adds files, and only then
 * looks up the controls, which hold plain pointers into that window. Several tests swap a file's
 * bytes behind the window's back, so the value that shows up later tells a cached answer from a
 * new read. The last test also passes the window's configuration to the merge executor, to show
 * that the typed choice survives into the merge itself.
 */
#include "fileops/mergefilesexecutor.h"
#include "fileops/mergesourcetablewidget.h"
#include "fileops/mergewindowfixture.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QSpinBox>
#include <QtTest>

// How the merge window reads each source: the parameter controls, the cached column names
// and the preview of the selected file.
class TestMergeParams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs these slots in the order declared here. A slot ending in _data fills a table
    // first, and the test of the same name then runs once per row with a new fixture.
    void headerRowsPickTheNames_data();
    void headerRowsPickTheNames();
    void unchangedSourceIsNotReadAgain();
    void touchedFileIsReadAgain();
    void truncatedTitle_data();
    void truncatedTitle();
    void typedDelimiter_data();
    void typedDelimiter();
    void headerRowsReReadEverySource();
    void losingTheSelectionDisablesTheControls();
    void noneReadsOneColumnPerLine();
};

namespace {

// The window's controls, found the way a user sees them.
struct Controls
{
    QComboBox *delimiter = nullptr;
    QComboBox *encoding = nullptr;
    QSpinBox *headerRows = nullptr;
    MergeSourceTableWidget *sources = nullptr;
    TableView *preview = nullptr;
    TableModel *previewModel = nullptr;
    QGroupBox *previewGroup = nullptr;

    // Pointers are borrowed from the window and stay null when nothing matches, so a Controls
    // object must not outlive its window. The lookup happens once, here.
    explicit Controls(MergeFilesWindow &window)
    {
        for (QComboBox *box : window.findChildren<QComboBox *>()) {
            // findText returns an index, or -1 when absent, so this asks for an editable box with
            // "(auto)" as its first entry. The encoding box is the first other box that offers
            // UTF-8 anywhere in its list.
            if (box->isEditable() && box->findText(QStringLiteral("(auto)")) == 0)
                delimiter = box;
            else if (box->findText(QStringLiteral("UTF-8")) >= 0 && !encoding)
                encoding = box;
        }
        // Found by type alone, so a second spin box in the window would make this lookup
        // ambiguous.
        headerRows = window.findChild<QSpinBox *>();
        sources = window.findChild<MergeSourceTableWidget *>();
        preview = window.findChild<TableView *>(QStringLiteral("sourcePreviewView"));
        previewModel = window.findChild<TableModel *>(QStringLiteral("sourcePreviewModel"));
        for (QGroupBox *group : window.findChildren<QGroupBox *>()) {
            // Matched by prefix because the title goes on with the file name and sometimes
            // "(truncated)".
            if (group->title().startsWith(QStringLiteral("Current File Preview")))
                previewGroup = group;
        }
    }

    // Rows count from the first line of the file, header rows included: in "ID,City\n1,y\n",
    // cell(0, 1) is "City" and cell(1, 1) is "y".
    QString cell(int row, int column) const
    {
        return previewModel->data(previewModel->index(row, column), Qt::DisplayRole).toString();
    }
};

// Rewrites a file with new bytes of the same length and puts its time back, so that nothing
// a signature sees has changed; a later read shows whether the file was read again.
void rewriteUnseen(const QString &path, const QByteArray &bytes)
{
    // Taken before the file is opened, because truncating and writing move the modification time.
    const QDateTime time = QFileInfo(path).lastModified();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    // The buffered bytes must reach the file before its time is set; written later, on close, they
    // would move the time again.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Gives count + 1 lines, as the header comes on top: rows(499) is 500 lines in all.
QByteArray rows(int count)
{
    QByteArray bytes = "ID,Name\n";
    for (int i = 0; i < count; ++i)
        bytes += QByteArray::number(i) + ",n\n";
    return bytes;
}

} // namespace

void TestMergeParams::headerRowsPickTheNames_data()
{
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<QStringList>("names");

    // With no header row the columns still need names, so the first row supplies them while
    // remaining data.
    QTest::newRow("no header row: the first row") << 0 << QStringList({ "a", "b" });
    QTest::newRow("three header rows: the third") << 3 << QStringList({ "e", "f" });
}

void TestMergeParams::headerRowsPickTheNames()
{
    QFETCH(int, headerRows);
    QFETCH(QStringList, names);

    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSource(fixture.write(QStringLiteral("a.csv"), "a,b\nc,d\ne,f\ng,h\n"));
    Controls controls(window);
    QVERIFY(controls.headerRows && controls.preview && controls.previewModel);
    // No row is selected by hand: adding the file has already selected it, which is what enables
    // the spin box.
    QVERIFY(controls.headerRows->isEnabled());
    // Changing the value is enough to write it to the selected source; the checks below read it
    // back without any confirming step.
    controls.headerRows->setValue(headerRows);
    QCOMPARE(window.sourceList().constFirst().headerRows, headerRows);
    QCOMPARE(window.sourceColumnNames(window.sourceList().constFirst()), names);
    // Key columns are compared without regard to case, so the expected keys are the folded names.
    QStringList keys = names;
    for (QString &key : keys)
        key = key.toCaseFolded();
    QCOMPARE(window.keyColumnKeyList(), keys);
    QCOMPARE(controls.preview->numHeaderRows(), headerRows);
    // Freezing follows from the count: on for 3, off for 0.
    QCOMPARE(controls.preview->freezeHeaderRows, headerRows > 0);
    QCOMPARE(controls.previewModel->numHeaderRows, headerRows);
    // Header rows count as visible rows, so the four lines of the file give 4 for either setting.
    QCOMPARE(controls.previewModel->getVisibleRowCount(), 4);
}

void TestMergeParams::unchangedSourceIsNotReadAgain()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    const QString a = fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n");
    window.addSources({ a, fixture.write(QStringLiteral("b.csv"), "ID,City\n1,y\n") });
    Controls controls(window);
    // Adding a group leaves its last file selected, so a.csv has to be selected explicitly.
    controls.sources->selectRow(0);
    QCOMPARE(controls.cell(1, 1), QStringLiteral("x"));
    QCOMPARE(controls.previewGroup->title(), QStringLiteral("Current File Preview - a.csv"));

    const QString signature
        = MergeFilesWindow::sourceSignature(window.sourceList().constFirst(), 500);
    // Both versions are 12 bytes long and differ in a column name as well as a cell, so the
    // preview and the cached names can be checked separately.
    rewriteUnseen(a, "ID,Nime\n1,z\n");
    // If the signature had changed, a new read would be legitimate and the checks below would
    // prove nothing.
    QCOMPARE(MergeFilesWindow::sourceSignature(window.sourceList().constFirst(), 500), signature);
    // As after an attempt to add a file that is already listed.
    window.addSource(a);
    QCOMPARE(window.statusText(), QStringLiteral("a.csv is already in the list."));
    // The old cell is still shown although the file now holds "z", so the refused add did not read
    // it again.
    QCOMPARE(controls.cell(1, 1), QStringLiteral("x"));

    // Moving to b.csv and back does load the preview anew, hence "z" below.
    controls.sources->selectRow(1);
    QCOMPARE(controls.cell(0, 1), QStringLiteral("City"));
    controls.sources->selectRow(0);
    QCOMPARE(controls.cell(1, 1), QStringLiteral("z"));
    // The column names outlive that new preview read: the file says "Nime" by now, yet the cached
    // "Name" is returned because the signature is the same.
    QCOMPARE(window.sourceColumnNames(window.sourceList().constFirst()),
             QStringList({ "ID", "Name" }));
}

void TestMergeParams::touchedFileIsReadAgain()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    const QString a = fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n");
    window.addSource(a);
    Controls controls(window);
    QCOMPARE(controls.cell(1, 1), QStringLiteral("x"));
    // The content changes unseen first, so that the time set below is the one difference the
    // window can notice.
    rewriteUnseen(a, "ID,Name\n1,z\n");
    QFile file(a);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The time can be set only through an open file, which is why the file is opened without
    // writing anything.
    QVERIFY(file.setFileTime(QFileInfo(a).lastModified().addSecs(10),
                             QFileDevice::FileModificationTime));
    file.close();
    // Called directly because the same row is still selected and the table has no change to
    // report.
    window.onSourcesSelectionChanged();
    QCOMPARE(controls.cell(1, 1), QStringLiteral("z"));
}

void TestMergeParams::truncatedTitle_data()
{
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<QString>("title");

    // The limit lies at 500 rows with the header included: 1 + 500 = 501 is cut, while 1 + 499 =
    // 500 still fits and leaves the title plain.
    QTest::newRow("header + 500 rows") << 500 << "Current File Preview - a.csv (truncated)";
    QTest::newRow("fewer rows") << 499 << "Current File Preview - a.csv";
}

void TestMergeParams::truncatedTitle()
{
    QFETCH(int, dataRows);
    QFETCH(QString, title);

    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    // One header row and the data rows; the budget counts every row read.
    window.addSource(fixture.write(QStringLiteral("a.csv"), rows(dataRows)));
    Controls controls(window);
    QCOMPARE(controls.previewGroup->title(), title);
}

void TestMergeParams::typedDelimiter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // Each row gives the text typed, the value kept in the source and the text shown once the
    // source is selected again. A tab is kept as the character but shown by name.
    QTest::newRow("tab") << "tab" << "\t" << "tab";
    QTest::newRow("semicolon with spaces") << " ; " << ";" << ";";
    QTest::newRow("semicolon by name") << "semicolon" << ";" << ";";
    QTest::newRow("auto stays auto") << "(auto)" << "(auto)" << "(auto)";
    QTest::newRow("none is its own choice") << "(none)" << "(none)" << "(none)";
    // An empty text is kept empty and is not turned into "(auto)".
    QTest::newRow("empty means detect") << "" << "" << "";
}

void TestMergeParams::typedDelimiter()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    // The second file is there only to give the selection somewhere to go and come back from.
    window.addSources({ fixture.write(QStringLiteral("a.csv")), fixture.write(QStringLiteral("b.csv")) });
    Controls controls(window);
    controls.sources->selectRow(0);
    controls.delimiter->setCurrentText(typed);
    QCOMPARE(window.sourceList().constFirst().fileParams.delimiter, stored);
    // The configuration handed to the merge must carry the same converted value, not the typed
    // text.
    QCOMPARE(window.mergeConfig().sources.constFirst().delimiter, stored);
    // Leaving the row and returning refills the box from the stored value. Without this the check
    // would read back the typed text, such as " ; " instead of ";".
    controls.sources->selectRow(1);
    controls.sources->selectRow(0);
    QCOMPARE(controls.delimiter->currentText(), shown);
}

void TestMergeParams::headerRowsReReadEverySource()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    const QString a = fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n");
    const QString b = fixture.write(QStringLiteral("b.csv"), "ID,City\n1,y\n");
    window.addSources({ a, b });
    Controls controls(window);
    controls.sources->selectRow(0);
    // The keys of all sources are joined, folded and sorted, and "id" appears once although both
    // files have it.
    QCOMPARE(window.keyColumnKeyList(), QStringList({ "city", "id", "name" }));
    // The signature of b.csv stays the same, so "town" can appear below only if the file is read
    // again regardless.
    rewriteUnseen(b, "ID,Town\n1,y\n");
    controls.headerRows->setValue(2);
    // Only the selected a.csv takes the new count, so its second line gives "1" and "x". b.csv
    // keeps one header row and gives "id" and "town"; "town" in place of "city" shows that it was
    // read again too.
    QCOMPARE(window.keyColumnKeyList(), QStringList({ "1", "id", "town", "x" }));
}

void TestMergeParams::losingTheSelectionDisablesTheControls()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSource(fixture.write(QStringLiteral("a.csv")));
    Controls controls(window);
    // A value other than the default of 1, so that the reset of the control and the stored value
    // can be told apart.
    controls.headerRows->setValue(3);
    QVERIFY(controls.delimiter->isEnabled());
    controls.sources->clearSelection();
    QCOMPARE(window.selectedSource(), -1);
    QVERIFY(!controls.delimiter->isEnabled());
    QVERIFY(!controls.encoding->isEnabled());
    QVERIFY(!controls.headerRows->isEnabled());
    QCOMPARE(controls.headerRows->value(), 1);
    QCOMPARE(controls.previewModel->getVisibleRowCount(), 0);
    QCOMPARE(controls.previewGroup->title(), QStringLiteral("Current File Preview"));
    // Resetting the spin box to 1 must not write through to the source, or losing the selection
    // would silently change how the file is read.
    QCOMPARE(window.sourceList().constFirst().headerRows, 3);
}

void TestMergeParams::noneReadsOneColumnPerLine()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n2,y\n"),
                        fixture.write(QStringLiteral("b.csv"), "ID,Name\n1,x\n3,z\n") });
    Controls controls(window);
    // The box edits the selected source only, so each file is set in turn. The loop ends on the
    // second row, which makes b.csv the one in the preview.
    for (int row = 0; row < 2; ++row) {
        controls.sources->selectRow(row);
        controls.delimiter->setCurrentText(QStringLiteral("(none)"));
    }
    QCOMPARE(controls.previewModel->getVisibleColCount(), 1);
    QCOMPARE(controls.cell(0, 0), QStringLiteral("ID,Name"));
    QCOMPARE(window.sourceColumnNames(window.sourceList().constFirst()),
             QStringList({ "ID,Name" }));
    // The whole header line is one column name, and since both files share it there is a single
    // key.
    QCOMPARE(window.keyColumnKeyList(), QStringList({ "id,name" }));

    MergeFilesConfig config = window.mergeConfig();
    // The key is given with its original capitals, not in the folded form of the key list.
    config.keyColumns = QStringList({ QStringLiteral("ID,Name") });
    const MergeFilesResult result = MergeFilesExecutor::execute(config, false, {});
    QVERIFY2(result.errorText.isEmpty(), qPrintable(result.errorText));
    QVERIFY(result.model);
    // Whole lines act as keys: "1,x" is in both files and comes out once, followed by "2,y" from
    // the first and "3,z" from the second. Columns would be joined by "|", so its absence confirms
    // a single column.
    QCOMPARE(MergeFixture::tableText(*result.model), QStringLiteral("ID,Name\n1,x\n2,y\n3,z"));
    // The caller owns the model in the result.
    delete result.model;
}

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// after it.
QTEST_MAIN(TestMergeParams)
#include "tst_merge_params.moc"
