// The move of the saved filters of older versions from "Zelbrix.ini" into the saved items
// store: what is read, what is skipped as a duplicate, and that the INI keeps them until they
// are safely stored.

#include "sql/filters/legacymigration.h"
#include "sql/filters/saveditemstore.h"
#include "support/fixtures.h"

#include "sql/saveditemsroot.h"
#include "support/unprivilegedrun.h"

#include <QSettings>
#include <QtTest>

using namespace SavedItemStore;

namespace {

const QString iniName = QStringLiteral("Zelbrix.ini");

// Turns an item into one line of text, so that a whole list can be compared in a single check that
// also covers its order. Pattern items leave out the id and creation time, so a change in those
// goes unnoticed here.
QString describe(const SavedItem &item)
{
    QString flags;
    // The order fixes how the expected strings read: "10000" is case-sensitive only, "00001" is
    // regex only.
    const bool values[]
        = { item.caseSensitive, item.wholeWord, item.wholeCell, item.partialCell, item.regex };
    for (const bool value : values)
        flags += value ? u'1' : u'0';
    const QString where = item.range.type == RangeType::Row
        ? QStringLiteral("row %1").arg(item.range.startRow)
        : item.range.type == RangeType::Column
        ? QStringLiteral("column %1").arg(item.range.startCol)
        : QStringLiteral("prompt");
    // The folder part of the id is dropped, so the expected text does not depend on where the root
    // lies.
    if (item.type == SavedItemType::SqlFilter)
        return QStringLiteral("sql %1 as %2").arg(item.code, QFileInfo(item.id).fileName());
    return QStringLiteral("%1 at %2 flags %3").arg(item.code, where, flags);
}

QStringList describeAll(const QList<SavedItem> &items)
{
    QStringList out;
    for (const SavedItem &item : items)
        out << describe(item);
    return out;
}

// Far enough in the past that any later write must move the modification time away from it.
const QDateTime longAgo(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);

// ReadWrite is needed because setFileTime() works on an open file and, unlike plain WriteOnly,
// this mode does not truncate the contents.
bool ageFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(longAgo, QFileDevice::FileModificationTime);
}

QStringList groupsOf(const QString &path)
{
    return QSettings(path, QSettings::IniFormat).childGroups();
}

} // namespace

class TestLegacyMigration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        root = std::make_unique<SavedItemsRoot>();
        QVERIFY(root->isValid());
    }
    // Destroys the old root before init() builds the next; assigning over it there would construct
    // the new one first.
    void cleanup() { root.reset(); }

    void bothGroupsMoveOnce();
    void iniWithoutTheGroupsIsNotWritten_data();
    void iniWithoutTheGroupsIsNotWritten();
    void failedWriteKeepsTheGroups();

private:
    std::unique_ptr<SavedItemsRoot> root;
};

void TestLegacyMigration::bothGroupsMoveOnce()
{
    QFile fixture(fixturePath("/saveditems/legacy/Zelbrix.ini"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QVERIFY(root->write(iniName, fixture.readAll()));
    // Stored before: a legacy entry equal to it is not added again.
    QVERIFY(root->write(QStringLiteral("Saved Items.json"),
                        R"({"items":[{"id":"old","type":"pattern_filter","pattern":"kept already",
                        "range":{"axis":"promptForLocation"}}]})"));

    // The order is the stored item, then the migrated pattern filters, then the SQL filters. The
    // two "abc" entries differ only in case sensitivity, which is enough for both to be kept.
    const QList<SavedItem> items = loadAll();
    QCOMPARE(describeAll(items),
             QStringList({ "kept already at prompt flags 00000", "abc at row 2 flags 10000",
                           "^z at column 3 flags 00001", "abc at row 2 flags 00000",
                           "sql a = 1 as a = 1.sql", "sql b > 2 as b 2.sql" }));
    // Indexes 1 to 3 are the migrated pattern filters; index 0 keeps its stored id "old", and the
    // SQL items at 4 and 5 have ids that are read as paths.
    for (const SavedItem &item : items.mid(1, 3)) {
        QCOMPARE(item.id.size(), 32);
        QVERIFY(!item.createdAt.isEmpty());
    }
    QCOMPARE(groupsOf(root->file(iniName)), QStringList({ "main" }));
    QCOMPARE(QSettings(root->file(iniName), QSettings::IniFormat)
                 .value(QStringLiteral("main/preference_file_version"))
                 .toString(),
             QStringLiteral("3.0.2"));

    // A second load neither writes the INI nor adds anything.
    QVERIFY(ageFile(root->file(iniName)));
    QCOMPARE(describeAll(loadAll()), describeAll(items));
    QCOMPARE(QFileInfo(root->file(iniName)).lastModified(), longAgo);
}

void TestLegacyMigration::iniWithoutTheGroupsIsNotWritten_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("other groups only") << QByteArray("[main]\nwindow_count=2\n");
    // The keys look like a saved filter array but sit under [main], so the group decides, not the
    // key names.
    QTest::newRow("filters elsewhere")
        << QByteArray("[main]\nSavedFilters\\1\\pattern=x\nSavedFilters\\size=1\n");
}

void TestLegacyMigration::iniWithoutTheGroupsIsNotWritten()
{
    QFETCH(QByteArray, ini);
    QVERIFY(root->write(iniName, ini));
    QVERIFY(ageFile(root->file(iniName)));
    QVERIFY(loadAll().isEmpty());
    // The time catches a rewrite with identical bytes, which the comparison of contents alone
    // would miss.
    QCOMPARE(QFileInfo(root->file(iniName)).lastModified(), longAgo);
    QCOMPARE(root->read(iniName), ini);
    QVERIFY(!QFileInfo::exists(root->file(QStringLiteral("Saved Items.json"))));
}

void TestLegacyMigration::failedWriteKeepsTheGroups()
{
    // Root ignores permission bits, so the read-only folder below would not make the write fail.
    ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    // Entry 1 is the SQL filter whose write fails; entry 2 has no type and comes back as a pattern
    // filter, "p at row 1".
    const QByteArray ini("[FilterManagerWidget]\n"
                         "SavedFilters\\1\\type=sql\nSavedFilters\\1\\pattern=a = 1\n"
                         "SavedFilters\\2\\axis=row\nSavedFilters\\2\\index=1\n"
                         "SavedFilters\\2\\pattern=p\nSavedFilters\\size=2\n");
    QVERIFY(root->write(iniName, ini));
    const QString folder = sqlFiltersFolder();
    QVERIFY(QDir().mkpath(folder));
    // Without the write bit the folder can still be listed and entered, but no file can be created
    // in it.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const QList<SavedItem> items = loadAll();
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // folder read-only.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The pattern filter is stored; the SQL filter exists only in the INI, which keeps both.
    QCOMPARE(describeAll(items), QStringList({ "p at row 1 flags 00000" }));
    QCOMPARE(root->read(iniName), ini);
    // The temporary QSettings lives until the end of the full expression, so the reference stays
    // valid during the read.
    QCOMPARE(readLegacySavedFilterGroup(
                 *std::make_unique<QSettings>(root->file(iniName), QSettings::IniFormat),
                 QStringLiteral("FilterManagerWidget"))
                 .size(),
             2);
}

QTEST_GUILESS_MAIN(TestLegacyMigration)
#include "tst_sql_legacymigration.moc"
