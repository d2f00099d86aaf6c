/*
 * Opens an OpenXML spreadsheet package and turns its parts into a Workbook of text rows.
 * readWorkbook drives the rest: it checks the archive listing, then reads the sheet list, the
 * relationships, the shared strings and the cell styles, and only then the worksheets, because a
 * cell can point into those tables. Two allowances span the whole run, one for unpacked bytes and
 * one for cells and their texts, so many modest parts count together like one large part. Failures
 * come back as false or through an error string, and a declined progress report stops the run with
 * no message.
 */
#include "io/excelimport.h"

#include "table/storage/loadmemorycheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

namespace ExcelImport {

namespace {

// Gives the free functions here a tr() whose translation context is "ExcelImport", since they have
// no QObject class to supply one.
struct ExcelImportText
{
    Q_DECLARE_TR_FUNCTIONS(ExcelImport)
};

// A null error pointer means the caller does not want the message, so the functions here can
// report failures without testing it themselves.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

const QString &relationshipsNamespace()
{
    static const QString uri
        = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    return uri;
}

// A decimal integer attribute; false when absent, empty or not an int.
bool intAttribute(const QXmlStreamAttributes &attributes, QLatin1String name, int *value)
{
    // On failure toInt stores 0 in value, so callers must test the result rather than the number:
    // 0 is also a valid id.
    bool ok = false;
    *value = attributes.value(name).toInt(&ok);
    return ok;
}

// Used for ids that the styles part does not define itself; parseCellStyleKinds looks among the
// custom formats first. Id 14 gives Date, 22 gives DateTime, and an id outside the listed ranges
// gives None, so its number stays a plain number.
TemporalKind builtInFormatKind(int id)
{
    if (id == 46)
        return Duration;
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 50 && id <= 58))
        return Date;
    if ((id >= 18 && id <= 21) || id == 45 || id == 47)
        return Time;
    if (id == 22 || (id >= 32 && id <= 36))
        return DateTime;
    return None;
}

// The first section of a format code: up to the first semicolon outside quotes.
QStringView firstSection(QStringView code)
{
    // A semicolon inside quotes is literal text, so it must not end the section. The character
    // after a backslash, underscore or asterisk belongs to that mark and is stepped over as well.
    // "0.00;-0.00" gives "0.00", while "0\;0" comes back whole.
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u';' && !quoted)
            return code.first(i);
    }
    return code;
}

} // namespace

// Expects the suffix without its dot; the letter case does not matter, so "XLSX" is accepted.
bool isSupportedExtension(const QString &suffix)
{
    static const QStringList suffixes { QStringLiteral("xlsx"), QStringLiteral("xlsm"),
                                        QStringLiteral("xltx"), QStringLiteral("xltm") };
    return suffixes.contains(suffix.toLower());
}

QString normalizeEntryPath(const QString &path)
{
    return ZipUtils::normalizeEntryPath(path);
}

// The set holds normalized paths only, so every lookup has to normalize its key too or an existing
// part would seem absent.
QSet<QString> entryPathSet(const QStringList &names)
{
    QSet<QString> set;
    set.reserve(names.size());
    for (const QString &name : names)
        set.insert(normalizeEntryPath(name));
    return set;
}

namespace {

// The listing of a checked workbook, or false with the message of the first failure.
bool checkedEntries(const QString &path, QSet<QString> *entries, QString *error)
{
    const QFileInfo info(path);
    // A directory exists as well, so both tests are needed before the path is treated as an
    // archive.
    if (!info.exists() || !info.isFile()) {
        setError(error, ExcelImportText::tr("Excel file '%1' does not exist.").arg(path));
        return false;
    }
    if (!isSupportedExtension(info.suffix())) {
        setError(error,
                 ExcelImportText::tr("'%1' is not a supported OpenXML Excel file.").arg(path));
        return false;
    }
    QString listError;
    const QStringList names = ZipUtils::listEntries(path, &listError);
    if (!listError.isEmpty()) {
        setError(error, listError);
        return false;
    }
    *entries = entryPathSet(names);
    // Without these three parts there is no sheet list or no way from a sheet to its part. Shared
    // strings and styles are not demanded here, because a workbook can do without them.
    for (const char *required :
         { "[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels" }) {
        const QString name = QString::fromLatin1(required);
        if (!entries->contains(normalizeEntryPath(name))) {
            setError(
                error,
                ExcelImportText::tr("'%1' is not a valid OpenXML Excel workbook. Missing '%2'.")
                    .arg(path, name));
            return false;
        }
    }
    return true;
}

} // namespace

// Checks the file, its suffix and the names in its listing, but parses no part: a workbook that
// passes can still fail in readWorkbook on malformed XML.
bool validateWorkbookFile(const QString &path, QString *error)
{
    if (error)
        error->clear();
    QSet<QString> entries;
    return checkedEntries(path, &entries, error);
}

// An absent entry is a success with empty bytes, so false is left for an entry that is listed but
// could not be read. An empty set counts as having no entries.
bool readOptionalEntry(const QString &archivePath, const QSet<QString> &entries,
                       const QString &entryName, QByteArray *bytes, QString *error)
{
    bytes->clear();
    if (entries.isEmpty() || !entries.contains(normalizeEntryPath(entryName)))
        return true;
    return ZipUtils::readEntry(archivePath, entryName, bytes, error);
}

// Sheets keep the order of their elements in the part. On failure info may hold what was read
// before the error, so it is only meaningful when the result is true.
bool parseWorkbookInfo(const QByteArray &bytes, WorkbookInfo *info, QString *error)
{
    *info = WorkbookInfo();
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"workbookPr") {
            const QString value = attributes.value(QLatin1String("date1904")).toString().toLower();
            info->date1904 = value == u"1" || value == u"true";
        } else if (reader.name() == u"sheet") {
            SheetEntry entry;
            entry.name = attributes.value(QLatin1String("name")).toString();
            entry.relationshipId = relationshipIdOf(attributes);
            entry.state = attributes.value(QLatin1String("state")).toString();
            // The fallback number is the sheet's own position: with two sheets already listed, an
            // unnamed one becomes "Sheet 3".
            if (entry.name.isEmpty())
                entry.name = ExcelImportText::tr("Sheet %1").arg(info->sheets.size() + 1);
            info->sheets.append(entry);
        }
    }
    if (reader.hasError()) {
        setError(
            error,
            ExcelImportText::tr("Failed to parse workbook metadata: %1").arg(reader.errorString()));
        return false;
    }
    // readWorkbook divides its progress range by the number of sheets, so an empty list has to be
    // refused here.
    if (info->sheets.isEmpty()) {
        setError(error, ExcelImportText::tr("The workbook does not contain any worksheets."));
        return false;
    }
    return true;
}

// Looks up the namespaced attribute first, which works for whatever prefix the package binds. The
// literal "r:id" then covers a package that binds r to a different namespace URI, and a bare "id"
// comes last. The result is empty when none is present.
QString relationshipIdOf(const QXmlStreamAttributes &attributes)
{
    QString id = attributes.value(relationshipsNamespace(), QLatin1String("id")).toString();
    if (id.isEmpty())
        id = attributes.value(QLatin1String("r:id")).toString();
    if (id.isEmpty())
        id = attributes.value(QLatin1String("id")).toString();
    return id;
}

bool parseRelationships(const QByteArray &bytes, QHash<QString, QString> *map, QString *error)
{
    map->clear();
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString id = attributes.value(QLatin1String("Id")).toString();
        const QString target = attributes.value(QLatin1String("Target")).toString();
        // An incomplete relationship is skipped rather than refused; only a sheet that names it
        // makes readWorkbook fail. When an id occurs twice, the later target replaces the earlier.
        if (!id.isEmpty() && !target.isEmpty())
            map->insert(id, target);
    }
    if (reader.hasError()) {
        setError(error,
                 ExcelImportText::tr("Failed to parse workbook relationships: %1")
                     .arg(reader.errorString()));
        return false;
    }
    return true;
}

// A cell refers to a shared string by its position, so each finished item adds exactly one entry,
// even an empty one. A parse error leaves the texts read so far in the result, so callers must
// look at error and not at the list.
QStringList parseSharedStrings(const QByteArray &bytes, QString *error, const ReadLimits &limits)
{
    if (error)
        error->clear();
    QStringList table;
    if (bytes.isEmpty())
        return table;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    QString current;
    qint64 characters = 0;
    bool inItem = false;
    int phoneticDepth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == u"si") {
                current.clear();
                inItem = true;
                phoneticDepth = 0;
            } else if (inItem && reader.name() == u"rPh") {
                // Phonetic runs hold reading aids for the text, not the text itself. The depth
                // stays above zero until the outermost run closes, and text elements met meanwhile
                // are passed over.
                ++phoneticDepth;
            } else if (inItem && phoneticDepth == 0 && reader.name() == u"t") {
                // Rich text splits one item into several runs, so the pieces are joined: runs "ab"
                // and "cd" give "abcd". readElementText also consumes the closing tag of the
                // element.
                current += reader.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (inItem && phoneticDepth > 0 && reader.name() == u"rPh") {
                --phoneticDepth;
            } else if (reader.name() == u"si") {
                // One-letter items take a few bytes each in the package and a few dozen in
                // memory: the table is bounded before it grows past what a sheet could use.
                characters += current.size();
                // The count is tested before the append and the characters after adding this item.
                // With a limit of 3 texts the fourth fails, whereas a total exactly at the
                // character limit still passes.
                if (table.size() >= limits.maxSharedStrings
                    || characters > limits.maxSharedStringChars) {
                    setError(error,
                             ExcelImportText::tr(
                                 "The workbook holds more shared texts than an import reads (at "
                                 "most %L1 texts of %L2 characters in all).")
                                 .arg(limits.maxSharedStrings)
                                 .arg(limits.maxSharedStringChars));
                    return QStringList();
                }
                table.append(decodeEscapedText(current));
                current.clear();
                inItem = false;
                phoneticDepth = 0;
            }
        }
    }
    if (reader.hasError())
        setError(
            error,
            ExcelImportText::tr("Failed to parse shared strings: %1").arg(reader.errorString()));
    return table;
}

// The result is indexed by a cell's style number, so each format record inside cellXfs adds one
// entry, with None where it has no usable format id. An empty part, a parse error or a part
// without such records gives a list with the single entry None.
QList<TemporalKind> parseCellStyleKinds(const QByteArray &bytes, QString *error)
{
    if (error)
        error->clear();
    const QList<TemporalKind> none { None };
    if (bytes.isEmpty())
        return none;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    QHash<int, QString> customFormats;
    QList<TemporalKind> kinds;
    bool inCellXfs = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            int id = 0;
            if (reader.name() == u"numFmt") {
                if (intAttribute(attributes, QLatin1String("numFmtId"), &id))
                    customFormats.insert(id,
                                         attributes.value(QLatin1String("formatCode")).toString());
            } else if (reader.name() == u"cellXfs") {
                kinds.clear();
                // Records named xf also occur in other style lists. Counting those would shift
                // every later index, so only the ones inside cellXfs are taken.
                inCellXfs = true;
            } else if (inCellXfs && reader.name() == u"xf") {
                // A format defined in the part wins over the built-in meaning of the same id. Only
                // definitions already met are known at this point, which relies on the number
                // formats standing before cellXfs, as the schema orders them.
                if (!intAttribute(attributes, QLatin1String("numFmtId"), &id))
                    kinds.append(None);
                else if (const auto custom = customFormats.constFind(id);
                         custom != customFormats.cend())
                    kinds.append(classifyFormatCode(*custom));
                else
                    kinds.append(builtInFormatKind(id));
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    if (reader.hasError()) {
        setError(
            error,
            ExcelImportText::tr("Failed to parse workbook styles: %1").arg(reader.errorString()));
        return none;
    }
    return kinds.isEmpty() ? none : kinds;
}

// Leaves only the characters that can act as format letters, in lower case, plus elapsed-time
// tags. The code [$-409]d "day" mmm becomes "d  mmm": the locale tag and the quoted word go, and
// the blanks around the word stay.
QString formatCodeSkeleton(const QString &code)
{
    const QStringView section = firstSection(code);
    QString skeleton;
    skeleton.reserve(section.size());
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            // An unclosed quote turns the rest of the section into literal text, so nothing after
            // it can count as a format letter.
            if (close < 0)
                break;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype close = section.indexOf(u']', i + 1);
            // A bracket that never closes is dropped alone, and the characters after it are still
            // examined.
            if (close < 0)
                continue;
            // Only elapsed-time tags survive. Colour, condition and locale tags must go, or the
            // "d" in [Red] would make a plain number format look like a date.
            const QString tag = section.sliced(i + 1, close - i - 1).toString().toLower();
            static const QStringList elapsed { QStringLiteral("h"), QStringLiteral("hh"),
                                               QStringLiteral("m"), QStringLiteral("mm"),
                                               QStringLiteral("s"), QStringLiteral("ss") };
            if (elapsed.contains(tag))
                skeleton += u'[' + tag + u']';
            i = close;
        } else {
            skeleton += c.toLower();
        }
    }
    return skeleton;
}

// Works on the skeleton, so literal words cannot mislead it. "yyyy-mm-dd" gives Date, "d/m/yy
// h:mm" gives DateTime and "0.00" gives None.
TemporalKind classifyFormatCode(const QString &code)
{
    if (code.isEmpty())
        return None;
    const QString s = formatCodeSkeleton(code);
    // Elapsed time is tested first, because "[h]:mm" also contains an h and would otherwise be
    // taken for a time of day.
    for (const char *tag : { "[h]", "[hh]", "[m]", "[mm]", "[s]", "[ss]" }) {
        if (s.contains(QLatin1String(tag)))
            return Duration;
    }
    // The letter m can mean month or minute, so it decides nothing alone: "mmm" gives None. It
    // counts as a time only beside a colon and without a year or day letter.
    const bool datePart = s.contains(u'y') || s.contains(u'd');
    const bool timePart = s.contains(u'h') || s.contains(u's') || s.contains(u"am/pm")
        || s.contains(u"a/p") || (!datePart && s.contains(u':') && s.contains(u'm'));
    if (datePart && timePart)
        return DateTime;
    if (datePart)
        return Date;
    return timePart ? Time : None;
}

namespace {

// The bytes the parts of one workbook may still unpack to.
class InflationBudget
{
public:
    InflationBudget(const QString &path, const ReadLimits &limits)
        : fileBytes(QFileInfo(path).size())
    {
        // A ratio below 1 is raised to 1, which keeps the division below from meeting zero. The
        // comparison comes before the multiplication, so a huge file caps the product instead of
        // overflowing it.
        const qint64 ratio = std::max<qint64>(limits.maxInflationRatio, 1);
        const qint64 byRatio = fileBytes > std::numeric_limits<qint64>::max() / ratio
            ? std::numeric_limits<qint64>::max()
            : fileBytes * ratio;
        // With the default limits a 1 MiB file may unpack to 200 MiB. A 100 KiB file would get
        // under 20 MiB by ratio, so the 64 MiB floor applies instead.
        allowed = std::max(byRatio, limits.inflatedFloor);
        // The unpacked part and what is made of it are held together.
        const qint64 available = LoadMemoryCheck::availableBytes();
        // A figure of zero or less from the memory check sets no bound. Otherwise half of the
        // available memory is the ceiling, even when that lies below the floor.
        if (available > 0)
            allowed = std::min(allowed, available / 2);
        remaining = allowed;
    }

    // Charges each part it reads against what the earlier parts left, so the order of reads does
    // not change the total allowed. An optional part that is not listed costs nothing and gives
    // true with empty bytes.
    bool read(const QString &path, const QString &entry, QByteArray *bytes, QString *error,
              bool optional, const QSet<QString> &entries)
    {
        bytes->clear();
        if (optional && (entries.isEmpty() || !entries.contains(normalizeEntryPath(entry))))
            return true;
        bool overLimit = false;
        if (!ZipUtils::readEntry(path, entry, bytes, error, std::max<qint64>(remaining, 1),
                                 &overLimit)) {
            // Only the size limit gets its own message here; for other failures the text from the
            // zip reader stands. It quotes the whole allowance, not the remainder, as that is the
            // figure that relates to the file's size.
            if (overLimit)
                setError(error,
                         ExcelImportText::tr(
                             "The workbook unpacks to more than %1, too much to import from a "
                             "file of %2.")
                             .arg(LoadMemoryCheck::approximateSize(allowed),
                                  LoadMemoryCheck::approximateSize(fileBytes)));
            return false;
        }
        remaining -= bytes->size();
        return true;
    }

private:
    qint64 fileBytes = 0;
    qint64 allowed = 0;
    qint64 remaining = 0;
};

} // namespace

// On false the workbook may already hold some sheets, so callers should use it only when the
// result is true. A cancel is told from a failure by the error string, which is cleared at the
// start and left empty when progress answers false.
bool readWorkbook(const QString &path, Workbook *workbook, QString *error, const ReadLimits &limits,
                  const ReadProgress &progress)
{
    if (error)
        error->clear();
    if (!workbook) {
        setError(error, ExcelImportText::tr("No workbook destination was provided."));
        return false;
    }
    *workbook = Workbook();
    // Without a callback this answers true, so the steps below need no separate test for one.
    const auto report = [&progress](float fraction) { return !progress || progress(fraction); };
    // The check's listing is the one the rest of the read uses.
    QSet<QString> entries;
    if (!checkedEntries(path, &entries, error))
        return false;

    InflationBudget inflation(path, limits);
    QByteArray bytes;
    if (!inflation.read(path, QStringLiteral("xl/workbook.xml"), &bytes, error, false, entries))
        return false;
    WorkbookInfo info;
    if (!parseWorkbookInfo(bytes, &info, error))
        return false;
    if (!inflation.read(path, QStringLiteral("xl/_rels/workbook.xml.rels"), &bytes, error, false,
                        entries))
        return false;
    QHash<QString, QString> relationships;
    if (!parseRelationships(bytes, &relationships, error))
        return false;

    // The two table parsers return lists rather than a success flag, and the caller's error may be
    // null. A local string makes their failures visible either way.
    QString partError;
    if (!inflation.read(path, QStringLiteral("xl/sharedStrings.xml"), &bytes, error, true, entries))
        return false;
    if (!report(0.02f))
        return false;
    const QStringList sharedStrings = parseSharedStrings(bytes, &partError, limits);
    if (!partError.isEmpty()) {
        setError(error, partError);
        return false;
    }
    if (!inflation.read(path, QStringLiteral("xl/styles.xml"), &bytes, error, true, entries))
        return false;
    const QList<TemporalKind> styleKinds = parseCellStyleKinds(bytes, &partError);
    if (!partError.isEmpty()) {
        setError(error, partError);
        return false;
    }
    // The same buffer serves part after part; emptying it here drops the styles part before the
    // sheets are read.
    bytes.clear();
    if (!report(0.05f))
        return false;

    workbook->filePath = path;
    workbook->name = QFileInfo(path).completeBaseName();
    workbook->date1904 = info.date1904;
    CellBudget budget;
    budget.workbookName = workbook->name;
    budget.remaining = limits.maxCells;
    budget.remainingBytes = limits.maxCellBytes;
    const qint64 available = LoadMemoryCheck::availableBytes();
    if (available > 0)
        budget.remainingBytes = std::min(budget.remainingBytes, available);
    // Shared strings stay in memory while the sheets are built, so their cost comes off the same
    // allowance before any cell draws on it. An allowance used up exactly still goes on; only a
    // negative one is refused.
    for (const QString &text : sharedStrings)
        budget.remainingBytes -= textBytes(text.size());
    if (budget.remainingBytes < 0) {
        setError(
            error,
            ExcelImportText::tr("Workbook '%1' has too many cells to import.").arg(workbook->name));
        return false;
    }
    // A part named by several sheets is read once; its sheets share the rows.
    QHash<QString, qsizetype> sheetOfPart;
    const qsizetype sheetCount = info.sheets.size();
    for (qsizetype i = 0; i < sheetCount; ++i) {
        const SheetEntry &entry = info.sheets.at(i);
        const auto relationship = relationships.constFind(entry.relationshipId);
        if (relationship == relationships.cend()) {
            setError(error,
                     ExcelImportText::tr("Worksheet '%1' is missing its workbook relationship.")
                         .arg(entry.name));
            return false;
        }
        Sheet sheet;
        sheet.name = entry.name;
        sheet.relationshipId = entry.relationshipId;
        sheet.state = entry.state;
        const QString &target = *relationship;
        // A target with a leading slash counts from the package root, any other from the xl
        // folder. Both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" lead to
        // "xl/worksheets/sheet1.xml".
        sheet.entryPath
            = normalizeEntryPath(target.startsWith(u'/') ? target.mid(1) : u"xl/"_qs + target);
        // The first 5 percent went to the common parts, and the sheets share the rest equally
        // whatever their size. With four sheets, the third starts at 0.05 + 0.95 * 2 / 4 = 0.525
        // and spans 0.2375.
        const float start = 0.05f + 0.95f * float(i) / float(sheetCount);
        const float span = 0.95f / float(sheetCount);
        if (!report(start))
            return false;
        if (const auto read = sheetOfPart.constFind(sheet.entryPath); read != sheetOfPart.cend()) {
            // The row list is implicitly shared by Qt, so a repeated part takes no second copy of
            // the texts and is not charged to either budget again.
            sheet.rows = workbook->sheets.at(*read).rows;
            sheet.usedArea = workbook->sheets.at(*read).usedArea;
        } else {
            if (!inflation.read(path, sheet.entryPath, &bytes, error, false, entries))
                return false;
            const auto partProgress
                = [&](float fraction) { return report(start + span * fraction); };
            // Without a callback the parser gets an empty one, not a wrapper that would answer
            // true to each report.
            if (!parseWorksheet(bytes, &sheet, sharedStrings, styleKinds, info.date1904, error,
                                &budget, progress ? ReadProgress(partProgress) : ReadProgress()))
                return false;
            bytes.clear();
            noteUsedArea(sheet);
            // The size before the append below is the index this sheet is about to take, so the
            // insert has to come first.
            sheetOfPart.insert(sheet.entryPath, workbook->sheets.size());
        }
        workbook->sheets.append(std::move(sheet));
    }
    // A cancel answered to this last report still gives false, although the workbook is complete
    // by then.
    return report(1.0f);
}

} // namespace ExcelImport
