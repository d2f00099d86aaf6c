/*
 * Checks small helper functions and one list model directly, without opening a picker or a compare
 * window. A slot ending in _data fills a table of rows, and Qt Test runs the slot of the same name
 * once for each row, which reads its values with QFETCH. The cases build their own widgets, models
 * and files, so they can run in any order. What outlasts a case is the environment variable that
 * the file size test sets.
 */
#include "columntools/comparecolumnsconfig.h"
#include "columntools/compareresultlistmodel.h"
#include "core/fileextension.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "ui/stylemarks.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

// The small helpers the column picker and the compare window share with other windows: the
// extension a path is read by, the size of a comparison side's file, the style marks and the
// compact result list.
class TestColumnToolsShared : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void effectiveExtension_data();
    void effectiveExtension();
    void sourceFileSize_data();
    void sourceFileSize();
    void compactListTable();
    void resultListModel();
    void styleMarks();
};

void TestColumnToolsShared::effectiveExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("extension");
    const QString csv = QStringLiteral("csv");
    QTest::newRow("upper-case suffix") << "C:/data/Sales.CSV" << csv << "csv";
    // The fallback is not a general default: a plain path without a suffix gives "(none)" although
    // "csv" is passed in. It takes effect in the gzip rows below, where the name inside the
    // archive has no suffix.
    QTest::newRow("no suffix") << "C:/data/report" << csv << "(none)";
    // A name that is nothing but a dot and a suffix counts as having no extension, because no base
    // name stands before the dot.
    QTest::newRow("no complete base name") << "C:/data/.csv" << csv << "(none)";
    QTest::newRow("empty suffix") << "C:/data/notes." << csv << "(none)";
    QTest::newRow("gzip of a csv") << "C:/data/sales.csv.gz" << csv << "csv";
    QTest::newRow("gzip in upper case") << "C:/data/SALES.TSV.GZ" << csv << "tsv";
    // One ".gz" is taken off and the suffix before it is the answer, so "archive.tar.gz" becomes
    // "archive.tar" and then "tar".
    QTest::newRow("tar inside gzip") << "C:/data/archive.tar.gz" << csv << "tar";
    QTest::newRow("gzip without inner suffix") << "C:/data/archive.gz" << csv << "csv";
    QTest::newRow("gzip, empty fallback") << "C:/data/archive.gz" << QString() << "(none)";
    QTest::newRow("gzip, fallback lower-cased") << "C:/data/archive.gz"
                                                << "TXT"
                                                << "txt";
    // Looking for the last dot in the whole path would find the one in "my.folder"; the file name
    // "data" has none.
    QTest::newRow("dots in folder names") << "C:/my.folder/data" << csv << "(none)";
}

void TestColumnToolsShared::effectiveExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, fallback);
    QFETCH(QString, extension);
    QCOMPARE(effectiveFileExtension(path, fallback), extension);
    // The rows spell the marker out as text, so this ties the shared constant to the same
    // spelling.
    QCOMPARE(noFileExtension, QStringLiteral("(none)"));
}

void TestColumnToolsShared::sourceFileSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::newRow("a file by its path") << "file" << qint64(11);
    QTest::newRow("a file by its table") << "table" << qint64(11);
    QTest::newRow("a folder") << "folder" << qint64(-1);
    QTest::newRow("a missing file") << "missing" << qint64(-1);
    QTest::newRow("an unsaved table") << "unsaved" << qint64(-1);
    QTest::newRow("no path, no table") << "nothing" << qint64(-1);
}

void TestColumnToolsShared::sourceFileSize()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QTemporaryDir dir;
    // Set before the model is made. The variable belongs to the process, so each row overwrites
    // the folder of the row before.
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    // The content is 4 + 3 + 3 + 1 = 11 bytes, the last being the newline of the blank line. That
    // is the size the "file" and "table" rows expect.
    const QString file = writeFileIn(dir, QStringLiteral("a.csv"), "key\nk1\nk2\n\n");
    TableModel model(true);
    // The "nothing" row matches no branch below, so it tests a side just as it is constructed.
    CompareColumnSource side;
    if (kind == QLatin1String("file"))
        side.filePath = file;
    if (kind == QLatin1String("table")) {
        model.loadFile(file, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        side.tableModel = &model;
    }
    if (kind == QLatin1String("folder"))
        side.filePath = dir.path();
    if (kind == QLatin1String("missing"))
        side.filePath = dir.filePath(QStringLiteral("gone.csv"));
    // This model has loaded no file and so has no path to measure; the "table" row differs in
    // calling loadFile first.
    if (kind == QLatin1String("unsaved"))
        side.tableModel = &model;
    // The leading :: is needed because this slot has the same name as the free function and would
    // hide it.
    QCOMPARE(::sourceFileSize(side), size);
}

void TestColumnToolsShared::compactListTable()
{
    // The helper returns a table without a parent, so the caller has to own it; here the
    // unique_ptr deletes it.
    std::unique_ptr<QTableWidget> table(makeCompactListTable());
    QVERIFY(!table->parent());
    QCOMPARE(table->columnCount(), 1);
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(!table->showGrid());
    QVERIFY(!table->dragEnabled());
    QVERIFY(!table->acceptDrops());
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // Rows are the font's height plus 4 pixels but at least 18: a height of 12 gives 18, a height
    // of 20 gives 24.
    QCOMPARE(table->verticalHeader()->defaultSectionSize(),
             std::max(QFontMetrics(table->font()).height() + 4, 18));
    QVERIFY(!table->wordWrap());
    QCOMPARE(table->property("compactTable"), QVariant(true));
    // An unset dynamic property reads as an invalid QVariant, which shows that the compact mark
    // does not bring the transparent one along.
    QVERIFY(!table->property("transparentBackground").isValid());
}

// One row a value, in the list's order, read-only; a new list replaces the old as a reset.
void TestColumnToolsShared::resultListModel()
{
    CompareResultListModel model;
    // Attached while the model is still empty, so that it watches both resets below and reports
    // broken model rules as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 1);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Unsorted, with an empty string and outer blanks, so that sorting, dropping or trimming of
    // values would show.
    const QStringList values = { QStringLiteral("b"), QString(), QStringLiteral(" a ") };
    model.setValues(values);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    for (int row = 0; row < values.size(); ++row)
        QCOMPARE(model.index(row, 0).data().toString(), values.at(row));
    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    // A row has no children: views ask this of list models too, and a count that ignored the
    // parent would make a tree.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    model.setValues({ QStringLiteral("c") });
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("c"));
}

void TestColumnToolsShared::styleMarks()
{
    // A null widget is skipped rather than dereferenced.
    setTransparentBackground(nullptr);
    setCompactTable(nullptr);
    QWidget widget;
    setTransparentBackground(&widget);
    QCOMPARE(widget.property("transparentBackground"), QVariant(true));
    QVERIFY(!widget.property("compactTable").isValid());
    QTableWidget table;
    setCompactTable(&table);
    QCOMPARE(table.property("compactTable"), QVariant(true));
    QVERIFY(!table.property("transparentBackground").isValid());
}

QTEST_MAIN(TestColumnToolsShared)
#include "tst_columntools_shared.moc"
