/*
 * Runs a merge as a chain of stages on one run object. Sources are loaded and their rows turned
 * into text keys, which collect in first-seen order; the keys are then selected and sorted, and
 * the output columns are mapped to (loaded source, column) pairs for the output stage. The stages
 * share the object's fields, so they depend on this order. A stage that returns false has already
 * put the cancellation or error in result, and its caller returns at once.
 */
#include "fileops/mergefilesexecutor.h"

#include "core/pathcompare.h"
#include "core/reportprogress.h"
#include "core/utilities_detection.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <numeric>

namespace {

constexpr int previewRowLimit = 500;
constexpr int rowCheckInterval = 256;
constexpr int keyCheckInterval = 256;
constexpr int columnCheckInterval = 64;
// The stages report in adjoining ranges: loading up to 0.45, key selection up to 0.6, columns up
// to 0.72. columnsStart has to equal selectionEnd, or the reported progress would jump.
constexpr float loadingShare = 0.45f;
constexpr float selectionEnd = 0.6f;
constexpr float columnsStart = 0.6f;
constexpr float columnsEnd = 0.72f;
const QChar keySeparator(0x1F);
const QChar keyEscape(0x1B);

// The values of a key as one text, one for each list: an escape in front of every separator and
// escape inside a value keeps ("a\x1Fb", "c") apart from ("a", "b\x1Fc").
QString joinedKey(const QStringList &values)
{
    QString key;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            key += keySeparator;
        // The list ("a\x1Fb", "c") becomes a, escape, separator, b, separator, c: only the
        // separator without an escape in front divides values.
        for (const QChar c : values.at(i)) {
            if (c == keySeparator || c == keyEscape)
                key += keyEscape;
            key += c;
        }
    }
    return key;
}

// A row without key values of its own: an escape before a letter is never made by joinedKey(),
// so no real key can meet it, and its key cells stay empty.
QString unkeyedRowKey(int position, int dataRow)
{
    // Position and data row make the key unique in the whole merge, so such rows never join each
    // other or count as duplicates. Data row 4 of entry 1 gives the escape followed by row-1-4.
    return QString(keyEscape) + QStringLiteral("row-%1-%2").arg(position).arg(dataRow);
}

float clamp01(float x)
{
    // Written as x >= 0 so that NaN, which fails every comparison, also gives 0.
    return x >= 0.0f ? std::min(x, 1.0f) : 0.0f;
}

QString normalizedName(const QString &name)
{
    // Header names match without regard to case or outer spaces: " ID " and "id" both give "id".
    return name.trimmed().toCaseFolded();
}

QString columnNumberName(int column)
{
    return QCoreApplication::translate("MergeFilesExecutor", "Column %1").arg(column + 1);
}

} // namespace

MergeFilesExecutor::MergeFilesExecutor(const MergeFilesConfig &config, bool preview,
                                       const ProgressCallback &progress)
    : config(config)
    , preview(preview)
    , progress(progress)
{ }

MergeFilesResult MergeFilesExecutor::execute(const MergeFilesConfig &config, bool preview,
                                             const ProgressCallback &progress)
{
    MergeFilesExecutor run(config, preview, progress);
    return run.run();
}

qint64 MergeFilesExecutor::saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // Two numbers can overflow only when they have the same sign, so the sign of b alone tells
    // which limit was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? LLONG_MAX : LLONG_MIN;
    return sum;
}

bool MergeFilesExecutor::reportProgressInRange(const ProgressCallback &progress, float low,
                                               float high, float x)
{
    // With low 0.45 and high 0.6, an x of 0.5 reports 0.525.
    return reportProgress(progress, low + (high - low) * clamp01(x));
}

bool MergeFilesExecutor::cancelCheck(float fraction)
{
    if (reportProgress(progress, fraction))
        return true;
    // Sources and a half-built output go with the run object; only the verdict stays.
    result = MergeFilesResult();
    result.errorText = QObject::tr("Merge canceled.");
    result.canceled = true;
    return false;
}

bool MergeFilesExecutor::cancelCheckInRange(float low, float high, float x)
{
    return cancelCheck(low + (high - low) * clamp01(x));
}

bool MergeFilesExecutor::fail(const QString &message)
{
    // Starting from an empty result keeps counts gathered so far, such as ignored duplicate rows,
    // out of a failed one. The constant false lets callers write return fail(...).
    result = MergeFilesResult();
    result.errorText = message;
    return false;
}

MergeFilesResult MergeFilesExecutor::run()
{
    if (!cancelCheck(0.0f))
        return result;
    // This counts list entries, blank paths included. Two entries of which one is blank pass here
    // and are stopped by the second check, which counts loaded sources.
    if (config.sources.size() < 2) {
        fail(QObject::tr("Select at least two files to merge."));
        return result;
    }
    // Without key columns each row gets a key of its own, found in one source only, so an
    // intersection would be empty. Union keeps the rows of all sources, and Combine lets columns
    // of the same name share one output column. The change touches only this run's copy of the
    // configuration.
    if (config.keyColumns.isEmpty()) {
        config.recordSelection = int(MergeRecordSelection::Union);
        config.columnConflictMode = int(MergeColumnConflictMode::Combine);
    }
    // Filled before the columns are built, where these names keep a source's key columns from
    // appearing a second time.
    for (const QString &key : std::as_const(config.keyColumns))
        keyNames.insert(normalizedName(key));

    if (!loadSources() || !cancelCheck(loadingShare))
        return result;
    if (sources.size() < 2) {
        fail(QObject::tr("Merge requires at least two valid files."));
        return result;
    }
    if (!selectKeys())
        return result;
    orderKeys();
    if (!cancelCheck(selectionEnd))
        return result;
    // Reached when no key is common to all sources of an intersection, or when the files hold
    // nothing below their header rows.
    if (selectedKeys.isEmpty()) {
        fail(QObject::tr("No rows were produced by this merge configuration."));
        return result;
    }
    if (!buildOutputColumns() || !cancelCheck(columnsEnd))
        return result;
    findPreferredSource();
    produceOutput();
    return result;
}

bool MergeFilesExecutor::loadSources()
{
    const int entries = int(config.sources.size());
    for (int position = 0; position < entries; ++position) {
        if (!loadSource(position, entries))
            return false;
    }
    return true;
}

bool MergeFilesExecutor::loadSource(int position, int entries)
{
    const MergeFilesSource &entry = config.sources.at(position);
    // With three entries, finishing the first reports 0.45 * 1/3 = 0.15. A blank entry advances
    // progress in the same way.
    const float entryDone = loadingShare * clamp01(float(position + 1) / float(entries));
    if (entry.path.isEmpty())
        return cancelCheck(entryDone);

    const QFileInfo info(entry.path);
    if (!info.exists() || !info.isFile())
        return fail(QObject::tr("File not found: %1").arg(entry.path));
    {
        // The loader reads an unreadable file as an empty table, which would merge as if the
        // file held no rows; a regular file opens without blocking, so asking first is safe.
        QFile probe(entry.path);
        if (!probe.open(QIODevice::ReadOnly))
            return fail(QObject::tr("Could not read %1").arg(entry.path));
    }
    if (info.size() > 0)
        totalInputBytes = saturatingAdd(totalInputBytes, info.size());

    const QString delimiter = mergeReadDelimiter(entry.delimiter, entry.path);

    const int headerRows = std::max(0, entry.headerRows);
    MergeLoadedSource loaded;
    loaded.source = entry;
    loaded.model = std::make_unique<TableModel>(true);
    TableModel &model = *loaded.model;
    model.setPreviewMode(preview);
    model.setNumHeaderRows(headerRows);
    model.highlightHeaderRows = headerRows > 0;
    model.freezeHeaderRows = headerRows > 0;
    model.loadFile(entry.path, false, EDIT, delimiter, delimiter, EncodingType(entry.encoding),
                   ParsingStandard(entry.parsingStandard), preview ? previewRowLimit : INT_MAX);
    // The header count is kept against the rows that are now there.
    model.setNumHeaderRows(headerRows);
    // Reaching the limit is what marks the preview as cut; the rows beyond it are not counted.
    if (preview && model.getVisibleRowCount() >= previewRowLimit)
        truncated = true;

    loaded.rowCount = model.getVisibleRowCount();
    loaded.columnCount = model.getVisibleColCount();
    loaded.headerNames = model.getAllColumnNames();
    // The first of several equal names wins: for the headers ID, Name, id the name "id" leads to
    // column 0.
    for (int column = 0; column < loaded.headerNames.size(); ++column) {
        const QString name = normalizedName(loaded.headerNames.at(column));
        if (!loaded.headerIndex.contains(name))
            loaded.headerIndex.insert(name, column);
    }
    // One index for each key column, in configuration order. A key the file lacks is stored as -1
    // rather than left out, so values at the same place in two keys belong to the same key column.
    loaded.keyColumnIndexes.reserve(std::size_t(config.keyColumns.size()));
    for (const QString &key : std::as_const(config.keyColumns))
        loaded.keyColumnIndexes.push_back(loaded.headerIndex.value(normalizedName(key), -1));

    if (!collectKeys(loaded, position, entries))
        return false;
    // Blank entries add nothing here, so an index into sources can be lower than the entry's
    // position: with a blank second entry, the third becomes source 1. Column pairs, number labels
    // and preferredSource use the source index; row placeholders use the position.
    sources.push_back(std::move(loaded));
    return cancelCheck(entryDone);
}

bool MergeFilesExecutor::collectKeys(MergeLoadedSource &loaded, int position, int entries)
{
    // The same clamp as in loadSource(), so a negative header count starts at row 0. With more
    // header rows than table rows the loop does not run and the source adds no keys.
    const int start = std::max(0, loaded.source.headerRows);
    const int rows = loaded.rowCount;
    const int span = std::max(1, rows - start);
    const bool keyed = !config.keyColumns.isEmpty();
    CellSpanReader reader = loaded.cellReader();
    QStringList values;
    QString key;
    for (int row = start; row < rows; ++row) {
        const int dataRow = row - start;
        // Checked at the first data row and each 256th after it. In the second of two entries, row
        // 256 of 512 reports 0.45 * (0.5 + 0.25) = 0.3375.
        if (dataRow % rowCheckInterval == 0
            && !cancelCheck(loadingShare
                            * clamp01(float(position) / float(entries)
                                      + (1.0f / float(entries)) * float(dataRow) / float(span))))
            return false;
        values.clear();
        bool allEmpty = true;
        if (keyed) {
            for (const int column : loaded.keyColumnIndexes) {
                // Outer spaces are dropped but case is kept, so "A1 " joins "A1" while "a1" is
                // another key.
                const QString value = loaded.cellText(reader, row, column).trimmed();
                allEmpty = allEmpty && value.isEmpty();
                values.append(value);
            }
        }
        // One filled key value is enough for a real key: ("", "x") joins other rows with the same
        // pair. Only a row whose key values are all blank becomes a row of its own.
        key = keyed && !allEmpty ? joinedKey(values) : unkeyedRowKey(position, dataRow);
        // Within one source the first row with a key stands for it; later ones are counted and
        // left out. The same key in another source is no duplicate, as rowByKey belongs to one
        // source.
        if (loaded.rowByKey.contains(key)) {
            ++result.ignoredDuplicateRows;
            continue;
        }
        loaded.rowByKey.insert(key, row);
        // A key keeps the place and the values of its first appearance in any source. Keys k1, k2
        // in one file and k2, k3 in the next give the order k1, k2, k3.
        if (!keyValuesByKey.contains(key)) {
            keyValuesByKey.insert(key, values);
            keyOrder.append(key);
        }
    }
    return true;
}

bool MergeFilesExecutor::selectKeys()
{
    const qsizetype count = keyOrder.size();
    // An intersection keeps a key only if every loaded source has it, which drops rows with blank
    // keys, since their keys exist in one source. The result stays in first-seen order.
    if (mergeRecordSelection(config) == MergeRecordSelection::Intersection) {
        selectedKeys.reserve(count);
        // The factor 0.7 ends this walk at 0.45 + 0.15 * 0.7 = 0.555, the fraction the function's
        // last check reports. Changing the factor or the range means changing that number too.
        for (qsizetype i = 0; i < count; ++i) {
            if (i % keyCheckInterval == 0
                && !cancelCheckInRange(loadingShare, selectionEnd,
                                       0.7f * float(i) / float(std::max<qsizetype>(1, count))))
                return false;
            const QString &key = keyOrder.at(i);
            const bool everywhere
                = std::all_of(sources.begin(), sources.end(), [&key](const MergeLoadedSource &s) {
                      return s.rowByKey.contains(key);
                  });
            if (everywhere)
                selectedKeys.append(key);
        }
    } else {
        selectedKeys = keyOrder;
        if (!cancelCheckInRange(loadingShare, selectionEnd, 0.7f))
            return false;
    }
    return cancelCheck(0.555f);
}

bool MergeFilesExecutor::keyValuesLess(const QStringList &foldedA, const QStringList &foldedB)
{
    const qsizetype common = std::min(foldedA.size(), foldedB.size());
    for (qsizetype i = 0; i < common; ++i) {
        // Values compare as text, so "10" comes before "9".
        const int order = foldedA.at(i).compare(foldedB.at(i));
        if (order != 0)
            return order < 0;
    }
    return foldedA.size() < foldedB.size();
}

void MergeFilesExecutor::orderKeys()
{
    const MergeRowOrder order = mergeRowOrder(config);
    // Without key columns there are no values to sort by, and the rows stay in file order whatever
    // the option says.
    if (config.keyColumns.isEmpty() || order == MergeRowOrder::FilesAsListed)
        return;
    // Folded once per key rather than once per comparison.
    struct SortEntry
    {
        QStringList folded;
        QString key;
    };
    std::vector<SortEntry> entries;
    entries.reserve(std::size_t(selectedKeys.size()));
    for (const QString &key : std::as_const(selectedKeys)) {
        QStringList folded = keyValuesFor(key);
        for (QString &value : folded)
            value = value.toCaseFolded();
        entries.push_back({ std::move(folded), key });
    }
    const bool ascending = order == MergeRowOrder::Ascending;
    // Descending swaps the arguments instead of negating the answer: a negated test would call
    // equal keys less than each other, which std::sort does not allow.
    std::sort(entries.begin(), entries.end(), [ascending](const SortEntry &a, const SortEntry &b) {
        return ascending ? keyValuesLess(a.folded, b.folded) : keyValuesLess(b.folded, a.folded);
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        selectedKeys[qsizetype(i)] = std::move(entries[i].key);
}

QString MergeFilesExecutor::makeUniqueColumnName(const QString &name)
{
    QString chosen = name;
    // Names are compared exactly, so "Qty" and "qty" can stand side by side. A second "Qty"
    // becomes "Qty (2)", or "Qty (3)" if that is taken as well.
    for (int n = 2; usedNames.contains(chosen); ++n)
        chosen = QStringLiteral("%1 (%2)").arg(name).arg(n);
    usedNames.insert(chosen);
    return chosen;
}

QString MergeFilesExecutor::labelColumnName(const QString &name, int loadedIndex) const
{
    QString label;
    // Only the last suffix is removed: sales.north.csv labels Qty as "sales.north.Qty" with the
    // default separator, or "Qty.sales.north" when the label goes last.
    if (mergeLabelIsFileName(config))
        label = QFileInfo(sources.at(std::size_t(loadedIndex)).source.path).completeBaseName();
    // Serves the number styles and also a file such as ".csv", whose base name is empty. Numbers
    // start at 1 and follow the loaded sources.
    if (label.isEmpty())
        label = QString::number(loadedIndex + 1);
    // Joined in one step, so a percent sign in a name or label stays text.
    return mergeLabelFirst(config) ? label + config.fileLabelSeparator + name
                                   : name + config.fileLabelSeparator + label;
}

bool MergeFilesExecutor::buildOutputColumns()
{
    // Key columns come first and take their headings from the configuration, not from a file. They
    // carry no source columns, because one key cell stands for all sources.
    for (const QString &key : std::as_const(config.keyColumns)) {
        const QString trimmed = key.trimmed();
        MergeOutputColumn column;
        column.name = makeUniqueColumnName(trimmed.isEmpty() ? QObject::tr("Key") : trimmed);
        column.isKey = true;
        columns.push_back(std::move(column));
    }
    // Taken before other columns are added, so the indexes below keyColumnCount are exactly the
    // key columns.
    keyColumnCount = int(columns.size());

    const MergeColumnConflictMode mode = mergeColumnConflictMode(config);
    const bool keyed = !config.keyColumns.isEmpty();
    qint64 totalColumns = 0;
    for (const MergeLoadedSource &loaded : sources)
        totalColumns += loaded.columnCount;
    const float columnSpan = float(std::max<qint64>(1, totalColumns));

    qint64 walked = 0;
    for (int j = 0; j < int(sources.size()); ++j) {
        const MergeLoadedSource &loaded = sources.at(std::size_t(j));
        const int count = loaded.columnCount;
        for (int i = 0; i < count; ++i, ++walked) {
            if (walked % columnCheckInterval == 0
                && !cancelCheckInRange(columnsStart, columnsEnd, float(walked) / columnSpan))
                return false;
            // value() gives an empty name when there are fewer header names than columns, and such
            // a column is then named by its number.
            QString name = loaded.headerNames.value(i);
            const bool blank = name.trimmed().isEmpty();
            if (blank)
                name = columnNumberName(i);
            QString normalized = normalizedName(name);
            if (keyed && keyNames.contains(normalized))
                continue;
            // Here each source column keeps an output column of its own, told apart by its label,
            // and equal names are not looked up in mergedColumns.
            if (mode == MergeColumnConflictMode::IncludeAllColumns) {
                MergeOutputColumn column;
                column.name = makeUniqueColumnName(labelColumnName(name, j).trimmed());
                column.sourceColumns.emplace_back(j, i);
                columns.push_back(std::move(column));
                continue;
            }
            // Unnamed columns of different sources never share an output column.
            if (blank)
                normalized = normalizedName(QStringLiteral("%1_%2").arg(name).arg(j));
            // The first spelling becomes the heading. "Qty" in source 0 and "qty " in source 1
            // share one column named Qty with a pair from each. An unnamed third column of source
            // 1 is looked up as "column 3_1" but still shown as "Column 3", with a number added if
            // that name is taken.
            const auto found = mergedColumns.constFind(normalized);
            if (found != mergedColumns.cend()) {
                columns[std::size_t(found.value())].sourceColumns.emplace_back(j, i);
                continue;
            }
            MergeOutputColumn column;
            column.name = makeUniqueColumnName(name.trimmed());
            // Set even while a single source feeds the column, because later ones may still join
            // it.
            column.resolveValues = true;
            column.sourceColumns.emplace_back(j, i);
            // The size before the push is the index the new column will get, so the insert has to
            // come first.
            mergedColumns.insert(normalized, int(columns.size()));
            columns.push_back(std::move(column));
        }
    }
    return true;
}

void MergeFilesExecutor::findPreferredSource()
{
    // Stays -1 when the rule is another one, no file is named, or the named file is not among the
    // loaded sources.
    preferredSource = -1;
    if (mergePickOneRule(config) != MergePickOneRule::PreferredFile
        || config.preferredFile.isEmpty())
        return;
    // Both paths go through the same function before they are compared. If the file is listed
    // twice, the first loaded source wins.
    const QString wanted = pathIdentityKey(config.preferredFile);
    for (int j = 0; j < int(sources.size()); ++j) {
        if (pathIdentityKey(sources.at(std::size_t(j)).source.path) == wanted) {
            preferredSource = j;
            return;
        }
    }
}
