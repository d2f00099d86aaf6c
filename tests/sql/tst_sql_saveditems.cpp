// The saved items store: names and paths, the two file formats, saving, renaming, deleting and
// replacing the saved filters, and what happens to broken and foreign files.

#include "sql/filters/samefilecheck.h"
#include "sql/filters/saveditemstore.h"
#include "support/fixtures.h"

#include "sql/saveditemsroot.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

using namespace SavedItemStore;

namespace {

const QString jsonName = QStringLiteral("Saved Items.json");

// Leaves id, name and both time stamps unset. saveItem() fills in the id and the stamps, so a test
// that needs a known id must set it before saving.
SavedItem patternFilter(const QString &code, const Range &range = Range(RangeType::None))
{
    SavedItem item;
    item.type = SavedItemType::PatternFilter;
    item.code = code;
    item.range = range;
    return item;
}

// With the default empty name, saveItem() derives the file name from the code. A given name goes
// through the sanitizing rules instead, and a clash with an existing file is then refused rather
// than numbered.
SavedItem sqlItem(SavedItemType type, const QString &code, const QString &name = QString())
{
    SavedItem item;
    item.type = type;
    item.code = code;
    item.name = name;
    return item;
}

// QDir::System is what makes Qt list FIFOs on Unix, and QDir::Hidden would reveal leftovers whose
// names begin with a dot. Folders are left out. The sort respects case, so capitals come first:
// README.txt before blank.sql.
QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Ids are generated or depend on the temporary folder, so the tests recognise items, and check
// their order, by code.
QStringList codes(const QList<SavedItem> &items)
{
    QStringList out;
    for (const SavedItem &item : items)
        out << item.code;
    return out;
}

// A file that cannot be opened also gives an empty array. Where empty content is expected, the
// test must prove by other means that the file exists.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening a FIFO for reading blocks until a writer appears, so store code that opens one without
// checking would hang the test instead of failing it. The parent folder is made first because
// mkfifo() does not create folders and the store may not have written anything yet.
bool makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Restores the platform's letter-case rule when a test that stood in for another ends.
struct CaseRule
{
    explicit CaseRule(bool ignores) { SameFileCheck::overrideIgnoresCase(ignores); }
    // Runs on early returns too. QVERIFY and QCOMPARE leave the test function when they fail, and
    // without this the override would leak into later tests.
    ~CaseRule() { SameFileCheck::overrideIgnoresCase(std::nullopt); }
};

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each data row of it, so
// each row starts with an empty store under its own SavedItemsRoot. The tests drive the free
// functions of SavedItemStore and then look at the results twice: through the store's own readers
// and directly on disk. Outcomes that must not happen, such as an extra file or a touched time
// stamp, are checked on disk.
class TestSavedItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        root = std::make_unique<SavedItemsRoot>();
        // A failure here makes Qt Test skip the test function, so no test works on an unusable
        // root.
        QVERIFY(root->isValid());
    }
    // Destroys the old root before init() builds the next. Assigning in init() alone would
    // construct the new root first and destroy the old one afterwards.
    void cleanup() { root.reset(); }

    void parseType_data();
    void parseType();
    void sanitizeName_data();
    void sanitizeName();
    void abbreviate_data();
    void abbreviate();
    void savedSqlPaths_data();
    void savedSqlPaths();

    void firstPatternFilterCreatesTheFile();
    void savingTheSameFilterTwiceKeepsOneEntry();
    void jsonItemsAsRead_data();
    void jsonItemsAsRead();
    void brokenJsonIsKeptAside_data();
    void brokenJsonIsKeptAside();
    void renamedPatternFilterKeepsItsName();

    void sqlFolderListing();
    void unnamedSqlItemNames_data();
    void unnamedSqlItemNames();
    void deviceNamesGetAnUnderscore();
    void nameTakenByAnotherItem();
    void savingUnderANewNameMovesTheFile();
    void overwritingAFifoFails();
    void renameSqlItem_data();
    void renameSqlItem();
    void caseOnlyRenameKeepsTheFile_data();
    void caseOnlyRenameKeepsTheFile();
    void deleteItem_data();
    void deleteItem();
    void emptyCodeIsNotSaved_data();
    void foldersThatCannotBeMade_data();
    void foldersThatCannotBeMade();
    void emptyCodeIsNotSaved();

    void emptyFilterListClearsWhatWasLoaded();
    void anotherWindowsFiltersSurvive();
    void filterConversions();
    void itemsOfTypeKeepsOrder();

private:
    // Null outside the span from init() to cleanup(). Qt Test calls the _data functions before
    // init(), so they must not use it; rows carry relative paths, and the test functions resolve
    // them.
    std::unique_ptr<SavedItemsRoot> root;
};

// Parsing trims blanks, ignores case and takes a blank for the underscore. "pattern" alone is
// accepted as a short form, but "filter" alone is not, since it does not say which kind of filter
// is meant.
void TestSavedItems::parseType_data()
{
    QTest::addColumn<QString>("text");
    // The enum travels as int so that the data table and QCOMPARE need no further registration or
    // printing support for it.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("isFilter");
    const auto row = [](const char *tag, const char *text, SavedItemType type, bool filter) {
        QTest::newRow(tag) << QString::fromUtf8(text) << int(type) << filter;
    };
    row("pattern_filter", "pattern_filter", SavedItemType::PatternFilter, true);
    row("blanks and capitals", "  Pattern Filter ", SavedItemType::PatternFilter, true);
    row("short pattern", "PATTERN", SavedItemType::PatternFilter, true);
    row("sql_filter", "sql_filter", SavedItemType::SqlFilter, true);
    row("sql filter", "SQL Filter", SavedItemType::SqlFilter, true);
    row("sql_query", "sql_query", SavedItemType::SqlQuery, false);
    row("sql query", " sql query", SavedItemType::SqlQuery, false);
    row("unknown", "filter", SavedItemType::Invalid, false);
    row("empty", "", SavedItemType::Invalid, false);
}

void TestSavedItems::parseType()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(bool, isFilter);
    // The qualification is needed: inside the class the plain name finds the test function of the
    // same name, which hides the one brought in by the using directive. The same holds for
    // sanitizeName, abbreviate and deleteItem.
    QCOMPARE(int(SavedItemStore::parseType(text)), type);
    // Asks about the expected type, not the parsed one, so this check stands by itself. Invalid
    // and SqlQuery are not filters.
    QCOMPARE(isFilterType(SavedItemType(type)), isFilter);
}

// Forbidden and control characters turn into blanks, runs of blanks shrink to one, the ends are
// trimmed, trailing dots go, and reserved device names get an underscore. The result may be empty,
// and callers have to deal with that: renaming reports an error, and saving unnamed code falls
// back to "untitled".
void TestSavedItems::sanitizeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slash between words") << "a/b"
                                         << "a b";
    // The C++ literal stands for a, blank, colon, backslash, blank, b. Both marks become blanks,
    // and the four blanks in a row shrink to one.
    QTest::newRow("colon and backslash") << "a :\\ b"
                                         << "a b";
    QTest::newRow("every forbidden character") << "x\\/:*?\"<>|y"
                                               << "x y";
    QTest::newRow("control characters") << QStringLiteral("a\tb\u0001c") << "a b c";
    QTest::newRow("inner runs of blanks") << "  a    b  "
                                          << "a b";
    QTest::newRow("trailing three dots dropped") << "Orders..."
                                                 << "Orders";
    // Dots after a blank survive, because shortened names end in exactly this form. Dropping them
    // would change names the store makes itself.
    QTest::newRow("blank and three dots kept") << "Orders ..."
                                               << "Orders ...";
    // The question mark becomes a trailing blank and is trimmed, which leaves "Orders.." with its
    // dots at the end. Trailing dots therefore have to be dropped after the replacement, not
    // before.
    QTest::newRow("dots then a forbidden character") << "Orders..?"
                                                     << "Orders";
    QTest::newRow("only forbidden characters") << "/:*?"
                                               << "";
    QTest::newRow("only dots") << "...."
                               << "";
    // The underscore is added to the name as typed, so its letter case stays while the comparison
    // ignores case.
    QTest::newRow("device name") << "con"
                                 << "con_";
    QTest::newRow("device name in capitals") << "NUL"
                                             << "NUL_";
    QTest::newRow("serial port") << "Com7"
                                 << "Com7_";
    // The part before the first dot decides, and the underscore goes there: "lpt1.old" becomes
    // "lpt1_.old". Appending it at the very end would leave the reserved part unchanged.
    QTest::newRow("printer port with extension") << "lpt1.old"
                                                 << "lpt1_.old";
    QTest::newRow("device name before blank and dots") << "aux ..."
                                                       << "aux_ ...";
    // Near misses that must stay as they are: a port number outside 1 to 9, a longer word that
    // begins with a device name, and a device name that is not the whole base.
    QTest::newRow("port zero is a name") << "com0"
                                         << "com0";
    QTest::newRow("longer word is a name") << "console"
                                           << "console";
    QTest::newRow("device name inside") << "my con"
                                        << "my con";
}

void TestSavedItems::sanitizeName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(SavedItemStore::sanitizeName(name), expected);
}

// The maximum counts the three dots as well. Zero and negative values mean no limit, yet blanks
// and line breaks are still tidied up.
void TestSavedItems::abbreviate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("expected");
    // The pair \r\n gives one blank, not two. With a maximum of 0 all five characters remain.
    QTest::newRow("line breaks become blanks") << "a\r\nb\nc" << 0 << "a b c";
    QTest::newRow("fits") << "abcdef" << 6 << "abcdef";
    // Six allowed less three for the dots leaves "abc". With a maximum of 3 no room is left for
    // text, and the dots stand alone.
    QTest::newRow("cut with dots") << "abcdefgh" << 6 << "abc...";
    QTest::newRow("only dots when short") << "abcdefgh" << 3 << "...";
    QTest::newRow("negative keeps all") << "  a   b " << -1 << "a b";
}

void TestSavedItems::abbreviate()
{
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(QString, expected);
    QCOMPARE(SavedItemStore::abbreviate(text, maximum), expected);
}

// A path counts as saved if it is a .sql file inside one of the two SQL folders. For other paths
// the name is empty, the same answer an untitled item gets, so an empty name does not tell the two
// apart.
void TestSavedItems::savedSqlPaths_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("name");
    QTest::newRow("query") << "sql-queries/Top.sql" << true << "Top";
    QTest::newRow("filter in capitals") << "sql-filters/X.SQL" << true << "X";
    // "untitled-" followed by digits alone marks an item without a name. One letter after the
    // digits makes it an ordinary name again, as the next row shows.
    QTest::newRow("untitled has no name") << "sql-filters/untitled-3.sql" << true << "";
    QTest::newRow("untitled with letters")
        << "sql-filters/untitled-3a.sql" << true << "untitled-3a";
    QTest::newRow("documentation file") << "sql-filters/README.txt" << false << "";
    QTest::newRow("beside the folders") << "x.sql" << false << "";
    // The text begins with the filters folder, but the path leads outside it, so comparing
    // beginnings is not enough.
    QTest::newRow("climbs out") << "sql-filters/../x.sql" << false << "";
    // Here the folder name is only the beginning of a longer one, so the separator after it has to
    // take part in the comparison.
    QTest::newRow("folder name prefix") << "sql-filtersX/x.sql" << false << "";
}

void TestSavedItems::savedSqlPaths()
{
    QFETCH(QString, relative);
    QFETCH(bool, saved);
    QFETCH(QString, name);
    const QString path = root->file(relative);
    QCOMPARE(isSavedSqlPath(path), saved);
    QCOMPARE(itemNameFromId(path), name);
    QCOMPARE(sqlFilePath(sqlFiltersFolder(), QStringLiteral("a b")),
             root->file(QStringLiteral("sql-filters/a b.sql")));
    // The dash needs at least one digit after it; leading zeros are accepted.
    QVERIFY(!isUntitledBaseName(u"untitled-"));
    QVERIFY(isUntitledBaseName(u"untitled-0042"));
}

// Follows the first save from an empty store to the exact text on disk and back. The file layout
// is checked byte by byte at its beginning and end, so a change of indent, key order or schema
// version shows up here.
void TestSavedItems::firstPatternFilterCreatesTheFile()
{
    QVERIFY(loadAll().isEmpty());
    // Reading must not create anything: after loadAll() the config folder still does not exist.
    QVERIFY(!QFileInfo::exists(root->config()));

    SavedItem item = patternFilter(QStringLiteral("abc"), Range(4, RangeType::Column, 0));
    item.wholeWord = true;
    QString error;
    QVERIFY2(saveItem(item, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    // saveItem() writes the generated id and stamps back into the caller's item. The id is 32
    // lowercase hexadecimal digits, and the stamps are UTC with whole seconds.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(item.id).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                .match(item.createdAt)
                .hasMatch());
    // A first save takes one moment for both stamps. They part when the item is saved again later.
    QCOMPARE(item.updatedAt, item.createdAt);

    const QByteArray bytes = root->read(jsonName);
    // Keys in alphabetical order, four blanks a level; no name for an unnamed filter.
    QVERIFY2(
        bytes.startsWith("{\n    \"items\": [\n        {\n            \"caseSensitive\": false,\n"
                         "            \"createdAt\": \""),
        bytes.constData());
    QVERIFY(bytes.contains("\n    \"schemaVersion\": 1\n}"));
    QVERIFY(!bytes.contains("\"name\""));
    const QJsonObject object = root->json()[QStringLiteral("items")].toArray().at(0).toObject();
    // The code is stored under "pattern", and each flag is written even when false.
    // QJsonObject::keys() is sorted, which is why the expected list is alphabetical.
    QCOMPARE(object.keys(),
             QStringList({ "caseSensitive", "createdAt", "id", "partialCell", "pattern", "range",
                           "regex", "type", "updatedAt", "wholeCell", "wholeWord" }));
    QCOMPARE(object[QStringLiteral("type")].toString(), QStringLiteral("pattern_filter"));
    // A range is stored as axis and index alone. The third argument of Range is not written.
    QCOMPARE(object[QStringLiteral("range")].toObject(),
             QJsonObject({ { "axis", "column" }, { "index", 4 } }));
    QCOMPARE(object[QStringLiteral("wholeWord")].toBool(), true);

    const QList<SavedItem> loaded = loadAll();
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded[0].id, item.id);
    QVERIFY(loaded[0].range == Range(4, RangeType::Column, 0));
    QVERIFY(loaded[0].wholeWord && !loaded[0].caseSensitive);
}

void TestSavedItems::savingTheSameFilterTwiceKeepsOneEntry()
{
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString old = QStringLiteral("2020-01-02T03:04:05Z");
    // The first entry has a known id and stamps from years ago; the second uses the short type
    // name and has no stamps. Both must be accepted on reading.
    QVERIFY(
        root->write(jsonName,
                    QStringLiteral("{\"items\":[{\"id\":\"%1\",\"type\":\"pattern_filter\","
                                   "\"pattern\":\"a\",\"createdAt\":\"%2\",\"updatedAt\":\"%2\"},"
                                   "{\"id\":\"other\",\"type\":\"pattern\",\"pattern\":\"b\"}]}")
                        .arg(id, old)
                        .toUtf8()));
    // This item has the known id but no createdAt, as an item rebuilt from a filter would.
    // saveItem() has to take the creation time from the entry on disk.
    SavedItem item = patternFilter(QStringLiteral("a2"));
    item.id = id;
    QVERIFY(saveItem(item));
    QVERIFY(saveItem(item));
    const QList<SavedItem> items = readJsonItems();
    // The match is by id and the entry is replaced in place, so "a2" keeps the first position and
    // two saves do not add a third entry.
    QCOMPARE(codes(items), QStringList({ "a2", "b" }));
    QCOMPARE(items[0].createdAt, old);
    // Comparing with the old stamp rather than the present time keeps the check independent of the
    // clock.
    QVERIFY(items[0].updatedAt != old);
    // The creation time found on disk is also handed back to the caller's item.
    QCOMPARE(item.createdAt, old);
}

// Each row is a single entry as it might stand in the file, with what reading must make of it.
// Unknown details fall back to defaults, while entries without a usable id or with a type that
// does not belong in this file are dropped.
void TestSavedItems::jsonItemsAsRead_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("code");
    QTest::addColumn<Range>("range");
    const Range none(RangeType::None);
    QTest::newRow("code without pattern")
        << R"({"id":"a","type":"pattern_filter","code":"x"})" << true << "x" << none;
    // "pattern" is the key the store writes; "code" is a fallback for when it is absent.
    QTest::newRow("pattern wins over code")
        << R"({"id":"a","type":"pattern_filter","code":"x","pattern":"y"})" << true << "y" << none;
    QTest::newRow("type in capitals with blanks")
        << R"({"id":"a","type":"  Pattern Filter ","pattern":"p"})" << true << "p" << none;
    // The entry has no pattern at all and is still taken, with empty code. Axis names are trimmed
    // and compared without case, like type names.
    QTest::newRow("row axis with blanks")
        << R"({"id":"a","type":"pattern","range":{"axis":" ROW ","index":7}})" << true << ""
        << Range(7, RangeType::Row, 0);
    QTest::newRow("column axis")
        << R"({"id":"a","type":"pattern","range":{"axis":"column","index":2}})" << true << ""
        << Range(2, RangeType::Column, 0);
    QTest::newRow("row without index is row 0")
        << R"({"id":"a","type":"pattern","range":{"axis":"row"}})" << true << ""
        << Range(0, RangeType::Row, 0);
    // An axis that is neither row nor column gives RangeType::None, and the index is ignored.
    QTest::newRow("unknown axis prompts")
        << R"({"id":"a","type":"pattern","range":{"axis":"cell","index":2}})" << true << "" << none;
    // SQL filters live in their own .sql files, so one found in the JSON file is not taken.
    QTest::newRow("sql filter dropped")
        << R"({"id":"a","type":"sql_filter","pattern":"x"})" << false << "" << none;
    QTest::newRow("empty id dropped")
        << R"({"id":"","type":"pattern_filter","pattern":"x"})" << false << "" << none;
    QTest::newRow("not an object dropped") << R"("text")" << false << "" << none;
}

void TestSavedItems::jsonItemsAsRead()
{
    QFETCH(QString, object);
    QFETCH(bool, taken);
    QFETCH(QString, code);
    QFETCH(Range, range);
    // A sound neighbour behind the entry under test shows that dropping one entry does not lose
    // the rest.
    const QString kept = QStringLiteral(R"({"id":"k","type":"pattern_filter","pattern":"kept"})");
    // The schema version 7 does not stop reading, and the next write puts 1 in its place.
    QVERIFY(root->write(
        jsonName,
        QStringLiteral("{\"items\":[%1,%2],\"schemaVersion\":7}").arg(object, kept).toUtf8()));
    // Starts with the opposite of the expected value, so the check fails if readJsonItems() leaves
    // the state alone.
    JsonFileState state = JsonFileState::Broken;
    const QList<SavedItem> items = readJsonItems(&state);
    QCOMPARE(int(state), int(JsonFileState::Read));
    QCOMPARE(items.size(), taken ? 2 : 1);
    if (taken) {
        QCOMPARE(items[0].code, code);
        QVERIFY(items[0].range == range);
        // The type is compared by itself as well, so the check does not rest on how Range's
        // comparison treats it.
        QCOMPARE(int(items[0].range.type), int(range.type));
    }
    // What was dropped on reading is gone after the next write.
    SavedItem another = patternFilter(QStringLiteral("new"));
    QVERIFY(saveItem(another));
    // With the entry taken there are two plus the new one, three in all; with it dropped, one plus
    // the new one, two. The write starts from what was read, not from the old text.
    QCOMPARE(root->json()[QStringLiteral("items")].toArray().size(), taken ? 3 : 2);
    QCOMPARE(root->json()[QStringLiteral("schemaVersion")].toInt(), 1);
}

// Text that does not parse and valid JSON of the wrong shape are both Broken, and so is an empty
// file. The last column picks the way of writing, since saveItem() and saveFilterItems() must both
// protect the old file.
void TestSavedItems::brokenJsonIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<bool>("throughFilterList");
    QTest::newRow("typo, one filter saved")
        << QByteArray(R"({"items":[{"id":"a","type":"pattern","pattern":"x"},]})") << false
        << false;
    QTest::newRow("typo, the filter list saved")
        << QByteArray(R"({"items":[{"id":"a","type":"pattern","pattern":"x"})") << false << true;
    QTest::newRow("root is a list") << QByteArray(R"([{"id":"a"}])") << false << false;
    QTest::newRow("items is not a list")
        << QByteArray(R"({"items":{"id":"a","type":"pattern"}})") << false << true;
    QTest::newRow("empty file") << QByteArray() << false << false;
    QTest::newRow("a FIFO in its place") << QByteArray() << true << false;
}

// A broken file reads as empty, so a plain write after it would wipe out the user's filters.
// Writing must first move the old file aside under a dated name and then start afresh.
void TestSavedItems::brokenJsonIsKeptAside()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fifo);
    QFETCH(bool, throughFilterList);
    if (fifo)
        QVERIFY(makeFifo(root->file(jsonName)));
    else
        QVERIFY(root->write(jsonName, content));

    // Reading stays silent and never blocks.
    QVERIFY(loadAll().isEmpty());
    // Set to the opposite of the expected value, so an untouched state cannot pass.
    JsonFileState state = JsonFileState::Read;
    readJsonItems(&state);
    QCOMPARE(int(state), int(JsonFileState::Broken));

    QString error;
    SavedItem item = patternFilter(QStringLiteral("fresh"));
    if (throughFilterList)
        QVERIFY2(saveFilterItems({ item }, {}, &error), qPrintable(error));
    else
        QVERIFY2(saveItem(item, &error), qPrintable(error));

    // AllEntries together with System is needed for the row in which the thing moved aside is a
    // FIFO.
    const QStringList aside = QDir(root->config())
                                  .entryList({ QStringLiteral("Saved Items.json.broken-*") },
                                             QDir::AllEntries | QDir::System);
    QCOMPARE(aside.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^Saved Items\\.json\\.broken-\\d{8}T\\d{6}Z$"))
                .match(aside[0])
                .hasMatch());
    // Reading the FIFO back would block, so that row checks the name alone. For the empty file the
    // count above has already shown that the copy exists.
    if (!fifo)
        QCOMPARE(fileBytes(root->file(aside[0])), content);
    // The save succeeded and still filled in the error text, which names the copy. Callers must go
    // by the return value: a text alone does not mean failure.
    QVERIFY2(error.contains(aside[0]), qPrintable(error));
    QCOMPARE(codes(readJsonItems()), QStringList({ "fresh" }));

    // Once the file reads again, writes leave no further copies.
    SavedItem second = patternFilter(QStringLiteral("second"));
    // Removes the notice from the first save, so the check below speaks about the second save
    // alone.
    error.clear();
    QVERIFY(saveItem(second, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(QDir(root->config())
                 .entryList({ QStringLiteral("Saved Items.json.broken-*") },
                            QDir::AllEntries | QDir::System)
                 .size(),
             1);
}

void TestSavedItems::renamedPatternFilterKeepsItsName()
{
    SavedItem item = patternFilter(QStringLiteral("abc"));
    QVERIFY(saveItem(item));
    QString newId;
    // A pattern filter's id has nothing to do with its name, so renaming returns the same id. For
    // SQL items the id is the path, and it changes.
    QVERIFY(renameItem(item.id, QStringLiteral("  Orders: open "), nullptr, &newId));
    QCOMPARE(newId, item.id);
    const QList<SavedItem> items = loadAll();
    QCOMPARE(items.size(), 1);
    // Pattern filter names are kept as given, not made file-name safe.
    QCOMPARE(items[0].name, QStringLiteral("  Orders: open "));
    // An unknown id and an empty id are both refused.
    QVERIFY(!renameItem(QStringLiteral("no such id"), QStringLiteral("x")));
    QVERIFY(!renameItem(QString(), QStringLiteral("x")));
}

void TestSavedItems::sqlFolderListing()
{
    const QString folder = sqlFiltersFolder();
    QDir().mkpath(folder);
    const QDir fixtures(fixturePath("/saveditems/sqlfolder"));
    for (const QString &name : fixtures.entryList(QDir::Files))
        QVERIFY(QFile::copy(fixtures.filePath(name), folder + u'/' + name));
    QVERIFY(makeFifo(folder + QStringLiteral("/waiting.sql")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/folder.sql")));

    const QList<SavedItem> items = loadAll();
    QStringList names;
    for (const SavedItem &item : items) {
        QCOMPARE(int(item.type), int(SavedItemType::SqlFilter));
        // The id of an SQL item is its absolute path, so it can be used directly as a file name.
        QCOMPARE(item.id, QFileInfo(item.id).absoluteFilePath());
        QVERIFY(isSavedSqlPath(item.id));
        QVERIFY(item.range.type == RangeType::None);
        // SQL files hold nothing but the code, so there is no creation time to report.
        QVERIFY(item.createdAt.isEmpty());
        names << QFileInfo(item.id).fileName() + u'=' + item.name;
    }
    // Sorted without regard to case: X.SQL comes last, though a plain comparison would put the
    // capital first. The extension is also matched without case. "untitled-12" has an empty name;
    // "untitled-12x" is a real one.
    QCOMPARE(
        names,
        QStringList({ "b.sql=b", "untitled-12.sql=", "untitled-12x.sql=untitled-12x", "X.SQL=X" }));
    QCOMPARE(items[3].code, QStringLiteral("\"Price\" > 10"));
    QVERIFY(itemsOfType(SavedItemType::SqlQuery).isEmpty());

    // An empty list given after loading all of them leaves the documentation file.
    QStringList ids;
    for (const SavedItem &item : items)
        ids << item.id;
    // Deletes by the ids given as loaded, not by what lies in the folder. blank.sql was not listed
    // by loadAll(), so its id is not among them and the file stays, as do the text file and the
    // FIFO. The subfolder does not show up below because fileNames() lists no folders.
    QVERIFY(saveFilterItems({}, ids));
    QCOMPARE(fileNames(folder), QStringList({ "README.txt", "blank.sql", "waiting.sql" }));
}

// Each row gives the file names for three saves of the same code. The first gets the plain name;
// later ones count up from " (2)".
void TestSavedItems::unnamedSqlItemNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("fileNames");
    QTest::newRow("short code is the name")
        << int(SavedItemType::SqlFilter) << "price = 3"
        << QStringList({ "price = 3.sql", "price = 3 (2).sql", "price = 3 (3).sql" });
    // The mark, the three blanks and the line break each end as one blank, so "a<b   or\nc|d"
    // becomes "a b or c d".
    QTest::newRow("forbidden characters become blanks")
        << int(SavedItemType::SqlQuery) << "a<b   or\nc|d"
        << QStringList({ "a b or c d.sql", "a b or c d (2).sql", "a b or c d (3).sql" });
    // The first 20 characters of the code, "amount > 100 and sta", come down to 18 once the mark
    // is a blank and the blanks are merged. Then " ..." is added. The file name shows four dots
    // because the last belongs to the extension.
    QTest::newRow("long code is cut with a blank and dots")
        << int(SavedItemType::SqlFilter) << "amount > 100 and status = 'open'"
        << QStringList({ "amount 100 and sta ....sql", "amount 100 and sta ... (2).sql",
                         "amount 100 and sta ... (3).sql" });
    // Sanitizing three asterisks leaves nothing, so the fixed word takes over and is numbered like
    // any other name.
    QTest::newRow("nothing usable is untitled")
        << int(SavedItemType::SqlFilter) << "***"
        << QStringList({ "untitled.sql", "untitled (2).sql", "untitled (3).sql" });
}

void TestSavedItems::unnamedSqlItemNames()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    QFETCH(QStringList, fileNames);
    const QString folder
        = SavedItemType(type) == SavedItemType::SqlQuery ? sqlQueriesFolder() : sqlFiltersFolder();
    QStringList saved;
    for (int i = 0; i < 3; ++i) {
        SavedItem item = sqlItem(SavedItemType(type), code);
        QString error;
        QVERIFY2(saveItem(item, &error), qPrintable(error));
        QCOMPARE(QFileInfo(item.id).absolutePath(), folder);
        // completeBaseName() cuts at the last dot only, so the dots of a shortened name remain
        // part of it.
        QCOMPARE(item.name, QFileInfo(item.id).completeBaseName());
        saved << QFileInfo(item.id).fileName();
        // The file gets one line break at its end, which the item's code does not have.
        QCOMPARE(fileBytes(item.id), code.toUtf8() + '\n');
    }
    QCOMPARE(saved, fileNames);
    // Saving one of them again keeps its own name.
    SavedItem again = itemsOfType(SavedItemType(type)).first();
    const QString id = again.id;
    // With an id but no name, saving goes back to the item's own file. Deriving a name from the
    // code again would find it taken and create a fourth file.
    again.name.clear();
    QVERIFY(saveItem(again));
    QCOMPARE(again.id, id);
}

// The three ways to a file name all have to avoid device names: a name given on saving, a name
// derived from the code, and a new name on renaming. The item's own name changes along with the
// file.
void TestSavedItems::deviceNamesGetAnUnderscore()
{
    SavedItem item
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("a = 1"), QStringLiteral("con"));
    QVERIFY(saveItem(item));
    QCOMPARE(QFileInfo(item.id).fileName(), QStringLiteral("con_.sql"));
    QCOMPARE(item.name, QStringLiteral("con_"));
    SavedItem code = sqlItem(SavedItemType::SqlQuery, QStringLiteral("PRN"));
    QVERIFY(saveItem(code));
    QCOMPARE(QFileInfo(code.id).fileName(), QStringLiteral("PRN_.sql"));
    QString newId;
    QVERIFY(renameItem(item.id, QStringLiteral("Lpt3"), nullptr, &newId));
    QCOMPARE(QFileInfo(newId).fileName(), QStringLiteral("Lpt3_.sql"));
}

void TestSavedItems::nameTakenByAnotherItem()
{
    SavedItem first
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("a = 1"), QStringLiteral("Orders"));
    QVERIFY(saveItem(first));
    // "Orders/" is cleaned to "Orders", so the clash shows only after sanitizing. The message
    // quotes the cleaned name.
    SavedItem second
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("b = 2"), QStringLiteral("Orders/"));
    QString error;
    bool exists = false;
    // A name chosen by the user is not silently numbered, unlike a derived one. The save is
    // refused, the flag tells the caller to ask about overwriting, and neither the item's id nor
    // the first file changes.
    QVERIFY(!saveItem(second, &error, false, &exists));
    QVERIFY(exists);
    QCOMPARE(error, QStringLiteral("An item named \"Orders\" already exists."));
    QVERIFY(second.id.isEmpty());
    QCOMPARE(fileBytes(first.id), QByteArray("a = 1\n"));

    QStringList unique;
    for (int i = 0; i < 2; ++i) {
        // A copy each time, because saveSqlItemUnique() writes the new name into its item;
        // "second" must stay unsaved for the overwrite below.
        SavedItem copy = second;
        QVERIFY(saveSqlItemUnique(copy, &error));
        unique << copy.name;
    }
    // Here the number follows a dash and starts at 2. The form " (2)" belongs to names derived
    // from code.
    QCOMPARE(unique, QStringList({ "Orders-2", "Orders-3" }));

    // The flag still holds true from the refused save and must be set back to false. As the id is
    // the path, the second item ends up with the id of the first.
    QVERIFY(saveItem(second, &error, true, &exists));
    QVERIFY(!exists);
    QCOMPARE(second.id, first.id);
    QCOMPARE(fileBytes(first.id), QByteArray("b = 2\n"));
}

void TestSavedItems::savingUnderANewNameMovesTheFile()
{
    // The code already ends in a line break, and the file must not get a second one.
    SavedItem item
        = sqlItem(SavedItemType::SqlQuery, QStringLiteral("select 1\n"), QStringLiteral("one"));
    QVERIFY(saveItem(item));
    const QString oldId = item.id;
    QCOMPARE(fileBytes(oldId), QByteArray("select 1\n"));
    // The id still points to one.sql while the name says "two". saveItem() writes the new path and
    // then has to remove the old file, or the query would be listed twice.
    item.name = QStringLiteral("two");
    QVERIFY(saveItem(item));
    QCOMPARE(QFileInfo(item.id).fileName(), QStringLiteral("two.sql"));
    QVERIFY(!QFileInfo::exists(oldId));
    QCOMPARE(fileNames(sqlQueriesFolder()), QStringList({ "two.sql" }));
}

void TestSavedItems::overwritingAFifoFails()
{
    const QString target = sqlFilePath(sqlFiltersFolder(), QStringLiteral("pipe"));
    QVERIFY(makeFifo(target));
    SavedItem item
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("a = 1"), QStringLiteral("pipe"));
    QString error;
    // Permission to overwrite covers regular files alone. Anything else at the target path is an
    // error, with the full path in the message.
    QVERIFY(!saveItem(item, &error, true));
    QCOMPARE(error, QStringLiteral("\"%1\" is not a regular file.").arg(target));
    QVERIFY(item.id.isEmpty());
    // No regular file has taken the place of the FIFO.
    QVERIFY(!QFileInfo(target).isFile());
}

// Each row starts from Mine.sql and Other.sql and renames the first. "exists" is true only where
// asking about overwriting makes sense, not where the name itself is unusable.
void TestSavedItems::renameSqlItem_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("new name") << "Renamed" << false << true << false << ""
                              << QStringList({ "Other.sql", "Renamed.sql" });
    // "Mine..." is cleaned to "Mine", the item's present name. That is a success that changes
    // nothing, not a clash with itself.
    QTest::newRow("own name") << "Mine..." << false << true << false << ""
                              << QStringList({ "Mine.sql", "Other.sql" });
    QTest::newRow("nothing left") << " :: " << false << false << false
                                  << "The name cannot be empty."
                                  << QStringList({ "Mine.sql", "Other.sql" });
    QTest::newRow("taken") << "Other" << false << false << true
                           << "An item named \"Other\" already exists."
                           << QStringList({ "Mine.sql", "Other.sql" });
    // One file is left. It carries the name Other but the content and the time of Mine, as the
    // test checks at its end.
    QTest::newRow("taken, overwritten")
        << "Other" << true << true << false << "" << QStringList({ "Other.sql" });
}

void TestSavedItems::renameSqlItem()
{
    QFETCH(QString, newName);
    QFETCH(bool, overwrite);
    QFETCH(bool, result);
    QFETCH(bool, exists);
    QFETCH(QString, message);
    QFETCH(QStringList, files);
    SavedItem mine
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("mine"), QStringLiteral("Mine"));
    SavedItem other
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("other"), QStringLiteral("Other"));
    QVERIFY(saveItem(mine) && saveItem(other));
    // Renaming has to move the file, not write it anew; the unchanged modification time at the end
    // shows this.
    const QDateTime written = QFileInfo(mine.id).lastModified();

    QString error;
    QString newId;
    // Starts as the opposite of what the row expects, so renameItem() must set it on success and
    // on failure alike.
    bool taken = !exists;
    QCOMPARE(renameItem(mine.id, newName, &error, &newId, overwrite, &taken), result);
    QCOMPARE(taken, exists);
    QCOMPARE(error, message);
    QCOMPARE(fileNames(sqlFiltersFolder()), files);
    if (!result) {
        // After a failed rename the old id is handed back, so a caller can go on using newId
        // without a special case.
        QCOMPARE(newId, mine.id);
        return;
    }
    QCOMPARE(fileBytes(newId), QByteArray("mine\n"));
    QCOMPARE(QFileInfo(newId).lastModified(), written);
}

// The letter-case rule is overridden while the file system beneath keeps its own behaviour. The
// expected lists are for one that respects case.
void TestSavedItems::caseOnlyRenameKeepsTheFile_data()
{
    QTest::addColumn<bool>("ignoresCase");
    QTest::addColumn<bool>("throughSave");
    QTest::addColumn<QStringList>("files");
    // Where case is ignored, both names are the one file; the store must not delete it.
    QTest::newRow("case ignored, saved")
        << true << true << QStringList({ "Orders.sql", "orders.sql" });
    QTest::newRow("case ignored, renamed") << true << false << QStringList({ "Orders.sql" });
    QTest::newRow("case respected, saved") << false << true << QStringList({ "Orders.sql" });
    QTest::newRow("case respected, renamed") << false << false << QStringList({ "Orders.sql" });
}

void TestSavedItems::caseOnlyRenameKeepsTheFile()
{
    QFETCH(bool, ignoresCase);
    QFETCH(bool, throughSave);
    QFETCH(QStringList, files);
    // Must be a named variable: a temporary would be destroyed at the end of the statement, and
    // the rule would be gone before the first save.
    const CaseRule rule(ignoresCase);
    SavedItem item
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("a = 1"), QStringLiteral("orders"));
    QVERIFY(saveItem(item));
    const QString target = sqlFilePath(sqlFiltersFolder(), QStringLiteral("Orders"));
    QString error;
    // Starts as true, so the check below proves that the store does not take the item's own file
    // for another item.
    bool exists = true;
    if (throughSave) {
        item.name = QStringLiteral("Orders");
        QVERIFY2(saveItem(item, &error, false, &exists), qPrintable(error));
        QCOMPARE(item.id, target);
        QCOMPARE(item.name, QStringLiteral("Orders"));
    } else {
        QString newId;
        QVERIFY2(renameItem(item.id, QStringLiteral("Orders"), &error, &newId, false, &exists),
                 qPrintable(error));
        QCOMPARE(newId, target);
    }
    QVERIFY(!exists);
    QCOMPARE(fileBytes(target), QByteArray("a = 1\n"));
    QCOMPARE(fileNames(sqlFiltersFolder()), files);
}

// The lists follow the order of loadAll(): pattern filters, SQL filters, then queries.
void TestSavedItems::deleteItem_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("sql filter") << "sql" << true << QStringList({ "p1", "p2", "q" });
    // The test removes the file beforehand, so "s" is absent from the list although deleting
    // reports false.
    QTest::newRow("sql file already gone") << "gone" << false << QStringList({ "p1", "p2", "q" });
    QTest::newRow("pattern filter") << "pattern" << true << QStringList({ "p2", "s", "q" });
    QTest::newRow("unknown id") << "unknown" << false << QStringList({ "p1", "p2", "s", "q" });
    QTest::newRow("empty id") << "" << false << QStringList({ "p1", "p2", "s", "q" });
}

void TestSavedItems::deleteItem()
{
    QFETCH(QString, which);
    QFETCH(bool, result);
    QFETCH(QStringList, left);
    SavedItem p1 = patternFilter(QStringLiteral("p1"));
    SavedItem p2 = patternFilter(QStringLiteral("p2"));
    SavedItem s = sqlItem(SavedItemType::SqlFilter, QStringLiteral("s"));
    SavedItem q = sqlItem(SavedItemType::SqlQuery, QStringLiteral("q"));
    QVERIFY(saveItem(p1) && saveItem(p2) && saveItem(s) && saveItem(q));
    // A date long past makes any rewrite of the JSON file visible, even one within the same
    // second.
    const QDateTime old(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    {
        // QFile::setFileTime() needs an open file. The inner block closes it before the store
        // works on it.
        QFile json(root->file(jsonName));
        QVERIFY(json.open(QIODevice::ReadWrite));
        QVERIFY(json.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QString id = which == QLatin1String("sql") ? s.id
        : which == QLatin1String("pattern")    ? p1.id
        : which == QLatin1String("unknown")    ? QStringLiteral("fedcba")
                                               : QString();
    if (which == QLatin1String("gone")) {
        id = s.id;
        QVERIFY(QFile::remove(id));
    }
    QString error;
    QCOMPARE(SavedItemStore::deleteItem(id, &error), result);
    // Nothing to delete gives false without a message, so callers cannot count on a text whenever
    // the result is false.
    QVERIFY(error.isEmpty());
    QCOMPARE(codes(loadAll()), left);
    // Only deleting a pattern filter may write the JSON file. For SQL items and for ids that match
    // nothing, it must keep its old time.
    if (which != QLatin1String("pattern"))
        QCOMPARE(QFileInfo(root->file(jsonName)).lastModified(), old);
}

void TestSavedItems::emptyCodeIsNotSaved_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::newRow("empty sql filter") << int(SavedItemType::SqlFilter) << "";
    // Code made of blanks and line breaks counts as empty.
    QTest::newRow("blank sql query") << int(SavedItemType::SqlQuery) << " \n\t ";
    QTest::newRow("invalid type") << int(SavedItemType::Invalid) << "x";
}

// Such items are refused quietly: the result is false and the error stays empty. The check has to
// come before any folder is made, since the config folder must not exist afterwards.
void TestSavedItems::emptyCodeIsNotSaved()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    SavedItem item = sqlItem(SavedItemType(type), code, QStringLiteral("n"));
    QString error;
    QVERIFY(!saveItem(item, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(item.id.isEmpty());
    QVERIFY(!QFileInfo::exists(root->config()));
}

// An empty "blocked" means the config folder itself; otherwise it is a path below it. In the first
// row the config folder cannot be made, in the second only the SQL folder inside it.
void TestSavedItems::foldersThatCannotBeMade_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("message");
    QTest::newRow("configuration folder") << int(SavedItemType::PatternFilter) << ""
                                          << "The application config folder could not be created.";
    QTest::newRow("SQL filters folder") << int(SavedItemType::SqlFilter) << "sql-filters"
                                        << "The folder \"%1\" could not be created.";
}

// A file where the folder belongs stops the write, whoever runs the test.
void TestSavedItems::foldersThatCannotBeMade()
{
    QFETCH(int, type);
    QFETCH(QString, blocked);
    QFETCH(QString, message);
    const QString path = blocked.isEmpty() ? root->config() : root->file(blocked);
    // Creates the parent alone, so that a plain file can take the place of the folder in question.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SavedItem item = sqlItem(SavedItemType(type), QStringLiteral("x = 1"));
    QString error;
    QVERIFY(!saveItem(item, &error));
    // The first message has no placeholder; arg() then returns it unchanged and Qt prints a
    // warning.
    QCOMPARE(error, message.arg(path));
    // The store has not removed the file to make room for its folder.
    QVERIFY(QFileInfo(path).isFile());
}

void TestSavedItems::emptyFilterListClearsWhatWasLoaded()
{
    SavedItem p = patternFilter(QStringLiteral("p"));
    SavedItem s = sqlItem(SavedItemType::SqlFilter, QStringLiteral("s"));
    SavedItem q = sqlItem(SavedItemType::SqlQuery, QStringLiteral("q"));
    QVERIFY(saveItem(p) && saveItem(s) && saveItem(q));
    QVERIFY(root->write(QStringLiteral("sql-filters/README.txt"), "about\n"));
    QStringList ids;
    // Takes the ids of all items, the query's included. That makes the last check meaningful:
    // saveFilterItems() must leave queries alone even when their ids are given as loaded.
    for (const SavedItem &item : loadAll())
        ids << item.id;
    QString error;
    QVERIFY2(saveFilterItems({}, ids, &error), qPrintable(error));
    // The JSON file stays, with an empty list in it.
    QCOMPARE(root->json()[QStringLiteral("items")].toArray(), QJsonArray());
    QCOMPARE(fileNames(sqlFiltersFolder()), QStringList({ "README.txt" }));
    QCOMPARE(codes(loadAll()), QStringList({ "q" }));
}

// Windows share the files without locking each other out, so a window may delete only what it has
// loaded itself. saveFilterItems() removes an item when its id is among the loaded ones and absent
// from the new list; an id the window never saw is left in place.
void TestSavedItems::anotherWindowsFiltersSurvive()
{
    // Window A loads a pattern filter and two SQL filters.
    SavedItem kept = patternFilter(QStringLiteral("kept"));
    SavedItem dropped = patternFilter(QStringLiteral("dropped"));
    SavedItem sqlKept
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("a = 1"), QStringLiteral("A"));
    SavedItem sqlDropped = sqlItem(SavedItemType::SqlFilter, QStringLiteral("b = 2"));
    QVERIFY(saveItem(kept) && saveItem(dropped) && saveItem(sqlKept) && saveItem(sqlDropped));
    // The state as window A knows it. It has to be taken before B saves, or B's items would count
    // as dropped by A.
    QStringList loadedByA;
    for (const SavedItem &item : loadAll())
        loadedByA << item.id;

    // Window B saves one of each since.
    SavedItem fromB = patternFilter(QStringLiteral("from B"));
    SavedItem sqlFromB
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("c = 3"), QStringLiteral("B"));
    SavedItem sqlNamedA
        = sqlItem(SavedItemType::SqlFilter, QStringLiteral("d = 4"), QStringLiteral("New"));
    QVERIFY(saveItem(fromB) && saveItem(sqlFromB) && saveItem(sqlNamedA));

    // Window A writes its list: it dropped two filters and added one named like B's.
    SavedItem added = savedItemFromFilter(
        filterFromSavedItem(sqlItem(SavedItemType::SqlFilter, QStringLiteral("e = 5"))), QString());
    added.name = QStringLiteral("New");
    QString error;
    QVERIFY2(saveFilterItems({ kept, sqlKept, added }, loadedByA, &error), qPrintable(error));

    QStringList listed;
    for (const SavedItem &item : loadAll())
        listed << item.code + u'@' + item.name;
    // "dropped" and "b = 2" are gone, B's items are all there, and A's new filter became New-2
    // instead of replacing B's New. New-2 comes first because the dash sorts before the dot in
    // "New-2.sql" and "New.sql".
    QCOMPARE(listed,
             QStringList({ "kept@", "from B@", "a = 1@A", "c = 3@B", "e = 5@New-2", "d = 4@New" }));
}

// A saved item and a FilterData do not hold the same things: enabled has no counterpart in the
// item, while id, name and stamps are not brought back by the filter. The test pins down what
// survives the way there and back.
void TestSavedItems::filterConversions()
{
    SavedItem pattern = patternFilter(QStringLiteral("abc"), Range(3, RangeType::Row, 0));
    pattern.caseSensitive = true;
    pattern.regex = true;
    const FilterData fromPattern = filterFromSavedItem(pattern);
    QCOMPARE(fromPattern.kind, int(FilterData::Pattern));
    QVERIFY(fromPattern.enabled);
    QVERIFY(!fromPattern.isSqlFilter());
    QVERIFY(fromPattern.location == Range(3, RangeType::Row, 0));
    QVERIFY(fromPattern.caseSensitive && fromPattern.regex && !fromPattern.wholeWord);
    // The regular expression is already built by the conversion, not left for first use.
    QVERIFY(fromPattern.expression.isValid());

    // The caller passes the id in, since the filter does not supply one.
    const SavedItem back = savedItemFromFilter(fromPattern, QStringLiteral("id1"));
    QCOMPARE(back.id, QStringLiteral("id1"));
    QCOMPARE(int(back.type), int(SavedItemType::PatternFilter));
    QCOMPARE(back.code, QStringLiteral("abc"));
    QVERIFY(back.range == pattern.range);
    QVERIFY(back.caseSensitive && back.regex && !back.partialCell);
    // The stamps are lost on the way. saveItem() makes up for this by keeping the createdAt it
    // finds on disk for the same id.
    QVERIFY(back.createdAt.isEmpty() && back.updatedAt.isEmpty());

    const SavedItem sql = sqlItem(SavedItemType::SqlFilter, QStringLiteral("a > 1"));
    const FilterData fromSql = filterFromSavedItem(sql);
    QVERIFY(fromSql.isSqlFilter());
    // SQL filters have a location of their own, so they are not taken for pattern filters that
    // apply to a row or column.
    QVERIFY(fromSql.location == FilterData::sqlFilterLocation(0));
    QCOMPARE(fromSql.pattern, QStringLiteral("a > 1"));
    const QString named = sqlFilePath(sqlFiltersFolder(), QStringLiteral("Big"));
    // The name comes from the path given as id. For "untitled-4" it stays empty, so the
    // placeholder is not presented as a name.
    QCOMPARE(savedItemFromFilter(fromSql, named).name, QStringLiteral("Big"));
    QCOMPARE(int(savedItemFromFilter(fromSql, named).type), int(SavedItemType::SqlFilter));
    const QString untitled = sqlFilePath(sqlFiltersFolder(), QStringLiteral("untitled-4"));
    QVERIFY(savedItemFromFilter(fromSql, untitled).name.isEmpty());
}

// Pattern filters keep the order in which they were saved, p2 before p1. SQL items follow their
// file names: q1 was saved after q2, but A.sql sorts before b.sql. itemsOfType() picks from this
// order without changing it.
void TestSavedItems::itemsOfTypeKeepsOrder()
{
    SavedItem q2 = sqlItem(SavedItemType::SqlQuery, QStringLiteral("q2"), QStringLiteral("b"));
    SavedItem q1 = sqlItem(SavedItemType::SqlQuery, QStringLiteral("q1"), QStringLiteral("A"));
    SavedItem s = sqlItem(SavedItemType::SqlFilter, QStringLiteral("s"));
    SavedItem p2 = patternFilter(QStringLiteral("p2"));
    SavedItem p1 = patternFilter(QStringLiteral("p1"));
    QVERIFY(saveItem(q2) && saveItem(q1) && saveItem(s) && saveItem(p2) && saveItem(p1));
    QCOMPARE(codes(loadAll()), QStringList({ "p2", "p1", "s", "q1", "q2" }));
    QCOMPARE(codes(itemsOfType(SavedItemType::SqlQuery)), QStringList({ "q1", "q2" }));
    QCOMPARE(codes(itemsOfType(SavedItemType::PatternFilter)), QStringList({ "p2", "p1" }));
    QVERIFY(itemsOfType(SavedItemType::Invalid).isEmpty());
}

// Provides main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSavedItems)
#include "tst_sql_saveditems.moc"
