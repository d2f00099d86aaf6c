/*
 * Runs the merge executor on small CSV files written to temporary folders and compares the merged
 * table, as text, with what is expected. The tests build a configuration, mostly through twoFiles,
 * and pass it to runMerge, which executes it, takes ownership of the resulting table and checks by
 * the model count that no other table is left alive. Data-driven tests take their cases from the
 * function of the same name ending in _data. The folder member must stay in place until the merge
 * has run, since the configuration holds just paths.
 */
#include "fileops/mergefilesexecutor.h"
#include "fileops/mergefixture.h"
#include "fileops/modelcountprobe.h"
#include "platform/platformpaths.h"
#include "support/unprivilegedrun.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace MergeFixture;

// The merge of delimited files by key columns: matching, placeholders, selection, order,
// output columns, failures, cancellation and the release of every source table.
class TestMergeEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaultsOfTheRecords();
    void merge_data();
    void merge();
    void ascendingKeepsCaseFoldedNeighbours();
    void failures_data();
    void failures();
    void unreadableSourceFailsTheRun();
    void emptyReadableSourceMergesAsEmpty();
    void longCellsKeepEveryCharacter();
    void numericCalculation_data();
    void numericCalculation();
    void preferredFile_data();
    void preferredFile();
    void fileLabels_data();
    void fileLabels();
    void previewTruncation_data();
    void previewTruncation();
    void progressPlan();
    void cancelAtEveryCheck_data();
    void cancelAtEveryCheck();
    void callersConfigurationUnchanged();

private:
    // Both members point at the same table when the merge succeeds. The unique_ptr owns it, so
    // result.model is to be read at most and not deleted.
    struct Run
    {
        MergeFilesResult result;
        std::unique_ptr<TableModel> model;
    };
    Run runMerge(const MergeFilesConfig &config, bool preview = false,
                 const MergeFilesExecutor::ProgressCallback &progress = {});
    MergeFilesConfig twoFiles(const QByteArray &a, const QByteArray &b,
                              const QStringList &keys = { QStringLiteral("ID") });

    // Holds the folder of the current test. Assigning a new one deletes the old folder with its
    // files, so a configuration from an earlier twoFiles call loses its sources.
    std::unique_ptr<QTemporaryDir> dir;
    // Installed for the life of the test object, so each table model built by a test is counted
    // from its construction.
    ModelCountProbe probe;
};

void TestMergeEngine::initTestCase()
{
    // QMetaType::fromName finds a type by name after it has been registered, and
    // defaultsOfTheRecords looks up both records that way. Qt Test calls initTestCase before the
    // first test.
    registerMergeMetaTypes();
}

// Every merge in this class goes through here, which makes the leak check part of each test,
// including the failed and canceled runs.
TestMergeEngine::Run TestMergeEngine::runMerge(const MergeFilesConfig &config, bool preview,
                                               const MergeFilesExecutor::ProgressCallback &progress)
{
    Run run;
    // The check works on the difference, so tables still held by an earlier Run in the same test
    // do not disturb it.
    const int before = ModelCountProbe::liveModels();
    run.result = MergeFilesExecutor::execute(config, preview, progress);
    // Ownership is taken before the count is compared, so the table is freed even when the
    // comparison fails. A run without a table leaves this null and expects the count to be
    // unchanged.
    run.model.reset(run.result.model);
    // Only the result's own table may outlive the call.
    [&] { QCOMPARE(ModelCountProbe::liveModels(), before + (run.model ? 1 : 0)); }();
    // A failing QCOMPARE leaves its function with a plain return, which a function returning Run
    // cannot have, hence the lambda. After such a failure the test is marked as failed but still
    // receives the run.
    return run;
}

// Gives a.csv and b.csv, in that order, one header row and the comma as delimiter. The order
// matters: it decides row order, file numbers and which value counts as first.
MergeFilesConfig TestMergeEngine::twoFiles(const QByteArray &a, const QByteArray &b,
                                           const QStringList &keys)
{
    dir = std::make_unique<QTemporaryDir>();
    MergeFilesConfig config;
    config.keyColumns = keys;
    config.sources = { source(writeFile(*dir, QStringLiteral("a.csv"), a)),
                       source(writeFile(*dir, QStringLiteral("b.csv"), b)) };
    return config;
}

void TestMergeEngine::defaultsOfTheRecords()
{
    const MergeFilesConfig config;
    QCOMPARE(config.fileLabelSeparator, QStringLiteral("."));
    QCOMPARE(config.combineSeparator, QStringLiteral(","));
    QVERIFY(config.treatNumbersDifferently);
    // Tests that set a single option rely on the others being 0, so a changed default would alter
    // what they check.
    for (const int option :
         { config.recordSelection, config.rowOrder, config.columnConflictMode,
           config.fileLabelStyle, config.pickOneRule, config.numericCalculation })
        QCOMPARE(option, 0);
    const MergeFilesResult result;
    QVERIFY(!result.model && !result.canceled && !result.truncated && !result.finished);
    QCOMPARE(result.ignoredDuplicateRows, qint64(0));

    // Both records cross threads inside queued signals.
    QVERIFY(QMetaType::fromName("MergeFilesConfig").isValid());
    QVERIFY(QMetaType::fromName("MergeFilesResult").isValid());
    MergeFilesConfig sent;
    sent.keyColumns = { QStringLiteral("ID") };
    // Storing the record in a QVariant and taking it out again copies it through the meta type
    // system, as a queued signal does with its arguments.
    const MergeFilesConfig received = QVariant::fromValue(sent).value<MergeFilesConfig>();
    QCOMPARE(received.keyColumns, sent.keyColumns);
}

// Each case gives the files, the settings and the merged table as tableText writes it, header row
// first. An empty delimiter list means a comma for each file, and a key without a partner in a
// file has empty cells there.
void TestMergeEngine::merge_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("delimiters");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qint64>("ignored");

    const QStringList ab = { QStringLiteral("a.csv"), QStringLiteral("b.csv") };
    const QStringList id = { QStringLiteral("ID") };
    // The configuration stores its options as int, so the enumerators are cast once here and fed
    // to int columns.
    const int all = int(MergeColumnConflictMode::IncludeAllColumns);
    const int combine = int(MergeColumnConflictMode::Combine);
    const int asListed = int(MergeRowOrder::FilesAsListed);
    const int unite = int(MergeRecordSelection::Union);
    const int intersect = int(MergeRecordSelection::Intersection);

    // Key 2 joins Bob and Rome although it stands on different rows of the two files. Key 3 is new
    // in the second file and goes after the keys of the first. Value columns carry the file's base
    // name, key columns do not.
    QTest::newRow("same ID joined, an ID only in the second file comes last")
        << ab << QStringList { "ID,Name\n1,Ann\n2,Bob\n", "ID,City\n3,Oslo\n2,Rome\n" }
        << QStringList() << id << unite << asListed << all << 1
        << "ID|a.Name|b.City\n1|Ann|\n2|Bob|Rome\n3||Oslo" << qint64(0);
    // Same files as above: 1 is missing in the second file and 3 in the first, so the row of key 2
    // is what remains.
    QTest::newRow("intersection keeps the keys of every file")
        << ab << QStringList { "ID,Name\n1,Ann\n2,Bob\n", "ID,City\n3,Oslo\n2,Rome\n" }
        << QStringList() << id << intersect << asListed << all << 1
        << "ID|a.Name|b.City\n2|Bob|Rome" << qint64(0);
    // The output takes the spelling of the key entry, without the blanks around the name in the
    // first file.
    QTest::newRow("header names match trimmed and case-folded")
        << ab << QStringList { " Customer ID ,X\n7,p\n", "customer id,Y\n7,q\n" } << QStringList()
        << QStringList { "Customer ID" } << unite << asListed << all << 1
        << "Customer ID|a.X|b.Y\n7|p|q" << qint64(0);
    // Folding is for header names; the values A1 and a1 stay two keys with a row each.
    QTest::newRow("key values compare exactly")
        << ab << QStringList { "ID,X\nA1,p\n", "ID,Y\na1,q\n" } << QStringList() << id << unite
        << asListed << all << 1 << "ID|a.X|b.Y\nA1|p|\na1||q" << qint64(0);
    // The trimmed text is also what the merged table shows: 5, not the padded cell.
    QTest::newRow("key cells are trimmed")
        << ab << QStringList { "ID,X\n 5 ,p\n", "ID,Y\n5,q\n" } << QStringList() << id << unite
        << asListed << all << 1 << "ID|a.X|b.Y\n5|p|q" << qint64(0);
    // The first row of a key wins. The first file drops two rows of key 1 and the second drops
    // one, which makes 3; the 1 present in both files is a match and not a duplicate.
    QTest::newRow("a repeated key in one file is left out and counted")
        << ab << QStringList { "ID,X\n1,p\n1,dup\n2,r\n1,again\n", "ID,Y\n1,q\n1,dup\n" }
        << QStringList() << id << unite << asListed << all << 1 << "ID|a.X|b.Y\n1|p|q\n2|r|"
        << qint64(3);
    // The second file's key of two blanks is empty once trimmed. Two blank keys do not match each
    // other, so p and q land on separate rows, each in the place its file and row give it.
    QTest::newRow("blank keys become their own rows with empty key cells")
        << ab << QStringList { "ID,X\n,p\n1,r\n", "ID,Y\n  ,q\n" } << QStringList() << id << unite
        << asListed << all << 1 << "ID|a.X|b.Y\n|p|\n1|r|\n||q" << qint64(0);
    QTest::newRow("a blank key of two columns leaves both cells empty")
        << ab << QStringList { "ID,Sub,X\n,,p\n", "ID,Sub,Y\n1,2,q\n" } << QStringList()
        << QStringList { "ID", "Sub" } << unite << asListed << all << 1
        << "ID|Sub|a.X|b.Y\n||p|\n1|2||q" << qint64(0);
    // The text row-0-0 is ordinary data here. If it were taken for the first file's blank-key row,
    // p and q would share one row instead of standing on two.
    QTest::newRow("a real key never meets a blank key's row")
        << ab << QStringList { "ID,X\n,p\n", "ID,Y\nrow-0-0,q\n" } << QStringList() << id << unite
        << asListed << all << 1 << "ID|a.X|b.Y\n|p|\nrow-0-0||q" << qint64(0);
    // A blank key belongs to its own row, so it is never found in every file and falls away. Rows
    // lost this way are not counted as ignored duplicates.
    QTest::newRow("blank keys of two files stay apart under intersection")
        << ab << QStringList { "ID,X\n,p\n1,r\n", "ID,Y\n,q\n1,s\n" } << QStringList() << id
        << intersect << asListed << all << 1 << "ID|a.X|b.Y\n1|r|s" << qint64(0);
    // Joined by the separator without further care, the keys (a\x1fb, c) and (a, b\x1fc) would be
    // the same text. The literals are broken after \x1f because a following b or c would be read
    // as another hex digit.
    QTest::newRow("the key separator inside a value keeps keys apart")
        << ab
        << QStringList { "ID,Sub,X\na\x1f"
                         "b,c,p\n",
                         "ID,Sub,Y\na,b\x1f"
                         "c,q\n" }
        << QStringList() << QStringList { "ID", "Sub" } << unite << asListed << all << 1
        << "ID|Sub|a.X|b.Y\na\x1f"
           "b|c|p|\na|b\x1f"
           "c||q"
        << qint64(0);
    // A key with at least one filled part is an ordinary key: (1, empty) joins (1, empty), while
    // (1, s) gets its own row.
    QTest::newRow("partly blank keys match the same blanks only")
        << ab << QStringList { "ID,Sub,X\n1,,p\n", "ID,Sub,Y\n1,,q\n1,s,t\n" } << QStringList()
        << QStringList { "ID", "Sub" } << unite << asListed << all << 1
        << "ID|Sub|a.X|b.Y\n1||p|q\n1|s||t" << qint64(0);
    // The second file has no Sub column, so its key becomes (1, empty) and meets the first file's
    // row, whose Sub cell is empty too.
    QTest::newRow("a source lacking one key column gives it empty values")
        << ab << QStringList { "ID,Sub,X\n1,,p\n", "ID,Y\n1,q\n" } << QStringList()
        << QStringList { "ID", "Sub" } << unite << asListed << all << 1 << "ID|Sub|a.X|b.Y\n1||p|q"
        << qint64(0);
    // Without an ID column the second file's row has a wholly blank key. It is kept as a row of
    // its own and not dropped.
    QTest::newRow("a source lacking every key column gives placeholder rows")
        << ab << QStringList { "ID,X\n1,p\n", "Y\nq\n" } << QStringList() << id << unite << asListed
        << all << 1 << "ID|a.X|b.Y\n1|p|\n||q" << qint64(0);
    // Intersection and descending order are passed on purpose and have no effect without keys:
    // rows follow file order and the repeated Ann row stays. Name and name become one column, and
    // no column gets a file label despite the mode.
    QTest::newRow("no key columns append rows and share same-named columns")
        << ab << QStringList { "Name,X\nAnn,1\nAnn,1\n", "name,Y\nBob,2\n" } << QStringList()
        << QStringList() << intersect << int(MergeRowOrder::Descending) << all << 1
        << "Name|X|Y\nAnn|1|\nAnn|1|\nBob||2" << qint64(0);
    // The merge test turns an empty name into an empty path, and the empty contents entry keeps
    // both lists aligned. The other two files are enough for a merge.
    QTest::newRow("an empty entry still counts in the positions")
        << QStringList { "a.csv", "", "c.csv" } << QStringList { "ID,X\n,p\n", "", "ID,Y\n,q\n" }
        << QStringList() << id << unite << asListed << all << 1 << "ID|a.X|c.Y\n|p|\n||q"
        << qint64(0);
    // Compared as text, item10 comes before item9 because 1 sorts before 9. By number it would be
    // the other way round.
    QTest::newRow("ascending compares text, not numbers")
        << ab << QStringList { "ID,X\nitem9,a\nitem10,b\n", "ID,Y\nitem9,c\nb,d\n" }
        << QStringList() << id << unite << int(MergeRowOrder::Ascending) << all << 1
        << "ID|a.X|b.Y\nb||d\nitem10|b|\nitem9|a|c" << qint64(0);
    QTest::newRow("descending reverses it")
        << ab << QStringList { "ID,X\nitem9,a\nitem10,b\n", "ID,Y\nitem9,c\nb,d\n" }
        << QStringList() << id << unite << int(MergeRowOrder::Descending) << all << 1
        << "ID|a.X|b.Y\nitem9|a|c\nitem10|b|\nb||d" << qint64(0);
    // Ascending order moves the blank key of the second file ahead of the first file's key. Both
    // columns are keys, so the table has no labelled columns.
    QTest::newRow("a blank key sorts first")
        << ab << QStringList { "ID,Sub\nrow-1-0,a\n", "ID,Sub\n,\n" } << QStringList()
        << QStringList { "ID", "Sub" } << unite << int(MergeRowOrder::Ascending) << all << 1
        << "ID|Sub\n|\nrow-1-0|a" << qint64(0);
    // The entry id matches both ID and Id, and its own spelling becomes the column name.
    QTest::newRow("the key column is named as the entry, not the header")
        << ab << QStringList { "ID,X\n1,p\n", "Id,Y\n1,q\n" } << QStringList()
        << QStringList { "id" } << unite << asListed << all << 1 << "id|a.X|b.Y\n1|p|q"
        << qint64(0);
    // An empty entry matches no header, so the ID columns remain plain value columns and each row
    // has a blank key. That is why the equal IDs are not joined.
    QTest::newRow("an empty key entry is named Key")
        << ab << QStringList { "ID,X\n1,p\n", "ID,Y\n1,q\n" } << QStringList() << QStringList { "" }
        << unite << asListed << all << 1 << "Key|a.ID|a.X|b.ID|b.Y\n|1|p||\n|||1|q" << qint64(0);
    // Both entries trim to X and read the same source column, hence 1 in both key cells. The
    // second name gets a number to stay unique.
    QTest::newRow("equal key entries get unique names")
        << ab << QStringList { "X,A\n1,p\n", "X,B\n1,q\n" } << QStringList()
        << QStringList { "X", " X " } << unite << asListed << all << 1 << "X|X (2)|a.A|b.B\n1|1|p|q"
        << qint64(0);
    // The number is added after the label, and it keeps the second Amount from being mistaken for
    // the first.
    QTest::newRow("two same-named columns of one file")
        << QStringList { "sales.csv", "costs.csv" }
        << QStringList { "ID,Amount,Amount\n1,5,6\n", "ID,C\n1,7\n" } << QStringList() << id
        << unite << asListed << all << 1 << "ID|sales.Amount|sales.Amount (2)|costs.C\n1|5|6|7"
        << qint64(0);
    // A and a combine into x,z, but a missing header is no name to match on. The third columns are
    // named by position and kept apart, the second one with (2) added.
    QTest::newRow("unnamed columns stay apart when combined")
        << QStringList { "sales.csv", "costs.csv" }
        << QStringList { "ID,A,\n1,x,y\n", "ID,a,\n1,z,w\n" } << QStringList() << id << unite
        << asListed << combine << 1 << "ID|A|Column 3|Column 3 (2)\n1|x,z|y|w" << qint64(0);
    QTest::newRow("unnamed columns are labelled like any other")
        << QStringList { "sales.csv", "costs.csv" }
        << QStringList { "ID,A,\n1,x,y\n", "ID,A,\n1,z,w\n" } << QStringList() << id << unite
        << asListed << all << 1 << "ID|sales.A|sales.Column 3|costs.A|costs.Column 3\n1|x|y|z|w"
        << qint64(0);
    // V and v fold to one name inside the first file as well, so the merged cell collects x and y
    // from it before z from the second.
    QTest::newRow("two columns of one file with one name feed one merged column")
        << ab << QStringList { "ID,V,v\n1,x,y\n", "ID,V\n1,z\n" } << QStringList() << id << unite
        << asListed << combine << 1 << "ID|V\n1|x,y,z" << qint64(0);
    // With no header rows the first line serves twice. It names the columns and is also merged as
    // a row whose key is the text ID, so X and Y meet on it.
    QTest::newRow("without header rows the first row names the columns and is data")
        << ab << QStringList { "ID,X\n1,p\n", "ID,Y\n1,q\n" } << QStringList() << id << unite
        << asListed << all << 0 << "ID|a.X|b.Y\nID|X|Y\n1|p|q" << qint64(0);
    QTest::newRow("a negative header count reads as none")
        << ab << QStringList { "ID,X\n1,p\n", "ID,Y\n1,q\n" } << QStringList() << id << unite
        << asListed << all << -1 << "ID|a.X|b.Y\nID|X|Y\n1|p|q" << qint64(0);
    // The files use semicolons. Read with the default comma they would have a single column and no
    // ID key.
    QTest::newRow("(auto) and an empty delimiter are detected")
        << ab << QStringList { "ID;X\n1;p\n", "ID;Y\n1;q\n" } << QStringList { "(auto)", "" } << id
        << unite << asListed << all << 1 << "ID|a.X|b.Y\n1|p|q" << qint64(0);
    // The marker for detection is matched with its case. As a literal delimiter (AUTO) does not
    // occur in the first file, so each line is one cell, no ID column is found and the row 1,p has
    // a blank key.
    QTest::newRow("(AUTO) is a delimiter text like any other")
        << ab << QStringList { "ID,X\n1,p\n", "ID,Y\n1,q\n" } << QStringList { "(AUTO)", "," } << id
        << unite << asListed << all << 1 << "ID|a.ID,X|b.Y\n|1,p|\n1||q" << qint64(0);
}

void TestMergeEngine::merge()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, contents);
    QFETCH(QStringList, delimiters);
    QFETCH(QStringList, keys);
    QFETCH(int, selection);
    QFETCH(int, order);
    QFETCH(int, mode);
    QFETCH(int, headerRows);
    QFETCH(QString, expected);
    QFETCH(qint64, ignored);

    QTemporaryDir folder;
    MergeFilesConfig config;
    config.keyColumns = keys;
    config.recordSelection = selection;
    config.rowOrder = order;
    config.columnConflictMode = mode;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The path stays empty for an empty name, since joining it to the folder would name the
        // folder itself.
        const QString path
            = names[i].isEmpty() ? QString() : writeFile(folder, names[i], contents[i].toUtf8());
        config.sources.append(source(path, headerRows, delimiters.value(i, QStringLiteral(","))));
    }
    Run run = runMerge(config);
    // A failed merge has no table. Stopping here with the error text as message also keeps the
    // lines below from using a null pointer.
    QVERIFY2(run.model, qPrintable(run.result.errorText));
    // The tester checks that the table keeps the rules of an item model and reports a breach as a
    // test failure. It is declared after the run, so it is destroyed before the table it watches.
    QAbstractItemModelTester tester(run.model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(run.result.errorText.isEmpty());
    QVERIFY(run.result.finished);
    QVERIFY(!run.result.canceled && !run.result.truncated);
    QVERIFY(run.result.outputFilePath.isEmpty());
    QCOMPARE(tableText(*run.model), expected);
    QCOMPARE(run.result.ignoredDuplicateRows, ignored);
    // The merged table has one header row whatever the sources declare, also in the cases with 0
    // and -1 header rows.
    QCOMPARE(run.model->numHeaderRows, 1);
    QVERIFY(run.model->highlightHeaderRows && run.model->freezeHeaderRows);
}

void TestMergeEngine::ascendingKeepsCaseFoldedNeighbours()
{
    // The four keys differ by case alone, apart from banana, so none of them are joined and four
    // data rows are expected.
    MergeFilesConfig config = twoFiles("ID,X\napple,1\nbanana,2\nApple,3\n", "ID,Y\nAPPLE,4\n");
    config.rowOrder = int(MergeRowOrder::Ascending);
    Run run = runMerge(config);
    QVERIFY(run.model);
    QStringList keys;
    // Row 0 is the header, so the keys start at row 1.
    for (int r = 1; r < run.model->getVisibleRowCount(); ++r)
        keys.append(run.model->data(run.model->index(r, 0)).toString());
    QCOMPARE(keys.size(), 4);
    QCOMPARE(keys.last(), QStringLiteral("banana"));
    // Keys equal after case folding may come in any order among themselves.
    QStringList apples = keys.mid(0, 3);
    // Sorting here makes the comparison independent of the order the merge chose. The sort is by
    // character code, which puts capitals first: APPLE, Apple, apple.
    apples.sort();
    QCOMPARE(apples, (QStringList { "APPLE", "Apple", "apple" }));
}

// Each case must end with this error text and no table. A %1 in the text stands for the temporary
// folder, whose path is known when the test runs.
void TestMergeEngine::failures_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("expected");

    const QStringList id = { QStringLiteral("ID") };
    // The number of entries is checked first, so a single file fails even though it exists.
    QTest::newRow("one entry") << QStringList { "a.csv" } << id << 0
                               << "Select at least two files to merge.";
    QTest::newRow("no entry") << QStringList() << id << 0 << "Select at least two files to merge.";
    // Both missing.csv and gone.csv are absent, and the message names the one listed first.
    QTest::newRow("missing file stops at the first such entry")
        << QStringList { "a.csv", "missing.csv", "gone.csv" } << id << 0
        << "File not found: %1/missing.csv";
    QTest::newRow("a folder is not a file")
        << QStringList { "a.csv", "folder" } << id << 0 << "File not found: %1/folder";
    // Three entries pass the first count, but one path is left once the empty ones are skipped.
    // This gives a different message from having too few entries.
    QTest::newRow("one real file among empty entries")
        << QStringList { "a.csv", "", "" } << id << 0 << "Merge requires at least two valid files.";
    // The second file has a header and no data, so no key can be present in both.
    QTest::newRow("intersection with a source without rows")
        << QStringList { "a.csv", "empty.csv" } << id << 1
        << "No rows were produced by this merge configuration.";
    // The same file may be listed twice and counts as two entries. A union of sources with no data
    // rows is reported as an error and not returned as a table with just a header.
    QTest::newRow("sources without data rows")
        << QStringList { "header.csv", "header.csv" } << id << 0
        << "No rows were produced by this merge configuration.";
}

void TestMergeEngine::failures()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, keys);
    QFETCH(int, selection);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    writeFile(folder, QStringLiteral("a.csv"), "ID,X\n1,p\n");
    writeFile(folder, QStringLiteral("empty.csv"), "ID,Y\n");
    writeFile(folder, QStringLiteral("header.csv"), "ID,Y\n");
    QDir(folder.path()).mkdir(QStringLiteral("folder"));
    MergeFilesConfig config;
    config.keyColumns = keys;
    config.recordSelection = selection;
    // Empty names stay empty paths here too; joined to the folder they would be reported as a path
    // that is not a file.
    for (const QString &name : std::as_const(names))
        config.sources.append(
            source(name.isEmpty() ? QString() : QDir(folder.path()).filePath(name)));
    Run run = runMerge(config);
    // QString::arg warns when the text has no place marker, so it is applied just to the messages
    // with a path.
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(folder.path());
    QCOMPARE(run.result.errorText, expected);
    QVERIFY(!run.model);
    QVERIFY(run.result.outputFilePath.isEmpty());
    QVERIFY(!run.result.canceled && !run.result.truncated && !run.result.finished);
}

void TestMergeEngine::unreadableSourceFailsTheRun()
{
    // Root can read a file whatever its permission bits say, so the failure below needs a process
    // without those rights.
    ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    MergeFilesConfig config = twoFiles("ID,X\n1,p\n", "ID,Y\n1,q\n");
    const QString locked = config.sources[1].path;
    // The file still exists, so it gets past the check for missing files and fails when it is
    // read.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    Run run = runMerge(config);
    // Restored before the checks, because a failing check returns at once and would leave the file
    // locked.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(run.result.errorText, QStringLiteral("Could not read %1").arg(locked));
    QVERIFY(!run.model);
    QVERIFY(!run.result.canceled);
}

// A file of zero bytes can be read, unlike the locked one above. It adds neither columns nor rows,
// and the first file's rows come through with their usual labels.
void TestMergeEngine::emptyReadableSourceMergesAsEmpty()
{
    MergeFilesConfig config = twoFiles("ID,X\n1,p\n", "");
    Run run = runMerge(config);
    QVERIFY2(run.model, qPrintable(run.result.errorText));
    QCOMPARE(tableText(*run.model), QStringLiteral("ID|a.X\n1|p"));
}

void TestMergeEngine::longCellsKeepEveryCharacter()
{
    // Longer than the table shows in a cell, as key and as value.
    const QByteArray key = "K" + QByteArray(5000, 'k');
    // The distinct ending shows a cut at the tail, which a run of equal letters would show by
    // length alone.
    const QByteArray value = QByteArray(6000, 'v') + "end";
    MergeFilesConfig config
        = twoFiles("ID,X\n" + key + ',' + value + '\n', "ID,Y\n" + key + ",y\n");
    Run run = runMerge(config);
    QVERIFY(run.model);
    // One header row and one data row: the two long keys were matched. A key that differed between
    // the files would have given a third row.
    QCOMPARE(run.model->getVisibleRowCount(), 2);
    // The edit role is asked for the full text. The tableText helper reads the display role, so it
    // is not used for cells of this length.
    QCOMPARE(run.model->data(run.model->index(1, 0), Qt::EditRole).toString(),
             QString::fromLatin1(key));
    QCOMPARE(run.model->data(run.model->index(1, 1), Qt::EditRole).toString(),
             QString::fromLatin1(value));
    QCOMPARE(run.model->data(run.model->index(1, 2), Qt::EditRole).toString(), QStringLiteral("y"));
}

// The values 5 and 7 meet in one combined cell, and each case gives the text expected there.
void TestMergeEngine::numericCalculation_data()
{
    QTest::addColumn<int>("calculation");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("expected");

    QTest::newRow("sum") << 0 << true << "12";
    // The range is written as lowest and highest value with a dash between them.
    QTest::newRow("range") << 2 << true << "5 - 7";
    // With number handling off the calculation is not applied, and the two texts are joined by the
    // default comma.
    QTest::newRow("numbers not handled") << 0 << false << "5,7";
    // A calculation the engine does not know leaves the values to the text rules.
    QTest::newRow("calculation 6") << 6 << true << "5,7";
    QTest::newRow("calculation -1") << -1 << true << "5,7";
}

void TestMergeEngine::numericCalculation()
{
    QFETCH(int, calculation);
    QFETCH(bool, numbers);
    QFETCH(QString, expected);

    // Key 2 occurs in the first file alone. Its single value 007 must come out unchanged in each
    // case, since turning it into a number would lose the zeros.
    MergeFilesConfig config = twoFiles("ID,V\n1,5\n2,007\n", "ID,V\n1,7\n");
    config.columnConflictMode = int(MergeColumnConflictMode::Combine);
    config.numericCalculation = calculation;
    config.treatNumbersDifferently = numbers;
    Run run = runMerge(config);
    QVERIFY(run.model);
    QCOMPARE(tableText(*run.model), QStringLiteral("ID|V\n1|%1\n2|007").arg(expected));
}

// The first file holds x and the second y for the same key, so the expected letter tells which
// file was picked.
void TestMergeEngine::preferredFile_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("foldsCase");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the second file") << "b.csv" << 0 << false << "y";
    // Where case matters B.CSV is not one of the sources, and the pick falls back to the first
    // file.
    QTest::newRow("other capitals name another file") << "B.CSV" << 0 << false << "x";
    QTest::newRow("other capitals where names fold case") << "B.CSV" << 0 << true << "y";
    // The link has another name but leads to b.csv, so files are compared by what the path
    // resolves to.
    QTest::newRow("through a link") << "link.csv" << 0 << false << "y";
    // This file exists and holds z. Not being a source, it contributes nothing and the first
    // file's value is taken.
    QTest::newRow("not among the sources") << "other.csv" << 0 << false << "x";
    QTest::newRow("first non-empty ignores it") << "b.csv" << 1 << false << "x";
    QTest::newRow("none given") << "" << 0 << false << "x";
}

void TestMergeEngine::preferredFile()
{
    QFETCH(QString, preferred);
    QFETCH(int, rule);
    QFETCH(bool, foldsCase);
    QFETCH(QString, expected);

    // Fixes how file names are compared for this case, so the result does not depend on the system
    // running the test.
    PlatformPaths::setPathCaseSensitivityOverride(foldsCase ? Qt::CaseInsensitive
                                                            : Qt::CaseSensitive);
    // The override outlives this function, so it has to be undone for the tests that follow. The
    // guard does it also when a check returns early.
    const auto restore = qScopeGuard([] { PlatformPaths::setPathCaseSensitivityOverride({}); });
    MergeFilesConfig config = twoFiles("ID,V\n1,x\n", "ID,V\n1,y\n");
    // The preferred path is built on the resolved folder, while the sources keep the paths from
    // twoFiles. The two spellings differ where the temporary folder is itself reached through a
    // link.
    const QString folder = QFileInfo(config.sources[1].path).canonicalPath();
    QVERIFY(QFile::link(config.sources[1].path, folder + QStringLiteral("/link.csv")));
    writeFile(*dir, QStringLiteral("other.csv"), "ID,V\n1,z\n");
    config.columnConflictMode = int(MergeColumnConflictMode::PickOne);
    config.pickOneRule = rule;
    config.preferredFile = preferred.isEmpty() ? QString() : folder + u'/' + preferred;
    Run run = runMerge(config);
    QVERIFY(run.model);
    QCOMPARE(tableText(*run.model), QStringLiteral("ID|V\n1|%1").arg(expected));
}

void TestMergeEngine::fileLabels_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    // The label is the file name without its last suffix, so sales.2024.csv gives sales.2024. The
    // %1 marks where the second file's column name goes.
    QTest::newRow("prefix file name") << 0 << "."
                                      << "ID|sales.2024.Amount|2.%1";
    // Files are numbered from 1 in the order listed.
    QTest::newRow("prefix number") << 1 << "."
                                   << "ID|1.Amount|2.%1";
    QTest::newRow("postfix file name") << 2 << "_"
                                       << "ID|Amount_sales.2024|%1_2";
    QTest::newRow("postfix number") << 3 << "_"
                                    << "ID|Amount_1|%1_2";
    // The value 7 matches no known style and gives the same form as style 3, with the separator of
    // this case.
    QTest::newRow("unknown style puts the number last") << 7 << "-"
                                                        << "ID|Amount-1|%1-2";
}

void TestMergeEngine::fileLabels()
{
    QFETCH(int, style);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    // The second file has no base name, so its label is its number; the percent sign of its
    // column name stays text.
    dir = std::make_unique<QTemporaryDir>();
    MergeFilesConfig config;
    config.keyColumns = { QStringLiteral("ID") };
    config.fileLabelStyle = style;
    config.fileLabelSeparator = separator;
    config.sources = {
        source(writeFile(*dir, QStringLiteral("sales.2024.csv"), "ID,Amount\n1,5\n")),
        source(writeFile(*dir, QStringLiteral(".csv"), "ID,%1 %\n1,6\n")),
    };
    Run run = runMerge(config);
    QVERIFY(run.model);
    // The header line is enough, since the labels appear nowhere else.
    const QString header = tableText(*run.model).section(u'\n', 0, 0);
    // A single arg call does not look for markers in the text it inserts, so the column name keeps
    // its own %1.
    QCOMPARE(header, expected.arg(QStringLiteral("%1 %")));
}

// The row count includes the header line, so 499 rows are 498 data rows; the output count adds the
// merged header.
void TestMergeEngine::previewTruncation_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<int>("outputRows");

    QTest::newRow("499 rows") << 499 << true << false << 498 + 1;
    // The truncated flag is already set at exactly 500 lines, although all 499 data rows are in
    // the output.
    QTest::newRow("500 rows") << 500 << true << true << 499 + 1;
    // The limit is the last row index kept, so rows 0 to 500 are read.
    QTest::newRow("800 rows cut at 500") << 800 << true << true << 500 + 1;
    // The limit belongs to the preview, so a real run of the same size keeps all 799 data rows.
    QTest::newRow("800 rows in a real run") << 800 << false << false << 799 + 1;
}

void TestMergeEngine::previewTruncation()
{
    QFETCH(int, rows);
    QFETCH(bool, preview);
    QFETCH(bool, truncated);
    QFETCH(int, outputRows);

    QByteArray big = "ID,X\n";
    // Counting starts at 1 because the header is the first line.
    for (int r = 1; r < rows; ++r)
        big += QByteArray::number(r) + ",v\n";
    // Key 1 also occurs in the large file, so the second file adds a column but no row and the
    // output count depends on the first file alone.
    MergeFilesConfig config = twoFiles(big, "ID,Y\n1,q\n");
    Run run = runMerge(config, preview);
    QVERIFY(run.model);
    QCOMPARE(run.result.truncated, truncated);
    QCOMPARE(run.model->getVisibleRowCount(), outputRows);
}

void TestMergeEngine::progressPlan()
{
    MergeFilesConfig config = twoFiles("ID,X\n1,p\n", "ID,Y\n1,q\n");
    config.recordSelection = int(MergeRecordSelection::Intersection);
    std::vector<float> seen;
    int mostModels = 0;
    // Each call is recorded, repeated values included, and returning true lets the merge go on.
    // The live tables are counted at the same moment to catch the time when both sources are
    // loaded.
    Run run = runMerge(config, false, [&seen, &mostModels](float f) {
        seen.push_back(f);
        mostModels = std::max(mostModels, ModelCountProbe::liveModels());
        return true;
    });
    QVERIFY(run.model);
    // The probe sees the sources while they are loaded, so their release is real.
    QVERIFY(mostModels >= 2);
    // The order and number of calls are part of the expectation. Two sources take the span up to
    // 0.45 in steps of 0.225; equal neighbours are separate calls, each of them a point where a
    // run can be stopped.
    const std::vector<float> expected = { 0.0f,   0.0f, 0.225f, 0.225f, 0.45f, 0.45f, 0.45f,
                                          0.555f, 0.6f, 0.6f,   0.72f,  0.72f, 1.0f };
    // Compared before the loop: a mismatch returns here, so the loop cannot read past the end of
    // the recorded values.
    QCOMPARE(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(seen[i] - expected[i]) < 1e-6f,
                 qPrintable(QStringLiteral("check %1 reported %2").arg(i).arg(seen[i])));
}

void TestMergeEngine::cancelAtEveryCheck_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<bool>("preview");

    QTest::newRow("union") << 0 << 1 << false;
    QTest::newRow("intersection") << 1 << 1 << false;
    // The header line becomes a data row as well, which adds a key to the merge.
    QTest::newRow("union without header rows") << 0 << 0 << false;
    // The files have 601 lines, more than the preview reads, so stopping is also tried on a run
    // that is cut short.
    QTest::newRow("preview") << 0 << 1 << true;
}

// Counts the calls of one full run, then repeats the merge once for each call and refuses at that
// call. Since runMerge checks the models, each stopping point is also tested for leaked tables.
void TestMergeEngine::cancelAtEveryCheck()
{
    QFETCH(int, selection);
    QFETCH(int, headerRows);
    QFETCH(bool, preview);

    // Enough rows, keys and columns that every phase checks more than once.
    QByteArray a = "ID";
    QByteArray b = "ID";
    for (int c = 0; c < 70; ++c) {
        a += ",A" + QByteArray::number(c);
        b += ",B" + QByteArray::number(c);
    }
    a += '\n';
    b += '\n';
    for (int r = 0; r < 600; ++r) {
        // A number and 70 commas give 71 cells, as many as the header has; all but the key are
        // empty.
        a += QByteArray::number(r) + QByteArray(70, ',') + '\n';
        b += QByteArray::number(r) + QByteArray(70, ',') + '\n';
    }
    MergeFilesConfig config = twoFiles(a, b);
    config.recordSelection = selection;
    for (MergeFilesSource &entry : config.sources)
        entry.headerRows = headerRows;
    int calls = 0;
    const auto counting = [&calls](float) {
        ++calls;
        return true;
    };
    QVERIFY(runMerge(config, preview, counting).model);
    const int total = calls;
    // Guards the loop below, which would prove little if the merge asked just a few times.
    QVERIFY2(total >= 20, qPrintable(QString::number(total)));

    // The last call reports the end and is not asked.
    for (int stopAt = 1; stopAt < total; ++stopAt) {
        int call = 0;
        // Answers true until call number stopAt and false on it: with stopAt 3 the first two calls
        // pass and the third stops the merge.
        Run run = runMerge(config, preview, [&call, stopAt](float) { return ++call < stopAt; });
        QVERIFY2(run.result.canceled, qPrintable(QString::number(stopAt)));
        // The count must not grow after the refusal, so the merge may not ask again while it
        // cleans up.
        QCOMPARE(call, stopAt);
        QCOMPARE(run.result.errorText, QStringLiteral("Merge canceled."));
        QVERIFY(!run.model);
        QVERIFY(run.result.outputFilePath.isEmpty());
        QVERIFY(!run.result.truncated && !run.result.finished);
    }
    int call = 0;
    // The false answer falls on the final call, when the table is complete, and must not turn the
    // finished merge into a canceled one.
    Run last = runMerge(config, preview, [&call, total](float) { return ++call < total; });
    QVERIFY(last.model && !last.result.canceled);
}

void TestMergeEngine::callersConfigurationUnchanged()
{
    // Without key columns the rows are appended and same-named columns shared, whatever these two
    // settings say, as merge_data shows. The caller must still find its own values afterwards,
    // because it may reuse the configuration.
    MergeFilesConfig config = twoFiles("ID,X\n1,p\n", "ID,Y\n1,q\n", {});
    config.recordSelection = int(MergeRecordSelection::Intersection);
    config.columnConflictMode = int(MergeColumnConflictMode::IncludeAllColumns);
    Run run = runMerge(config);
    QVERIFY(run.model);
    QCOMPARE(config.recordSelection, int(MergeRecordSelection::Intersection));
    QCOMPARE(config.columnConflictMode, int(MergeColumnConflictMode::IncludeAllColumns));
}

// The test class is declared in this source file, so the code moc generates for its Q_OBJECT has
// to be included after it.
QTEST_MAIN(TestMergeEngine)
#include "tst_merge_engine.moc"
