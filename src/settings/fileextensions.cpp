/*
 * Reads the table of file extensions into a list, writes it back and upgrades an outdated file.
 * Reading goes through readExtensionRows, which replaces unusable cells with defaults and reports
 * whether the file was already in the current layout. What reaches the caller's list from a table
 * also gets csv and tsv entries if they are missing, but those additions are not written to the
 * file. upgradeFileExtensionsFile decides between keeping, rewriting and resetting the file, and
 * backs up an existing one before it overwrites it.
 */
#include "settings/fileextensions.h"

#include "core/utilities_fileparams.h"
#include "core/utilities_folders.h"
#include "settings/preferencetable.h"
#include "table/model/tablemodel.h"

#include <QFileInfo>

namespace {

// The values index both extensionHeader and the column positions found in a file, so their order
// has to match the header's.
enum Column {
    ExtensionCol,
    DelimiterCol,
    SaveDelimiterCol,
    LineEndingCol,
    EncodingCol,
    StandardCol
};

const QString noneWord = QStringLiteral("(none)");
// Unlike "(none)", which becomes an empty delimiter, this word is itself kept as the delimiter in
// the entries.
const QString autoWord = QStringLiteral("(auto)");
const QString tab = QStringLiteral("\t");

QStringList extensionHeader()
{
    return { QStringLiteral("Extension"),        QStringLiteral("Delimiter"),
             QStringLiteral("Delimiter (Save)"), QStringLiteral("Line Ending"),
             QStringLiteral("Encoding"),         QStringLiteral("Parsing Standard") };
}

// The words of a delimiter cell, compared exactly: "TAB" is a delimiter of three letters.
QString delimiterFromCell(const QString &text)
{
    if (text == noneWord)
        return QString();
    if (text == QLatin1String("\\t") || text == QLatin1String("tab"))
        return tab;
    if (text == QLatin1String("\\s") || text == QLatin1String("space"))
        return QStringLiteral(" ");
    if (text == QLatin1String("\""))
        return QStringLiteral(",");
    return text;
}

// An empty delimiter needs its own word, because a blank save cell is read back as "same as the
// delimiter".
QString delimiterToCell(const QString &delimiter)
{
    return delimiter.isEmpty() ? noneWord : Utilities::delimiterToFileText(delimiter);
}

ExtensionData entry(const QString &extension, const QString &delimiter,
                    const QString &saveDelimiter, EncodingType encoding)
{
    ExtensionData data;
    data.extension = extension;
    data.delimiter = delimiter;
    data.saveDelimiter = saveDelimiter;
    data.lineEnding = WINDOWS;
    data.encoding = encoding;
    data.parsingStandard = RFC_4180;
    return data;
}

// Compares exactly, which works for entries from the reader because it stores extensions in lower
// case without the leading dot.
bool hasExtension(const ExtensionDataVec &list, const QString &extension)
{
    return std::any_of(list.begin(), list.end(),
                       [&extension](const ExtensionData &e) { return e.extension == extension; });
}

// Earlier builds wrote the csv row with a fixed comma to save with, so a semicolon file was
// rewritten with commas at its first save. Only that exact row is taken as the built-in one; a
// row the user changed in any way keeps what it says.
bool isFormerBuiltInCsvRow(const ExtensionData &data)
{
    return data.extension == QLatin1String("csv") && data.delimiter == autoWord
        && data.saveDelimiter == QLatin1String(",") && data.lineEnding == WINDOWS
        && data.encoding == AUTO && data.parsingStandard == RFC_4180;
}

// The rows of a table with a header, as the reader takes them; current turns false when the
// file is not in the layout the writer gives (a missing column, a text the reader had to
// mend). False when there is no header.
bool readExtensionRows(const TableModel &model, ExtensionDataVec &entries, bool &current)
{
    std::vector<int> columns;
    const int headerRow = findPreferenceHeader(model, extensionHeader(), 5, columns);
    if (headerRow < 0)
        return false;
    // A position of -1 marks a column the file lacks. The file can still be read, but no longer
    // counts as current.
    current = std::find(columns.begin(), columns.end(), -1) == columns.end();
    const auto cell = [&model, &columns](int row, Column col) -> QVariant {
        // A missing column gives an invalid value, which each field below turns into its own
        // default.
        const int c = columns[std::size_t(col)];
        return c < 0 ? QVariant() : model.data(model.index(row, c), Qt::EditRole);
    };
    // Cleared only once a header is found, so a table without one leaves the caller's entries as
    // they were.
    entries.clear();
    const int rows = model.rowCount();
    for (int row = headerRow + 1; row < rows; ++row) {
        const QVariant extensionCell = cell(row, ExtensionCol);
        if (!extensionCell.isValid())
            continue;
        const QString extensionText = extensionCell.toString();
        // Lower case and trimming come before the dot test, so " .CSV" becomes ".csv" and then
        // "csv". The text has changed, so the file is marked for rewriting.
        QString extension = extensionText.toLower().trimmed();
        if (extension != extensionText)
            current = false;
        if (extension.startsWith(QLatin1Char('.')))
            extension.remove(0, 1);
        // A blank cell, or one holding just a dot, names no extension, and its row is skipped.
        if (extension.isEmpty())
            continue;

        ExtensionData data;
        data.extension = extension;
        const QVariant delimiterCell = cell(row, DelimiterCol);
        // A file without the column had the comma every new entry gets.
        data.delimiter = delimiterCell.isValid() ? delimiterFromCell(delimiterCell.toString())
                                                 : QStringLiteral(",");
        const QString saveText = cell(row, SaveDelimiterCol).toString();
        // A blank save cell follows the delimiter: ";" with nothing beside it also saves with ";".
        // "(none)" is not blank and gives an empty save delimiter.
        data.saveDelimiter = saveText.isEmpty() ? data.delimiter : delimiterFromCell(saveText);
        // "(auto)" saves with the delimiter detected when the file was opened.
        if (!data.saveDelimiter.isEmpty() && !Utilities::isValidDelimiterText(data.saveDelimiter)) {
            // An empty save delimiter does not get here, as it is a valid choice; only a text that
            // is no delimiter is replaced by a comma.
            data.saveDelimiter = QStringLiteral(",");
            current = false;
        }

        const QString lineEndingText = cell(row, LineEndingCol).toString();
        data.lineEnding = Utilities::stringToLineEndingType(lineEndingText);
        // NO_LINE_ENDING stands for a text that was not recognised. Encoding and parsing standard
        // follow the same pattern with their own NO_ values, so one bad cell costs its setting and
        // not the row.
        if (data.lineEnding == NO_LINE_ENDING) {
            data.lineEnding = WINDOWS;
            current = false;
        }
        data.encoding = Utilities::stringToEncodingType(cell(row, EncodingCol).toString());
        if (data.encoding == NO_ENCODING) {
            data.encoding = UTF8;
            current = false;
        }
        data.parsingStandard
            = Utilities::stringToParsingStandard(cell(row, StandardCol).toString());
        if (data.parsingStandard == NO_STANDARD) {
            data.parsingStandard = RFC_4180;
            current = false;
        }
        // Comes last because it compares the finished fields. The row csv, (auto), "," then saves
        // with (auto), and since that no longer matches, a rewritten file is not changed again on
        // the next read.
        if (isFormerBuiltInCsvRow(data)) {
            data.saveDelimiter = autoWord;
            current = false;
        }
        entries.append(data);
    }
    return true;
}

// Files of the two common kinds open sensibly even when the user's list forgot them.
ExtensionDataVec withFallbacks(ExtensionDataVec entries)
{
    // This fallback has a fixed comma for reading and saving, unlike the csv entry of the default
    // list, which detects its delimiter.
    if (!hasExtension(entries, QStringLiteral("csv")))
        entries.append(
            entry(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), AUTO));
    if (!hasExtension(entries, QStringLiteral("tsv")))
        entries.append(entry(QStringLiteral("tsv"), tab, tab, AUTO));
    return entries;
}

} // namespace

ExtensionDataVec defaultExtensionDataVec()
{
    return { entry(QStringLiteral("csv"), autoWord, autoWord, AUTO),
             entry(QStringLiteral("tsv"), tab, tab, AUTO),
             entry(QStringLiteral("tab"), tab, tab, AUTO),
             entry(QStringLiteral("dsv"), QStringLiteral(";"), QStringLiteral(";"), AUTO),
             entry(QStringLiteral("psv"), QStringLiteral("|"), QStringLiteral("|"), AUTO) };
}

bool isWritableExtensionData(const ExtensionData &entry)
{
    // No delimiter is a real choice (every line one cell) with a written form, "(none)".
    ExtensionData checked = entry;
    // The comma stands in for an empty delimiter on the copy alone, so the check passes while the
    // entry itself keeps its empty value.
    if (checked.delimiter.isEmpty())
        checked.delimiter = QStringLiteral(",");
    if (checked.saveDelimiter.isEmpty())
        checked.saveDelimiter = QStringLiteral(",");
    return checked.isValid();
}

// Without a header the list stays as it is. The current flag is ignored here: loading mends
// entries in memory and leaves the file alone.
void applyFileExtensionsTable(ExtensionDataVec &list, const TableModel &model)
{
    ExtensionDataVec entries;
    bool current = true;
    if (!readExtensionRows(model, entries, current))
        return;
    list = withFallbacks(std::move(entries));
}

void writeFileExtensionsTable(TableModel &model, const ExtensionDataVec &list)
{
    setPreferenceRow(model, 0, extensionHeader());
    int row = 1;
    for (const ExtensionData &data : list) {
        if (!isWritableExtensionData(data))
            continue;
        // The row number advances only for entries that are written, so a skipped one leaves no
        // gap. The cells have to follow the order of extensionHeader.
        setPreferenceRow(model, row++,
                         { data.extension, delimiterToCell(data.delimiter),
                           delimiterToCell(data.saveDelimiter),
                           Utilities::lineEndingTypeToName(data.lineEnding),
                           Utilities::encodingTypeToString(data.encoding),
                           Utilities::parsingStandardToString(data.parsingStandard) });
    }
}

void loadFileExtensionsFile(ExtensionDataVec &list)
{
    TableModel model(false);
    loadPreferenceTable(model, Utilities::fileExtensionsFilePath());
    applyFileExtensionsTable(list, model);
}

bool writeFileExtensionsFile(const ExtensionDataVec &list, QString *error)
{
    TableModel model(false);
    writeFileExtensionsTable(model, list);
    return savePreferenceTable(model, Utilities::fileExtensionsFilePath(), error);
}

bool writeDefaultFileExtensionsFile(QString *error)
{
    return writeFileExtensionsFile(defaultExtensionDataVec(), error);
}

// Brings the file to the current layout and fills the list. The result tells whether the file is
// in order; the list can be filled even when it is false.
bool upgradeFileExtensionsFile(ExtensionDataVec &list, QString *error)
{
    const QString path = Utilities::fileExtensionsFilePath();
    if (!QFileInfo::exists(path)) {
        const bool written = writeDefaultFileExtensionsFile(error);
        // Read back from the file, so the list goes through the same reading and fallbacks as on
        // any later load.
        loadFileExtensionsFile(list);
        return written;
    }
    TableModel loaded(false);
    loadPreferenceTable(loaded, path);
    ExtensionDataVec entries;
    bool current = true;
    const bool hasHeader = readExtensionRows(loaded, entries, current);
    // A file already in the current layout is not written at all, and so gets no backup either.
    if (hasHeader && current) {
        applyFileExtensionsTable(list, loaded);
        return true;
    }
    // Without a backup the file is not overwritten. The list still gets the rows that could be
    // read, and false reports the failure.
    if (!backupPreferenceFile(path, error)) {
        applyFileExtensionsTable(list, loaded);
        return false;
    }
    // No header means no rows to carry over, so the defaults replace the file, whose old contents
    // are in the backup.
    if (!hasHeader) {
        const bool written = writeDefaultFileExtensionsFile(error);
        loadFileExtensionsFile(list);
        return written;
    }
    TableModel rewritten(false);
    // Writes the entries without the fallbacks, so the user's file gains no rows it did not have.
    writeFileExtensionsTable(rewritten, entries);
    const bool written = savePreferenceTable(rewritten, path, error);
    // What the rewritten table holds, also when its save failed.
    entries.removeIf([](const ExtensionData &e) { return !isWritableExtensionData(e); });
    // Added after unwritable entries are dropped, so a csv row lost that way is replaced by the
    // fallback at once, as it would be when the rewritten file is loaded.
    list = withFallbacks(std::move(entries));
    return written;
}
