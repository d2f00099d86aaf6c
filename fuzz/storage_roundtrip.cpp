/*
 * Checks that a CSV file reads alike in three storages and survives a save, and makes the inputs
 * for that check. fromBytes unpacks fuzz bytes into a Case, randomTable builds one from known
 * texts, and toBytes packs a Case into a seed. problem loads the file in every storage with the
 * Edit cells as the reference, then saves from a fresh storage of each kind and rereads the
 * result. modelProblem compares a load with the texts the table was made from, which shows an
 * error the three storages share. problem compares cells as bytes, modelProblem as decoded text.
 */
#include "storage_roundtrip.h"

#include "core/utilities_fileparams.h"
#include "table/storage/csvwriter.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <algorithm>
#include <memory>

namespace StorageRoundTrip {

namespace {

// One delimiter serves for both arguments, so a saved file can be loaded again with the parameters
// of the case that produced it.
void setParameters(AbstractDataContainer &storage, const Case &c)
{
    storage.setDelimiters(c.delimiter, c.delimiter);
    storage.setEncoding(EncodingType(c.encoding));
    storage.setParsingStandard(ParsingStandard(c.standard));
    storage.setLineEnding(UNIX);
}

// The parameters must be in place before loadCSV, which takes none itself. problem uses this for
// the input and for each saved file, so both are read under the same rules.
bool load(AbstractDataContainer &storage, const QString &path, const Case &c)
{
    storage.setFilePath(path);
    setParameters(storage, c);
    return storage.loadCSV();
}

// Both sides of a comparison go through this, so an escape that a writer had to add does not count
// as a difference. A cell ending in two-byte mode gains 1B 28 42; one that already returned to
// ASCII stays as it is, so a second pass changes nothing.
CharVec canonical(CharVec cell, int encoding)
{
    if (encoding == ISO_2022_JP
        && CsvWriter::Iso2022::endsShifted(cell.data(), qint64(cell.size()))) {
        const char escape[] = { '\x1b', '(', 'B' };
        cell.insert(cell.end(), escape, escape + 3);
    }
    return cell;
}

QString differs(const QString &what, const Cells &got, const Cells &expected)
{
    return QStringLiteral("%1: %2, expected %3").arg(what, show(got), show(expected));
}

// A short write counts as a failure too. The file is closed when the function returns, so a load
// that follows sees all of it.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int unitOf(int encoding)
{
    return Utilities::encodingCodeUnitSize(EncodingType(encoding));
}

// Without quoting (no delimiter, or Delimiter Only) a cell holding a row end or the delimiter
// cannot be written so that it reads back; that is the standard's limit, not a fault.
bool editWritable(const AbstractDataContainer &storage, const Case &c)
{
    // With a delimiter and a quoting standard, any content can be quoted, so only the unquoted
    // forms need the searches below.
    if (!c.delimiter.isEmpty() && c.standard != DELIMITER)
        return true;
    const qint64 size = qint64(c.edit.size());
    if (CsvWriter::endsInLoneLead(c.edit.data(), size, CsvWriter::textFormFor(c.encoding)))
        return false;
    // The encoded forms come from the storage, so it must have its parameters set before this
    // call. The search is given the code unit size because in UTF-16 the same bytes can also
    // appear across two neighbouring units.
    for (const CharVec *special : { &storage.encodedCR, &storage.encodedLF, &storage.encodedRS,
                                    &storage.encodedDelimiterSave }) {
        if (CsvWriter::findBytes(c.edit.data(), size, special->data(), qint64(special->size()), 0,
                                 storage.codeUnitSize)
            >= 0)
            return false;
    }
    return true;
}

// Without quoting, a cell that ends in a lone lead byte takes the delimiter after it for its
// trail when that byte can be one: the standard's limit again.
bool cellsWritable(const Cells &cells, const Case &c)
{
    if (!c.delimiter.isEmpty() && c.standard != DELIMITER)
        return true;
    const CsvWriter::TextForm form = CsvWriter::textFormFor(c.encoding);
    // A single such cell anywhere makes problem skip the saving half for the whole table, since
    // every storage would write that cell.
    for (const auto &row : cells) {
        for (const CharVec &cell : row) {
            if (CsvWriter::endsInLoneLead(cell.data(), qint64(cell.size()), form))
                return false;
        }
    }
    return true;
}

} // namespace

const char *kindName(int kind)
{
    static const char *const names[] = { "Edit", "Stream Edit", "Read-Only" };
    return kind >= 0 && kind < KindCount ? names[kind] : "";
}

// Any value other than Stream and ReadOnly gives the Edit storage.
std::unique_ptr<AbstractDataContainer> makeStorage(int kind)
{
    if (kind == Stream)
        return std::make_unique<StreamEditDataContainer>();
    if (kind == ReadOnly)
        return std::make_unique<ReadOnlyDataContainer>();
    return std::make_unique<EditableDataContainer>();
}

// Every row gets colCount cells, so the result is rectangular. A table with rows but no columns
// gives empty rows, which is why problem tests expected[0] before it edits.
Cells cellsOf(const AbstractDataContainer &storage, int encoding)
{
    Cells cells(size_t(storage.rowCount()));
    for (int r = 0; r < storage.rowCount(); ++r) {
        for (int col = 0; col < storage.colCount(); ++col)
            cells[size_t(r)].push_back(canonical(storage.cellBytes(r, col), encoding));
    }
    return cells;
}

// Hexadecimal keeps control bytes and broken sequences readable in a report: a row with the cells
// "a" and "b," shows as 61|622c, and an empty cell leaves nothing between its bars.
QString show(const Cells &cells)
{
    QStringList rows;
    for (const auto &row : cells) {
        QStringList parts;
        for (const CharVec &cell : row)
            parts << QString::fromLatin1(QByteArray(cell.data(), qsizetype(cell.size())).toHex());
        rows << parts.join(QLatin1Char('|'));
    }
    return rows.join(QStringLiteral(" / "));
}

// The position in this list is the first byte of a fuzz input, so reordering it changes what
// stored inputs mean. Index 10, the last, is ISO-2022-JP, and a byte of 11 wraps round to UTF-8.
const std::vector<int> &encodings()
{
    static const std::vector<int> list { UTF8,         UTF16LE,     UTF16BE,    UTF32LE,
                                         WINDOWS_1252, SHIFT_JIS,   GB18030,    BIG5,
                                         EUC_JP,       WINDOWS_949, ISO_2022_JP };
    return list;
}

// Positions matter here as they do in encodings. The two-character entries share characters with
// the cell pieces "a", "b" and ":", so cells can hold half a delimiter or end in one.
const std::vector<QString> &delimiters()
{
    static const std::vector<QString> list {
        QString(),           QStringLiteral(","),  QStringLiteral(";"),  QStringLiteral("|"),
        QStringLiteral("^"), QStringLiteral("\t"), QStringLiteral("ab"), QStringLiteral("::")
    };
    return list;
}

const std::vector<QString> &cellPieces(int encoding)
{
    static const QStringList ascii { "a",  "b", "\"", ",", ";",  "|",    "^", " ",
                                     "ab", ":", "\t", "x", "\n", "\r\n", "\r" };
    // Puts the ASCII pieces before the wide ones, so every encoding shares the same delimiters,
    // quotes and row ends.
    auto with = [](QStringList wide) {
        std::vector<QString> pieces(ascii.begin(), ascii.end());
        pieces.insert(pieces.end(), wide.begin(), wide.end());
        return pieces;
    };
    // In UTF-16LE "∀一" is 00 22 00 4E: the middle bytes 22 00 look like a quote but belong to two
    // different code units.
    static const std::vector<QString> unicode
        = with({ QStringLiteral("é"), QStringLiteral("∀"), QStringLiteral("一"),
                 QStringLiteral("😀"), QStringLiteral("∀一") });
    static const std::vector<QString> western
        = with({ QStringLiteral("é"), QStringLiteral("ÿ"), QStringLiteral("€") });
    // The second byte of "ポ" (83 7C) equals "|", and that of "表" and "ソ" equals a backslash, so a
    // reader that ignores lead bytes would split or misread the cell.
    static const std::vector<QString> shiftJis
        = with({ QStringLiteral("ポ"), QStringLiteral("表"), QStringLiteral("ソ"),
                 QStringLiteral("一"), QStringLiteral("ｱ") });
    // "😀" takes four bytes here, 94 39 FC 36, two of which are ASCII digits.
    static const std::vector<QString> gb18030 = with(
        { QStringLiteral("一"), QStringLiteral("丂"), QStringLiteral("😀"), QStringLiteral("€") });
    static const std::vector<QString> big5
        = with({ QStringLiteral("一"), QStringLiteral("功"), QStringLiteral("許") });
    static const std::vector<QString> eucJp
        = with({ QStringLiteral("一"), QStringLiteral("ポ"), QStringLiteral("ｱ") });
    static const std::vector<QString> korean
        = with({ QStringLiteral("한"), QStringLiteral("가"), QStringLiteral("ㄱ") });
    // In two-byte mode "□" is 22 22, the same bytes as two ASCII quotes; only the escape before it
    // tells them apart.
    static const std::vector<QString> iso2022 = with(
        { QStringLiteral("丐"), QStringLiteral("□"), QStringLiteral("一"), QStringLiteral("ポ") });
    switch (encoding) {
    case WINDOWS_1252:
        return western;
    case SHIFT_JIS:
        return shiftJis;
    case GB18030:
        return gb18030;
    case BIG5:
        return big5;
    case EUC_JP:
        return eucJp;
    case WINDOWS_949:
        return korean;
    case ISO_2022_JP:
        return iso2022;
    default:
        return unicode;
    }
}

// Loads first and saves second, and returns at the first difference. A file that all kinds refuse
// is no problem, as they agree.
QString problem(const Case &c, const QString &folder)
{
    const QString source = QDir(folder).filePath(QStringLiteral("in.csv"));
    if (!writeBytes(source, c.file))
        return QStringLiteral("the input could not be written");

    Cells loaded;
    bool loadedOk = false;
    for (int kind = Edit; kind < KindCount; ++kind) {
        const QString where = QLatin1String(kindName(kind));
        auto storage = makeStorage(kind);
        const bool ok = load(*storage, source, c);
        // Edit is the first kind of the loop, so its verdict and cells are set before another kind
        // is compared with them.
        if (kind == Edit)
            loadedOk = ok;
        if (ok != loadedOk)
            return where
                + (ok ? QStringLiteral(" loads a file Edit refuses")
                      : QStringLiteral(" refuses a file Edit loads: ") + storage->loadErrorText);
        if (!ok)
            continue;
        const Cells cells = cellsOf(*storage, c.encoding);
        if (kind == Edit)
            loaded = cells;
        else if (cells != loaded)
            return differs(where + QStringLiteral(" loads"), cells, loaded);
    }
    if (!loadedOk || !cellsWritable(loaded, c))
        return QString();

    for (int kind = Edit; kind < KindCount; ++kind) {
        const QString where = QLatin1String(kindName(kind));
        // A fresh storage for each kind, so an edit or save by one cannot reach the next.
        auto storage = makeStorage(kind);
        if (!load(*storage, source, c))
            return where + QStringLiteral(" no longer loads the file");
        // When the edit is skipped, because the storage is read-only, there is no cell (0, 0) or
        // the text cannot be written, the save is still checked against the unedited cells.
        Cells expected = loaded;
        if (c.withEdit && kind != ReadOnly && !expected.empty() && !expected[0].empty()
            && editWritable(*storage, c)) {
            if (!storage->setCellBytes(0, 0, c.edit))
                return where + QStringLiteral(" refuses the edit");
            expected[0][0] = canonical(c.edit, c.encoding);
        }
        const QString saved = QDir(folder).filePath(QStringLiteral("saved-%1.csv").arg(kind));
        // The folder may be reused for many inputs, so a file left by an earlier one must not pass
        // for this save.
        QFile::remove(saved);
        if (!storage->saveAs(saved, false, false, {}, {}))
            return where + QStringLiteral(" does not save: ") + storage->errorText;
        // Stream Edit is also read in place after its save, so its own view of the table is
        // checked as well as the file it wrote.
        if (kind == Stream && cellsOf(*storage, c.encoding) != expected)
            return differs(where + QStringLiteral(" after its save"), cellsOf(*storage, c.encoding),
                           expected);
        // Whichever kind saved the file, the Edit storage rereads it, so a difference here points
        // to the save.
        EditableDataContainer reread;
        if (!load(reread, saved, c))
            return where + QStringLiteral(" saved a file that does not load: ")
                + reread.loadErrorText;
        const Cells back = cellsOf(reread, c.encoding);
        if (back != expected)
            return differs(where + QStringLiteral(" saved a file that reads"), back, expected);
    }
    return QString();
}

Case fromBytes(const uint8_t *data, size_t size)
{
    Case c;
    // Missing bytes read as 0, so even an empty input is a case: UTF-8, no delimiter, standard 0,
    // no edit and an empty file.
    const auto byteAt = [&](size_t i) { return i < size ? data[i] : uint8_t(0); };
    c.encoding = encodings()[byteAt(0) % encodings().size()];
    c.delimiter = delimiters()[byteAt(1) % delimiters().size()];
    c.standard = int(byteAt(2) % 5);
    // Gives -1 to 16: -1 means no edit, while 0 is an edit that empties the cell.
    const int editLength = int(byteAt(3) % 18) - 1;
    size_t at = std::min<size_t>(size, 4);
    if (editLength >= 0) {
        // A trailing part of a code unit is dropped but still consumed. With UTF-16 and a length
        // of 5, four bytes become the edit, the fifth is skipped and the file starts after it.
        const size_t take = std::min(size - at, size_t(editLength));
        // Only whole code units: no text edit gives a cell a part of one.
        const size_t length = take - take % size_t(unitOf(c.encoding));
        c.edit.assign(data + at, data + at + length);
        c.withEdit = true;
        at += take;
    }
    c.file = QByteArray(reinterpret_cast<const char *>(data + at), qsizetype(size - at));
    return c;
}

QByteArray toBytes(const Case &c)
{
    // A value absent from its list yields the list's size, which fromBytes wraps to entry 0.
    const auto indexOf = [](const auto &list, const auto &value) {
        return char(std::find(list.begin(), list.end(), value) - list.begin());
    };
    const size_t unit = size_t(unitOf(c.encoding));
    // The length byte can express at most 16 bytes, so a longer edit is cut there and such a case
    // does not come back whole.
    const size_t editLength = std::min(c.edit.size(), size_t(16) - size_t(16) % unit);
    QByteArray out;
    out += indexOf(encodings(), c.encoding);
    out += indexOf(delimiters(), c.delimiter);
    out += char(c.standard);
    // One more than the length, as 0 stands for no edit: 3 bytes are written as 4, and fromBytes
    // takes 4 % 18 - 1 = 3.
    out += char(c.withEdit ? editLength + 1 : 0);
    if (c.withEdit)
        out.append(c.edit.data(), qsizetype(editLength));
    return out + c.file;
}

Table randomTable(std::mt19937 &random, int encoding, const QString &delimiter)
{
    const std::vector<QString> &pieces = cellPieces(encoding);
    // A plain modulo on the generator keeps tables the same for a given seed with any standard
    // library, which the library's distributions do not promise. Adding or reordering draws
    // changes every later table.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    Table table;
    const int rows = 1 + pick(5);
    const int cols = delimiter.isEmpty() ? 1 : 1 + pick(4);
    QString text;
    for (int r = 0; r < rows; ++r) {
        std::vector<QString> row;
        QStringList written;
        for (int col = 0; col < cols; ++col) {
            QString cell;
            for (int n = pick(5); n > 0; --n) {
                const QString &piece = pieces[size_t(pick(int(pieces.size())))];
                // Without a delimiter nothing is quoted, so a cell cannot hold a row end.
                if (delimiter.isEmpty() && (piece.contains('\n') || piece.contains('\r')))
                    continue;
                cell += piece;
            }
            row.push_back(cell);
            // The last test covers a delimiter that repeats its first character: with "::" an
            // unquoted cell "x:" would be written as "x:::", and a reader would find the delimiter
            // one character early.
            const bool quote = !delimiter.isEmpty()
                && (cell.contains(delimiter) || cell.contains('"') || cell.contains('\n')
                    || cell.contains('\r') || cell.endsWith(delimiter.front()));
            written << (quote ? '"' + QString(cell).replace('"', QStringLiteral("\"\"")) + '"'
                              : cell);
        }
        // A row of one empty cell is an empty line, which every reader takes for a row.
        text += written.join(delimiter) + '\n';
        table.cells.push_back(std::move(row));
    }
    // No file is loaded into this storage; it only supplies the encoding of the text and the edit.
    EditableDataContainer encoder;
    encoder.setEncoding(EncodingType(encoding));
    // The pieces are chosen from what each encoding holds, so nothing is substituted here.
    qsizetype unheld = 0;
    const CharVec bytes = encoder.encodeText(text, unheld);
    table.file.file = QByteArray(bytes.data(), qsizetype(bytes.size()));
    table.file.encoding = encoding;
    table.file.delimiter = delimiter;
    table.file.standard = RFC_4180;
    // An edited cell from the same pieces, encoded on its own as a user's edit is.
    QString edit;
    for (int n = pick(4); n > 0; --n)
        edit += pieces[size_t(pick(int(pieces.size())))];
    if (delimiter.isEmpty())
        edit.remove('\n').remove('\r');
    table.file.edit = encoder.encodeText(edit, unheld);
    table.file.withEdit = true;
    return table;
}

// Every row of the table must have as many cells as the first, since the column count is taken
// from there and used as the index for all rows.
QString modelProblem(const Table &table)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("model.csv"));
    if (!dir.isValid() || !writeBytes(path, table.file.file))
        return QStringLiteral("the table could not be written");
    EditableDataContainer storage;
    if (!load(storage, path, table.file))
        return QStringLiteral("the table does not load: ") + storage.loadErrorText;
    const EncodingType encoding = EncodingType(table.file.encoding);
    QTextCodec *codec = Utilities::codecForEncoding(encoding);
    const int rows = int(table.cells.size());
    const int cols = rows > 0 ? int(table.cells.front().size()) : 0;
    if (storage.rowCount() != rows || storage.colCount() != cols)
        return QStringLiteral("%1 x %2 cells, expected %3 x %4")
            .arg(storage.rowCount())
            .arg(storage.colCount())
            .arg(rows)
            .arg(cols);
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < cols; ++col) {
            // Decoded text is compared because the table holds texts, not the bytes each cell was
            // given in the file.
            const QString got = Utilities::decodeBytes(storage.cellBytes(r, col), encoding, codec);
            if (got != table.cells[size_t(r)][size_t(col)])
                return QStringLiteral("cell %1,%2 reads \"%3\", expected \"%4\"")
                    .arg(r)
                    .arg(col)
                    .arg(got, table.cells[size_t(r)][size_t(col)]);
        }
    }
    return QString();
}

} // namespace StorageRoundTrip
