/*
 * Builds CSV bytes from pieces encoded in advance. The constructor turns the delimiter, quotes,
 * row ends, words and digits into byte strings and fills a pool of short cells; from then on rows
 * are made by appending those strings as one seeded random stream picks them. The bulk writers all
 * pull from appendBlock, which keeps the row and byte totals and decides when the target is met. A
 * failed constructor leaves an error text, and appendBlock then produces nothing. A generator
 * yields its stream once: its state moves on and is not rewound.
 */
#include "csvgenerator.h"

#include "core/utilities_fileparams.h"

#include <QIODevice>
#include <QSaveFile>
#include <QTextCodec>

namespace {

const char *const asciiWords[] = {
    "alpha",  "bravo",  "charlie", "delta", "echo",       "foxtrot",  "golf",    "hotel",
    "india",  "juliet", "kilo",    "lima",  "mike",       "november", "oscar",   "papa",
    "quebec", "romeo",  "sierra",  "tango", "uniform",    "victor",   "whiskey", "xray",
    "yankee", "zulu",   "North",   "South", "2024-05-17", "12.50",    "-3",      "id_7",
};

// Kept only where the file's encoding can hold them; the Japanese ones have trail bytes that
// look like ASCII in Shift-JIS (0x5C, 0x7C) and like anything at all in ISO-2022-JP.
const char16_t *const nonAsciiWords[] = {
    u"café",   u"naïve",  u"Zürich", u"€uro", u"日本語", u"表示", u"ソフト", u"能力",
    u"ポ－ト", u"Ελλάδα", u"Москва", u"Київ", u"한국어", u"中文", u"繁體",   u"😀",
};

// Works on UTF-16 code units, so a character outside the basic plane is written as its two
// surrogates, four bytes in all. The euro sign, U+20AC, becomes 20 AC in big-endian order and AC
// 20 in little-endian order.
void appendUnits16(std::string &out, const QString &text, bool bigEndian)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const char hi = static_cast<char>(u >> 8);
        const char lo = static_cast<char>(u & 0xFF);
        out.push_back(bigEndian ? hi : lo);
        out.push_back(bigEndian ? lo : hi);
    }
}

void appendUnits32(std::string &out, const QString &text, bool bigEndian)
{
    // toUcs4 joins surrogate pairs first, so each character takes exactly four bytes: U+1F600
    // gives 00 01 F6 00 in big-endian order.
    for (const char32_t u : text.toUcs4()) {
        char b[4] = { static_cast<char>(u >> 24), static_cast<char>((u >> 16) & 0xFF),
                      static_cast<char>((u >> 8) & 0xFF), static_cast<char>(u & 0xFF) };
        if (bigEndian) {
            out.append(b, 4);
        } else {
            const char r[4] = { b[3], b[2], b[1], b[0] };
            out.append(r, 4);
        }
    }
}

} // namespace

// The Unicode encodings are written by hand or by toUtf8, without a byte-order mark, since the
// pieces are joined in the middle of a file; the rest go through a codec and must survive a round
// trip. On failure out is left empty.
bool CsvGenerator::encodeForFile(const QString &text, EncodingType encoding, std::string &out)
{
    out.clear();
    switch (encoding) {
    case UTF8:
    case AUTO: {
        const QByteArray bytes = text.toUtf8();
        out.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
        return true;
    }
    case UTF16BE:
    case UTF16FEFF:
        appendUnits16(out, text, true);
        return true;
    case UTF16:
    case UTF16LE:
    case UTF16FFFE:
        appendUnits16(out, text, false);
        return true;
    case UTF32BE:
    case UTF32FEFF:
        appendUnits32(out, text, true);
        return true;
    case UTF32:
    case UTF32LE:
    case UTF32FFFE:
        appendUnits32(out, text, false);
        return true;
    case NO_ENCODING:
        return false;
    default:
        break;
    }
    QTextCodec *codec = Utilities::codecForEncoding(encoding);
    if (!codec)
        codec = QTextCodec::codecForName(Utilities::encodingTypeToCodecName(encoding).toLatin1());
    if (!codec)
        return false;
    // A stateful encoding (ISO-2022-JP) must end each piece back in its initial shift state,
    // so that pieces can be joined in any order; the codec only switches back when more text
    // follows, so a sentinel letter is encoded after the text and dropped again.
    QByteArray bytes = codec->fromUnicode(text + QLatin1Char('A'));
    // Without a final plain A byte the sentinel cannot be cut off again, so the text is refused.
    if (!bytes.endsWith('A'))
        return false;
    bytes.chop(1);
    // A codec puts a substitute in place of a character it cannot hold instead of failing.
    // Decoding the bytes again and comparing shows the loss.
    if (codec->toUnicode(bytes) != text)
        return false;
    out.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

std::string CsvGenerator::bomForFile(EncodingType encoding)
{
    switch (encoding) {
    case UTF8:
        return std::string("\xEF\xBB\xBF", 3);
    case UTF16BE:
    case UTF16FEFF:
        return std::string("\xFE\xFF", 2);
    case UTF16:
    case UTF16LE:
    case UTF16FFFE:
        return std::string("\xFF\xFE", 2);
    case UTF32BE:
    case UTF32FEFF:
        // The explicit length matters here: built from the bare literal, the string would end at
        // the first zero byte and come out empty.
        return std::string("\x00\x00\xFE\xFF", 4);
    case UTF32:
    case UTF32LE:
    case UTF32FFFE:
        return std::string("\xFF\xFE\x00\x00", 4);
    default:
        return {};
    }
}

// For the pieces no file can do without. A failure sets m_error and so makes the whole generator
// invalid, whereas a word that cannot be encoded is merely left out by the constructor.
bool CsvGenerator::addToken(const QString &text, std::string &token)
{
    if (encodeForFile(text, m_options.encoding, token))
        return true;
    m_error = QStringLiteral("The text \"%1\" cannot be written in encoding %2.")
                  .arg(text, Utilities::encodingTypeToCodecName(m_options.encoding));
    return false;
}

CsvGenerator::CsvGenerator(const CsvGeneratorOptions &options)
    : m_options(options)
{
    // splitmix64 seeding: nearby seeds still give unrelated streams.
    m_state = options.seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    // Out-of-range options are corrected, not rejected: 0 columns become 1 and a share of 150
    // percent becomes 100.
    m_options.columns = qMax(1, m_options.columns);
    m_options.quotedPercent = qBound(0, m_options.quotedPercent, 100);
    m_options.lineBreakPercent = qBound(0, m_options.lineBreakPercent, 100);
    m_options.longPercent = qBound(0, m_options.longPercent, 100);

    if (m_options.bom && bomForFile(m_options.encoding).empty()) {
        m_error = QStringLiteral("Only the Unicode encodings have a byte-order mark.");
        return;
    }
    const QString rowEnd = m_options.rowEnd == CsvRowEnd::CrLf ? QStringLiteral("\r\n")
        : m_options.rowEnd == CsvRowEnd::Lf                    ? QStringLiteral("\n")
                                                               : QString(QChar(0x1E));
    // The chain stops at the first piece that fails, so the error names that one.
    if (!addToken(m_options.delimiter, m_delimiter) || !addToken(QStringLiteral("\""), m_quote)
        || !addToken(QStringLiteral("\"\""), m_doubledQuote) || !addToken(rowEnd, m_rowEnd)
        || !addToken(QStringLiteral("\r\n"), m_crlf) || !addToken(QStringLiteral("\n"), m_lf)
        || !addToken(QStringLiteral(" "), m_space))
        return;

    // Unquoted cells must never hold a character of the delimiter, or a partial match next
    // to a real delimiter would split the cell differently from what was generated.
    const auto usable = [this](const QString &word) {
        if (word.contains(QLatin1Char('"')))
            return false;
        // Tests single characters, not the delimiter as a whole: the delimiter "-" drops
        // "2024-05-17" and "-3" from the word list.
        for (const QChar ch : m_options.delimiter)
            if (word.contains(ch))
                return false;
        return true;
    };
    std::string token;
    for (const char *word : asciiWords) {
        const QString text = QString::fromLatin1(word);
        if (usable(text) && encodeForFile(text, m_options.encoding, token))
            m_words.push_back(token);
    }
    if (m_options.nonAscii) {
        for (const char16_t *word : nonAsciiWords) {
            const QString text = QString::fromUtf16(word);
            if (usable(text) && encodeForFile(text, m_options.encoding, token))
                m_words.push_back(token);
        }
    }
    // Each digit is tested alone, so a delimiter holding "5" leaves nine digits, and numbers are
    // then made from those.
    for (char d = '0'; d <= '9'; ++d) {
        const QString text(QLatin1Char { d });
        if (usable(text) && encodeForFile(text, m_options.encoding, token))
            m_digits.push_back(token);
    }
    // appendWords takes a remainder by the number of digits and indexes the word list, so neither
    // list may be empty from here on.
    if (m_words.empty() || m_digits.empty()) {
        m_error = QStringLiteral("The delimiter leaves no text to generate cells from.");
        return;
    }
    // Most cells are short and unquoted; drawing them from a pool built once keeps the cost
    // of a cell at one draw and one copy.
    m_shortCells.resize(cellPoolSize);
    // These draws come from the same stream as the rows. Changing the pool size or the word lists
    // therefore changes the output for a given seed.
    for (std::string &cell : m_shortCells)
        appendWords(cell, 1 + int(below(3)));
}

void CsvGenerator::appendWords(std::string &out, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += m_space;
        // About one word in four is a number.
        if (below(4) == 0) {
            // One draw gives all the digits: 3 bits of length, then 4 bits per digit.
            quint64 r = nextRandom();
            // If r is 0x5A, the low three bits are 2, so there are 3 digits; the remaining value
            // 11 gives 11 % 10 = 1, then 0 and 0, hence "100". Eight digits use 35 of the 64 bits.
            const int digits = 1 + int(r & 7);
            r >>= 3;
            for (int d = 0; d < digits; ++d, r >>= 4)
                out += m_digits[(r & 15) % m_digits.size()];
        } else {
            out += m_words[below(quint32(m_words.size()))];
        }
    }
}

void CsvGenerator::appendContent(std::string &out, bool quoted)
{
    const bool isLong = chance(m_options.longPercent);
    if (!quoted && !isLong) {
        // The mask picks a valid index only because the pool size is a power of two.
        out += m_shortCells[nextRandom() & (cellPoolSize - 1)];
        return;
    }
    // A long cell has 40 to 439 words, a short one 1 to 3.
    const int words = isLong ? 40 + int(below(400)) : 1 + int(below(3));
    if (!quoted) {
        appendWords(out, words);
        return;
    }
    const bool lineBreak = chance(m_options.lineBreakPercent);
    // A chosen cell gets exactly one break, after word breakAt; -1 matches no index.
    const int breakAt = lineBreak ? int(below(quint32(words))) : -1;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            out += m_space;
        appendWords(out, 1);
        if (i == breakAt)
            out += below(2) ? m_crlf : m_lf;
        // The point of quoting: the special characters inside a cell.
        switch (below(8)) {
        // Doubled, so that a reader takes it as one quote inside the cell and not as the cell's
        // end.
        case 0:
            out += m_doubledQuote;
            break;
        case 1:
            out += m_delimiter;
            break;
        default:
            break;
        }
    }
}

void CsvGenerator::appendRow(std::string &out)
{
    for (int c = 0; c < m_options.columns; ++c) {
        if (c > 0)
            out += m_delimiter;
        if (chance(m_options.quotedPercent)) {
            out += m_quote;
            appendContent(out, true);
            out += m_quote;
        } else {
            appendContent(out, false);
        }
    }
    out += m_rowEnd;
    ++m_rows;
    m_cells += m_options.columns;
}

bool CsvGenerator::appendBlock(std::string &out, qint64 blockBytes)
{
    if (m_done || !isValid())
        return false;
    // out may already hold earlier blocks, as in generateAll, so growth is measured from here.
    const size_t start = out.size();
    // The mark belongs to the very start of the stream, and its bytes count towards the target.
    if (!m_bomWritten) {
        m_bomWritten = true;
        if (m_options.bom)
            out += bomForFile(m_options.encoding);
    }
    const auto targetMet = [&](qint64 bytes) {
        return m_options.targetRows > 0 ? m_rows >= m_options.targetRows
                                        : bytes >= m_options.targetBytes;
    };
    // Both limits are tested between rows only, so a row is never cut and the block size has no
    // effect on the random draws.
    while (!targetMet(m_bytes + qint64(out.size() - start))
           && qint64(out.size() - start) < blockBytes)
        appendRow(out);
    m_bytes += qint64(out.size() - start);
    // Set in the same call that reaches the target, which lets writeTo stop without asking for an
    // empty block.
    if (targetMet(m_bytes))
        m_done = true;
    return out.size() > start;
}

bool CsvGenerator::writeTo(QIODevice &device, QString *error)
{
    if (!isValid()) {
        if (error)
            *error = m_error;
        return false;
    }
    constexpr qint64 blockBytes = 16 << 20;
    std::string block;
    // The extra mebibyte leaves room for the row that crosses the block limit; a longer row only
    // makes the string grow.
    block.reserve(size_t(blockBytes) + (1 << 20));
    while (!m_done) {
        block.clear();
        appendBlock(block, blockBytes);
        if (device.write(block.data(), qint64(block.size())) != qint64(block.size())) {
            if (error)
                *error = device.errorString();
            return false;
        }
    }
    return true;
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves an
// existing file at path as it was.
bool CsvGenerator::writeToFile(const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!writeTo(file, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QByteArray CsvGenerator::generateAll()
{
    std::string all;
    // Blocks accumulate in one string until appendBlock reports the end. An invalid generator
    // gives an empty array.
    while (appendBlock(all, qint64(1) << 30)) { }
    return QByteArray(all.data(), qsizetype(all.size()));
}
