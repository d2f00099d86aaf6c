/*
 * Writes tables as the sheets of an .xlsx package, which is a zip archive of XML parts.
 * writeWorkbook plans the sheets, stores the fixed parts and then one worksheet part per sheet in
 * a staging folder, packs them and copies the archive to the output. The build functions only
 * return text; writePackagePart stores it and adds its path to the list the packer receives. The
 * parts refer to each other by name and number, so sheet n is sheetn.xml and rIdn throughout, and
 * a change to one builder must be matched in the others. A progress callback that answers false
 * ends the export.
 */
#include "io/excelexport.h"

#include "core/scratchfolder.h"
#include "core/ziputils.h"
#include "platform/platformregularfile.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace ExcelExport {

namespace {

const QLatin1String Declaration("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
const QLatin1String MainNamespace("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QLatin1String
    RelationshipsNamespace("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QLatin1String PackageRelationshipsStart(
    "<Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
const QLatin1String ContentTypesName("[Content_Types].xml");
// Worksheets are long runs of similar markup: the library's default (its slowest level) takes
// three times as long as the usual middle level for a few percent smaller files.
constexpr int PackCompressionLevel = 6;

// Runs when the program or library is loaded, through the macro below, so the types are registered
// before a queued signal or a QVariant needs them.
void registerMetaTypes()
{
    qRegisterMetaType<Sheet>();
    qRegisterMetaType<QList<Sheet>>();
    qRegisterMetaType<Options>();
}
Q_CONSTRUCTOR_FUNCTION(registerMetaTypes)

struct ExcelExportText
{
    // Gives the free functions here a tr() under the context ExcelExport; changing that name would
    // detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(ExcelExport)
};

// Callers may pass null when they do not want the text, so messages in this namespace go through
// here rather than through the pointer directly.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// True means go on. A caller without a callback therefore cannot stop the work, and an empty
// function is not invoked, which would throw.
bool call(const Progress &progress, float fraction)
{
    return !progress || progress(fraction);
}

// The stretch of a table a worksheet shows: what is left after the start, within the limit.
int writtenCount(int dataCount, int start, int limit)
{
    // With 100 rows, a start of 90 and a limit of 20 the result is 10. A start of 120 gives 0, a
    // limit of 0 gives 0, and a negative limit means no limit.
    int count = std::max(dataCount - start, 0);
    if (count > 0 && limit >= 0)
        count = std::min(count, limit);
    return count;
}

struct WorksheetSize
{
    int rows = 0;
    int cols = 0;
};

WorksheetSize worksheetSize(const Sheet &sheet, const TableModel *model)
{
    // A missing model counts as a table of no rows and no columns, so callers can use the size
    // without a null test of their own.
    if (!model)
        return {};
    return { writtenCount(model->getDataRowCount(), sheet.startRow, sheet.rowLimit),
             writtenCount(model->getDataColCount(), sheet.startCol, sheet.colLimit) };
}

QString twoDecimals(double value, double high)
{
    // QString::number ignores the user's locale, so the decimal sign is the point that XML numbers
    // need.
    return QString::number(std::clamp(value, 0.0, high), 'f', 2);
}

void appendRowStart(QString &out, int row, int height)
{
    out += QLatin1String("<row r=\"");
    out += QString::number(row + 1);
    out += u'"';
    // A height of 0 hides the row, and a negative one writes no height, so the sheet's default
    // applies. Positive heights are pixels turned into points at 96 to the inch: 20 pixels become
    // 15.00, and anything above 546 pixels is held at 409.50.
    if (height == 0) {
        out += QLatin1String(" hidden=\"1\"");
    } else if (height > 0) {
        out += QLatin1String(" ht=\"");
        out += twoDecimals(height * 72.0 / 96.0, 409.5);
        out += QLatin1String("\" customHeight=\"1\"");
    }
    out += u'>';
}

// The package is made in the staging folder and then copied into the output through an atomic
// save: an earlier file at the output path survives a failed or stopped step, and a process
// killed part way leaves nothing beside the output, only a staging folder the next start removes.
bool copyIntoOutput(const QString &package, const QString &outputPath, QString *error)
{
    QSaveFile target;
    if (!PlatformRegularFile::openForWriting(target, outputPath, nullptr)
        || !PlatformRegularFile::copyContents(package, target, nullptr) || !target.flush()
        || !target.commit()) {
        // Once writing is cancelled the temporary file is discarded with the object, and the file
        // at the output path keeps its content.
        target.cancelWriting();
        setError(error, ExcelExportText::tr("Failed to write '%1'.").arg(outputPath));
        return false;
    }
    return true;
}

bool packStagedParts(const QString &outputPath, const QStringList &stagingList,
                     const QString &stagingFolder, QString *error, const Progress &packProgress)
{
    const QString package = QDir(stagingFolder).filePath(QStringLiteral("package.xlsx"));
    // The archive step ignores a stop answered to its last report; packing into the staging
    // folder lets that answer still keep the earlier file.
    bool lastAnswer = true;
    // The wrapper remembers the latest answer while passing it on. It refers to locals of this
    // function, so it must not be kept beyond the archive call. Without a callback it stays empty
    // and lastAnswer stays true.
    const Progress tracked = packProgress ? Progress([&](float fraction) {
        lastAnswer = packProgress(fraction);
        return lastAnswer;
    })
                                          : Progress();
    QString zipError;
    const bool packed = ZipUtils::createArchive(package, stagingList, stagingFolder, &zipError,
                                                tracked, PackCompressionLevel);
    if (!packed || !lastAnswer) {
        // The archive was completed although the last answer was a stop, so there is no error text
        // yet and one is supplied here.
        if (packed)
            zipError = QCoreApplication::translate("ZipUtils", "ZIP creation was canceled.");
        // The archive step knows only the staging path; the user should read the path they chose
        // instead.
        setError(error, zipError.replace(package, outputPath));
        return false;
    }
    return copyIntoOutput(package, outputPath, error);
}

} // namespace

QString normalizeOutputPath(const QString &path)
{
    // Only the file name is searched for a dot, so one in a folder name has no effect. The test
    // ignores case: "a.XLSX" stays as it is, "a." becomes "a.xlsx" and "a.v2" becomes "a.v2.xlsx".
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot >= 0 && fileName.mid(dot + 1).compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        return path;
    return path.endsWith(u'.') ? path + QLatin1String("xlsx") : path + QLatin1String(".xlsx");
}

QString columnLetters(int column)
{
    QString letters;
    // Letters have no zero digit, hence the minus one at each step. Column 27 gives B, then 27 /
    // 26 - 1 = 0 gives A, so "AB"; 701 gives "ZZ" and 702 "AAA". A negative column gives an empty
    // text.
    while (column >= 0) {
        letters.prepend(QChar(u'A' + column % 26));
        column = column / 26 - 1;
    }
    return letters;
}

QString buildContentTypesXml(int sheetCount)
{
    QString out = Declaration;
    out += QLatin1String(
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>");
    // Each worksheet needs its own entry, because the default for the xml extension is only the
    // generic type. The numbers start at 1, like the part names writeWorkbook uses.
    for (int i = 1; i <= sheetCount; ++i) {
        out += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet%1.xml\" "
                              "ContentType=\"application/"
                              "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>")
                   .arg(i);
    }
    out += QLatin1String(
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/docProps/core.xml\" "
        "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
        "<Override PartName=\"/docProps/app.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
        "</Types>");
    return out;
}

QString buildRootRelsXml()
{
    // These are the entry points of the package: a reader finds the workbook and both property
    // parts through them, so the targets must equal the part names given in writeWorkbook.
    QString out = Declaration;
    out += PackageRelationshipsStart;
    out += QLatin1String(
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"xl/workbook.xml\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
        "core-properties\" Target=\"docProps/core.xml\"/>"
        "<Relationship Id=\"rId3\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "extended-properties\" Target=\"docProps/app.xml\"/>"
        "</Relationships>");
    return out;
}

QString buildWorkbookXml(const QStringList &sheetNames)
{
    QString out = Declaration;
    out += QLatin1String("<workbook xmlns=\"") + MainNamespace + QLatin1String("\" xmlns:r=\"")
        + RelationshipsNamespace + QLatin1String("\">");
    out += QLatin1String(
        "<workbookPr/><bookViews><workbookView visibility=\"visible\" minimized=\"0\" "
        "showHorizontalScroll=\"1\" showVerticalScroll=\"1\" showSheetTabs=\"1\" "
        "tabRatio=\"600\" firstSheet=\"0\" activeTab=\"0\" autoFilterDateGrouping=\"1\"/>"
        "</bookViews><sheets>");
    for (int i = 0; i < sheetNames.size(); ++i) {
        out += QLatin1String("<sheet name=\"");
        // The flag is true here because the name stands inside a quoted attribute; buildAppXml
        // passes false for the same name as element text.
        appendEscapedXml(out, sheetNames.at(i), true);
        // The first sheet gets sheetId 1 and rId1, which buildWorkbookRelsXml resolves to
        // sheet1.xml. The arg call works on this literal alone, so a sheet name that contains "%1"
        // is not altered.
        out += QStringLiteral("\" sheetId=\"%1\" state=\"visible\" r:id=\"rId%1\"/>").arg(i + 1);
    }
    out += QLatin1String("</sheets><calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>");
    return out;
}

QString buildWorkbookRelsXml(int sheetCount)
{
    QString out = Declaration;
    out += PackageRelationshipsStart;
    for (int i = 1; i <= sheetCount; ++i) {
        out += QStringLiteral("<Relationship Id=\"rId%1\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                              "relationships/worksheet\" Target=\"worksheets/sheet%1.xml\"/>")
                   .arg(i);
    }
    // Ids must be unique within this part, so the styles take the one after the last sheet: rId4
    // for three sheets.
    out += QStringLiteral("<Relationship Id=\"rId%1\" "
                          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/styles\" Target=\"styles.xml\"/>")
               .arg(sheetCount + 1);
    out += QLatin1String("</Relationships>");
    return out;
}

QString buildStylesXml()
{
    QString out = Declaration;
    out += QLatin1String("<styleSheet xmlns=\"") + MainNamespace + QLatin1String("\">");
    // Cells pick a style by its position in cellXfs, so the four xf entries must keep their order,
    // and a new one belongs at the end with the count raised. The third entry refers to the custom
    // format 164 declared at the top. Each count attribute has to agree with the elements that
    // follow it.
    out += QLatin1String(
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd hh:mm:ss\"/>"
        "</numFmts><fonts count=\"1\"><font><sz val=\"11\"/><color theme=\"1\"/>"
        "<name val=\"Calibri\"/><family val=\"2\"/></font></fonts><fills count=\"2\"><fill>"
        "<patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/>"
        "</fill></fills><borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/>"
        "</border></borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" "
        "fillId=\"0\" borderId=\"0\"/></cellStyleXfs><cellXfs count=\"4\"><xf numFmtId=\"0\" "
        "fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/><xf numFmtId=\"14\" fontId=\"0\" "
        "fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/><xf numFmtId=\"164\" "
        "fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"21\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
        "applyNumberFormat=\"1\"/></cellXfs><cellStyles count=\"1\"><cellStyle "
        "name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles><dxfs count=\"0\"/>"
        "<tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium2\" "
        "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>");
    return out;
}

QString buildAppXml(const QStringList &sheetNames)
{
    // The count is written twice, once for the Worksheets heading and once as the size of the
    // title list, and both must equal the number of names below.
    const QString count = QString::number(sheetNames.size());
    QString out = Declaration;
    out += QLatin1String(
        "<Properties "
        "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
        "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
        "<Application>Zelbrix</Application><DocSecurity>0</DocSecurity>"
        "<ScaleCrop>false</ScaleCrop><HeadingPairs><vt:vector size=\"2\" "
        "baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant>"
        "<vt:variant><vt:i4>");
    out += count;
    out += QLatin1String("</vt:i4></vt:variant></vt:vector></HeadingPairs>"
                         "<TitlesOfParts><vt:vector size=\"");
    out += count;
    out += QLatin1String("\" baseType=\"lpstr\">");
    for (const QString &name : sheetNames) {
        out += QLatin1String("<vt:lpstr>");
        appendEscapedXml(out, name, false);
        out += QLatin1String("</vt:lpstr>");
    }
    out += QLatin1String(
        "</vt:vector></TitlesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate>"
        "<SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged>"
        "<AppVersion>16.0300</AppVersion></Properties>");
    return out;
}

QString buildCoreXml(const QDateTime &nowUtc)
{
    // In UTC the ISO form ends in Z, which the W3CDTF type accepts as a complete time with its
    // zone. Created and modified share the one value, as the package is made anew each time.
    const QString time = nowUtc.toUTC().toString(Qt::ISODate);
    QString out = Declaration;
    out += QLatin1String(
        "<cp:coreProperties "
        "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<dc:creator>Zelbrix</dc:creator><cp:lastModifiedBy>Zelbrix</cp:lastModifiedBy>"
        "<dcterms:created xsi:type=\"dcterms:W3CDTF\">");
    out += time;
    out += QLatin1String("</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">");
    out += time;
    out += QLatin1String("</dcterms:modified></cp:coreProperties>");
    return out;
}

QString buildColsXml(const Sheet &sheet, int columnCount)
{
    QString out;
    for (int c = 0; c < columnCount; ++c) {
        // Widths are listed by table column while the markup counts sheet columns from 1: with
        // startCol 2, the first sheet column reads entry 2 and is written as column 1. The 64-bit
        // sum cannot overflow for a large start.
        const qint64 index = qint64(sheet.startCol) + c;
        // Columns beyond the list, like those with a negative width below, get no entry and keep
        // the reader's default width.
        if (index < 0 || index >= sheet.colWidths.size())
            continue;
        const int width = sheet.colWidths.at(index);
        if (width < 0)
            continue;
        // The element is opened by the first column that has a width, because the format does not
        // allow an empty cols element.
        if (out.isEmpty())
            out += QLatin1String("<cols>");
        const QString column = QString::number(c + 1);
        if (width == 0) {
            out += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"0\" hidden=\"1\" "
                                  "customWidth=\"1\"/>")
                       .arg(column);
        } else {
            // Pixels become character widths at 7 pixels each after 5 pixels of padding: 75 pixels
            // give 10.00. At 5 pixels or fewer that formula would give zero or less, so those use
            // a twelfth instead, and 3 pixels give 0.25. The result is capped at 255.
            const double characters = width > 5 ? (width - 5) / 7.0 : width / 12.0;
            out += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>")
                       .arg(column, twoDecimals(characters, 255.0));
        }
    }
    if (!out.isEmpty())
        out += QLatin1String("</cols>");
    return out;
}

// Returns the complete part, or an empty text when the callback asked to stop. A complete part is
// never empty, since it starts with the declaration, and writeWorkbook relies on that difference.
QString buildWorksheetXml(const Sheet &sheet, const Options &options, int sheetIndex,
                          int sheetCount, const Progress &buildProgress)
{
    const QPointer<TableModel> guard = sheet.model;
    const TableModel *model = guard.data();
    // If the model is already gone the size is zero by zero, so the loops below do not touch the
    // null pointer.
    const WorksheetSize size = worksheetSize(sheet, model);
    // At least 1, as the progress report divides by it. The product is made in 64 bits because a
    // large sheet has more cells than an int can count.
    const qint64 cells = qint64(std::max(size.rows, 1)) * std::max(size.cols, 1);
    // A guess of 36 characters per cell saves repeated growth: 1000 rows of 10 columns reserve
    // 360000. The upper bound keeps a huge, sparse table from claiming memory it may not need; the
    // text can still grow past it.
    const qint64 reserved
        = std::clamp<qint64>(qint64(size.rows) * std::max(size.cols, 1) * 36, 1024, 16777216);

    QString out;
    out.reserve(reserved);
    out += Declaration;
    out += QLatin1String("<worksheet xmlns=\"") + MainNamespace + QLatin1String("\" xmlns:r=\"")
        + RelationshipsNamespace + QLatin1String("\">");
    // A table of 3 rows and 28 columns is announced as A1:AB3. An empty one has no last cell to
    // name, so the element is left out.
    if (size.rows >= 1 && size.cols >= 1) {
        out += QLatin1String("<dimension ref=\"A1:");
        out += columnLetters(size.cols - 1);
        out += QString::number(size.rows);
        out += QLatin1String("\"/>");
    }
    out += QLatin1String("<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
                         "<sheetFormatPr defaultRowHeight=\"15\"/>");
    // The schema fixes the order of a worksheet's children: dimension, views, format, cols,
    // sheetData, margins. Columns written after the rows would make the part invalid.
    out += buildColsXml(sheet, size.cols);
    out += QLatin1String("<sheetData>");

    // Aims at about a thousand reports per sheet, within bounds: 10 million cells report every
    // 10000 cells, while 50000 cells use the minimum step of 1024.
    const qint64 step = std::clamp<qint64>(cells / 1000, 1024, 65536);
    const double sheets = std::max(sheetCount, 1);
    // The letters are worked out once per column, not again for each cell of it.
    std::vector<QString> letters;
    letters.reserve(size.cols);
    for (int c = 0; c < size.cols; ++c)
        letters.push_back(columnLetters(c));

    QString reference;
    reference.reserve(16);
    qint64 counter = 0;
    for (int r = 0; r < size.rows; ++r) {
        const qint64 heightIndex = qint64(sheet.startRow) + r;
        // A row without a listed height gets -1, which appendRowStart leaves at the default.
        const int height = heightIndex >= 0 && heightIndex < sheet.rowHeights.size()
            ? sheet.rowHeights.at(heightIndex)
            : -1;
        appendRowStart(out, r, height);
        const QString rowNumber = QString::number(r + 1);
        for (int c = 0; c < size.cols; ++c) {
            const QString text
                = model->tableData.getRawCellData(sheet.startRow + r, sheet.startCol + c)
                      .toString();
            // Empty cells are left out to keep the part small. That loses no position, since each
            // written cell carries its own reference, and the row element is written even when all
            // its cells are empty.
            if (!text.isEmpty()) {
                reference.truncate(0);
                reference += letters[c];
                reference += rowNumber;
                appendCellXml(out, reference, text, options.detectDates, sheet.numberFormat,
                              sheet.dateOrdering);
            }
            ++counter;
            // The sheets share the range from 0.1 to 1.0 equally, whatever their size. Halfway
            // through the second of four sheets the report is 0.1 + 0.9 * 1.5 / 4 = 0.4375.
            if (counter % step == 0
                && !call(buildProgress,
                         float(0.1 + 0.9 * (sheetIndex + double(counter) / cells) / sheets)))
                return QString();
        }
        out += QLatin1String("</row>");
    }
    // A sheet with fewer cells than one step makes no report inside the loop, so this one moves
    // the progress on and gives the caller a chance to stop.
    if (!call(buildProgress, float(0.1 + 0.9 * (sheetIndex + 1) / sheets)))
        return QString();
    out += QLatin1String("</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" "
                         "bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>");
    return out;
}

bool writeTextFile(const QString &path, const QString &text, QString *error)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // Parts lie in subfolders such as xl/worksheets, which do not exist in a new staging folder.
    // The call also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        setError(error, ExcelExportText::tr("Failed to create folder '%1'.").arg(folder));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, ExcelExportText::tr("Failed to write '%1'.").arg(path));
        return false;
    }
    // A short write (a full disk) must not leave a truncated part to be packed as complete.
    const QByteArray bytes = text.toUtf8();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // The error is read after the close, so a failure that shows up only while closing counts as
    // well.
    if (!written || file.error() != QFileDevice::NoError) {
        setError(error, ExcelExportText::tr("Failed to write '%1'.").arg(path));
        return false;
    }
    return true;
}

bool writePackagePart(const QString &stagingFolder, const QString &partName, const QString &text,
                      QString *error, QStringList *stagingList)
{
    const QString path = QDir(stagingFolder).filePath(partName);
    if (!writeTextFile(path, text, error))
        return false;
    // Only a part that was fully written enters the list, so the packer is not given a broken one.
    if (stagingList)
        stagingList->append(path);
    return true;
}

bool writeWorkbook(const QList<Sheet> &sheets, const QString &outputPath, const Options &options,
                   QString *error, const Progress &buildProgress, const Progress &packProgress)
{
    // Cleared first so that an old message cannot be taken for a new one. A stop answered between
    // two steps returns false and leaves the text empty.
    setError(error, QString());
    if (sheets.isEmpty()) {
        setError(error, ExcelExportText::tr("No sheets were provided for export."));
        return false;
    }
    if (outputPath.trimmed().isEmpty()) {
        setError(error, ExcelExportText::tr("No output filepath was provided."));
        return false;
    }
    const QString target = normalizeOutputPath(outputPath);
    QStringList names;
    // The names must match the planned sheets one for one and in order: the workbook part is built
    // from the names, the worksheet parts from the plan.
    const QList<Sheet> planned = planSheets(sheets, options, &names);
    if (planned.isEmpty()) {
        setError(error, ExcelExportText::tr("No valid sheets were provided for export."));
        return false;
    }
    const QString outputFolder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(outputFolder)) {
        setError(error,
                 ExcelExportText::tr("Failed to create output folder '%1'.").arg(outputFolder));
        return false;
    }
    QString scratchError;
    const QString scratch = ScratchFolder::path(&scratchError);
    // The folder and everything in it are deleted when this object goes out of scope, on every
    // return below, so packing and copying have to finish inside this function.
    QTemporaryDir staging(QDir(scratch).filePath(QStringLiteral("xlsx-XXXXXX")));
    if (scratch.isEmpty() || !staging.isValid()) {
        setError(error,
                 ExcelExportText::tr("Failed to create a temporary folder for Excel export."));
        return false;
    }
    if (!call(buildProgress, 0.02f))
        return false;

    const int count = int(planned.size());
    QStringList stagingList;
    const QString folder = staging.path();
    // The chain stops at the first part that cannot be written, whose message is then in error.
    // The parts enter the list in this order, ahead of the worksheets.
    const bool fixedPartsWritten
        = writePackagePart(folder, ContentTypesName, buildContentTypesXml(count), error,
                           &stagingList)
        && writePackagePart(folder, QStringLiteral("_rels/.rels"), buildRootRelsXml(), error,
                            &stagingList)
        && writePackagePart(folder, QStringLiteral("xl/workbook.xml"), buildWorkbookXml(names),
                            error, &stagingList)
        && writePackagePart(folder, QStringLiteral("xl/_rels/workbook.xml.rels"),
                            buildWorkbookRelsXml(count), error, &stagingList)
        && writePackagePart(folder, QStringLiteral("xl/styles.xml"), buildStylesXml(), error,
                            &stagingList)
        && writePackagePart(folder, QStringLiteral("docProps/app.xml"), buildAppXml(names), error,
                            &stagingList)
        && writePackagePart(folder, QStringLiteral("docProps/core.xml"),
                            buildCoreXml(QDateTime::currentDateTimeUtc()), error, &stagingList);
    if (!fixedPartsWritten)
        return false;
    if (!call(buildProgress, 0.1f))
        return false;

    // Each worksheet is built and stored before the next one is begun, so the text of only one is
    // in memory at a time.
    for (int i = 0; i < count; ++i) {
        const Sheet &sheet = planned.at(i);
        const QString text = buildWorksheetXml(sheet, options, i, count, buildProgress);
        if (text.isEmpty()) {
            // An empty worksheet part would make a broken package, so a stop always ends the
            // export, with the message only when there were rows to write.
            if (worksheetSize(sheet, sheet.model.data()).rows > 0)
                setError(error, ExcelExportText::tr("Excel export was canceled."));
            return false;
        }
        // Index 0 becomes sheet1.xml, the name the content types and the workbook relationships
        // already refer to.
        if (!writePackagePart(folder, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), text,
                              error, &stagingList))
            return false;
    }
    // Building and packing report on separate scales, so the first is closed at 1 before the
    // second starts at 0. Either answer can still stop the export before the output is touched.
    if (!call(buildProgress, 1.0f) || !call(packProgress, 0.0f))
        return false;
    return packStagedParts(target, stagingList, folder, error, packProgress);
}

} // namespace ExcelExport
