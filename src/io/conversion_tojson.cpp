/*
 * Turns a table whose first row holds slash-separated key paths into JSON text. tableToJson reads
 * the headers and looks for a record path column, one whose header ends in a slash; without one,
 * each row becomes an element of a top-level array through streamJsonRows. With one,
 * recordsStreamable decides whether streamJsonRecords writes the records one by one or the whole
 * document is built first. All three routes describe cells as JsonEntry values, a head path, a
 * tail path and a text, and let buildJsonItems turn a range of them into items. Entries point at
 * their paths, so the lists holding those must stay in place until the items are built. The routes
 * share the progress members, which are set or cleared around each build.
 */
#include "io/conversion.h"

#include "core/jsonitem.h"
#include "core/jsonitemtree.h"
#include "core/worker.h"
#include "io/exportoutput.h"
#include "io/tablesnapshot.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <utility>

namespace {

// One run of entries under one member name (or array position) at a level, over a range of
// the builder's entry order.
struct JsonGroup
{
    QString name;
    // The range is half-open. buildJsonItems stores positions in its order vector here,
    // streamJsonRecords stores table row numbers.
    qint64 first = 0;
    qint64 end = 0;
};

// Array positions as the headers number them: 0, 1, ... with repeats but without gaps.
bool namesFormArray(const std::vector<JsonGroup> &groups)
{
    // The numbers are sorted first, so the names may come in any order: 1, 0, 1 passes, while 0, 2
    // fails on the gap and 1, 2 fails because the start is compared with -1. No groups at all
    // count as an array.
    std::vector<qint64> numbers;
    numbers.reserve(groups.size());
    for (const JsonGroup &group : groups) {
        qint64 number = 0;
        if (!Conversion::readsAsWholeNumber(group.name, &number))
            return false;
        numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    qint64 previous = -1;
    for (const qint64 number : numbers) {
        if (number != previous && number != previous + 1)
            return false;
        previous = number;
    }
    return true;
}

// The text decides a value's kind, except that a text "null" is the word, not a missing value:
// reading it back must give the cell's text.
void setLeafValue(JsonItem *item, const QString &value)
{
    // The kind has to be read after the value is set, since setting the value is what picks it;
    // only a null is turned back into a string.
    item->setValue(value, true);
    if (item->kind() == JsonNull)
        item->setKind(JsonString);
}

// Of the entries first..end that end at the level (level + 1 parts), the first with a value
// counts, else the first of them.
template<typename EntryAt>
const QString *firstLeafValue(const EntryAt &entryAt, qint64 first, qint64 end, qsizetype level)
{
    // The result points into the entries and is null when none of them ends at this level, so
    // callers substitute an empty string and use it before the entries change.
    const QString *value = nullptr;
    for (qint64 i = first; i < end; ++i) {
        const Conversion::JsonEntry &entry = entryAt(i);
        if (entry.size() != level + 1)
            continue;
        if (!value)
            value = &entry.value;
        if (!entry.value.isEmpty())
            return &entry.value;
    }
    return value;
}

} // namespace

// Progress is split by stage: up to 0.05 for the headers, then for a document built whole up to
// 0.75 for collecting entries, up to 0.95 for building items, and the rest for writing.
bool Conversion::tableToJson(TableModel *model, const QString &target, LineEndingType lineEnding,
                             Worker *worker)
{
    progressWorker = worker;
    clearProgress();
    lastError.clear();
    lastNote.clear();
    if (!model)
        return false;
    const TableSnapshot snapshot(model);
    // This comes before any path is split, because buildJsonItems calls itself once more for each
    // further part of a path.
    if (!headerLevelsBounded(snapshot.headers))
        return false;
    const int columns = snapshot.columnCount;
    const float columnDivisor = float(std::max(1, columns));

    int recordPathColumn = -1;
    std::vector<int> attributeColumns;
    // Only a leading stretch of attribute headers (ending in an underscore), slash headers and
    // empty ones may precede the record path. The first ordinary header ends the search, so in
    // "id", "items/" the second column is not a record path. A lone "/" is passed over, as it is
    // shorter than two characters.
    bool looking = true;
    for (int i = 0; i < columns; ++i) {
        const QString &header = snapshot.headers.at(i);
        if (header.isEmpty())
            continue;
        const bool attribute = header.endsWith(QLatin1Char('_'));
        if (looking) {
            if (!attribute && !header.endsWith(QLatin1Char('/'))) {
                looking = false;
            } else if (header.endsWith(QLatin1Char('/')) && header.size() >= 2) {
                recordPathColumn = i;
                // Leaving the loop here also means that attribute columns to the right of the
                // record path are not collected; they are handled as value columns of the records.
                break;
            }
        }
        if (attribute)
            attributeColumns.push_back(i);
        if (!reportWorkerProgress(0.05f * float(i + 1) / columnDivisor, false))
            return false;
    }

    // The key path of each column's cells: whole below each row's position, or without empty
    // parts below a record's key.
    std::vector<QStringList> valueParts(static_cast<size_t>(columns));
    std::vector<QStringList> attributeParts(static_cast<size_t>(columns));
    std::vector<bool> valueColumns(static_cast<size_t>(columns), false);
    for (int i = 0; i < columns; ++i) {
        QString header = snapshot.headers.at(i);
        const bool valueColumn = recordPathColumn < 0 || i > recordPathColumn;
        if (header.isEmpty() && valueColumn)
            header = unnamedColumnName(i);
        // Without a record path every column is a value column; with one, only those to its right
        // are.
        valueColumns[size_t(i)] = valueColumn;
        valueParts[size_t(i)] = recordPathColumn < 0
            ? header.split(QLatin1Char('/'))
            : header.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (header.endsWith(QLatin1Char('_')))
            attributeParts[size_t(i)] = header.chopped(1).split(QLatin1Char('/'));
    }
    separateShadowedPaths(valueParts, valueColumns, snapshot.headers);
    if (recordPathColumn < 0)
        return streamJsonRows(snapshot, valueParts, target, lineEnding, worker);
    if (recordsStreamable(snapshot, recordPathColumn, attributeColumns, attributeParts))
        return streamJsonRecords(snapshot, recordPathColumn, attributeColumns, attributeParts,
                                 valueParts, target, lineEnding, worker);

    // Key heads are shared by every entry of a row; a deque keeps their addresses.
    std::deque<QStringList> heads;
    const QStringList noHead;
    std::vector<JsonEntry> entries;
    const qint64 total
        = std::max<qint64>(1, qint64(std::max(1, snapshot.rowCount - 1)) * std::max(1, columns));
    // Entries keep the two pointers, not copies of the lists, so whatever is passed as head or
    // tail has to outlive the build. A false result comes from the progress report and ends the
    // export.
    auto addEntry = [&](const QStringList *head, const QStringList *tail, QString value) {
        entries.push_back(JsonEntry { head, tail, std::move(value) });
        if (!progressWorker || !progressWorker->isProgressDue())
            return true;
        return reportWorkerProgress(0.05f + 0.7f * float(double(entries.size()) / double(total)),
                                    true);
    };
    if (recordPathColumn >= 0) {
        const int p = recordPathColumn;
        const QStringList containerParts
            = snapshot.headers.at(p).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Empty keys are numbered on from the last numeric key. The keys empty, 5, empty, x, empty
        // become 0, 5, 6, x, 7: a text key leaves the counter alone. streamJsonRecords numbers its
        // rows by the same steps, and the two must agree or the same table would give different
        // keys depending on the route.
        qint64 counter = 0;
        for (int row = 1; row < snapshot.rowCount; ++row) {
            // Attributes belong to the document, not to a record, so they are taken once, from the
            // first data row; a table with just a header row has none.
            if (row == 1) {
                for (const int a : attributeColumns) {
                    if (a <= p
                        && !addEntry(&noHead, &attributeParts[size_t(a)], snapshot.cellText(1, a)))
                        return false;
                }
            }
            QString key = snapshot.cellText(row, p);
            qint64 number = 0;
            if (key.isEmpty())
                key = QString::number(counter++);
            else if (readsAsWholeNumber(key, &number))
                counter = number + 1;
            heads.push_back(containerParts);
            heads.back().append(key);
            for (int c = p + 1; c < columns; ++c) {
                if (!addEntry(&heads.back(), &valueParts[size_t(c)], snapshot.cellText(row, c)))
                    return false;
            }
        }
    } else {
        for (int row = 1; row < snapshot.rowCount; ++row) {
            heads.push_back(QStringList { QString::number(row - 1) });
            for (int c = 0; c < columns; ++c) {
                if (!addEntry(&heads.back(), &valueParts[size_t(c)], snapshot.cellText(row, c)))
                    return false;
            }
        }
    }

    // The builder rearranges these indices instead of the entries themselves, so the texts are not
    // moved when runs of one name are merged.
    std::vector<qint64> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qint64(i);
    QList<JsonItem *> items;
    progressTotal = std::max<qint64>(1, qint64(entries.size()));
    progressDone = 0;
    progressBase = 0.75f;
    progressSpan = 0.2f;
    const bool built = buildJsonItems(items, entries, order, 0, 0, qint64(order.size()), nullptr);
    clearProgress();
    // The items go to the tree before the outcome of the build is looked at, so those of a build
    // that stopped halfway are handed over too.
    JsonItemTree tree;
    for (JsonItem *item : std::as_const(items))
        tree.appendItem(item);
    if (!built || (worker && worker->isCanceled()))
        return false;

    QByteArray bytes;
    tree.writeJson(bytes, true, lineEnding != WINDOWS);
    if (!reportWorkerProgress(0.97f, true) || (worker && worker->isCanceled()))
        return false;
    if (!writeExport(target, bytes))
        return false;
    reportWorkerProgress(1.0f, true);
    return true;
}

bool Conversion::streamJsonRows(const TableSnapshot &snapshot,
                                const std::vector<QStringList> &valueParts, const QString &target,
                                LineEndingType lineEnding, Worker *worker)
{
    const QByteArray lineBreak = lineEnding == WINDOWS ? QByteArray("\r\n") : QByteArray("\n");
    ExportOutput output;
    if (!openExport(output, target))
        return false;
    const int columns = snapshot.columnCount;
    // At least 1, so that a table without data rows does not lead to a division by zero in the
    // progress values.
    const int rows = std::max(1, snapshot.rowCount - 1);
    // Every row is the only element of an array of its own; its text is that array's.
    const QStringList head { QStringLiteral("0") };
    std::vector<JsonEntry> entries;
    std::vector<qint64> order;
    QByteArray text;
    bool first = true;
    output.append("[");
    clearProgress();
    for (int row = 1; row < snapshot.rowCount; ++row) {
        // The builder's own reports stay where the row began.
        progressBase = 0.05f + 0.9f * float(row - 1) / float(rows);
        entries.clear();
        for (int c = 0; c < columns; ++c)
            entries.push_back(
                JsonEntry { &head, &valueParts[size_t(c)], snapshot.cellText(row, c) });
        order.resize(entries.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = qint64(i);
        QList<JsonItem *> items;
        const bool built
            = buildJsonItems(items, entries, order, 0, 0, qint64(order.size()), nullptr);
        JsonItemTree tree;
        for (JsonItem *item : std::as_const(items))
            tree.appendItem(item);
        if (!built)
            return false;
        // A row without a value leaves no element, as an all-empty row makes no gap.
        if (items.size() > 1) {
            // The row's text is a complete array, and its brackets and outer line breaks are cut
            // off to leave the indented element. With "\n", a text of 20 bytes starts at 2 and
            // keeps 20 - 2 - 1 - 1 = 16 bytes.
            text.clear();
            tree.writeJson(text, true, lineEnding != WINDOWS);
            const qsizetype start = 1 + lineBreak.size();
            // The separator goes before an element rather than after it, because whether a later
            // row will have a value is not known yet.
            output.append(first ? lineBreak : QByteArray(",") + lineBreak);
            output.append(text.mid(start, text.size() - start - lineBreak.size() - 1));
            first = false;
        }
        if (!continueExport(output, worker, 0.05f + 0.9f * float(row) / float(rows)))
            return false;
    }
    output.append(lineBreak + "]");
    return commitExport(output, target, worker);
}

// A false result sends tableToJson to the route that builds the whole document.
bool Conversion::recordsStreamable(const TableSnapshot &snapshot, int recordPathColumn,
                                   const std::vector<int> &attributeColumns,
                                   const std::vector<QStringList> &attributeParts)
{
    const int p = recordPathColumn;
    const QStringList containerParts
        = snapshot.headers.at(p).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // An attribute below the container sits among the records, where it could take a record's
    // place by its name; such documents are rare and small enough to build whole.
    for (const int a : attributeColumns) {
        // Both the length and the beginning must match: with the container a/b, an attribute a/b/c
        // lies among the records, while a/b itself or a/c does not.
        const QStringList &parts = attributeParts[size_t(a)];
        if (a <= p && parts.size() > containerParts.size()
            && std::equal(containerParts.begin(), containerParts.end(), parts.begin()))
            return false;
    }
    // Records without any value still decide the container's kind; without value columns
    // there are no records at all. Either way the document is small.
    for (int row = 1; row < snapshot.rowCount; ++row) {
        // One filled cell settles the question, so the scan usually covers little of the table; it
        // reads every record cell only when all of them are empty.
        for (int c = p + 1; c < snapshot.columnCount; ++c) {
            if (!snapshot.cellText(row, c).isEmpty())
                return true;
        }
    }
    return false;
}

bool Conversion::streamJsonRecords(const TableSnapshot &snapshot, int recordPathColumn,
                                   const std::vector<int> &attributeColumns,
                                   const std::vector<QStringList> &attributeParts,
                                   const std::vector<QStringList> &valueParts,
                                   const QString &target, LineEndingType lineEnding,
                                   Worker *worker)
{
    const int p = recordPathColumn;
    const int columns = snapshot.columnCount;
    const QStringList containerParts
        = snapshot.headers.at(p).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const qsizetype level = containerParts.size();
    const int rows = std::max(1, snapshot.rowCount - 1);

    // The records' keys, a run of rows with one key at a time: the records' member names or
    // array positions.
    std::vector<JsonGroup> runs;
    qint64 counter = 0;
    for (int row = 1; row < snapshot.rowCount; ++row) {
        QString key = snapshot.cellText(row, p);
        qint64 number = 0;
        if (key.isEmpty())
            key = QString::number(counter++);
        else if (readsAsWholeNumber(key, &number))
            counter = number + 1;
        // Only neighbouring rows are joined. The keys a, a, b, a in rows 1 to 4 give the runs a
        // [1, 3), b [3, 4) and a [4, 5).
        if (!runs.empty() && runs.back().name == key)
            runs.back().end = row + 1;
        else
            runs.push_back(JsonGroup { std::move(key), row, row + 1 });
        if (!reportWorkerProgress(0.05f + 0.1f * float(row) / float(rows), false))
            return false;
    }
    const bool isArray = namesFormArray(runs);
    // An object's runs of one name make one member, in the place of the first.
    std::vector<std::vector<qsizetype>> records;
    // In an array each run is an element of its own, even when its number repeats, and elements
    // keep the order of the table. In an object the runs of the example above give two records, a
    // with the runs 0 and 2, and b with run 1.
    if (isArray) {
        records.resize(runs.size());
        for (size_t i = 0; i < runs.size(); ++i)
            records[i].push_back(qsizetype(i));
    } else {
        QHash<QString, qsizetype> recordOfName;
        for (size_t i = 0; i < runs.size(); ++i) {
            const auto found = recordOfName.constFind(runs[i].name);
            if (found != recordOfName.cend()) {
                records[size_t(*found)].push_back(qsizetype(i));
            } else {
                recordOfName.insert(runs[i].name, qsizetype(records.size()));
                records.push_back({ qsizetype(i) });
            }
        }
    }

    // The document around the records: the attributes before the record path and one stand-in
    // for all records, which carries a value exactly when some record does.
    QString marker = QStringLiteral("\x01records\x01");
    const auto markerTaken = [&] {
        for (const int a : attributeColumns) {
            if (a <= p
                && (attributeParts[size_t(a)].contains(marker)
                    || snapshot.cellText(1, a).contains(marker)))
                return true;
        }
        return false;
    };
    while (markerTaken())
        marker += QLatin1Char('\x01');
    const QStringList noHead;
    const QStringList markerHead = containerParts + QStringList { marker };
    std::vector<JsonEntry> entries;
    if (snapshot.rowCount > 1) {
        for (const int a : attributeColumns) {
            if (a <= p)
                entries.push_back(JsonEntry { &noHead, &attributeParts[size_t(a)],
                                              snapshot.cellText(1, a) });
        }
    }
    // Added after the attributes, so that where an attribute and the container compete for one
    // place, the attribute comes first and decides what is built there.
    entries.push_back(JsonEntry { &markerHead, &noHead, marker });
    std::vector<qint64> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qint64(i);
    // Building the frame is not part of the measured work, so the worker is set aside for it and
    // put back before any return.
    Worker *const reporting = std::exchange(progressWorker, nullptr);
    QList<JsonItem *> items;
    const bool built = buildJsonItems(items, entries, order, 0, 0, qint64(order.size()), nullptr);
    progressWorker = reporting;
    JsonItemTree tree;
    for (JsonItem *item : std::as_const(items))
        tree.appendItem(item);
    if (!built)
        return false;
    JsonItem *container = nullptr;
    for (JsonItem *item : std::as_const(items)) {
        if (item->parent() && item->key() == marker && item->value().toString() == marker) {
            container = item->parent();
            item->setParent(nullptr, true);
            break;
        }
    }

    const QByteArray lineBreak = lineEnding == WINDOWS ? QByteArray("\r\n") : QByteArray("\n");
    const bool lfOnly = lineEnding != WINDOWS;
    // The first value column decides whether records are plain values: an empty tail means that
    // the path ends at the record's key.
    const QStringList *firstTail = p + 1 < columns ? &valueParts[size_t(p + 1)] : &noHead;
    // The entries of one record, in table order.
    QStringList recordHead;
    // Each call overwrites recordHead, which the entries point to, so the entries describe just
    // the record collected last. The result tells whether any cell has text; a record without any
    // is left out of the output.
    const auto collectRecord = [&](const std::vector<qsizetype> &recordRuns) {
        entries.clear();
        recordHead = containerParts;
        recordHead.append(runs[size_t(recordRuns.front())].name);
        bool hasValue = false;
        for (const qsizetype run : recordRuns) {
            for (qint64 row = runs[size_t(run)].first; row < runs[size_t(run)].end; ++row) {
                for (int c = p + 1; c < columns; ++c) {
                    entries.push_back(JsonEntry { &recordHead, &valueParts[size_t(c)],
                                                  snapshot.cellText(int(row), c) });
                    hasValue = hasValue || !entries.back().value.isEmpty();
                }
            }
        }
        return hasValue;
    };
    const auto entryAt = [&](qint64 i) -> const JsonEntry & { return entries[size_t(i)]; };
    // A lone element 0 that is a value makes the container that value.
    if (container && container->parent() && isArray && runs.size() == 1
        && runs.front().name.toLongLong() == 0 && firstTail->isEmpty()) {
        // This repeats by hand what buildJsonItems does with a single element 0 that ends at its
        // level, so that both routes write the same document. Clearing the container afterwards
        // selects the branch that writes the tree as it stands.
        collectRecord(records.front());
        const QString *value = firstLeafValue(entryAt, 0, qint64(entries.size()), level);
        setLeafValue(container, value ? *value : QString());
        container = nullptr;
    }

    ExportOutput output;
    if (!openExport(output, target))
        return false;
    QByteArray text;
    if (!container) {
        // The records make no part of the document: a leaf took their container's place.
        tree.writeJson(text, true, lfOnly);
        output.append(text);
    } else {
        container->setKind(isArray ? JsonArray : JsonObject);
        auto *placeholder = new JsonItem(container);
        if (!isArray)
            placeholder->setKey(marker);
        setLeafValue(placeholder, marker);
        tree.writeJson(text, true, lfOnly);
        QByteArray placeholderText;
        placeholder->writeJson(placeholderText, true, lfOnly);
        // The document is written once with the placeholder as the container's one child and then
        // cut around that child's text. The part before it goes out now; the part after it,
        // without the line break that follows the child, waits until the records are written.
        const qsizetype at = text.indexOf(placeholderText);
        output.append(text.left(at));
        const QByteArray suffix = text.mid(at + placeholderText.size() + lineBreak.size());
        bool first = true;
        qint64 written = 0;
        for (const std::vector<qsizetype> &record : records) {
            const bool hasValue = collectRecord(record);
            // Rows of skipped records count as well, so the progress still reaches the end of its
            // range.
            for (const qsizetype run : record)
                written += runs[size_t(run)].end - runs[size_t(run)].first;
            if (hasValue) {
                // A temporary parent with the container's kind and depth makes the record come out
                // with the indentation and key it would have inside the full document.
                JsonItem scratch(container->kind(), nullptr);
                scratch.setDepth(container->depth());
                auto *item = new JsonItem(&scratch);
                if (!isArray)
                    item->setKey(recordHead.constLast());
                // The first entry decides between a value and a container, the same test that
                // buildJsonItems makes for a group. The entries cannot be empty here, since a
                // value was found among them.
                if (entries.front().size() == level + 1) {
                    const QString *value
                        = firstLeafValue(entryAt, 0, qint64(entries.size()), level);
                    setLeafValue(item, value ? *value : QString());
                } else {
                    std::vector<qint64> recordOrder(entries.size());
                    for (size_t i = 0; i < recordOrder.size(); ++i)
                        recordOrder[i] = qint64(i);
                    QList<JsonItem *> recordItems;
                    progressWorker = nullptr;
                    // The parts up to the record's key are already used up, so the build starts
                    // one level below it: with the container a/b the key is part 2 and the members
                    // begin at part 3. The worker is set aside meanwhile, as progress is reported
                    // per record.
                    const bool recordBuilt = buildJsonItems(recordItems, entries, recordOrder,
                                                            level + 1, 0,
                                                            qint64(recordOrder.size()), item);
                    progressWorker = reporting;
                    if (!recordBuilt) {
                        output.cancel();
                        return false;
                    }
                }
                text.clear();
                item->writeJson(text, true, lfOnly);
                if (!first)
                    output.append(QByteArray(",") + lineBreak);
                output.append(text);
                first = false;
            }
            if (!continueExport(output, worker, 0.15f + 0.8f * float(written) / float(rows)))
                return false;
        }
        // Puts back the line break left out of the suffix, ahead of the container's closing
        // bracket.
        if (!first)
            output.append(lineBreak);
        output.append(suffix);
    }
    return commitExport(output, target, worker);
}

// Builds the items for the entries at the positions first to end of the order, which agree in
// their parts before the level. Without a parent it creates the root; otherwise the given parent
// gets its kind or value here. New items are also added to the flat list, and a false result means
// that a progress step asked to stop.
bool Conversion::buildJsonItems(QList<JsonItem *> &items, const std::vector<JsonEntry> &entries,
                                std::vector<qint64> &order, qsizetype level, qint64 first,
                                qint64 end, JsonItem *parent)
{
    const auto entryAt = [&](qint64 position) -> const JsonEntry & {
        return entries[size_t(order[size_t(position)])];
    };
    std::vector<JsonGroup> groups;
    bool open = false;
    for (qint64 i = first; i < end; ++i) {
        const JsonEntry &entry = entryAt(i);
        // An entry that ends above this level has no name here. It closes the current run and is
        // left out, as is one whose part is empty: a, a, empty, a gives the groups [0, 2) and [3,
        // 4).
        if (entry.size() <= level) {
            open = false;
            continue;
        }
        const QString &part = entry.part(level);
        if (open && part == groups.back().name) {
            groups.back().end = i + 1;
            continue;
        }
        open = !part.isEmpty();
        if (open)
            groups.push_back(JsonGroup { part, i, i + 1 });
    }
    const bool isArray = namesFormArray(groups);

    // Readers keep one of two members with the same name, so the runs of one name become one
    // member with their entries in table order.
    if (!isArray) {
        // Maps each name to its rank by first appearance, which becomes the member's place in the
        // object.
        QHash<QString, qsizetype> firstGroup;
        bool repeated = false;
        for (const JsonGroup &group : groups) {
            if (firstGroup.contains(group.name))
                repeated = true;
            else
                firstGroup.insert(group.name, qsizetype(firstGroup.size()));
        }
        if (repeated) {
            std::vector<std::vector<const JsonGroup *>> byName(size_t(firstGroup.size()));
            for (const JsonGroup &group : groups)
                byName[size_t(firstGroup.value(group.name))].push_back(&group);
            // Example: the names a, b, a, empty at the positions 0 to 3 are rearranged to 0, 2, 1,
            // 3, with the groups a [0, 2) and b [2, 3).
            std::vector<qint64> merged;
            merged.reserve(size_t(end - first));
            std::vector<JsonGroup> mergedGroups;
            for (const auto &runs : byName) {
                const qint64 start = first + qint64(merged.size());
                for (const JsonGroup *run : runs)
                    merged.insert(merged.end(), order.begin() + run->first,
                                  order.begin() + run->end);
                mergedGroups.push_back(
                    JsonGroup { runs.front()->name, start, first + qint64(merged.size()) });
            }
            // The dropped entries go after the groups; no group reaches them.
            std::vector<bool> used(size_t(end - first), false);
            for (const JsonGroup &group : groups)
                std::fill(used.begin() + (group.first - first), used.begin() + (group.end - first),
                          true);
            for (qint64 i = first; i < end; ++i) {
                if (!used[size_t(i - first)])
                    merged.push_back(order[size_t(i)]);
            }
            // The result holds exactly the indices that were in the range, so the ranges of the
            // calling levels remain valid.
            std::copy(merged.begin(), merged.end(), order.begin() + first);
            groups = std::move(mergedGroups);
        }
    }

    const auto leafValue = [&](const JsonGroup &group) {
        return firstLeafValue(entryAt, group.first, group.end, level);
    };

    if (!parent) {
        parent = new JsonItem(isArray ? JsonArray : JsonObject, nullptr);
        parent->setDepth(0);
        // A path such as a/0 with no other position under a is written as the plain value of a,
        // not as an array of one. The root is handled before this and stays a container.
        items.append(parent);
    } else if (isArray && groups.size() == 1 && groups.front().name.toLongLong() == 0
               && entryAt(groups.front().first).size() == level + 1) {
        const QString *value = leafValue(groups.front());
        setLeafValue(parent, value ? *value : QString());
        return progressStep();
    } else {
        parent->setKind(isArray ? JsonArray : JsonObject);
    }

    for (const JsonGroup &group : groups) {
        // A group whose cells are all empty leaves no item. The kind was settled before, so an
        // array stays one: with values at 0 and 2 but none at 1, the two become neighbouring
        // elements.
        bool hasValue = false;
        for (qint64 i = group.first; i < group.end && !hasValue; ++i)
            hasValue = !entryAt(i).value.isEmpty();
        if (!hasValue)
            continue;
        auto *child = new JsonItem(parent);
        items.append(child);
        if (!isArray)
            child->setKey(group.name);
        // The first entry in table order wins a conflict between a value and a container. If it
        // ends here, longer paths in the group are ignored; if it goes deeper, entries that end
        // here are dropped at the next level.
        if (entryAt(group.first).size() == level + 1) {
            const QString *value = leafValue(group);
            setLeafValue(child, value ? *value : QString());
            if (!progressStep())
                return false;
        } else if (!buildJsonItems(items, entries, order, level + 1, group.first, group.end,
                                   child)) {
            return false;
        }
    }
    return true;
}
