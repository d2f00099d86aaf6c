/*
 * Splits a table in two stages: a plan fixes the parts and paths, then each planned file is built
 * as a table in memory and saved. Rows and columns are planned apart, and the files are every
 * pairing of a row part with a column part. The preview uses the same plan but creates no folder
 * and writes nothing. The progress callback is also the cancel check: a false answer stops the
 * run, while files already written stay in the result.
 */
#include "fileops/splitfileexecutor.h"

#include "core/pathcompare.h"
#include "core/reportprogress.h"
#include "core/utilities_references.h"
#include "fileops/splitmodelsource.h"
#include "table/model/tablemodel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace {

// Planning gets this share of the progress range; the files divide the rest evenly.
constexpr float planShare = 0.05f;

// The header count is limited to the visible rows, so a table with more header rows than visible
// ones has an empty data range and not a negative one.
int firstDataRow(const SplitSource &source)
{
    return std::max(0, std::min(source.visibleRowCount(), source.headerRowCount()));
}

int firstDataColumn(const SplitSource &source)
{
    return std::max(0, std::min(source.visibleColCount(), source.headerColCount()));
}

// Applies the fallback rule to one axis: an unusable plan becomes the whole data range with
// the flag set; a usable plan without parts gets that range without it.
std::vector<SplitSegment> partsOrFallback(SplitAxisPlan plan, int count, int first, bool &fellBack)
{
    fellBack = !plan.valid;
    if (!plan.valid || plan.segments.empty())
        return { SplitFileExecutor::makeSegment(count, first) };
    // A member of a parameter is not moved implicitly on return; without the move all index lists
    // would be copied.
    return std::move(plan.segments);
}

// The indexes are in writing order, which need not be ascending, so the ends are searched for and
// not read from front and back. An empty part gives its start for both.
std::pair<int, int> lowestAndHighest(const SplitSegment &segment)
{
    if (segment.indexes.empty())
        return { segment.start, segment.start };
    const auto [low, high] = std::minmax_element(segment.indexes.begin(), segment.indexes.end());
    return { *low, *high };
}

// The configured extension wins, then the source's suffix, then csv. It is expected without a dot,
// because uniqueOutputPath puts one before it.
QString extensionOf(const SplitFileConfig &config)
{
    QString extension = config.sourceExtension.trimmed();
    if (extension.isEmpty())
        extension = QFileInfo(config.sourceFilePath).suffix();
    return extension.isEmpty() ? QStringLiteral("csv") : extension;
}

// The longest prefix of at most maxBytes UTF-8 bytes that ends on a character boundary.
QString cutToUtf8Bytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const bool pair
            = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // The character's size in UTF-8; a surrogate pair is one 4 byte character and is kept or
        // dropped whole. With a limit of 5, "aé€" takes 1 + 2 = 3 bytes, the 3 of the euro sign
        // would make 6, and the cut falls before it.
        const int width = pair ? 4 : c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

// Windows drops dots and spaces at the end of a file name, so a name that kept them would differ
// from that of the file created.
QString withoutTrailingDotsAndSpaces(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == u'.' || text.at(end - 1).isSpace()))
        --end;
    text.truncate(end);
    return text;
}

} // namespace

QString defaultSplitFolder(const QString &sourcePath)
{
    if (sourcePath.isEmpty())
        return QString();
    const QFileInfo source(sourcePath);
    const QString base = source.completeBaseName().trimmed();
    const QString name
        = base.isEmpty() ? QStringLiteral("split") : QStringLiteral("%1 split").arg(base);
    const QDir folder = source.absoluteDir();
    QString candidate = folder.filePath(name);
    // An existing folder of this name is used again. Only something else in its place, such as a
    // plain file, moves the search on from "data split" to "data split 1".
    for (int k = 1; QFileInfo(candidate).exists() && !QFileInfo(candidate).isDir(); ++k)
        candidate = folder.filePath(QStringLiteral("%1 %2").arg(name).arg(k));
    return candidate;
}

// Sorts by file name first and turns to the whole path only for equal names. The comparison is
// plain text, so "part 10" comes before "part 2", and paths that differ only in case rank as
// equal.
bool splitOutputPathLess(const QString &a, const QString &b)
{
    const int byName
        = QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Gives the piece of the file name that tells the parts apart; rowPart and columnPart count from
// 0. The text need not be unique, as two groups can share a label: uniqueOutputPath settles such
// clashes later.
QString SplitFileExecutor::partText(const SplitSource &source, const SplitFileConfig &config,
                                    const SplitSegment &rows, int rowPart, int rowParts,
                                    const SplitSegment &columns, int columnPart, int columnParts)
{
    const bool byRows = config.rows.enabled;
    const bool byColumns = config.columns.enabled;
    switch (config.names.style) {
    case SplitNumbered: {
        int n = 1;
        // With 3 row parts and 2 column parts, row part 1 and column part 0 give 0 + 1 * 2 + 1 = 3
        // row-wise, and 1 + 0 * 3 + 1 = 2 column-wise.
        if (byRows && byColumns)
            n = config.names.order == SplitColumnWise ? rowPart + columnPart * rowParts + 1
                                                      : columnPart + rowPart * columnParts + 1;
        else if (byRows)
            n = rowPart + 1;
        else if (byColumns)
            n = columnPart + 1;
        return QString::number(n);
    }
    case SplitByGroup: {
        QString text = rows.label.trimmed();
        // A group with a blank label is named by the visible index at which it begins.
        if (text.isEmpty())
            text = QString::number(rows.start);
        if (byRows && byColumns)
            return QStringLiteral("%1 %2").arg(text).arg(columnPart + 1);
        return text;
    }
    case SplitByIndexes: {
        const auto [firstRow, lastRow] = lowestAndHighest(rows);
        const QString rowText = QStringLiteral("R%1-%2")
                                    .arg(source.rowHeaderNumber(firstRow))
                                    .arg(source.rowHeaderNumber(lastRow));
        const auto [firstCol, lastCol] = lowestAndHighest(columns);
        // Segments hold visible indexes, so they are taken back to raw ones before the offset is
        // added: visible column 2 that is raw column 4 shows as 5 with an offset of 1.
        const int from = source.rawColumnIndex(firstCol) + source.columnNumberOffset();
        const int to = source.rawColumnIndex(lastCol) + source.columnNumberOffset();
        const QString colText = config.columnsAsLetters
            ? QStringLiteral("%1-%2").arg(Utilities::columnNumberToLetters(from),
                                          Utilities::columnNumberToLetters(to))
            : QStringLiteral("C%1-%2").arg(from).arg(to);
        if (byRows && byColumns)
            return QStringLiteral("%1, %2").arg(rowText, colText);
        if (byRows)
            return rowText;
        if (byColumns)
            return colText;
        return QStringLiteral("1");
    }
    default:
        return QStringLiteral("1");
    }
}

QString SplitFileExecutor::outputBaseName(const SplitFileConfig &config, const QString &part)
{
    // Only the last suffix goes: "a.b.csv" keeps "a.b".
    QString base = QFileInfo(config.sourceFilePath).completeBaseName();
    if (base.trimmed().isEmpty())
        base = QStringLiteral("split");
    if (part.trimmed().isEmpty())
        return base;
    QString separator = config.names.separator;
    QString text = part;
    const QString trimmed = separator.trimmed();
    // These two values name a choice and are not inserted as text. Parentheses go round the part
    // with no separator, so base "data" and part "3" give "data(3)" as a suffix. Any other
    // separator is used untrimmed, which keeps the blanks of " - ".
    if (trimmed.compare(QLatin1String("(Space)"), Qt::CaseInsensitive) == 0) {
        separator = QStringLiteral(" ");
    } else if (trimmed.compare(QLatin1String("(Enclosed In Parentheses)"), Qt::CaseInsensitive)
               == 0) {
        separator.clear();
        text = QStringLiteral("(%1)").arg(part);
    }
    if (config.names.position != SplitPrefix)
        return base + separator + text;
    return text + separator + base;
}

// The order of the replacements matters: white space is collapsed before the control characters
// are replaced, so a tab becomes a blank and not an underscore. For example, "a/b", a tab and "c."
// become "a_b c". Trailing dots and spaces are removed a second time because the cut to the byte
// limit can expose new ones.
QString SplitFileExecutor::sanitizeFileName(const QString &name)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]"));
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|]"));
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    static const QRegularExpression controls(QStringLiteral("[\\x00-\\x1F]"));
    QString clean = name.trimmed();
    clean.replace(lineBreaks, QStringLiteral(" "));
    clean.replace(forbidden, QStringLiteral("_"));
    clean.replace(whiteSpace, QStringLiteral(" "));
    // Controls that are no white space would make a name the file system may refuse.
    clean.replace(controls, QStringLiteral("_"));
    clean = withoutTrailingDotsAndSpaces(clean.trimmed());
    // A label taken from a long cell must not stop the split with a name too long to create.
    clean = withoutTrailingDotsAndSpaces(cutToUtf8Bytes(clean, maxBaseNameBytes)).trimmed();
    // A name made only of dots or blanks has nothing left at this point.
    return clean.isEmpty() ? QStringLiteral("split") : clean;
}

// Tries the name, then "name (1)", "name (2)" and so on, and records the path it settles on in
// usedPaths. All files of a plan must share that set, or two parts could get the same path. The
// number and the extension are added after the name was cut, so they do not count towards its byte
// limit.
QString SplitFileExecutor::uniqueOutputPath(const QString &folder, const QString &baseName,
                                            const QString &extension, QSet<QString> &usedPaths,
                                            int existingFiles, const QString &sourcePath)
{
    const QString name = sanitizeFileName(baseName);
    const QString suffix = extension.isEmpty() ? QString() : QStringLiteral(".%1").arg(extension);
    const QDir dir(folder);
    for (qint64 k = 0;; ++k) {
        const QString candidate = k == 0 ? name : QStringLiteral("%1 (%2)").arg(name).arg(k);
        const QString path = dir.filePath(candidate + suffix);
        // Lower case makes "A.csv" and "a.csv" one entry; on a file system that ignores case the
        // second would replace the first.
        const QString key = QFileInfo(path).absoluteFilePath().toLower();
        if (usedPaths.contains(key))
            continue;
        // A cleaned name can come back to the source's own ("data" + " " + "..."), or name a
        // link to it; replacing the open table's file with one of its parts would lose it.
        // Only a path that exists can be the source, and resolving links costs several system
        // calls, which a split into a million files would pay for every name.
        const bool exists = QFileInfo::exists(path);
        if (exists && samePath(path, sourcePath))
            continue;
        // When overwriting, a file on disk does not block its name; only the source and the paths
        // this plan has already given out do.
        if (existingFiles == SplitAppendNumber && exists)
            continue;
        usedPaths.insert(key);
        return path;
    }
}

// Works out the parts and paths without writing a file. Every failure comes back as errorMessage
// with an empty file list, so callers test the message before they use the plan.
SplitPlan SplitFileExecutor::buildPlan(const SplitSource *source, const SplitFileConfig &config,
                                       bool createFolder)
{
    SplitPlan plan;
    if (!source) {
        plan.errorMessage = tr("No source table to split.");
        return plan;
    }
    QString folder = config.outputFolder.trimmed();
    if (folder.isEmpty())
        folder = defaultSplitFolder(config.sourceFilePath);
    if (folder.isEmpty()) {
        plan.errorMessage = tr("No output folder was provided.");
        return plan;
    }
    plan.outputFolder = folder;
    // A preview skips this step, so a folder that cannot be created is reported only by the real
    // run.
    if (createFolder && !QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        plan.errorMessage = tr("Unable to create output folder: %1").arg(folder);
        return plan;
    }
    const int headerRows = firstDataRow(*source);
    const int headerCols = firstDataColumn(*source);
    // The fallback range covers data rows only: 100 visible rows with 2 header rows give a count
    // of 98 and a first row of 2.
    plan.rowParts
        = partsOrFallback(planRows(*source, config), source->visibleRowCount() - headerRows,
                          headerRows, plan.rowsFellBack);
    plan.columnParts
        = partsOrFallback(planColumns(*source, config), source->visibleColCount() - headerCols,
                          headerCols, plan.columnsFellBack);
    const QString extension = extensionOf(config);
    const int rowParts = int(plan.rowParts.size());
    const int columnParts = int(plan.columnParts.size());
    QSet<QString> used;
    // Both factors are widened first, as the product of two int counts can exceed int.
    plan.files.reserve(std::size_t(rowParts) * std::size_t(columnParts));
    // This nesting sets the order in which files are written, and also which of two files with the
    // same name keeps it and which gets the number.
    for (int i = 0; i < rowParts; ++i) {
        for (int j = 0; j < columnParts; ++j) {
            const QString part
                = partText(*source, config, plan.rowParts[std::size_t(i)], i, rowParts,
                           plan.columnParts[std::size_t(j)], j, columnParts);
            const QString path = uniqueOutputPath(folder, outputBaseName(config, part), extension,
                                                  used, config.existingFiles, config.sourceFilePath);
            plan.files.push_back({ i, j, path });
        }
    }
    if (plan.files.empty())
        plan.errorMessage = tr("Split produced no output files.");
    return plan;
}

// Builds one part as a table of its own and saves it. The return value says whether the file was
// written, canceled whether the run has to stop, and both can be true. False without canceled
// means the save failed, and error then holds the message.
bool SplitFileExecutor::writeSplitFile(const SplitSource &source, const SplitSegment &rows,
                                       const SplitSegment &columns, const SplitFileConfig &config,
                                       const QString &path, const Progress &progress,
                                       bool &canceled, QString &error)
{
    canceled = false;
    if (!reportProgress(progress, 0.0f)) {
        canceled = true;
        return false;
    }
    const int visibleRows = source.visibleRowCount();
    const int visibleCols = source.visibleColCount();
    const int headerRows = firstDataRow(source);
    const int headerCols = firstDataColumn(source);
    std::vector<int> rowList;
    rowList.reserve(std::size_t(headerRows) + rows.indexes.size());
    // The header rows open every file, so part rows inside the header range are left out below;
    // otherwise they would appear twice.
    for (int row = 0; row < headerRows; ++row)
        rowList.push_back(row);
    for (const int row : rows.indexes) {
        if (row >= headerRows && row < visibleRows)
            rowList.push_back(row);
    }
    std::vector<int> colList;
    // Marks the columns already taken, so a column that a part lists twice is written once, at its
    // first place.
    std::vector<bool> listed(std::size_t(std::max(visibleCols, 0)), false);
    for (int col = 0; col < headerCols; ++col) {
        colList.push_back(col);
        listed[std::size_t(col)] = true;
    }
    for (const int col : columns.indexes) {
        if (col >= headerCols && col < visibleCols && !listed[std::size_t(col)]) {
            colList.push_back(col);
            listed[std::size_t(col)] = true;
        }
    }

    const auto table = std::make_unique<TableModel>(false);
    const int outRows = int(rowList.size());
    const int outCols = int(colList.size());
    table->insertRows(0, outRows);
    table->insertColumns(0, outCols);
    QString text;
    for (int r = 0; r < outRows; ++r) {
        for (int c = 0; c < outCols; ++c) {
            source.cellTextInto(rowList[std::size_t(r)], colList[std::size_t(c)], text);
            table->setDataSilently(table->index(r, c), text);
        }
        // Reporting on every 16th row keeps the callback cheap and still lets a cancel act within
        // 16 rows. Filling takes the first 0.8 of the file's progress: with 100 rows, r = 48
        // reports 49 / 100 * 0.8 = 0.392.
        if ((r % 16 == 0 || r == outRows - 1)
            && !reportProgress(progress, float(r + 1) / float(std::max(1, outRows)) * 0.8f)) {
            canceled = true;
            return false;
        }
    }
    // Headers were put first in both lists, so in the new table they are again the leading rows
    // and columns.
    const int fileHeaderRows = std::min(outRows, headerRows);
    const int fileHeaderCols = std::min(outCols, headerCols);
    table->setNumHeaderRows(fileHeaderRows);
    table->setNumHeaderCols(fileHeaderCols);
    table->highlightHeaderRows = table->freezeHeaderRows = fileHeaderRows > 0;
    table->highlightHeaderCols = table->freezeHeaderColumns = fileHeaderCols > 0;

    const SplitFileParameters &chosen = config.fileParameters;
    const bool inherit = chosen.inheritFromSource;
    QString delimiter = inherit ? source.saveDelimiter() : chosen.delimiter;
    // The fallbacks also serve a chosen delimiter that is empty: it takes the source's opening
    // delimiter, then a comma, even with inheriting off.
    if (delimiter.isEmpty())
        delimiter = source.openDelimiter();
    if (delimiter.isEmpty())
        delimiter = QStringLiteral(",");
    table->setDelimiters(delimiter, delimiter);
    table->setEncoding(inherit ? source.encoding() : chosen.encoding);
    table->setLineEnding(inherit ? source.lineEnding() : chosen.lineEnding);
    table->setParsingStandard(inherit ? source.parsingStandard() : chosen.parsingStandard);

    // The last point at which a cancel leaves this file unwritten.
    if (!reportProgress(progress, 0.85f)) {
        canceled = true;
        return false;
    }
    if (!table->save(path, false, false)) {
        error = tr("Failed to write split file: %1").arg(path);
        return false;
    }
    // The file is on disk now: a cancel answered here still counts it as written.
    canceled = !reportProgress(progress, 1.0f);
    return true;
}

SplitFileResult SplitFileExecutor::execute(TableModel *source, const SplitFileConfig &config,
                                           const Progress &progress)
{
    // The cast selects the other overload, since a bare nullptr would fit both. A null table thus
    // gets its error message from buildPlan, like any null source.
    if (!source)
        return execute(static_cast<const SplitSource *>(nullptr), config, progress);
    const SplitModelSource modelSource(*source);
    return execute(&modelSource, config, progress);
}

// Stops at the first failure or cancel and keeps what was done: outputFiles can hold the files
// finished earlier next to an error message.
SplitFileResult SplitFileExecutor::execute(const SplitSource *source, const SplitFileConfig &config,
                                           const Progress &progress)
{
    SplitFileResult result;
    const auto cancel = [&result] {
        result.errorMessage = tr("Split canceled.");
        result.canceled = true;
        return result;
    };
    if (!reportProgress(progress, 0.0f))
        return cancel();
    const SplitPlan plan = buildPlan(source, config, true);
    result.errorMessage = plan.errorMessage;
    result.rowsFellBack = plan.rowsFellBack;
    result.columnsFellBack = plan.columnsFellBack;
    // A null source ends here through its message, so source can be dereferenced below.
    if (!plan.errorMessage.isEmpty())
        return result;
    if (!reportProgress(progress, planShare))
        return cancel();

    const float files = float(std::max<std::size_t>(1, plan.files.size()));
    for (std::size_t n = 0; n < plan.files.size(); ++n) {
        // Each file gets an equal slice of what planning left: of 4 files, the second (n = 1) runs
        // from 0.05 + 0.95 * 1 / 4 = 0.2875 to 0.05 + 0.95 * 2 / 4 = 0.525.
        const float low = planShare + (1.0f - planShare) * float(n) / files;
        const float high = planShare + (1.0f - planShare) * float(n + 1) / files;
        const Progress slice = [&progress, low, high](float fraction) {
            return reportProgress(progress, low + (high - low) * std::clamp(fraction, 0.0f, 1.0f));
        };
        const SplitOutputFile &file = plan.files[n];
        bool canceled = false;
        QString error;
        const bool written = writeSplitFile(*source, plan.rowParts[std::size_t(file.rowPart)],
                                            plan.columnParts[std::size_t(file.columnPart)], config,
                                            file.filePath, slice, canceled, error);
        // This comes before the cancel check because a cancel answered at the file's last report
        // arrives with the file already saved, and it must still be listed.
        if (written)
            result.outputFiles.append(file.filePath);
        if (canceled)
            return cancel();
        if (!written) {
            result.errorMessage = error;
            return result;
        }
    }
    if (result.outputFiles.isEmpty())
        result.errorMessage = tr("Split produced no output files.");
    else
        reportProgress(progress, 1.0f);
    // The answer to the final report above is ignored: every file is written, so a cancel has
    // nothing left to stop.
    return result;
}

// Lists the paths a run would write, from the same plan as the run itself, so the two agree as
// long as the table, the configuration and the files on disk stay the same. Without a table,
// buildPlan receives null and its message is returned.
SplitFileResult SplitFileExecutor::planOutputFiles(TableModel *source,
                                                   const SplitFileConfig &config)
{
    SplitFileResult result;
    std::unique_ptr<SplitModelSource> modelSource;
    if (source)
        modelSource = std::make_unique<SplitModelSource>(*source);
    const SplitPlan plan = buildPlan(modelSource.get(), config, false);
    result.errorMessage = plan.errorMessage;
    result.rowsFellBack = plan.rowsFellBack;
    result.columnsFellBack = plan.columnsFellBack;
    for (const SplitOutputFile &file : plan.files)
        result.outputFiles.append(file.filePath);
    return result;
}
