// Listing the saved items: loadAll over a configuration folder of 2,000 SQL filter files and
// 2,000 saved pattern filters, as the filter manager and the editors do at every change. The
// store works on the calling thread alone, so there is one figure.

#include "benchsupport.h"

#include "sql/filters/saveditemstore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    app.setProperty("zbrx_app_config_location", dir.filePath(QStringLiteral("config")));

    constexpr int count = 2000;
    QList<SavedItem> patterns;
    for (int i = 0; i < count; ++i) {
        SavedItem item;
        item.type = SavedItemType::PatternFilter;
        item.code = QStringLiteral("value %1 or >= %2").arg(i).arg(i * 7);
        item.range = Range(i % 40, i % 2 ? RangeType::Column : RangeType::Row, 0);
        item.wholeWord = i % 3 == 0;
        patterns.append(item);
    }
    QString error;
    if (!SavedItemStore::writeJsonItems(patterns, &error)) {
        std::printf("writing the pattern filters failed: %s\n", qPrintable(error));
        return 1;
    }
    const QString folder = SavedItemStore::sqlFiltersFolder();
    for (int i = 0; i < count; ++i) {
        const QString path
            = SavedItemStore::sqlFilePath(folder, QStringLiteral("filter %1").arg(i));
        if (!SavedItemStore::writeTextFile(
                path, QStringLiteral("\"Amount\" > %1 AND \"Status\" = 'open %2'").arg(i).arg(i),
                &error)) {
            std::printf("writing %s failed: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
    }
    std::printf("threads 1 (the store runs on the calling thread)\n");
    return BenchSupport::timedRuns("loadAll, 2000 SQL files + 2000 pattern filters", 30,
                                   [] { return SavedItemStore::loadAll().size() == 2 * count; })
        ? 0
        : 1;
}
