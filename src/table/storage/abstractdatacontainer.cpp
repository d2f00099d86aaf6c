/*
 * Holds what table storages share: the text encoding with its byte order mark, delimiters and line
 * endings, default answers for editing calls, and guarded loading and saving. Changing the
 * encoding or delimiters rebuilds a set of encoded special characters, which the line ending
 * detection and the delimiter getters then read. Saving goes through writeCsv, which takes lines
 * from a callback, writes them block by block into a QSaveFile and commits only after every write
 * has succeeded. Loading goes through runLoadGuarded, which turns exceptions and refusals into one
 * error text and one signal. Editing defaults change nothing, and those with a bool result return
 * false.
 */
#include "table/storage/abstractdatacontainer.h"

#include "core/backgroundblockdigest.h"
#include "core/utilities_references.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_writefailure.h"
#include "platform/platformregularfile.h"
#include "table/storage/csvwriter.h"
#include "table/storage/indexselection.h"
#include "table/storage/replacedfilehold.h"
#include "table/storage/savelineblocks.h"
#include "table/storage/savereadahead.h"
#include "table/storage/saverowgather.h"
#include "table/storage/writtenlinelayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Encodings whose bytes this class writes and reads without a codec.
bool needsNoCodec(int encoding)
{
    // The range test depends on the order of the enum: a value placed between UTF8 and ISO8859_1
    // is treated as needing no codec.
    return (encoding >= UTF8 && encoding <= ISO8859_1) || encoding == AUTO;
}

// Writes the low unitSize bytes of code in the wanted order. A line feed with unitSize 2 becomes
// 00 0A when bigEndian is set and 0A 00 otherwise; with unitSize 1 the order makes no difference.
void appendUnit(CharVec &out, char32_t code, int unitSize, bool bigEndian)
{
    for (int i = 0; i < unitSize; ++i) {
        const int shift = bigEndian ? 8 * (unitSize - 1 - i) : 8 * i;
        out.push_back(char((code >> shift) & 0xFF));
    }
}

// Characters the Unicode forms other than UTF-16 cannot carry: half of a surrogate pair alone.
qsizetype loneSurrogateCount(const QString &text)
{
    if (QStringView(text).isValidUtf16())
        return 0;
    qsizetype count = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text[i];
        // A complete pair is stepped over as a whole, so a surrogate that reaches the second test
        // stands alone. The units D83D DE00 D83D therefore count as 1.
        if (ch.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            ++i;
        else if (ch.isSurrogate())
            ++count;
    }
    return count;
}

// Code points above U+00FF, a surrogate pair counted once.
qsizetype beyondLatin1Count(const QString &text)
{
    qsizetype count = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text[i];
        if (ch.unicode() <= 0xFF)
            continue;
        ++count;
        // Skipping the low half keeps a pair at one count; an unpaired half also counts once,
        // since it lies above U+00FF. In "é€" only the euro sign counts, as é is U+00E9.
        if (ch.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

const char utf8Bom[] = { '\xEF', '\xBB', '\xBF' };
const char utf16BeBom[] = { '\xFE', '\xFF' };
const char utf16LeBom[] = { '\xFF', '\xFE' };
const char utf32BeBom[] = { '\0', '\0', '\xFE', '\xFF' };
// The first two bytes equal the little-endian UTF-16 mark, so a mark can only be judged against an
// encoding that is already chosen.
const char utf32LeBom[] = { '\xFF', '\xFE', '\0', '\0' };

bool startsWith(const char *data, qint64 size, const char *mark, qint64 markSize)
{
    // The size test comes first so that memcmp does not read past the end of input shorter than
    // the mark.
    return size >= markSize && std::memcmp(data, mark, size_t(markSize)) == 0;
}

} // namespace

AbstractDataContainer::AbstractDataContainer()
{
    // The encoded characters are derived state, so they are built once for the initial encoding
    // and delimiters; otherwise they would stay empty until a setter runs.
    rebuildEncodedSpecialChars();
}

AbstractDataContainer::~AbstractDataContainer() = default;

std::vector<int> AbstractDataContainer::emptyRows(int, int, const std::vector<int> &) const
{
    return {};
}

std::vector<int> AbstractDataContainer::emptyCols(int, int, const std::vector<int> &) const
{
    return {};
}

int AbstractDataContainer::trailingEmptyRowCount() const
{
    // 0 is a valid count, so -1 is what tells a caller that no count is given.
    return -1;
}

int AbstractDataContainer::trailingEmptyColCount() const
{
    return -1;
}

bool AbstractDataContainer::setCellBytes(int, int, CharVec)
{
    return false;
}

bool AbstractDataContainer::setRowCount(int)
{
    return false;
}

bool AbstractDataContainer::setColCount(int)
{
    return false;
}

bool AbstractDataContainer::clear()
{
    return false;
}

// The output vector is left as it came, so whatever the caller had in it is still there
// afterwards.
void AbstractDataContainer::rowData(std::vector<CharVec> &, int, bool, int,
                                    const std::vector<int> &) const
{ }

void AbstractDataContainer::colData(std::vector<CharVec> &, int, bool, int,
                                    const std::vector<int> &) const
{ }

void AbstractDataContainer::setRowData(int, std::vector<CharVec>) { }

void AbstractDataContainer::setColData(int, std::vector<CharVec>) { }

void AbstractDataContainer::insertRowWithData(int, std::vector<CharVec>) { }

void AbstractDataContainer::insertColWithData(int, std::vector<CharVec>) { }

void AbstractDataContainer::insertRowsWithData(int, std::vector<std::vector<CharVec>>) { }

void AbstractDataContainer::insertColsWithData(int, std::vector<std::vector<CharVec>>) { }

bool AbstractDataContainer::insertRows(int, int)
{
    return false;
}

bool AbstractDataContainer::insertCols(int, int)
{
    return false;
}

bool AbstractDataContainer::removeRows(int, int)
{
    return false;
}

bool AbstractDataContainer::removeCols(int, int)
{
    return false;
}

void AbstractDataContainer::copyRow(int, int) { }

void AbstractDataContainer::copyCol(int, int) { }

int AbstractDataContainer::rawRowIndex(int position) const
{
    // Position and raw index are the same number here; a storage that keeps its lines in another
    // order has to override both directions together.
    return position;
}

int AbstractDataContainer::rawColIndex(int position) const
{
    return position;
}

void AbstractDataContainer::setRawRowIndex(int, int) { }

void AbstractDataContainer::setRawColIndex(int, int) { }

bool AbstractDataContainer::insertRawRow(int, int)
{
    return false;
}

bool AbstractDataContainer::insertRawCol(int, int)
{
    return false;
}

void AbstractDataContainer::moveRow(int, int) { }

void AbstractDataContainer::moveCol(int, int) { }

void AbstractDataContainer::permuteRows(const std::vector<int> &) { }

void AbstractDataContainer::permuteCols(const std::vector<int> &) { }

bool AbstractDataContainer::isLinePermutation(Axis axis,
                                              const std::vector<int> &permutation) const
{
    // The size must match the current line count as well. With three rows {2, 0, 1} passes, while
    // {0, 1} fails on its size and {0, 0, 1} because it repeats a line.
    return int(permutation.size()) == (axis == Axis::Row ? rowCount() : colCount())
        && Utilities::isPermutation(permutation);
}

// Checks the permutation before touching anything, so false means the order is unchanged. True
// means only that the permutation was accepted, because permuteRows and permuteCols report nothing
// back.
bool AbstractDataContainer::reorderLines(Axis axis, const std::vector<int> &permutation,
                                         bool revert)
{
    if (!isLinePermutation(axis, permutation))
        return false;
    std::vector<int> inverse;
    // Undoing applies the inverse through the same permute call: for {2, 0, 1} the inverse is {1,
    // 2, 0}.
    if (revert)
        Utilities::invertPermutation(permutation, inverse);
    const std::vector<int> &order = revert ? inverse : permutation;
    if (axis == Axis::Row)
        permuteRows(order);
    else
        permuteCols(order);
    return true;
}

void AbstractDataContainer::setFilePath(const QString &path)
{
    storedFilePath = path;
}

QString AbstractDataContainer::filePath() const
{
    return storedFilePath;
}

void AbstractDataContainer::setDelimiters(const QString &open, const QString &save)
{
    delimiterOpen = open;
    delimiterSave = save;
    rebuildEncodedSpecialChars();
}

void AbstractDataContainer::setLineEnding(LineEndingType type)
{
    lineEnding = type;
}

// The new encoding is stored even when the result is false, so a caller that gets false has to
// choose another one before text can be encoded.
bool AbstractDataContainer::setEncoding(EncodingType type)
{
    encoding = type;
    codeUnitSize = Utilities::encodingCodeUnitSize(type);
    // A null codec is normal for the encodings handled directly; encodingUsable tells that case
    // from a codec that could not be found.
    codec = needsNoCodec(type) ? nullptr : Utilities::codecForEncoding(type);
    // Must follow the codec assignment, because encoding the delimiters uses the codec.
    rebuildEncodedSpecialChars();
    return encodingUsable();
}

void AbstractDataContainer::setParsingStandard(ParsingStandard standard)
{
    parsingStandard = standard;
}

void AbstractDataContainer::setSaveWithTrailingDelimiters(bool value)
{
    saveWithTrailingDelimiters = value;
}

void AbstractDataContainer::setCancelled(bool value)
{
    cancelled.store(value);
}

bool AbstractDataContainer::encodingUsable() const
{
    return needsNoCodec(encoding) || codec != nullptr;
}

// Types with a fixed byte order answer by themselves. Plain UTF16 and UTF32 depend on the
// remembered mark and count as little-endian without one, so the mark has to be stored before
// units are built for them.
bool AbstractDataContainer::bigEndianUnitsOf(int type) const
{
    switch (type) {
    case UTF16BE:
    case UTF16FEFF:
    case UTF32BE:
    case UTF32FEFF:
        return true;
    case UTF16:
        return hasBom && bomBytes.size() == 2 && bomBytes[0] == '\xFE';
    case UTF32:
        return hasBom && bomBytes.size() == 4 && bomBytes[0] == '\0';
    default:
        return false;
    }
}

void AbstractDataContainer::rebuildEncodedSpecialChars()
{
    // Recomputed here although setEncoding has just done so, because the constructor and
    // setDelimiters also come this way.
    codeUnitSize = Utilities::encodingCodeUnitSize(EncodingType(encoding));
    const bool bigEndian = bigEndianUnits();
    auto unit = [&](char32_t code) {
        CharVec out;
        appendUnit(out, code, codeUnitSize, bigEndian);
        return out;
    };
    encodedCR = unit(U'\r');
    encodedLF = unit(U'\n');
    encodedRS = unit(U'\x1e');
    encodedQuote = unit(U'"');
    encodedDoubledQuote = encodedQuote;
    encodedDoubledQuote.insert(encodedDoubledQuote.end(), encodedQuote.begin(), encodedQuote.end());
    // A delimiter outside the encoding keeps the codec's substitute: this runs on every change
    // of encoding or delimiter and has no one to tell, so refusing it is left to where the
    // delimiter is chosen.
    qsizetype unheld = 0;
    encodedDelimiterOpen = encodeText(delimiterOpen, unheld);
    encodedDelimiterSave = encodeText(delimiterSave, unheld);
    // '\0' says that the delimiter is not exactly one byte, and the encoded form must be used
    // instead. A comma gives ',' in UTF-8, but in UTF-16 it takes two bytes and gives '\0', as
    // does "||" in UTF-8.
    delimiterOpenByte = encodedDelimiterOpen.size() == 1 ? encodedDelimiterOpen[0] : '\0';
    delimiterSaveByte = encodedDelimiterSave.size() == 1 ? encodedDelimiterSave[0] : '\0';
}

namespace {

// Bytes of text in the encoding; invalid receives the characters the encoding cannot hold.
CharVec encodeTextIn(EncodingType encoding, QTextCodec *codec, bool bigEndianUnits,
                     const QString &text, qsizetype &invalid)
{
    // Cleared before the early return, so that empty text does not leave an old count with the
    // caller.
    invalid = 0;
    CharVec out;
    if (text.isEmpty())
        return out;
    const int unitSize = Utilities::encodingCodeUnitSize(encoding);
    if (unitSize == 2) {
        // A lone surrogate is a code unit like any other here: it is written and read back.
        out.reserve(size_t(text.size()) * 2);
        for (const QChar ch : text)
            appendUnit(out, ch.unicode(), 2, bigEndianUnits);
        return out;
    }
    if (unitSize == 4) {
        // toUcs4 joins a surrogate pair into one code, so only lone halves are reported as
        // impossible to hold.
        invalid = loneSurrogateCount(text);
        const QList<uint> codes = text.toUcs4();
        out.reserve(size_t(codes.size()) * 4);
        for (const uint code : codes)
            appendUnit(out, code, 4, bigEndianUnits);
        return out;
    }
    QByteArray bytes;
    if (encoding == UTF8 || encoding == AUTO) {
        invalid = loneSurrogateCount(text);
        bytes = text.toUtf8();
    } else if (encoding == ISO8859_1) {
        invalid = beyondLatin1Count(text);
        bytes = text.toLatin1();
    } else if (codec) {
        // A fresh state for each text keeps shift state and error counts of one call out of the
        // next.
        QTextCodec::ConverterState state;
        bytes = codec->fromUnicode(text.constData(), int(text.size()), &state);
        invalid = state.invalidChars;
    } else {
        // Without a codec nothing of the text can be written.
        invalid = text.size();
        return out;
    }
    // The codec may end a text inside a shifted set; text pasted between ASCII delimiters must
    // return to ASCII, or the reader takes what follows for kanji.
    if (encoding == ISO_2022_JP && CsvWriter::Iso2022::endsShifted(bytes.constData(), bytes.size()))
        bytes += "\x1b(B";
    out.assign(bytes.constBegin(), bytes.constEnd());
    return out;
}

} // namespace

CharVec AbstractDataContainer::encodeText(const QString &text, qsizetype &invalidChars) const
{
    return encodeTextAs(EncodingType(encoding), codec, text, invalidChars);
}

// Encodes for another encoding without changing the one set here. For plain UTF16 and UTF32 the
// byte order still comes from the mark this container remembers.
CharVec AbstractDataContainer::encodeTextAs(EncodingType other, QTextCodec *otherCodec,
                                            const QString &text, qsizetype &invalidChars) const
{
    invalidChars = 0;
    return encodeTextIn(other, otherCodec, bigEndianUnitsOf(other), text, invalidChars);
}

// Plain UTF16 and UTF32 fall to the empty default because the type alone does not settle their
// byte order; skipBom tests both marks for them itself.
CharVec AbstractDataContainer::encodingBomBytes(EncodingType type)
{
    switch (type) {
    case UTF8:
        return CharVec(std::begin(utf8Bom), std::end(utf8Bom));
    case UTF16BE:
    case UTF16FEFF:
        return CharVec(std::begin(utf16BeBom), std::end(utf16BeBom));
    case UTF16LE:
    case UTF16FFFE:
        return CharVec(std::begin(utf16LeBom), std::end(utf16LeBom));
    case UTF32BE:
    case UTF32FEFF:
        return CharVec(std::begin(utf32BeBom), std::end(utf32BeBom));
    case UTF32LE:
    case UTF32FFFE:
        return CharVec(std::begin(utf32LeBom), std::end(utf32LeBom));
    default:
        return {};
    }
}

// Returns the number of bytes to skip, with 0 for no match. It is also 0 for a type without a mark
// of its own, such as plain UTF16, whatever the data starts with.
int AbstractDataContainer::matchBom(const char *data, qint64 size, EncodingType type)
{
    const CharVec mark = encodingBomBytes(type);
    if (mark.empty() || !startsWith(data, size, mark.data(), qint64(mark.size())))
        return 0;
    return int(mark.size());
}

int AbstractDataContainer::skipBom(const CharVec &bytes, bool remember)
{
    return skipBom(bytes.data(), qint64(bytes.size()), remember);
}

// Returns the length of the mark at the start of data. With remember set, a mark that is found is
// stored, which is how plain UTF16 and UTF32 learn their byte order; when none is found, a mark
// stored earlier stays as it was.
int AbstractDataContainer::skipBom(const char *data, qint64 size, bool remember)
{
    auto found = [&](const char *mark, int length) {
        if (remember)
            setBom(true, CharVec(mark, mark + length));
        return length;
    };
    if (encoding == UTF16) {
        if (startsWith(data, size, utf16BeBom, 2))
            return found(utf16BeBom, 2);
        if (startsWith(data, size, utf16LeBom, 2))
            return found(utf16LeBom, 2);
        return 0;
    }
    if (encoding == UTF32) {
        if (startsWith(data, size, utf32BeBom, 4))
            return found(utf32BeBom, 4);
        if (startsWith(data, size, utf32LeBom, 4))
            return found(utf32LeBom, 4);
        return 0;
    }
    const int length = matchBom(data, size, EncodingType(encoding));
    if (length > 0 && remember)
        setBom(true, encodingBomBytes(EncodingType(encoding)));
    return length;
}

// Stores the mark only. The encoded special characters follow it at the next
// rebuildEncodedSpecialChars, which matters for plain UTF16 and UTF32, where the mark decides the
// byte order.
void AbstractDataContainer::setBom(bool present, const CharVec &bytes)
{
    hasBom = present;
    bomBytes = bytes;
}

// Collects bits: 1 for CR LF, 2 for a lone CR or LF, 4 for the record separator. After a CR LF
// pair the caller must step over the LF, since passing it on its own would also set bit 2.
void AbstractDataContainer::recordLineEnding(char ch, char next)
{
    if (ch == '\r')
        lineEndingsSeen |= next == '\n' ? 1 : 2;
    else if (ch == '\n')
        lineEndingsSeen |= 2;
    else if (ch == '\x1e')
        lineEndingsSeen |= 4;
}

// Both pointers must reach a whole code unit, as many bytes as encodedCR has. nextUnit may be null
// at the end of the data, and a CR there counts as a lone one.
void AbstractDataContainer::recordLineEndingMultiByte(const char *unit, const char *nextUnit)
{
    const size_t size = encodedCR.size();
    auto is = [size](const char *bytes, const CharVec &what) {
        return bytes && std::memcmp(bytes, what.data(), size) == 0;
    };
    if (is(unit, encodedCR))
        lineEndingsSeen |= is(nextUnit, encodedLF) ? 1 : 2;
    else if (is(unit, encodedLF))
        lineEndingsSeen |= 2;
    else if (is(unit, encodedRS))
        lineEndingsSeen |= 4;
}

void AbstractDataContainer::recordLineEndingType(LineEndingType type)
{
    // The same bits as recordLineEnding, so both ways of recording can be mixed. The range test
    // below relies on the enum order from UNIX to LINUX.
    if (type == WINDOWS)
        lineEndingsSeen |= 1;
    else if (type >= UNIX && type <= LINUX)
        lineEndingsSeen |= 2;
    else if (type == RECORD_SEPARATOR)
        lineEndingsSeen |= 4;
}

// Lone CR and LF share a bit, so both come back as UNIX. A text with one CR LF and one lone LF has
// bits 1 and 2 set and yields WINDOWS, then UNIX.
QList<LineEndingType> AbstractDataContainer::lineEndingsFound() const
{
    QList<LineEndingType> found;
    if (lineEndingsSeen & 1)
        found << WINDOWS;
    if (lineEndingsSeen & 2)
        found << UNIX;
    if (lineEndingsSeen & 4)
        found << RECORD_SEPARATOR;
    return found;
}

qint64 AbstractDataContainer::findBytes(const CharVec &bytes, const CharVec &pattern, qint64 start)
{
    // An empty pattern must be refused: std::search would match it at start, and the loop in
    // replaceAllBytes would then not move forward.
    if (pattern.empty() || start < 0 || start > qint64(bytes.size()))
        return -1;
    const auto it = std::search(bytes.begin() + start, bytes.end(), pattern.begin(), pattern.end());
    return it == bytes.end() ? -1 : qint64(it - bytes.begin());
}

void AbstractDataContainer::replaceAllBytes(CharVec &bytes, const CharVec &pattern,
                                            const CharVec &replacement)
{
    qint64 match = findBytes(bytes, pattern, 0);
    if (match < 0)
        return;
    // One pass into a new vector gives the same result as replacing from the last match
    // backwards, without moving the tail once per match.
    CharVec out;
    out.reserve(bytes.size());
    qint64 copied = 0;
    while (match >= 0) {
        out.insert(out.end(), bytes.begin() + copied, bytes.begin() + match);
        out.insert(out.end(), replacement.begin(), replacement.end());
        // The search resumes behind the match, so matches do not overlap and inserted bytes are
        // not searched again. Replacing "aa" in "aaa" gives one replacement followed by "a".
        copied = match + qint64(pattern.size());
        match = findBytes(bytes, pattern, copied);
    }
    out.insert(out.end(), bytes.begin() + copied, bytes.end());
    bytes.swap(out);
}

void AbstractDataContainer::replaceAllWithByte(CharVec &bytes, const CharVec &pattern,
                                               char replacement)
{
    replaceAllBytes(bytes, pattern, CharVec { replacement });
}

bool AbstractDataContainer::bytesEqual(const CharVec &a, const CharVec &b)
{
    return a == b;
}

void AbstractDataContainer::copySpecialChars(CharVec &delimiterOpenOut, CharVec &delimiterSaveOut,
                                             CharVec &cr, CharVec &lf, CharVec &rs, CharVec &quote,
                                             CharVec &doubledQuote) const
{
    // The caller receives copies, so a later change of encoding or delimiters does not reach them.
    delimiterOpenOut = encodedDelimiterOpen;
    delimiterSaveOut = encodedDelimiterSave;
    cr = encodedCR;
    lf = encodedLF;
    rs = encodedRS;
    quote = encodedQuote;
    doubledQuote = encodedDoubledQuote;
}

void AbstractDataContainer::appendCsvCell(CharVec &line, const CharVec &cell,
                                          const CharVec &delimiter, const CharVec &cr,
                                          const CharVec &lf, const CharVec &rs,
                                          const CharVec &quote, const CharVec &doubledQuote) const
{
    // The characters come from the caller, but text form, unit size and parsing standard come from
    // this object, so the characters must be encoded in its current encoding.
    const CsvWriter::SpecialBytes chars {
        delimiter, cr, lf, rs, quote, doubledQuote, CsvWriter::textFormFor(encoding)
    };
    CsvWriter::appendCsvCell(line, cell.data(), qint64(cell.size()), parsingStandard, chars,
                             codeUnitSize);
}

// Removes the stored path from a system message and tidies what is left. With the path /tmp/a.csv,
// the detail Cannot open "/tmp/a.csv" : denied loses the quoted path, then the doubled space and
// the space before the colon, and ends as "Cannot open: denied."
QString AbstractDataContainer::stripFilePathFromError(const QString &detail,
                                                      const QString &fallback) const
{
    QString text = detail;
    if (text.isEmpty() || text == QLatin1String("Unknown error"))
        text = fallback;
    auto removePath = [&text](const QString &path) {
        if (path.isEmpty())
            return;
        // The quoted forms go first; removing the bare path before them would leave an empty pair
        // of quotes behind.
        text.remove(QLatin1Char('"') + path + QLatin1Char('"'));
        text.remove(QStringLiteral("'%1'").arg(path));
        text.remove(path);
    };
    removePath(storedFilePath);
    // System messages may spell the path with native separators, which differ from Qt's on
    // Windows.
    const QString native = QDir::toNativeSeparators(storedFilePath);
    if (native != storedFilePath)
        removePath(native);
    text = text.simplified();
    text.replace(QLatin1String(" ,"), QLatin1String(","));
    text.replace(QLatin1String(" ."), QLatin1String("."));
    text.replace(QLatin1String(" :"), QLatin1String(":"));
    text.replace(QLatin1String(" ;"), QLatin1String(";"));
    // A detail that consisted of nothing but the path is empty by now, so the fallback takes its
    // place.
    if (text.isEmpty())
        text = fallback.simplified();
    // Closing marks are stripped so that the text ends in exactly one period, whether the message
    // came with none or several.
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!'))
           || text.endsWith(QLatin1Char('?')))
        text.chop(1);
    text = text.trimmed();
    if (!text.isEmpty())
        text += QLatin1Char('.');
    return text;
}

void AbstractDataContainer::emitLoadProgress(int current, int total, int mib)
{
    progressHandshake(progressMutex, progressCondition,
                      [&] { Q_EMIT loadProgressUpdateSignal(current, total, mib); });
}

void AbstractDataContainer::emitSaveProgress(int current, int total, int mib)
{
    progressHandshake(progressMutex, progressCondition,
                      [&] { Q_EMIT saveProgressUpdateSignal(current, total, mib); });
}

QString AbstractDataContainer::comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath resolves links but is empty for a file that does not exist. In that case
    // the cleaned absolute path is used, in which links stay unresolved.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool AbstractDataContainer::openForReading(QFile &file, const QString &path,
                                           QIODevice::OpenMode extraMode, QString &reason) const
{
    QString detail;
    switch (PlatformRegularFile::openForReading(file, path, extraMode, &detail)) {
    case PlatformRegularFile::Opened::Open:
        return true;
    // This reason is used as notRegularFileText gives it, while the reasons of the other failures
    // have the stored path stripped.
    case PlatformRegularFile::Opened::NotRegular:
        reason = AbstractDataContainer::tr("The file could not be opened: %1")
                     .arg(PlatformRegularFile::notRegularFileText(path));
        return false;
    case PlatformRegularFile::Opened::Missing:
    case PlatformRegularFile::Opened::Failed:
        break;
    }
    reason = AbstractDataContainer::tr("The file could not be opened: %1")
                 .arg(stripFilePathFromError(detail, AbstractDataContainer::tr("unknown reason")));
    return false;
}

bool AbstractDataContainer::openForWriting(QSaveFile &file, const QString &path,
                                           QString &reason) const
{
    QString detail;
    if (PlatformRegularFile::openForWriting(file, path, &detail))
        return true;
    // A refused target is named: it is where the link leads, not the path the user saved to.
    reason = file.fileName().isEmpty()
        ? detail
        : stripFilePathFromError(
            detail, AbstractDataContainer::tr("The file could not be opened for writing."));
    return false;
}

QString AbstractDataContainer::partialSourceSaveText()
{
    return AbstractDataContainer::tr(
        "Only part of this file was loaded, so saving it under its own name would cut the "
        "file down to that part. Save it under another name.");
}

bool AbstractDataContainer::commitSaveFile(QSaveFile &file)
{
    return file.commit();
}

// Writes the mark and the lines to a QSaveFile, flushes and commits. With transposed set each
// column becomes a line. False comes with the reason in errorText; success clears it.
bool AbstractDataContainer::writeCsv(const QString &path, qint64 sourceSize, bool transposed,
                                     const std::vector<int> &skipRows,
                                     const std::vector<int> &skipCols,
                                     const CsvLineWriter &lineWriter)
{
    // Whole mebibytes, rounded down: 1500000 bytes give 1, and a negative size counts as 0.
    const int mib = int(std::max<qint64>(sourceSize, 0) / 1048576);
    if (reportSaveProgress)
        progressHandshake(progressMutex, progressCondition,
                          [&] { Q_EMIT startSaveProgressUpdateSignal(); });

    QSaveFile file;
    if (!openForWriting(file, path, errorText))
        return false;
    // Hides the member of the same name, which runLoadGuarded reads for loads; a save is stopped
    // through saveCancelRequested.
    const auto cancelled = [&] {
        if (!saveCancelRequested.load())
            return false;
        errorText = AbstractDataContainer::tr("The save was canceled.");
        file.cancelWriting();
        return true;
    };
    // errno is read right after the failing call: Qt gives no reason for a write that stopped
    // part way, as on a disk that filled up.
    auto writeFailed = [&](int errorNumber) {
        // The reason is taken from the file before cancelWriting changes its state.
        errorText = stripFilePathFromError(
            Utilities::writeFailureReason(file, errorNumber),
            AbstractDataContainer::tr("The file could not be written completely."));
        file.cancelWriting();
        return false;
    };

    qint64 written = 0;
    // Bytes must go to the file through here, because the count and the digest advance with it. A
    // direct write would shift the block offsets in the layout and leave the digest short. A
    // partial write counts as a failure.
    const auto writeOut = [&](const char *data, qint64 length) {
        if (file.write(data, length) != length)
            return false;
        written += length;
        if (writtenBytesDigest)
            writtenBytesDigest->addData(data, length);
        return true;
    };
    // Reset before the first byte, so that blocks of an earlier save cannot remain in the layout
    // if this one fails.
    if (writtenLineLayout)
        *writtenLineLayout = WrittenLineLayout();
    const CharVec mark = saveBomBytes();
    if (!mark.empty() && !writeOut(mark.data(), qint64(mark.size())))
        return writeFailed(errno);
    // Looked up only when no byte order mark was written, so the file does not get both.
    CharVec markOfText = mark.empty() ? leadingTextMarkBytes() : CharVec();

    const std::vector<int> leftOutRows = IndexSelection::sortedList(skipRows);
    const std::vector<int> leftOutCols = IndexSelection::sortedList(skipCols);
    const int count = transposed ? colCount() : rowCount();
    // leftOut holds the lines to skip and otherLeftOut the cells to skip within each line.
    // Transposed with skipRows {2}, every column is still written, each without its cell from row
    // 2.
    const std::vector<int> &leftOut = transposed ? leftOutCols : leftOutRows;
    const std::vector<int> &otherLeftOut = transposed ? leftOutRows : leftOutCols;
    // Keeps the percentage from dividing by zero in an empty table.
    const int percentBase = std::max(count, 1);
    // Writing lines may fill only part of the progress scale; the value reported at the end is
    // this share, not necessarily 100.
    const int linesPercent = std::clamp(writtenLinesPercent, 1, 100);
    int lastPercent = 0;
    bool readOk = true;
    bool writeOk = true;
    // run returns the same false for a write error, a failed line and a cancel, so the write
    // result and its errno are kept apart to pick the right message afterwards.
    int writeErrno = 0;
    // The lines are built on the pool; this thread writes them in order as they arrive.
    SaveRowGather gather;
    const bool ran = SaveLineBlocks::run(
        count, leftOut,
        [&](CharVec &line, int index, int &cells) {
            // Called away from the thread that writes, so the callback must not change shared
            // state without protection.
            return lineWriter(line, index, otherLeftOut, cells);
        },
        [&](const SaveLineBlocks::Block &block) {
            // False stops the run; the check after it turns this into the cancel message.
            if (saveCancelRequested.load())
                return false;
            // The mark written before the first line is part of that line.
            const qint64 blockStart = written;
            if (startsWithLeadingTextMark(markOfText, block.ends, block.bytes)
                && !writeOut(markOfText.data(), qint64(markOfText.size()))) {
                // Saved at once, because other calls made before writeFailed runs may overwrite
                // errno.
                writeErrno = errno;
                writeOk = false;
                return false;
            }
            // Cleared after the first block, so the mark cannot appear in the middle of the file.
            markOfText.clear();
            if (!writeOut(block.bytes.data(), qint64(block.bytes.size()))) {
                writeErrno = errno;
                writeOk = false;
                return false;
            }
            if (writtenLineLayout && writtenLineLayout->complete) {
                // A negative cell count means the block cannot be described. From then on no more
                // blocks are recorded, and complete stays false to show that the list has a gap.
                if (block.cells < 0)
                    writtenLineLayout->complete = false;
                else
                    writtenLineLayout->blocks.push_back(
                        { blockStart, qint64(block.lines.size()), block.cells, block.maxCells });
            }
            if (reportSaveProgress) {
                for (const int index : block.lines) {
                    // Multiplied in 64 bits, since 50 million lines times 100 exceeds an int. With
                    // 200 lines and a share of 90, index 49 gives 50 * 90 / 200 = 22.
                    const int percent = std::clamp(
                        int(qint64(std::min(count, index + 1)) * linesPercent / percentBase), 1,
                        linesPercent);
                    // Reporting only a rise limits the signals to at most one per percent, however
                    // many lines there are.
                    if (percent > lastPercent) {
                        lastPercent = percent;
                        emitSaveProgress(percent, 100, mib);
                    }
                }
            }
            return true;
        },
        [this](const std::function<void()> &build) { SaveReadAhead::holdFor(this, build); },
        [this, transposed, &leftOut, &gather](int first, int end) {
            // Reading ahead goes by rows, so it is skipped when the lines are columns.
            if (!transposed)
                SaveReadAhead::rows(this, first, end, leftOut, &gather);
        },
        [this, transposed, &leftOut, &gather](int first, int end) {
            if (!transposed)
                SaveReadAhead::rowsOfBlocks(this, gather, first, end, leftOut);
        });
    // Tested before the read result: a canceled run also returns false and would otherwise be
    // reported as a read failure. It also catches a request that came after the last block.
    if (cancelled())
        return false;
    if (!ran && writeOk)
        readOk = false;
    if (!readOk) {
        errorText = AbstractDataContainer::tr(
            "The file could not be read completely, so the table was not saved.");
        file.cancelWriting();
        return false;
    }
    if (!writeOk)
        return writeFailed(writeErrno);
    // What is still buffered is written here and not inside the commit, where the reason of a
    // short write would be lost.
    if (!file.flush())
        return writeFailed(errno);

    // Set up before the commit and released only after it succeeds; on failure the object is
    // destroyed without the release call.
    ReplacedFileHold replaced(file.fileName());
    if (!commitSaveFile(file)) {
        errorText = stripFilePathFromError(
            file.errorString(),
            AbstractDataContainer::tr("The temporary save file could not replace the original "
                                      "file."));
        return false;
    }
    replaced.release();
    // Brings the progress up to its share when the last lines were skipped or the table is empty.
    if (reportSaveProgress && lastPercent < linesPercent)
        emitSaveProgress(linesPercent, 100, mib);
    errorText.clear();
    return true;
}

void AbstractDataContainer::pauseWhileHolding(unsigned long ms)
{
    QThread::msleep(ms);
}

// Runs load so that no exception from it reaches the caller. On failure discardPartial is called,
// partialLoad is set and loadFailedSignal is emitted; that also happens after a cancel.
bool AbstractDataContainer::runLoadGuarded(const std::function<bool()> &load,
                                           const std::function<void()> &discardPartial)
{
    // Must be empty before the load, since an empty text together with the cancelled flag is how a
    // cancel is recognized below.
    loadErrorText.clear();
    partialLoad = false;
    bool ok = false;
    try {
        ok = load();
    } catch (const std::bad_alloc &) {
        ok = failLoad(tr("There is not enough memory to load this file."));
    } catch (...) {
        ok = failLoad(tr("The file could not be loaded."));
    }
    if (ok)
        return true;
    // A reason given by the load outweighs the cancel flag. A plain cancel keeps the text empty,
    // and the signal then carries an empty string.
    const bool wasCancelled = cancelled.load() && loadErrorText.isEmpty();
    if (!wasCancelled && loadErrorText.isEmpty())
        loadErrorText = tr("The file could not be loaded.");
    try {
        // An exception while discarding is swallowed so that the flag and the signal below still
        // follow.
        discardPartial();
    } catch (...) { }
    partialLoad = true;
    Q_EMIT loadFailedSignal(loadErrorText);
    return false;
}

// Returns false so that load code can store the reason and leave in a single return statement.
bool AbstractDataContainer::failLoad(const QString &reason)
{
    loadErrorText = reason;
    return false;
}

// Buffer reads
void AbstractDataContainer::readCellBytes(int row, int col, CharVec &out, bool raw) const
{
    // Replaces what out held instead of appending to it.
    out = cellBytes(row, col, raw);
}

void AbstractDataContainer::readCellBytesAtRawRow(int row, int, int col, CharVec &out) const
{
    // The second number is ignored here; the cell is read by row and col with raw off.
    readCellBytes(row, col, out, false);
}
// End of buffer reads
