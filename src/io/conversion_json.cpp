#include "io/conversion.h"

#include "core/jsonitemtree.h"
#include "core/reportprogress.h"
#include "io/columnregistry.h"
#include "io/convertedtable.h"
#include "io/nontablefile.h"
#include "table/storage/loadmemorycheck.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace {

// What converting one character of JSON text takes at its peak beyond the text itself: the
// item tree and the table of a generated document of records came to 18 bytes (its benchmark).
constexpr qint64 importBytesPerCharacter = 18;

// The cell text of a scalar; empty for null, objects and arrays. Strings are decoded so that
// a table exported back to JSON does not escape the escapes a second time; an unpaired
// surrogate escape stays as written, since no UTF-8 file could hold it otherwise.
QString cellText(const JsonItem &item)
{
    switch (item.kind()) {
    case JsonString:
        return item.isValueRaw()
            ? unescapeJsonString(item.value().toString(), LoneSurrogateEscape::KeepAsWritten)
            : item.value().toString();
    case JsonNumber:
        return item.value().toString();
    case JsonBool:
        return item.value().toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

// The depth whose items become rows.
int recordDepthOf(const JsonItemTree &tree, const std::vector<qint64> &depthCounts)
{
    const int largest = int(depthCounts.size()) - 1;
    const JsonItem *first = tree.itemAt(0);
    // One flat object in an array is one record, not a row per member.
    if (first->kind() == JsonArray && first->childCount() == 1
        && first->child(0)->kind() == JsonObject && largest <= 2)
        return 1;
    for (int depth = 0; depth <= largest; ++depth) {
        if (depthCounts[size_t(depth)] > 1)
            return depth;
    }
    return largest;
}

// A record that is itself a scalar gets a column of its own, so that [1, 2, 3] keeps its
// values.
const QString &scalarRecordColumn()
{
    static const QString name = QStringLiteral("value");
    return name;
}

} // namespace

bool Conversion::convertJsonToTable(const NonTableFile &source, const QString &target,
                                    const ExtensionData &parameters, bool preserveStructure,
                                    const ProgressCallback &progress, QString *error) const
{
    if (error)
        error->clear();
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!reportProgress(progress, 0.0f))
        return false;
    // The item tree and the table are held together beside the text; refused up front rather
    // than found out by running out of memory halfway.
    const qint64 needed = qint64(source.contents.size()) * importBytesPerCharacter;
    const qint64 available = LoadMemoryCheck::availableBytes();
    if (available >= 0 && needed > available)
        return fail(tr("Importing this JSON source would take about %1 of memory, more than the "
                       "%2 available.")
                        .arg(LoadMemoryCheck::approximateSize(needed),
                             LoadMemoryCheck::approximateSize(available)));

    JsonItemTree tree(source.contents);
    bool cancelled = false;
    JsonItemTree::Progress parseProgress;
    if (progress)
        parseProgress
            = [&progress](float fraction) { return reportProgress(progress, fraction * 0.15f); };
    if (!tree.parse(-1, parseProgress, &cancelled) || tree.itemCount() == 0) {
        if (cancelled)
            return false;
        if (tree.tooDeep())
            return fail(tr("The JSON source is nested deeper than %1 levels, the most an import "
                           "reads.")
                            .arg(JsonItemTree::maxNestingDepth));
        return fail(tr("Could not parse the JSON source."));
    }
    const QList<JsonItem *> &items = tree.items();
    const qint64 itemCount = items.size();

    // A count per depth answers the same questions as the sorted list of depths.
    QElapsedTimer timer;
    timer.start();
    std::vector<qint64> depthCounts;
    for (qint64 i = 0; i < itemCount; ++i) {
        const size_t depth = size_t(std::max(items[i]->depth(), 0));
        if (depth >= depthCounts.size())
            depthCounts.resize(depth + 1, 0);
        ++depthCounts[depth];
        if (!reportThrottledProgress(progress, timer, 0.15f, 0.18f, i + 1, itemCount, false))
            return false;
    }
    if (!reportThrottledProgress(progress, timer, 0.15f, 0.18f, itemCount, itemCount, true))
        return false;

    const int recordDepth = recordDepthOf(tree, depthCounts);
    const JsonItem *container = nullptr;
    for (const JsonItem *item : items) {
        if (item->depth() == recordDepth - 1) {
            container = item;
            break;
        }
    }
    if (!reportProgress(progress, 0.2f))
        return false;
    timer.restart();

    const int firstColumn = preserveStructure ? 1 : 0;
    ColumnRegistry columns(limits, firstColumn);
    qint64 records = 0;
    const JsonItem *record = nullptr;
    for (qint64 i = 0; i < itemCount; ++i) {
        const JsonItem &item = *items[i];
        if (item.depth() < recordDepth)
            continue;
        if (item.depth() == recordDepth) {
            ++records;
            record = &item;
            if (!cellText(item).isEmpty())
                columns.add(scalarRecordColumn());
        } else if (!cellText(item).isEmpty()) {
            columns.add(item.path(record));
        }
        if (!columns.fits(records + 1))
            return fail(tr("The source would make a table too large to import (%1 rows, %2 "
                           "columns).")
                            .arg(records + 1)
                            .arg(columns.columnCount()));
        if (!reportThrottledProgress(progress, timer, 0.2f, 0.28f, i + 1, itemCount, false))
            return false;
    }
    if (!reportProgress(progress, 0.28f))
        return false;
    timer.restart();

    ConvertedTable table(parameters);
    if (!table.allocate(int(records + 1), columns.columnCount()))
        return fail(tr("Could not save the imported file."));
    if (preserveStructure)
        table.setCell(0, 0, (container ? container->path() : QString()) + QLatin1Char('/'));
    const QStringList &names = columns.names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        table.setCell(0, firstColumn + int(i), names[i]);
        if (!reportThrottledProgress(progress, timer, 0.28f, 0.3f, i + 1, names.size(), false))
            return false;
    }
    if (!reportProgress(progress, 0.3f))
        return false;
    timer.restart();

    int row = 0;
    for (qint64 i = 0; i < itemCount; ++i) {
        const JsonItem &item = *items[i];
        if (item.depth() < recordDepth)
            continue;
        if (item.depth() == recordDepth) {
            ++row;
            record = &item;
            if (preserveStructure)
                table.setCell(row, 0, item.path(container));
            const QString text = cellText(item);
            if (!text.isEmpty())
                table.setCell(row, columns.indexOf(scalarRecordColumn()), text);
        } else {
            const QString text = cellText(item);
            if (!text.isEmpty())
                table.setCell(row, columns.indexOf(item.path(record)), text);
        }
        if (!reportThrottledProgress(progress, timer, 0.3f, 0.85f, i + 1, itemCount, false))
            return false;
    }

    if (!reportProgress(progress, 0.85f))
        return false;
    table.finishLayout();
    if (!reportProgress(progress, 0.85f))
        return false;
    if (!table.save(target))
        return fail(tr("Could not save the imported file."));
    reportProgress(progress, 1.0f);
    return true;
}
