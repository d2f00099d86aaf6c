/*
 * Checks the names and folders a split chooses, using LiteralSplitSource, which holds its cells in
 * memory, so no table has to be loaded. Some tests only plan or call a single naming function,
 * while others run the whole split in a temporary folder, because clashes with existing files and
 * name length limits show up only on a real disk. In the tests with data tables, a row gives the
 * input together with the expected name or a label to be shortened.
 */
#include "fileops/splitfileexecutor.h"
#include "literalsplitsource.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// How split files are named: part texts, base names, clean names, unique paths and the
// default folder.
class TestSplitNaming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plannedNames_data();
    void plannedNames();
    void existingFiles_data();
    void existingFiles();
    void sourceIsNeverReplaced_data();
    void sourceIsNeverReplaced();
    void cleanNames_data();
    void cleanNames();
    void longLabelsStillWrite_data();
    void longLabelsStillWrite();
    void indexTexts_data();
    void indexTexts();
    void missingFolder();
    void defaultFolderAvoidsFiles();
    void pathOrder();
};

namespace {

QStringList fileNames(const SplitFileResult &result)
{
    QStringList names;
    for (const QString &path : result.outputFiles)
        names << QFileInfo(path).fileName();
    return names;
}

// Only the path is set, and no file is created. A test that needs the source on disk writes it
// itself, and one that leaves the output folder empty gets the default folder beside the source.
SplitFileConfig configFor(const QTemporaryDir &dir, const QString &sourceName)
{
    SplitFileConfig config;
    config.sourceFilePath = dir.filePath(sourceName);
    return config;
}

} // namespace

void TestSplitNaming::plannedNames_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<SplitFileConfig>("config");
    QTest::addColumn<QStringList>("names");
    // The leading "h" is the header row, so six cells are left to share out, two for each of three
    // files.
    const QStringList six { "h", "1", "2", "3", "4", "5", "6" };
    SplitFileConfig three;
    three.rows.equal.numberOfFiles = 3;
    QTest::newRow("numbered suffix")
        << six << three << QStringList { "Sales - 1.csv", "Sales - 2.csv", "Sales - 3.csv" };
    // Some separators are words for a style and not literal text. This one puts the number in
    // parentheses with no space before the name, and "(space)" below becomes a single blank.
    SplitFileConfig enclosed = three;
    enclosed.names.position = SplitPrefix;
    enclosed.names.separator = QStringLiteral(" (Enclosed In Parentheses) ");
    QTest::newRow("prefix in parentheses")
        << six << enclosed << QStringList { "(1)Sales.csv", "(2)Sales.csv", "(3)Sales.csv" };
    SplitFileConfig spaced = enclosed;
    spaced.names.separator = QStringLiteral("(space)");
    QTest::newRow("prefix with a space")
        << six << spaced << QStringList { "1 Sales.csv", "2 Sales.csv", "3 Sales.csv" };
    // Grouping keeps "x", "X" and " x" apart, but their file names clash once blanks are cleaned
    // and case is ignored. The second therefore gets (1). The third cannot take (1) as well, since
    // "x (1)" and "X (1)" differ only in case, and moves on to (2).
    SplitFileConfig byGroup;
    byGroup.rows.mode = SplitGroups;
    byGroup.rows.groups.column = 0;
    byGroup.rows.groups.valueGrouping = SplitCombineSameValues;
    byGroup.names.style = SplitByGroup;
    QTest::newRow("x and X") << QStringList { "h", "x", "X", " x" } << byGroup
                             << QStringList { "Sales - x.csv", "Sales - X (1).csv",
                                              "Sales - x (2).csv" };
    QTest::newRow("group label with forbidden characters")
        << QStringList { "h", "a/b: c?" } << byGroup << QStringList { "Sales - a_b_ c_.csv" };
    // With no axis split there is still one part, and it keeps its number. The given extension
    // wins over the ".csv" of the source path.
    SplitFileConfig whole;
    whole.rows.enabled = false;
    whole.sourceExtension = QStringLiteral("tsv");
    QTest::newRow("neither axis split") << six << whole << QStringList { "Sales - 1.tsv" };
}

void TestSplitNaming::plannedNames()
{
    QFETCH(QStringList, cells);
    QFETCH(SplitFileConfig, config);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    // Set here for all rows, since the temporary folder exists only while the test runs. The
    // output folder stays empty, which leads to "Sales split" next to the source.
    config.sourceFilePath = dir.filePath(QStringLiteral("Sales.csv"));
    const LiteralSplitSource source = LiteralSplitSource::column(cells, 1);
    const SplitPlan plan = SplitFileExecutor::buildPlan(&source, config, false);
    QCOMPARE(plan.errorMessage, QString());
    QCOMPARE(plan.outputFolder, dir.filePath(QStringLiteral("Sales split")));
    QStringList planned;
    for (const SplitOutputFile &file : plan.files) {
        QCOMPARE(QFileInfo(file.filePath).absolutePath(), plan.outputFolder);
        planned << QFileInfo(file.filePath).fileName();
    }
    QCOMPARE(planned, names);
    // Planning must leave the disk as it was, so the folder may not exist afterwards.
    QVERIFY(!QFileInfo::exists(plan.outputFolder));
}

void TestSplitNaming::existingFiles_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("first");
    QTest::newRow("append number") << int(SplitAppendNumber) << "Sales - 1 (1).csv";
    QTest::newRow("overwrite") << int(SplitOverwrite) << "Sales - 1.csv";
}

void TestSplitNaming::existingFiles()
{
    QFETCH(int, existing);
    QFETCH(QString, first);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Sales - 1.csv")), "old"));
    SplitFileConfig config = configFor(dir, QStringLiteral("Sales.csv"));
    config.outputFolder = dir.path();
    config.existingFiles = existing;
    const LiteralSplitSource source = LiteralSplitSource::column({ "h", "1", "2" }, 1);
    const SplitFileResult result = SplitFileExecutor::execute(&source, config, {});
    QCOMPARE(result.errorMessage, QString());
    QCOMPARE(fileNames(result).first(), first);
    // Both sides are booleans: the old contents must survive when a number is appended and must be
    // gone when overwriting.
    QCOMPARE(readFile(dir.filePath(QStringLiteral("Sales - 1.csv"))) == "old",
             existing == SplitAppendNumber);
}

void TestSplitNaming::sourceIsNeverReplaced_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("separator");
    // Joining "data", a blank and the emptied group value leads back to data.csv, the file being
    // split. Overwriting is allowed for other files, but for this one a number is added in both
    // modes.
    QTest::newRow("overwrite, space") << int(SplitOverwrite) << "(Space)";
    QTest::newRow("append number, space") << int(SplitAppendNumber) << "(Space)";
    QTest::newRow("overwrite, no separator") << int(SplitOverwrite) << "";
}

// A group value of "..." cleans away, so the part's name is the source's own.
void TestSplitNaming::sourceIsNeverReplaced()
{
    QFETCH(int, existing);
    QFETCH(QString, separator);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("data.csv")), "h\n...\n"));
    SplitFileConfig config = configFor(dir, QStringLiteral("data.csv"));
    config.outputFolder = dir.path();
    config.existingFiles = existing;
    config.rows.mode = SplitGroups;
    config.rows.groups.column = 0;
    config.names.style = SplitByGroup;
    config.names.separator = separator;
    const LiteralSplitSource source = LiteralSplitSource::column({ "h", "..." }, 1);
    const SplitFileResult result = SplitFileExecutor::execute(&source, config, {});
    QCOMPARE(result.errorMessage, QString());
    QCOMPARE(fileNames(result), QStringList { QStringLiteral("data (1).csv") });
    // The bytes are compared too, since a correct output name alone would not show that the source
    // was left untouched.
    QCOMPARE(readFile(dir.filePath(QStringLiteral("data.csv"))), QByteArray("h\n...\n"));
}

// Forbidden and control characters become one underscore each, a run of line breaks or tabs
// becomes one blank, and outer blanks and trailing dots are dropped. When nothing is left, the
// name is "split", so the result is never empty.
void TestSplitNaming::cleanNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    QTest::newRow("forbidden characters") << "a/b: c?"
                                          << "a_b_ c_";
    QTest::newRow("line breaks and tabs") << " a\r\nb\t\tc "
                                          << "a b c";
    QTest::newRow("control character and trailing dots") << "x\u0001y..."
                                                         << "x_y";
    QTest::newRow("only dots") << "..."
                               << "split";
    QTest::newRow("empty") << "   "
                           << "split";
}

void TestSplitNaming::cleanNames()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    QCOMPARE(SplitFileExecutor::sanitizeFileName(name), clean);
}

void TestSplitNaming::longLabelsStillWrite_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("control character and trailing dots") << QStringLiteral("total\u0001 so far...");
    QTest::newRow("300 characters") << QString(300, u'w');
    // Only 100 characters but 300 bytes in UTF-8, so a limit that counted characters would let
    // this label through.
    QTest::newRow("100 three-byte characters") << QString(100, QChar(0x20AC));
    // The character after the 199 letters takes two UTF-16 units, at positions 199 and 200. A cut
    // after 200 units would keep only its first half.
    QTest::newRow("a pair across the cut") << QString(199, u'a') + QStringLiteral("\U0001F600z");
}

void TestSplitNaming::longLabelsStillWrite()
{
    QFETCH(QString, label);
    QTemporaryDir dir;
    SplitFileConfig config = configFor(dir, QStringLiteral("S.csv"));
    config.outputFolder = dir.path();
    config.rows.mode = SplitGroups;
    config.rows.groups.column = 0;
    config.names.style = SplitByGroup;
    // As a prefix without separator the label opens the file name, so its length and its odd
    // characters hit the name directly.
    config.names.position = SplitPrefix;
    config.names.separator = QString();
    // The two equal labels form one group and "b" the other, which gives two files.
    const LiteralSplitSource source
        = LiteralSplitSource::column({ label, label, QStringLiteral("b") });
    const SplitFileResult result = SplitFileExecutor::execute(&source, config, {});
    QCOMPARE(result.errorMessage, QString());
    QCOMPARE(result.outputFiles.size(), 2);
    const QString base = QFileInfo(result.outputFiles.first()).completeBaseName();
    // The limit is in UTF-8 bytes, so the size is taken after encoding and not from the QString.
    QVERIFY(base.toUtf8().size() <= SplitFileExecutor::maxBaseNameBytes);
    QVERIFY(!base.contains(QChar(1)));
    QVERIFY(!base.endsWith(u'.'));
    // Half of a surrogate pair cannot be encoded in UTF-8 and would come back as another
    // character, so this comparison fails if the cut went through a pair.
    QVERIFY(QString::fromUtf8(base.toUtf8()) == base);
    // Finding the files on disk shows that the file system accepted the shortened names.
    for (const QString &path : result.outputFiles)
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
}

void TestSplitNaming::indexTexts_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << true << 0 << "R2-101, A-J";
    QTest::newRow("numbers") << false << 1 << "R2-101, C1-10";
}

void TestSplitNaming::indexTexts()
{
    QFETCH(bool, letters);
    QFETCH(int, offset);
    QFETCH(QString, text);
    LiteralSplitSource source({});
    source.columnOffset = offset;
    SplitFileConfig config;
    config.names.style = SplitByIndexes;
    config.columns.enabled = true;
    config.columnsAsLetters = letters;
    // 100 rows after one header row have the zero-based indexes 1-100, which read as R2-101. The
    // ten columns have no header before them and run from 0 to 9, shown as A-J or 1-10.
    const SplitSegment rows = SplitFileExecutor::makeSegment(100, 1);
    const SplitSegment columns = SplitFileExecutor::makeSegment(10, 0);
    QCOMPARE(SplitFileExecutor::partText(source, config, rows, 0, 1, columns, 0, 1), text);
    // The column segment is still passed in, but with the column split off its text must
    // disappear.
    config.columns.enabled = false;
    QCOMPARE(SplitFileExecutor::partText(source, config, rows, 0, 1, columns, 0, 1),
             QStringLiteral("R2-101"));
}

void TestSplitNaming::missingFolder()
{
    const LiteralSplitSource source = LiteralSplitSource::column({ "a" });
    SplitFileConfig config;
    // The config has neither an output folder nor a source path, so there is nothing to derive a
    // default folder from.
    const SplitFileResult result = SplitFileExecutor::execute(&source, config, {});
    QCOMPARE(result.errorMessage, QStringLiteral("No output folder was provided."));
    QVERIFY(result.outputFiles.isEmpty());
    // The cast selects the overload that takes a source. The config still lacks a folder, so this
    // message also shows that the source is checked first.
    QCOMPARE(SplitFileExecutor::execute(static_cast<const SplitSource *>(nullptr), config, {})
                 .errorMessage,
             QStringLiteral("No source table to split."));
}

void TestSplitNaming::defaultFolderAvoidsFiles()
{
    QTemporaryDir dir;
    // A plain file blocks the first choice, "Sales split". The next name, "Sales split 1", is
    // taken although it exists, because it is a folder and can receive files.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Sales split")), "a file"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Sales split 1")));
    QCOMPARE(defaultSplitFolder(dir.filePath(QStringLiteral("Sales.csv"))),
             dir.filePath(QStringLiteral("Sales split 1")));
    // The name ".csv" has nothing before its extension, so "split" stands in for the base name,
    // here in the folder and below in the file names.
    QCOMPARE(defaultSplitFolder(dir.filePath(QStringLiteral(".csv"))),
             dir.filePath(QStringLiteral("split")));
    QCOMPARE(defaultSplitFolder(QString()), QString());
    SplitFileConfig config = configFor(dir, QStringLiteral(".csv"));
    config.outputFolder = dir.path();
    const LiteralSplitSource source = LiteralSplitSource::column({ "a", "b" });
    QCOMPARE(fileNames(SplitFileExecutor::execute(&source, config, {})),
             (QStringList { "split - 1.csv", "split - 2.csv" }));
}

// File names are compared first, ignoring case, and the folder decides only between equal names,
// as with the two "x - 1.csv" files. Numbers are compared as text: "1." comes before "10" because
// a dot sorts before a digit, and "10" comes before "2".
void TestSplitNaming::pathOrder()
{
    QStringList paths { "/b/x - 2.csv", "/a/X - 10.csv", "/b/X - 1.csv", "/a/x - 1.csv" };
    std::sort(paths.begin(), paths.end(), splitOutputPathLess);
    QCOMPARE(paths,
             (QStringList { "/a/x - 1.csv", "/b/X - 1.csv", "/a/X - 10.csv", "/b/x - 2.csv" }));
}

// Runs with a QCoreApplication only, which is enough because no widget or other GUI class is used.
QTEST_GUILESS_MAIN(TestSplitNaming)
#include "tst_split_naming.moc"
