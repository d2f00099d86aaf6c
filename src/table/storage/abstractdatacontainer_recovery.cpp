// The whole table as delimited text into any device, for snapshots of tables without a file.

#include "core/recoveryerror.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/csvwriter.h"
#include "table/storage/savelineblocks.h"
#include "table/storage/savereadahead.h"

#include <QIODevice>

#include <algorithm>

namespace {

// Largest piece handed to the device in one write, so a large block still gives the callback
// regular chances to cancel.
constexpr qint64 pieceSize = 1048576;

// A null callback means no reporting and no way to cancel; a false answer leaves by exception, so
// callers need no result to check.
void report(const std::function<bool(int)> &progress, int percent)
{
    if (progress && !progress(percent))
        throw RecoveryError::canceled();
}

// Splits bytes so that 2,621,440 of them go out as 1,048,576, 1,048,576 and 524,288. Empty input
// neither writes nor calls progress, so an absent mark can be passed in unchecked.
void writeChunked(QIODevice &device, const CharVec &bytes, const std::function<bool(int)> &progress)
{
    const qint64 size = qint64(bytes.size());
    for (qint64 done = 0; done < size;) {
        const qint64 piece = std::min(size - done, pieceSize);
        if (device.write(bytes.data() + done, piece) != piece)
            throw RecoveryError(device.errorString());
        done += piece;
        // -1 stands for no new percentage: the call only lets the callback cancel between pieces.
        report(progress, -1);
    }
}

void append(CharVec &out, const CharVec &bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

} // namespace

CharVec AbstractDataContainer::saveBomBytes() const
{
    CharVec mark;
    if (writeBom)
        mark = encodingBomBytes(EncodingType(encoding));
    // UTF16 and UTF32 name no byte order: the mark read from the file decided it, and only a
    // mark tells a reader that the units are big-endian, so those files always get theirs.
    if (encoding == UTF16 || encoding == UTF32) {
        const bool bigEndian = bigEndianUnits();
        // A big-endian table gets its mark even with writeBom off; a little-endian one without
        // writeBom keeps the empty mark.
        if (writeBom || bigEndian)
            mark = encodingBomBytes(encoding == UTF16 ? (bigEndian ? UTF16BE : UTF16LE)
                                                      : (bigEndian ? UTF32BE : UTF32LE));
    }
    return mark;
}

// Unlike saveBomBytes, this ignores writeBom: it gives the bytes U+FEFF has in the table's
// encoding, for comparison with the text itself.
CharVec AbstractDataContainer::leadingTextMarkBytes() const
{
    const bool bigEndian = (encoding == UTF16 || encoding == UTF32) && bigEndianUnits();
    const EncodingType unitOrder = encoding == UTF16 ? (bigEndian ? UTF16BE : UTF16LE)
        : encoding == UTF32                          ? (bigEndian ? UTF32BE : UTF32LE)
                                                     : EncodingType(encoding);
    return encodingBomBytes(unitOrder);
}

bool AbstractDataContainer::startsWithLeadingTextMark(const CharVec &mark,
                                                      const std::vector<qint64> &ends,
                                                      const CharVec &bytes)
{
    const qint64 firstLine = ends.empty() ? 0 : ends.front();
    // The length test must come first: it keeps std::equal from reading past a first line shorter
    // than the mark.
    return !mark.empty() && firstLine >= qint64(mark.size())
        && std::equal(mark.begin(), mark.end(), bytes.begin());
}

QString AbstractDataContainer::quoteAllDelimiter() const
{
    if (delimiterSave.isEmpty() || delimiterSave == QLatin1String("(auto)"))
        return QStringLiteral(",");
    return delimiterSave;
}

// Lines are built on pool threads, while the writing callback alone changes markOfText and
// lastPercent; a builder that touched either would race.
void AbstractDataContainer::writeCsv(QIODevice &device, bool transposed,
                                     const std::function<bool(int)> &progress, bool quoteAll) const
{
    const CharVec mark = saveBomBytes();
    writeChunked(device, mark, progress);
    // Stays empty when a mark was already written, which turns off the check on the first block.
    CharVec markOfText = mark.empty() ? leadingTextMarkBytes() : CharVec();

    const int lines = transposed ? colCount() : rowCount();
    const int cells = transposed ? rowCount() : colCount();
    qsizetype unheld = 0;
    const QString delimiterText = quoteAllDelimiter();
    // Reuses the stored bytes when the text is the save delimiter itself; a substituted "," has to
    // be encoded for this table first.
    const CharVec delimiter = delimiterText == delimiterSave && !encodedDelimiterSave.empty()
        ? encodedDelimiterSave
        : encodeText(delimiterText, unheld);
    // As in a save, the lines are built on the pool and this thread writes them in order.
    int lastPercent = 0;
    SaveLineBlocks::run(
        lines, {},
        [&](CharVec &line, int i, int &) {
            if (quoteAll) {
                line.clear();
                for (int j = 0; j < cells; ++j) {
                    if (j > 0)
                        append(line, delimiter);
                    const CharVec cell = transposed ? cellBytes(j, i) : cellBytes(i, j);
                    append(line, encodedQuote);
                    // Unit-aligned: in UTF-16 the bytes of two characters can spell a quote.
                    CsvWriter::appendReplacingAll(line, cell.data(), qint64(cell.size()),
                                                  encodedQuote, encodedDoubledQuote, codeUnitSize);
                    append(line, encodedQuote);
                }
                append(line, encodedLF);
            } else if (transposed) {
                colCsvBytes(line, i, 2, {});
            } else {
                rowCsvBytes(line, i, 2, {});
            }
            return true;
        },
        [&](const SaveLineBlocks::Block &block) {
            if (startsWithLeadingTextMark(markOfText, block.ends, block.bytes))
                writeChunked(device, markOfText, progress);
            // Only the table's first line can be mistaken for a mark, so later blocks must not be
            // tested.
            markOfText.clear();
            writeChunked(device, block.bytes, progress);
            for (const int index : block.lines) {
                // Widened before multiplying, since 30,000,000 lines times 100 overflows int. With
                // 300 lines, indexes 0 and 1 give 0 and stay silent; index 2 reports 1.
                const int percent = int(qint64(index + 1) * 100 / lines);
                if (percent > lastPercent) {
                    lastPercent = percent;
                    report(progress, percent);
                }
            }
            return true;
        },
        [this](const std::function<void()> &build) { SaveReadAhead::holdFor(this, build); },
        [this, transposed](int first, int end) {
            // Read-ahead works on rows, and a transposed line is a column, so it is skipped there.
            if (!transposed)
                SaveReadAhead::rows(this, first, end, {});
        });
}
