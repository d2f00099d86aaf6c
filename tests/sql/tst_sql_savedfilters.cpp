// Writing the whole saved-filter list back, as the filter manager does after every change: what
// lands in "Saved Items.json" and in the ".sql" files, which ids survive, and a refused write.
#include "sql/filters/saveditemstore.h"
#include "sql/saveditemsroot.h"
#include "support/unprivilegedrun.h"

#include <QJsonArray>
#include <QtTest>

using namespace SavedItemStore;

namespace {

// The row and the whole-cell flag are set so that a round trip through the store can show whether
// they survive.
SavedItem patternItem(const QString &code, int row)
{
    SavedItem item;
    item.type = SavedItemType::PatternFilter;
    item.code = code;
    item.range = Range(row, 0, INT_MAX, RangeType::Row, 0);
    item.wholeCell = true;
    return item;
}

// Has no name and no id, so the store has to choose the file name itself.
SavedItem sqlFilterItem(const QString &code)
{
    SavedItem item;
    item.type = SavedItemType::SqlFilter;
    item.code = code;
    return item;
}

// loadAll() can return other kinds of items as well, which are skipped. Ids are appended in step
// with the filters, so ids[i] belongs to filters[i]; pass an empty list, since it is not cleared
// here.
QList<SavedItem> loadedFilters(QStringList *ids = nullptr)
{
    QList<SavedItem> filters;
    for (const SavedItem &item : loadAll()) {
        if (!isFilterType(item.type))
            continue;
        filters << item;
        if (ids)
            *ids << item.id;
    }
    return filters;
}

QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestSavedFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        root = std::make_unique<SavedItemsRoot>();
        QVERIFY(root->isValid());
    }
    void cleanup() { root.reset(); }

    void bothFilesWrittenAndReadBack();
    void idsSurviveARewrite();
    void droppedSqlFilterLosesOnlyItsFile();
    void readOnlyFolderIsReported();

private:
    std::unique_ptr<SavedItemsRoot> root;
};

// One filter of each kind goes in. The pattern filter belongs in the JSON file and the SQL filter
// in a file of its own, so each place must hold exactly one entry, and loading joins them again.
void TestSavedFilters::bothFilesWrittenAndReadBack()
{
    QString error;
    QVERIFY2(saveFilterItems({ patternItem(QStringLiteral("abc"), 3),
                               sqlFilterItem(QStringLiteral("\"Age\" > 30")) },
                             {}, &error),
             qPrintable(error));
    const QJsonArray items = root->json()[QStringLiteral("items")].toArray();
    QCOMPARE(items.size(), 1);
    QCOMPARE(fileNames(sqlFiltersFolder()).size(), 1);

    const QList<SavedItem> loaded = loadedFilters();
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(loaded.at(0).type, SavedItemType::PatternFilter);
    QCOMPARE(loaded.at(0).code, QStringLiteral("abc"));
    QCOMPARE(loaded.at(0).range.type, RangeType::Row);
    QCOMPARE(loaded.at(0).range.startRow, 3);
    QVERIFY(loaded.at(0).wholeCell);
    QCOMPARE(loaded.at(1).type, SavedItemType::SqlFilter);
    // Trimmed because the text of a .sql file may come back with a line end that the condition did
    // not have.
    QCOMPARE(loaded.at(1).code.trimmed(), QStringLiteral("\"Age\" > 30"));
    QVERIFY(isSavedSqlPath(loaded.at(1).id));
}

// The ids loaded before the edit go back in with the changed filters. Both codes change but no id
// may, so the SQL filter has to be written to the same file again.
void TestSavedFilters::idsSurviveARewrite()
{
    QVERIFY(saveFilterItems({ patternItem(QStringLiteral("a"), 1),
                              sqlFilterItem(QStringLiteral("x = 1")) },
                            {}));
    QStringList ids;
    QList<SavedItem> filters = loadedFilters(&ids);
    QCOMPARE(filters.size(), 2);
    filters[0].code = QStringLiteral("a2");
    filters[1].code = QStringLiteral("x = 2");
    QString error;
    QVERIFY2(saveFilterItems(filters, ids, &error), qPrintable(error));

    QStringList after;
    const QList<SavedItem> reloaded = loadedFilters(&after);
    QCOMPARE(after, ids);
    QCOMPARE(reloaded.at(0).code, QStringLiteral("a2"));
    QCOMPARE(reloaded.at(1).code.trimmed(), QStringLiteral("x = 2"));
}

// The old id list still names both filters while the new list holds one, and that difference marks
// the file to delete. notes.txt is in neither list, so it must stay although it lies in the same
// folder.
void TestSavedFilters::droppedSqlFilterLosesOnlyItsFile()
{
    QVERIFY(saveFilterItems({ sqlFilterItem(QStringLiteral("x = 1")),
                              sqlFilterItem(QStringLiteral("y = 2")) },
                            {}));
    QVERIFY(root->write(QStringLiteral("sql-filters/notes.txt"), "kept\n"));
    QStringList ids;
    QList<SavedItem> filters = loadedFilters(&ids);
    QCOMPARE(filters.size(), 2);
    const QString dropped = filters.takeFirst().id;
    QVERIFY(QFileInfo::exists(dropped));
    QVERIFY(saveFilterItems(filters, ids));

    QVERIFY(!QFileInfo::exists(dropped));
    QVERIFY(QFileInfo::exists(filters.first().id));
    QVERIFY(fileNames(sqlFiltersFolder()).contains(QStringLiteral("notes.txt")));
    QCOMPARE(loadedFilters().size(), 1);
}

// Root may write regardless of permission bits, so the test needs an ordinary user for the write
// to be refused.
void TestSavedFilters::readOnlyFolderIsReported()
{
    ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    QVERIFY(QDir().mkpath(root->config()));
    QVERIFY(QFile::setPermissions(root->config(),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    const bool written = saveFilterItems({ patternItem(QStringLiteral("a"), 1),
                                           sqlFilterItem(QStringLiteral("x = 1")) },
                                         {}, &error);
    // Restored before the first check, because a failing check returns at once and would leave the
    // folder read-only.
    QFile::setPermissions(root->config(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    // A refused write must not leave half of the list behind: neither the pattern filter nor the
    // SQL filter may load.
    QVERIFY(loadedFilters().isEmpty());
}

// The store is tested without widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestSavedFilters)
#include "tst_sql_savedfilters.moc"
