/*
 * Checks how the file extension table is read, written and upgraded, using a real file in a
 * temporary preference folder. Rows of CSV text or ready-made lists go through the load, write or
 * upgrade function, and describe() flattens the resulting list into one line that is compared with
 * a literal. The read tests feed hand-written text, the round-trip tests feed lists, and the
 * upgrade tests also check the bytes on disk and the backup copies. Each test creates its
 * PreferenceRoot before it asks for the file path or calls a function that uses the file, and
 * keeps it alive to the end.
 */
#include "core/utilities_folders.h"
#include "settings/fileextensions.h"
#include "settings/preferencetable.h"
#include "support/preferenceroot.h"

#include <QtTest>

namespace {

// Gives the two delimiters that would be invisible in a failure message a name. A space is not
// renamed, so an entry with spaces reads "b  /  0 0 0", and the literal text "TAB" stays distinct
// from a real tab, shown as "tab".
QString shown(const QString &delimiter)
{
    if (delimiter.isEmpty())
        return QStringLiteral("none");
    if (delimiter == QLatin1String("\t"))
        return QStringLiteral("tab");
    return delimiter;
}

// "csv (auto)/, 0 44 0; tsv tab/tab 0 44 0": extension, delimiters, line ending, encoding and
// parsing standard codes of each entry.
QString describe(const ExtensionDataVec &list)
{
    // Entries keep the order of the list and duplicates stay, so a comparison also fails when rows
    // are merged or sorted.
    QStringList entries;
    for (const ExtensionData &e : list)
        entries << QStringLiteral("%1 %2/%3 %4 %5 %6")
                       .arg(e.extension, shown(e.delimiter), shown(e.saveDelimiter))
                       .arg(int(e.lineEnding))
                       .arg(int(e.encoding))
                       .arg(int(e.parsingStandard));
    return entries.join(QStringLiteral("; "));
}

// Ends in a line break so that test rows can be appended directly. The writer ends its lines with
// "\r\n", which is why upgradeKeepsTheUserRows converts this text before comparing it.
const QString sixColumns = QStringLiteral(
    "Extension,Delimiter,Delimiter (Save),Line Ending,Encoding,Parsing Standard\n");
const QString fiveColumns
    = QStringLiteral("Extension,Delimiter,Line Ending,Encoding,Parsing Standard\n");

// Line ending, encoding and parsing standard keep the defaults of ExtensionData, which the
// expectations show as "0 0 0".
ExtensionData entry(const QString &extension, const QString &delimiter, const QString &save)
{
    ExtensionData data;
    data.extension = extension;
    data.delimiter = delimiter;
    data.saveDelimiter = save;
    return data;
}

// Searches all subfolders, because each backup lies in a folder of its own. With no backup folder
// the iterator finds nothing and the list is empty.
QStringList backups(const PreferenceRoot &root)
{
    QStringList found;
    QDirIterator it(root.configFile(QStringLiteral(".migration-backups")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

class TestFileExt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The wanted lines follow one pattern: the rows of the file in their order, then a csv and a
    // tsv entry for whichever of the two the file does not name.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("want");
        QTest::newRow("header only gives the two fallbacks")
            << sixColumns << "csv ,/, 0 44 0; tsv tab/tab 0 44 0";
        // ".TSV " is cleaned to "tsv", so only csv is missing and gets added. The codes 1 3 2 come
        // from Unix, UTF-16LE and All Quotes.
        QTest::newRow("dot, upper case and space; tab word")
            << sixColumns + ".TSV ,tab,,Unix,UTF-16LE,All Quotes\n"
            << "tsv tab/tab 1 3 2; csv ,/, 0 44 0";
        QTest::newRow("TAB is taken literally")
            << sixColumns + "x,TAB,,Windows,UTF-8,RFC 4180\n"
            << "x TAB/TAB 0 0 0; csv ,/, 0 44 0; tsv tab/tab 0 44 0";
        // Either csv row is enough to keep the csv fallback out, so only tsv is appended.
        QTest::newRow("two csv rows both kept in order")
            << sixColumns + "csv,;,,Windows,UTF-8,RFC 4180\ncsv,|,,Windows,UTF-8,RFC 4180\n"
            << "csv ;/; 0 0 0; csv |/| 0 0 0; tsv tab/tab 0 44 0";
        QTest::newRow("auto save delimiter saves with the detected one")
            << sixColumns + "csv,(auto),(auto),Windows,(auto),RFC 4180\n"
            << "csv (auto)/(auto) 0 44 0; tsv tab/tab 0 44 0";
        // The quoted field holds a single comma. This exact row is read as if its save delimiter
        // were (auto); the next case differs only in the encoding, and there the comma stays.
        QTest::newRow("former built-in csv row saves with the detected delimiter")
            << sixColumns + "csv,(auto),\",\",Windows,(auto),RFC 4180\n"
            << "csv (auto)/(auto) 0 44 0; tsv tab/tab 0 44 0";
        QTest::newRow("a changed csv row keeps its save comma")
            << sixColumns + "csv,(auto),\",\",Windows,UTF-8,RFC 4180\n"
            << "csv (auto)/, 0 0 0; tsv tab/tab 0 44 0";
        // Without the save column each entry saves with its own delimiter, so ";" gives ";/;".
        QTest::newRow("five columns without save delimiter")
            << fiveColumns + "csv,(auto),Windows,(auto),RFC 4180\ndsv,;,Unix,UTF-8,RFC 4180\n"
            << "csv (auto)/(auto) 0 44 0; dsv ;/; 1 0 0; tsv tab/tab 0 44 0";
        // Both "\s" and the word "space" mean one space. The field written as four quotes holds
        // one quote character, and that is read as a comma.
        QTest::newRow("none, space and a lone quote")
            << sixColumns
                + "a,(none),(none),Windows,UTF-8,RFC 4180\nb,\\s,space,Windows,UTF-8,"
                  "RFC 4180\nc,\"\"\"\",,Windows,UTF-8,RFC 4180\n"
            << "a none/none 0 0 0; b  /  0 0 0; c ,/, 0 0 0; csv ,/, 0 44 0; tsv tab/tab 0 44 0";
        // The row itself is kept with its delimiter; only the three unknown texts become code 0.
        // An unknown encoding therefore ends as UTF-8 does, not as (auto), which is 44.
        QTest::newRow("unknown texts fall back")
            << sixColumns + "q,;,,Sideways,Klingon,Guesswork\n"
            << "q ;/; 0 0 0; csv ,/, 0 44 0; tsv tab/tab 0 44 0";
        QTest::newRow("missing parsing standard column")
            << QStringLiteral("Extension,Delimiter,Delimiter (Save),Line Ending,Encoding\n"
                              "csv,;,;,Unix,UTF-8\n")
            << "csv ;/; 1 0 0; tsv tab/tab 0 44 0";
        // The blank save field follows the delimiter, so both end up empty, just as "(none)" would
        // give.
        QTest::newRow("blank delimiter is none")
            << sixColumns + "txt,,,Windows,UTF-8,RFC 4180\n"
            << "txt none/none 0 0 0; csv ,/, 0 44 0; tsv tab/tab 0 44 0";
        // Cleaning leaves nothing of " " and ".", so both rows are dropped and just the fallbacks
        // remain.
        QTest::newRow("blank extension rows skipped")
            << sixColumns + " ,;,,Windows,UTF-8,RFC 4180\n.,;,,Windows,UTF-8,RFC 4180\n"
            << "csv ,/, 0 44 0; tsv tab/tab 0 44 0";
    }

    void reading()
    {
        QFETCH(QString, text);
        QFETCH(QString, want);
        PreferenceRoot root;
        QVERIFY(writePreferenceText(Utilities::fileExtensionsFilePath(), text));
        ExtensionDataVec list;
        loadFileExtensionsFile(list);
        QCOMPARE(describe(list), want);
    }

    void fileWithoutHeaderLeavesTheList()
    {
        PreferenceRoot root;
        QVERIFY(writePreferenceText(Utilities::fileExtensionsFilePath(),
                                    QStringLiteral("Extension,Delimiter\ncsv,;\n")));
        // The entry put in beforehand shows that a rejected file neither clears the list nor adds
        // the csv and tsv fallbacks.
        ExtensionDataVec list { entry(QStringLiteral("kept"), QStringLiteral(","),
                                      QStringLiteral(",")) };
        loadFileExtensionsFile(list);
        QCOMPARE(describe(list), QStringLiteral("kept ,/, 0 0 0"));
    }

    void writeThenRead_data()
    {
        QTest::addColumn<ExtensionDataVec>("list");
        QTest::addColumn<QString>("want");
        // The list already holds csv and tsv, so reading it back adds no fallback and the five
        // entries return unchanged.
        QTest::newRow("built-in list detects both csv delimiters")
            << defaultExtensionDataVec()
            << "csv (auto)/(auto) 0 44 0; tsv tab/tab 0 44 0; tab tab/tab 0 44 0; dsv ;/; 0 44 0; "
               "psv |/| 0 44 0";
        // The "log" entry has no delimiter but saves with ";", so the two columns must be written
        // and read independently of each other.
        QTest::newRow("no delimiter survives")
            << ExtensionDataVec { entry(QStringLiteral("txt"), QString(), QString()),
                                  entry(QStringLiteral("log"), QString(), QStringLiteral(";")) }
            << "txt none/none 0 0 0; log none/; 0 0 0; csv ,/, 0 44 0; tsv tab/tab 0 44 0";
        // A lone space must also survive the trip through the file rather than be trimmed to an
        // empty delimiter.
        QTest::newRow("empty extension is not written") << ExtensionDataVec {
            entry(QString(), QStringLiteral(";"), QStringLiteral(";")),
            entry(QStringLiteral("dat"), QStringLiteral(" "), QStringLiteral(" "))
        } << "dat  /  0 0 0; csv ,/, 0 44 0; tsv tab/tab 0 44 0";
    }

    void writeThenRead()
    {
        QFETCH(ExtensionDataVec, list);
        QFETCH(QString, want);
        PreferenceRoot root;
        QVERIFY(writeFileExtensionsFile(list));
        ExtensionDataVec read;
        loadFileExtensionsFile(read);
        QCOMPARE(describe(read), want);

        // The normalisation finds the file current: no rewrite, no backup.
        const QByteArray bytes = readFile(Utilities::fileExtensionsFilePath());
        ExtensionDataVec upgraded;
        // The list is filled even when the file needs no change, so a caller can rely on it after
        // either outcome.
        QVERIFY(upgradeFileExtensionsFile(upgraded));
        QCOMPARE(describe(upgraded), want);
        QCOMPARE(readFile(Utilities::fileExtensionsFilePath()), bytes);
        QVERIFY(backups(root).isEmpty());
    }

    void writtenLayout()
    {
        PreferenceRoot root;
        // The first built-in entry is the csv one with (auto) delimiters. The byte comparison
        // fixes the "\r\n" line ends, the column order and the words written for automatic and
        // missing delimiters.
        QVERIFY(writeFileExtensionsFile({ defaultExtensionDataVec().at(0),
                                          entry(QStringLiteral("txt"), QString(), QString()) }));
        QCOMPARE(readFile(Utilities::fileExtensionsFilePath()),
                 QByteArray("Extension,Delimiter,Delimiter (Save),Line Ending,Encoding,Parsing "
                            "Standard\r\ncsv,(auto),(auto),Windows,(auto),RFC 4180\r\n"
                            "txt,(none),(none),Windows,UTF-8,RFC 4180\r\n"));
    }

    // Each text differs from what the writer would produce, for instance by a missing column or an
    // upper-case extension, so each one must cause a rewrite and exactly one backup.
    void upgradeKeepsTheUserRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("want");
        QTest::newRow("missing parsing standard takes its default")
            << QStringLiteral("Extension,Delimiter,Delimiter (Save),Line Ending,Encoding\n"
                              "csv,;,;,Unix,UTF-8\nTXT,(none),,Windows,UTF-8\n")
            << "csv ;/; 1 0 0; txt none/none 0 0 0; tsv tab/tab 0 44 0";
        // The second row has an empty extension and is lost in the rewrite, though the backup
        // still holds it.
        QTest::newRow("file without save delimiter column")
            << fiveColumns + "csv,(auto),Windows,(auto),RFC 4180\n,;,Windows,UTF-8,RFC 4180\n"
            << "csv (auto)/(auto) 0 44 0; tsv tab/tab 0 44 0";
        QTest::newRow("former built-in csv row")
            << sixColumns + "csv,(auto),\",\",Windows,(auto),RFC 4180\n"
            << "csv (auto)/(auto) 0 44 0; tsv tab/tab 0 44 0";
        QTest::newRow("blank delimiter kept as none in a rewrite")
            << sixColumns + "TXT,,,Windows,UTF-8,RFC 4180\n"
            << "txt none/none 0 0 0; csv ,/, 0 44 0; tsv tab/tab 0 44 0";
        QTest::newRow("unknown texts written as defaults")
            << sixColumns + "q,;,;,Sideways,Klingon,Guesswork\n"
            << "q ;/; 0 0 0; csv ,/, 0 44 0; tsv tab/tab 0 44 0";
    }

    void upgradeKeepsTheUserRows()
    {
        QFETCH(QString, text);
        QFETCH(QString, want);
        PreferenceRoot root;
        const QString path = Utilities::fileExtensionsFilePath();
        QVERIFY(writePreferenceText(path, text));
        // Read before the upgrade replaces the file, since the backup's content and its folder
        // name are both checked against these bytes.
        const QByteArray old = readFile(path);

        ExtensionDataVec list;
        QVERIFY(upgradeFileExtensionsFile(list));
        QCOMPARE(describe(list), want);
        QVERIFY(readFile(path).startsWith(sixColumns.toUtf8().replace("\n", "\r\n")));

        const QStringList copies = backups(root);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(copies.at(0)), old);
        // The backup folder is named by the SHA-256 of the old content, so the full path can be
        // worked out here.
        QCOMPARE(
            copies.at(0),
            root.configFile(QStringLiteral(".migration-backups/")
                            + QString::fromLatin1(
                                QCryptographicHash::hash(old, QCryptographicHash::Sha256).toHex())
                            + QStringLiteral("/File Extensions.csv")));

        // The rewritten file reads the same and needs nothing more.
        ExtensionDataVec reread;
        loadFileExtensionsFile(reread);
        QCOMPARE(describe(reread), want);
        const QByteArray rewritten = readFile(path);
        // A second upgrade must leave the bytes alone; otherwise every start would rewrite the
        // file.
        QVERIFY(upgradeFileExtensionsFile(reread));
        QCOMPARE(readFile(path), rewritten);
    }

    void upgradeReplacesOnlyAFileWithoutHeader_data()
    {
        QTest::addColumn<QString>("text"); // empty: no file
        QTest::addColumn<int>("wantBackups");
        // Both cases end with the full built-in list, not just the csv and tsv fallbacks. A backup
        // is made only where there was a file to replace.
        QTest::newRow("no file") << QString() << 0;
        QTest::newRow("no header") << QStringLiteral("Extension,Delimiter\ncsv,;\n") << 1;
    }

    void upgradeReplacesOnlyAFileWithoutHeader()
    {
        QFETCH(QString, text);
        QFETCH(int, wantBackups);
        PreferenceRoot root;
        // An empty text leaves the file out altogether, which is a different case from an existing
        // file of zero length.
        if (!text.isEmpty())
            QVERIFY(writePreferenceText(Utilities::fileExtensionsFilePath(), text));
        ExtensionDataVec list;
        QVERIFY(upgradeFileExtensionsFile(list));
        QCOMPARE(describe(list), describe(defaultExtensionDataVec()));
        QCOMPARE(backups(root).size(), wantBackups);
    }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(TestFileExt)
#include "tst_fileext.moc"
