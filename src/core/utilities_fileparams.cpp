/*
 * Converts encodings, line endings, parsing standards, handling modes, BOM policies and delimiters
 * between their enum or raw value and text for display, settings or files, and decodes bytes into
 * QString. Constant tables indexed by enum value hold untranslated English names; translation
 * happens at the moment of use, so a change of translator takes effect without rebuilding them.
 * Parsing from text generally tries the exact English and translated names first and then looser
 * keywords. Decoding goes through codecForEncoding, whose per-encoding cache is, beside the
 * function-local constant lists, the state kept between calls.
 */
#include "core/utilities_fileparams.h"
#include "core/celltext.h"

#include <QCoreApplication>

#include <array>
#include <climits>
#include <mutex>

namespace {

// The context string has to equal the first argument of the QT_TRANSLATE_NOOP that marked the
// text, or the lookup misses and Qt returns the English source unchanged.
QString trUtil(const char *text)
{
    return QCoreApplication::translate("Utilities", text);
}

// Delimiter names live in a translation context of their own, so a text marked for
// DelimiterOptions has to come through here and not through trUtil.
QString trDelim(const char *text)
{
    return QCoreApplication::translate("DelimiterOptions", text);
}

// With translate false the result does not depend on the interface language, which suits text that
// is stored or compared. The source literals are plain ASCII, so fromLatin1 loses nothing.
QString maybeTr(const char *text, bool translate)
{
    return translate ? trUtil(text) : QString::fromLatin1(text);
}

// Ignores case but not surrounding blanks; callers trim first.
bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Trims only texts of two or more characters, so a lone space or tab stays a delimiter.
QString trimLong(const QString &text)
{
    return text.size() > 1 ? text.trimmed() : text;
}

// The English word is the same in both constants, but each is marked for a different context and
// may be translated differently. Pair this one with trUtil and the next with trDelim.
constexpr const char *autoText = QT_TRANSLATE_NOOP("Utilities", "(auto)");
constexpr const char *autoDelimiterText = QT_TRANSLATE_NOOP("DelimiterOptions", "(auto)");

// Sizes the encoding table and both cache arrays in codecForEncoding. A new encoding needs this
// count, a row at the matching position and usually an entry in encodingWords; a count larger than
// the number of rows would leave null name pointers at the end.
constexpr int encodingCount = 45; // 0 to 44, AUTO included

// Three names for one encoding, with different uses; a row's position is what ties it to its
// EncodingType.
struct EncodingInfo
{
    // Identifier-like name, returned untranslated by encodingTypeToEnumName.
    const char *enumName;
    // Not unique: UTF16, UTF16FEFF and UTF16FFFE all show "UTF-16", so this text alone does not
    // lead back to the exact enum value.
    const char *displayName;
    // First name tried with QTextCodec. The FEFF and FFFE variants name a codec of fixed byte
    // order here, while plain UTF16 and UTF32 leave the order to the codec.
    const char *codecName;
};

// Indexed by EncodingType value.
constexpr std::array<EncodingInfo, encodingCount> encodingInfos { {
    { "UTF8", QT_TRANSLATE_NOOP("Utilities", "UTF-8"), "UTF-8" },
    { "UTF16", QT_TRANSLATE_NOOP("Utilities", "UTF-16"), "UTF-16" },
    { "UTF16BE", QT_TRANSLATE_NOOP("Utilities", "UTF-16BE"), "UTF-16BE" },
    { "UTF16LE", QT_TRANSLATE_NOOP("Utilities", "UTF-16LE"), "UTF-16LE" },
    { "UTF16FEFF", QT_TRANSLATE_NOOP("Utilities", "UTF-16"), "UTF-16BE" },
    { "UTF16FFFE", QT_TRANSLATE_NOOP("Utilities", "UTF-16"), "UTF-16LE" },
    { "UTF32", QT_TRANSLATE_NOOP("Utilities", "UTF-32"), "UTF-32" },
    { "UTF32LE", QT_TRANSLATE_NOOP("Utilities", "UTF-32LE"), "UTF-32LE" },
    { "UTF32BE", QT_TRANSLATE_NOOP("Utilities", "UTF-32BE"), "UTF-32BE" },
    { "UTF32FEFF", QT_TRANSLATE_NOOP("Utilities", "UTF-32"), "UTF-32BE" },
    { "UTF32FFFE", QT_TRANSLATE_NOOP("Utilities", "UTF-32"), "UTF-32LE" },
    { "ISO8859_1", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-1 (Western European)"), "ISO 8859-1" },
    { "ISO8859_2", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-2 (Central European)"), "ISO 8859-2" },
    { "ISO8859_3", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-3 (South European)"), "ISO 8859-3" },
    { "ISO8859_4", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-4 (North European)"), "ISO 8859-4" },
    { "ISO8859_5", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-5 (Latin/Cyrillic)"), "ISO 8859-5" },
    { "ISO8859_6", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-6 (Latin/Arabic)"), "ISO 8859-6" },
    { "ISO8859_7", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-7 (Latin/Greek)"), "ISO 8859-7" },
    { "ISO8859_8", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-8 (Latin/Hebrew)"), "ISO 8859-8" },
    { "ISO8859_9", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-9 (Turkish)"), "ISO 8859-9" },
    { "ISO8859_10", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-10 (Nordic)"), "ISO 8859-10" },
    { "ISO8859_13", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-13 (Baltic Rim)"), "ISO 8859-13" },
    { "ISO8859_14", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-14 (Celtic)"), "ISO 8859-14" },
    { "ISO8859_15", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-15 (Latin-9)"), "ISO 8859-15" },
    { "ISO8859_16", QT_TRANSLATE_NOOP("Utilities", "ISO 8859-16 (South-Eastern European)"),
      "ISO 8859-16" },
    { "WINDOWS_1250", QT_TRANSLATE_NOOP("Utilities", "Windows-1250 (Central European)"),
      "Windows-1250" },
    { "WINDOWS_1251", QT_TRANSLATE_NOOP("Utilities", "Windows-1251 (Cyrillic)"), "Windows-1251" },
    { "WINDOWS_1252", QT_TRANSLATE_NOOP("Utilities", "Windows-1252 (Western European, ANSI)"),
      "Windows-1252" },
    { "WINDOWS_1253", QT_TRANSLATE_NOOP("Utilities", "Windows-1253 (Greek)"), "Windows-1253" },
    { "WINDOWS_1254", QT_TRANSLATE_NOOP("Utilities", "Windows-1254 (Turkish)"), "Windows-1254" },
    { "WINDOWS_1255", QT_TRANSLATE_NOOP("Utilities", "Windows-1255 (Hebrew)"), "Windows-1255" },
    { "WINDOWS_1256", QT_TRANSLATE_NOOP("Utilities", "Windows-1256 (Arabic)"), "Windows-1256" },
    { "WINDOWS_1257", QT_TRANSLATE_NOOP("Utilities", "Windows-1257 (Baltic)"), "Windows-1257" },
    { "WINDOWS_1258", QT_TRANSLATE_NOOP("Utilities", "Windows-1258 (Vietnamese)"), "Windows-1258" },
    { "WINDOWS_949", QT_TRANSLATE_NOOP("Utilities", "Windows-949 (Korean)"), "CP949" },
    { "EUC_KR", QT_TRANSLATE_NOOP("Utilities", "EUC-KR (Korean)"), "EUC_KR" },
    { "EUC_JP", QT_TRANSLATE_NOOP("Utilities", "EUC-JP (Japanese)"), "EUC_JP" },
    { "ISO_2022_JP", QT_TRANSLATE_NOOP("Utilities", "ISO 2022-JP (Japanese)"), "ISO 2022-JP" },
    { "SHIFT_JIS", QT_TRANSLATE_NOOP("Utilities", "Shift-JIS (Japanese)"), "Shift-JIS" },
    { "BIG5_HKSCS", QT_TRANSLATE_NOOP("Utilities", "Big5-HKSCS (Chinese)"), "Big5-HKSCS" },
    { "BIG5", QT_TRANSLATE_NOOP("Utilities", "Big5 (Chinese)"), "Big5" },
    { "GB18030", QT_TRANSLATE_NOOP("Utilities", "GB 18030 (Chinese)"), "GB 18030" },
    { "KOI8_U", QT_TRANSLATE_NOOP("Utilities", "KOI8-U (Ukrainian)"), "KOI8-U" },
    { "KOI8_R", QT_TRANSLATE_NOOP("Utilities", "KOI8-R (Russian)"), "KOI8-R" },
    { "AUTO", autoText, "UTF-8" },
} };

// Tested in this order: longer words come before the words they contain.
constexpr std::array<std::pair<const char *, EncodingType>, 44> encodingWords { {
    { "utf8", UTF8 },
    { "utf16feff", UTF16FEFF },
    { "utf16fffe", UTF16FFFE },
    { "utf16be", UTF16BE },
    { "utf16le", UTF16LE },
    { "utf16", UTF16 },
    { "utf32feff", UTF32FEFF },
    { "utf32fffe", UTF32FFFE },
    { "utf32le", UTF32LE },
    { "utf32be", UTF32BE },
    { "utf32", UTF32 },
    { "iso88592", ISO8859_2 },
    { "iso88593", ISO8859_3 },
    { "iso88594", ISO8859_4 },
    { "iso88595", ISO8859_5 },
    { "iso88596", ISO8859_6 },
    { "iso88597", ISO8859_7 },
    { "iso88598", ISO8859_8 },
    { "iso88599", ISO8859_9 },
    { "iso885910", ISO8859_10 },
    { "iso885913", ISO8859_13 },
    { "iso885914", ISO8859_14 },
    { "iso885915", ISO8859_15 },
    { "iso885916", ISO8859_16 },
    { "iso88591", ISO8859_1 },
    { "windows1250", WINDOWS_1250 },
    { "windows1251", WINDOWS_1251 },
    { "windows1252", WINDOWS_1252 },
    { "windows1253", WINDOWS_1253 },
    { "windows1254", WINDOWS_1254 },
    { "windows1255", WINDOWS_1255 },
    { "windows1256", WINDOWS_1256 },
    { "windows1257", WINDOWS_1257 },
    { "windows1258", WINDOWS_1258 },
    { "windows949", WINDOWS_949 },
    { "euckr", EUC_KR },
    { "eucjp", EUC_JP },
    { "iso2022jp", ISO_2022_JP },
    { "shiftjis", SHIFT_JIS },
    { "big5hkscs", BIG5_HKSCS },
    { "big5", BIG5 },
    { "gb18030", GB18030 },
    { "koi8u", KOI8_U },
    { "koi8r", KOI8_R },
} };

// Guards the table and cache lookups against enum values outside 0 to 44. Code that indexes
// encodingInfos needs this check first or a type from offeredEncodingTypes.
bool isEncodingInTable(EncodingType type)
{
    return type >= 0 && type < encodingCount;
}

// Other spellings tried when the registry does not know the usual name (a Qt built without ICU,
// or an older ICU).
QList<QByteArray> codecNameAlternatives(EncodingType type)
{
    // Indexes without a range check, so type must already have passed isEncodingInTable, as it has
    // when the call comes from codecForEncoding.
    QByteArray name = encodingInfos[type].codecName;
    // The table's name goes first, so the alternatives matter only when it is not found.
    QList<QByteArray> names { name };
    switch (type) {
    case WINDOWS_949:
        names << "windows-949"
              << "cp949"
              << "MS949";
        break;
    case EUC_KR:
        names << "EUC-KR"
              << "eucKR";
        break;
    case EUC_JP:
        names << "EUC-JP"
              << "eucJP";
        break;
    case ISO_2022_JP:
        names << "ISO-2022-JP"
              << "JIS7";
        break;
    case SHIFT_JIS:
        names << "Shift_JIS"
              << "SJIS"
              << "MS_Kanji";
        break;
    case BIG5_HKSCS:
        names << "Big5HKSCS"
              << "big5-hkscs";
        break;
    case GB18030:
        names << "GB18030"
              << "GB-18030";
        break;
    // Covers the regular names by rule. For a name like "UTF-8" the rule merely repeats a
    // spelling, which costs one more lookup when the codec is missing.
    default:
        // "ISO 8859-2" -> "ISO-8859-2", "Windows-1250" -> "windows-1250"
        names << QByteArray(name).replace(' ', '-') << name.toLower();
        break;
    }
    return names;
}

// Returns the first codec the registry knows under one of the spellings, or null when none
// matches. The codec belongs to Qt and must not be deleted by callers.
QTextCodec *resolveCodec(EncodingType type)
{
    for (const QByteArray &name : codecNameAlternatives(type)) {
        if (QTextCodec *codec = QTextCodec::codecForName(name))
            return codec;
    }
    return nullptr;
}

// QTextCodec::toUnicode takes an int length; longer buffers go through in pieces with a state,
// so that shift states and split sequences carry over.
QString codecDecode(QTextCodec *codec, const char *data, qsizetype size,
                    QTextCodec::ConverterState *state)
{
    // The common case is a single call, and here state may be null. INT_MAX is 2147483647, so only
    // buffers of 2 GiB or more go on to the loop.
    if (size <= INT_MAX)
        return codec->toUnicode(data, int(size), state);
    // Without a state the codec would treat each piece as a complete text and break a character
    // that straddles two pieces, so a local one stands in when the caller gave none.
    QTextCodec::ConverterState localState;
    if (!state)
        state = &localState;
    // A piece of 2^30 bytes fits in an int. A buffer of 2.5 GiB, for example, is decoded as 1 GiB,
    // 1 GiB and 0.5 GiB, with qMin shortening the last.
    constexpr qsizetype piece = qsizetype(1) << 30;
    QString out;
    for (qsizetype pos = 0; pos < size; pos += piece)
        out += codec->toUnicode(data + pos, int(qMin(piece, size - pos)), state);
    return out;
}

// Qt counts invalid input only in its own UTF-8 decoder. The ICU codecs replace bad and
// unmapped sequences by U+FFFD without counting, and the UTF-16/32 decoders pass lone
// surrogates through, so those are counted here from the text.
qsizetype uncountedInvalid(EncodingType type, QStringView text)
{
    qsizetype count = 0;
    // AUTO is decoded by the UTF-8 codec as well, so its errors are already in the converter
    // state; counting here would add them twice.
    if (type == UTF8 || type == AUTO)
        return 0;
    if (Utilities::isUnicodeEncoding(type)) {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            // Worked cases: D83D DE00 is a valid pair and counts 0, D83D 0041 counts 1, a lone
            // DE00 counts 1, and 0041 D83D counts 0 because the text ends there.
            if (c.isHighSurrogate()) {
                // Stepping over the low half keeps the next round from counting it as a lone
                // surrogate.
                if (i + 1 < n && text[i + 1].isLowSurrogate())
                    ++i;
                else if (i + 1 < n) // a high surrogate at the very end may be a cut pair
                    ++count;
            } else if (c.isLowSurrogate()) {
                ++count;
            }
        }
        return count;
    }
    // Legacy codecs mark what they could not map with U+FFFD, so the number of those characters
    // stands for the number of errors.
    return text.count(QChar::ReplacementCharacter);
}

// Two names for a line ending: the long one for display and a shorter one for
// lineEndingTypeToName. Both are accepted when text is parsed.
struct LineEndingInfo
{
    const char *displayName;
    const char *name;
};

// Indexed by LineEndingType value. The three middle rows share their texts, so parsing "Mac/Linux
// (LF)" or "Unix" gives UNIX, whichever of the three values produced the text.
constexpr std::array<LineEndingInfo, 5> lineEndingInfos { {
    { QT_TRANSLATE_NOOP("Utilities", "Windows (CR LF)"),
      QT_TRANSLATE_NOOP("Utilities", "Windows") },
    { QT_TRANSLATE_NOOP("Utilities", "Mac/Linux (LF)"), QT_TRANSLATE_NOOP("Utilities", "Unix") },
    { QT_TRANSLATE_NOOP("Utilities", "Mac/Linux (LF)"), QT_TRANSLATE_NOOP("Utilities", "Unix") },
    { QT_TRANSLATE_NOOP("Utilities", "Mac/Linux (LF)"), QT_TRANSLATE_NOOP("Utilities", "Unix") },
    { QT_TRANSLATE_NOOP("Utilities", "Record Separator"),
      QT_TRANSLATE_NOOP("Utilities", "Record Separator") },
} };

// Keeps values without a row, negative ones included, from indexing the table.
bool isLineEndingInTable(LineEndingType type)
{
    return type >= 0 && type < int(lineEndingInfos.size());
}

// Indexed by ParsingStandard value; the order of the rows must follow the enum.
constexpr std::array<const char *, 5> parsingStandardNamesTable {
    QT_TRANSLATE_NOOP("Utilities", "RFC 4180"),
    QT_TRANSLATE_NOOP("Utilities", "Delimiter Only"),
    QT_TRANSLATE_NOOP("Utilities", "All Quotes"),
    QT_TRANSLATE_NOOP("Utilities", "Sparse Quotes"),
    QT_TRANSLATE_NOOP("Utilities", "ASCII Separated Values"),
};

// Indexed by FileHandlingModeType value. The English words also matter to
// stringToFileHandlingModeType, which looks for parts of them.
constexpr std::array<const char *, 4> fileHandlingModeNames {
    QT_TRANSLATE_NOOP("Utilities", "Edit Mode"),
    QT_TRANSLATE_NOOP("Utilities", "Stream Edit Mode"),
    QT_TRANSLATE_NOOP("Utilities", "Preview Mode"),
    QT_TRANSLATE_NOOP("Utilities", "Read-Only Mode"),
};

// These words serve both as display text and as keys in delimiterOptions, and parseDelimiterText
// recognises their lower-case forms. Changing one here means changing the literals there too.
const char *const tabWord = "tab";
const char *const spaceWord = "space";
const char *const unitSeparatorWord = "Unit Separator";
const char *const noneWord = "(none)";
// Control character 31 of ASCII. It is invisible when printed, which is why it is shown by name.
const QChar unitSeparator(0x1F);

} // namespace

namespace Utilities {

// ---- Encodings ----

QString encodingTypeToString(EncodingType type, bool translate)
{
    // An unknown value gives an empty string, whereas parsing standards and handling modes answer
    // with an "Invalid" text.
    if (!isEncodingInTable(type))
        return QString();
    return maybeTr(encodingInfos[type].displayName, translate);
}

QString encodingTypeToCodecName(EncodingType type)
{
    // Falls back to a usable codec name rather than an empty one, so the result can go straight to
    // a codec lookup.
    if (!isEncodingInTable(type))
        return QStringLiteral("UTF-8");
    return QString::fromLatin1(encodingInfos[type].codecName);
}

QString encodingTypeToEnumName(EncodingType type)
{
    if (!isEncodingInTable(type))
        return QString();
    return QString::fromLatin1(encodingInfos[type].enumName);
}

// Goes from strict to loose: the (auto) text, then full display names in English or the current
// language, then keywords in a squeezed form of the text. Returns NO_ENCODING when nothing
// matches, which includes empty input.
EncodingType stringToEncodingType(const QString &text)
{
    const QString t = text.trimmed();
    if (sameText(t, QLatin1String(autoText)) || sameText(t, trUtil(autoText)))
        return AUTO;
    // Restricting the search to offered types settles the shared names: "UTF-16" gives UTF16,
    // since the FEFF and FFFE variants are not in that list.
    for (EncodingType type : offeredEncodingTypes()) {
        const char *name = encodingInfos[type].displayName;
        if (sameText(t, QLatin1String(name)) || sameText(t, trUtil(name)))
            return type;
    }
    // Dropping blanks, hyphens and underscores makes spellings equal: "ISO_8859-10", "iso 8859 10"
    // and "ISO8859-10" all become "iso885910".
    QString s = t.toLower();
    s.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    // Has to precede the keyword loop: "UTF-8 (auto)" becomes "utf8(auto)", which contains "utf8"
    // but means AUTO.
    if (s.contains(QLatin1String("(auto)")) || s == QLatin1String("auto"))
        return AUTO;
    // The first contained word wins, so the table's order decides. "iso885910" also contains
    // "iso88591" and would come out as ISO8859_1 if that entry stood earlier.
    for (const auto &[word, type] : encodingWords) {
        if (s.contains(QLatin1String(word)))
            return type;
    }
    return NO_ENCODING;
}

bool isValidEncodingText(const QString &text)
{
    return stringToEncodingType(text) != NO_ENCODING;
}

// The choices for a user, in list order. It has 40 entries: the four FEFF and FFFE variants and
// AUTO are left out. The list is built once on first use, and the reference stays valid
// afterwards.
const QList<EncodingType> &offeredEncodingTypes()
{
    static const QList<EncodingType> list = [] {
        QList<EncodingType> l { UTF8, UTF16, UTF16BE, UTF16LE, UTF32, UTF32LE, UTF32BE };
        // Relies on consecutive enum values from ISO8859_1 (11) to SHIFT_JIS (38). It stops there
        // because the list puts BIG5 before BIG5_HKSCS, the reverse of the enum.
        for (int v = ISO8859_1; v <= SHIFT_JIS; ++v)
            l << EncodingType(v);
        l << BIG5 << BIG5_HKSCS << GB18030 << KOI8_U << KOI8_R;
        return l;
    }();
    return list;
}

QStringList translatedEncodingNames(bool withAuto)
{
    QStringList list;
    appendTranslatedEncodingNames(list, withAuto);
    return list;
}

// Appends to whatever list already holds. Names follow the order of offeredEncodingTypes, so in a
// list that began empty, row i is type i, or type i - 1 when withAuto put "(auto)" at row 0.
void appendTranslatedEncodingNames(QStringList &list, bool withAuto)
{
    const QList<EncodingType> &offered = offeredEncodingTypes();
    list.reserve(list.size() + offered.size() + 1);
    if (withAuto)
        list << trUtil(autoText);
    for (EncodingType type : offered)
        list << trUtil(encodingInfos[type].displayName);
}

// A range test that depends on the Unicode types filling the enum from 0 to 10. AUTO lies outside
// it, although its codec is UTF-8.
bool isUnicodeEncoding(EncodingType type)
{
    return type >= UTF8 && type <= UTF32FFFE;
}

bool isUtf8Encoding(EncodingType type)
{
    return type == UTF8;
}

// Bytes per code unit, not per character: a character in UTF-8 or Shift-JIS may take several units
// of 1. Both tests rely on the UTF-16 and UTF-32 types forming unbroken enum ranges.
int encodingCodeUnitSize(EncodingType type)
{
    if (type >= UTF16 && type <= UTF16FFFE)
        return 2;
    if (type >= UTF32 && type <= UTF32FFFE)
        return 4;
    return 1;
}

// Gives 0 for little endian, 1 for big endian and 2 where the type fixes no order, as with plain
// UTF16 and UTF32 and the byte-oriented encodings.
int encodingByteOrder(EncodingType type)
{
    switch (type) {
    case UTF16LE:
    case UTF16FFFE:
    case UTF32LE:
    case UTF32FFFE:
        return 0;
    case UTF16BE:
    case UTF16FEFF:
    case UTF32BE:
    case UTF32FEFF:
        return 1;
    default:
        return 2;
    }
}

CharVec toByteVector(const QByteArray &bytes)
{
    return CharVec(bytes.cbegin(), bytes.cend());
}

QString cellTextFromUtf8(const char *data, qsizetype size)
{
    // fromUtf8 drops a leading byte-order mark, but inside a cell those three bytes are content.
    // Putting U+FEFF back keeps them: EF BB BF 41 becomes U+FEFF followed by "A".
    QString text = QString::fromUtf8(data, size);
    if (size >= 3 && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF')
        text.prepend(QChar(0xFEFF));
    return text;
}

QString cellTextFromCodec(QTextCodec *codec, const char *data, qsizetype size)
{
    // A cell is not the start of a file, so the codec is told not to interpret leading bytes as a
    // header. The state is new for each call; nothing carries over from one cell to the next.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codecDecode(codec, data, size, &state);
}

// Decodes one piece of cell content. A caller that passes codec avoids the lookup per call; it is
// not consulted for UTF8 and ISO8859_1, which take Qt's direct conversions.
QString decodeBytes(CharVec bytes, EncodingType type, QTextCodec *codec)
{
    if (bytes.empty())
        return QString();
    const char *data = bytes.data();
    const auto size = qsizetype(bytes.size());
    if (type == UTF8)
        return cellTextFromUtf8(data, size);
    if (type == ISO8859_1)
        return QString::fromLatin1(data, size);
    if (!codec)
        codec = codecForEncoding(type);
    if (codec)
        return cellTextFromCodec(codec, data, size);
    // Reached only when no codec was found. AUTO can still be read as UTF-8 without one; the other
    // types end in an empty string.
    if (type == AUTO)
        return cellTextFromUtf8(data, size);
    // Decoding a legacy file as UTF-8 would garble it; callers refuse such an encoding up front
    // through codecForEncoding.
    return QString();
}

// Decodes a whole buffer and reports errors through state. Returns false, with out and state
// untouched, when the encoding has no codec.
bool decodeBytesWithState(EncodingType type, const CharVec &bytes, QString &out,
                          QTextCodec::ConverterState &state)
{
    QTextCodec *codec = codecForEncoding(type);
    if (!codec)
        return false;
    // Clears counts left from an earlier call. Unlike cellTextFromCodec, this state has default
    // flags, so a byte-order mark at the start is handled as a header.
    state = QTextCodec::ConverterState();
    QString text = codecDecode(codec, bytes.data(), qsizetype(bytes.size()), &state);
    // Has to follow the decoding, because it adds what only the finished text reveals to what the
    // codec counted itself.
    state.invalidChars += uncountedInvalid(type, text);
    out = std::move(text);
    return true;
}

// Looks a codec up at most once per encoding and may be called from several threads. Returns null
// for a value outside the table or a codec Qt does not have; callers must test for it.
QTextCodec *codecForEncoding(EncodingType type)
{
    if (!isEncodingInTable(type))
        return nullptr;
    static std::array<std::once_flag, encodingCount> once;
    static std::array<QTextCodec *, encodingCount> codecs {};
    // call_once makes other threads wait until the slot is written, so the read below sees the
    // finished value. A failed lookup is remembered as null and not repeated.
    std::call_once(once[type], [type] { codecs[type] = resolveCodec(type); });
    return codecs[type];
}

// ---- Line endings ----

QString lineEndingTypeToDisplayString(LineEndingType type, bool translate)
{
    if (!isLineEndingInTable(type))
        return QString();
    return maybeTr(lineEndingInfos[type].displayName, translate);
}

QString lineEndingTypeToName(LineEndingType type, bool shortForm, bool translate)
{
    // The short form is settled before the table check: WINDOWS gives CRLF and any other value
    // gives LF, so it never returns an empty string.
    if (shortForm)
        return maybeTr(type == WINDOWS ? QT_TRANSLATE_NOOP("Utilities", "CRLF")
                                       : QT_TRANSLATE_NOOP("Utilities", "LF"),
                       translate);
    if (!isLineEndingInTable(type))
        return QString();
    return maybeTr(lineEndingInfos[type].name, translate);
}

LineEndingType stringToLineEndingType(const QString &text)
{
    const QString t = text.trimmed();
    for (LineEndingType type : offeredLineEndingTypes()) {
        const LineEndingInfo &info = lineEndingInfos[type];
        if (sameText(t, QLatin1String(info.displayName)) || sameText(t, trUtil(info.displayName))
            || sameText(t, QLatin1String(info.name)) || sameText(t, trUtil(info.name)))
            return type;
    }
    // Loose matching for text such as "Windows line ends" or "mac". Platform words are tried
    // before the abbreviations, so "Unix (CRLF)" gives UNIX.
    const QString s = text.toLower().remove(QLatin1Char(' '));
    if (s.contains(QLatin1String("windows")))
        return WINDOWS;
    if (s.contains(QLatin1String("unix")) || s.contains(QLatin1String("mac"))
        || s.contains(QLatin1String("linux")))
        return UNIX;
    if (s.contains(QLatin1String("record")))
        return RECORD_SEPARATOR;
    // Must come before the test for "lf", which "crlf" contains.
    if (s.contains(QLatin1String("crlf")))
        return WINDOWS;
    if (s.contains(QLatin1String("lf")))
        return UNIX;
    return NO_LINE_ENDING;
}

bool isValidLineEndingText(const QString &text)
{
    return stringToLineEndingType(text) != NO_LINE_ENDING;
}

// The values a user can choose. Parsing and lineEndingDisplayNames both walk this list, so its
// order is also the order of the displayed names.
const QList<LineEndingType> &offeredLineEndingTypes()
{
    static const QList<LineEndingType> list { WINDOWS, UNIX, RECORD_SEPARATOR };
    return list;
}

QStringList lineEndingDisplayNames(bool withPlatform)
{
    QStringList list;
    // Takes row 0 and shifts the real line endings by one. stringToLineEndingType has no case for
    // this entry, so a caller that offers it has to handle it separately.
    if (withPlatform)
        list << trUtil(QT_TRANSLATE_NOOP("Utilities", "(platform)"));
    for (LineEndingType type : offeredLineEndingTypes())
        list << lineEndingTypeToDisplayString(type, true);
    return list;
}

// ---- Parsing standards ----

QString parsingStandardToString(ParsingStandard standard, bool translate)
{
    // An out-of-range value gets a visible text instead of an empty string. That text contains
    // none of the keywords, so parsing its English form gives NO_STANDARD.
    if (standard < 0 || standard >= int(parsingStandardNamesTable.size()))
        return maybeTr(QT_TRANSLATE_NOOP("Utilities", "Invalid standard"), translate);
    return maybeTr(parsingStandardNamesTable[standard], translate);
}

ParsingStandard stringToParsingStandard(const QString &text)
{
    const QString t = text.trimmed();
    for (ParsingStandard standard : offeredParsingStandards()) {
        const char *name = parsingStandardNamesTable[standard];
        if (sameText(t, QLatin1String(name)) || sameText(t, trUtil(name)))
            return standard;
    }
    // Hyphens and blanks go, so "RFC-4180" and "rfc 4180" both contain "rfc4180" and "Sparse
    // Quotes" becomes "sparsequotes".
    const QString s = text.toLower().remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    if (s.contains(QLatin1String("rfc4180")))
        return RFC_4180;
    if (s.contains(QLatin1String("delimiter")))
        return DELIMITER;
    if (s.contains(QLatin1String("allquotes")))
        return ALL_QUOTES;
    if (s.contains(QLatin1String("sparsequotes")))
        return SPARSE_QUOTES;
    if (s.contains(QLatin1String("asciiseparated")))
        return ASCII_SEPARATED;
    return NO_STANDARD;
}

bool isValidParsingStandardText(const QString &text)
{
    return stringToParsingStandard(text) != NO_STANDARD;
}

// Drives both parsing and the name list, so a standard missing here can be recognised from a
// keyword but not by its full name.
const QList<ParsingStandard> &offeredParsingStandards()
{
    static const QList<ParsingStandard> list { RFC_4180, DELIMITER, ALL_QUOTES, SPARSE_QUOTES,
                                               ASCII_SEPARATED };
    return list;
}

QStringList parsingStandardNames()
{
    QStringList list;
    for (ParsingStandard standard : offeredParsingStandards())
        list << parsingStandardToString(standard, true);
    return list;
}

// ---- File handling modes ----

QString fileHandlingModeTypeToString(FileHandlingModeType mode, bool translate)
{
    if (mode < 0 || mode >= int(fileHandlingModeNames.size()))
        return maybeTr(QT_TRANSLATE_NOOP("Utilities", "Invalid"), translate);
    return maybeTr(fileHandlingModeNames[mode], translate);
}

// Works in the opposite order to the other parsers: English keywords first, translated names last.
// Unrecognised text gives the caller's fallback, so failure cannot be told from a match.
FileHandlingModeType stringToFileHandlingModeType(const QString &text,
                                                  FileHandlingModeType fallback)
{
    const QString t = text.toLower().trimmed();
    // Must precede the test for "edit": "Stream Edit Mode" contains both words and would otherwise
    // become EDIT.
    if (t.contains(QLatin1String("stream")))
        return STREAM_EDIT;
    if (t.contains(QLatin1String("edit")))
        return EDIT;
    if (t.contains(QLatin1String("preview")))
        return PREVIEW;
    if (t.contains(QLatin1String("read-only")))
        return READ_ONLY;
    // Only exact translated names count here. Both sides are lower-cased and trimmed, as t already
    // was.
    for (FileHandlingModeType mode : { STREAM_EDIT, EDIT, PREVIEW, READ_ONLY }) {
        if (t == trUtil(fileHandlingModeNames[mode]).toLower().trimmed())
            return mode;
    }
    return fallback;
}

// Accepts a fixed set of English words and requires the whole word, so the result does not vary
// with the interface language. Returns false and leaves mode alone for anything else; preview is
// not among the words.
bool commandLineFileHandlingMode(const QString &text, FileHandlingModeType &mode)
{
    QString word = text.trimmed().toLower();
    // Brings the separators to one form, so "Stream_Edit" and "stream edit" both become
    // "stream-edit".
    word.replace(u'_', u'-').replace(u' ', u'-');
    if (word == QLatin1String("edit"))
        mode = EDIT;
    else if (word == QLatin1String("stream-edit") || word == QLatin1String("streamedit")
             || word == QLatin1String("stream"))
        mode = STREAM_EDIT;
    else if (word == QLatin1String("read-only") || word == QLatin1String("readonly")
             || word == QLatin1String("read"))
        mode = READ_ONLY;
    else
        return false;
    return true;
}

// ---- BOM policies ----

QString bomPolicyTypeToString(BomPolicyType policy, bool settingForm, bool translate)
{
    switch (policy) {
    case BOM_PRESERVE:
        return settingForm
            ? QStringLiteral("preserve")
            : maybeTr(QT_TRANSLATE_NOOP("Utilities", "Preserve BOM state"), translate);
    case BOM_WRITE:
        return settingForm ? QStringLiteral("write")
                           : maybeTr(QT_TRANSLATE_NOOP("Utilities", "Always write BOM"), translate);
    case BOM_NO_WRITE:
        return settingForm ? QStringLiteral("no_write")
                           : maybeTr(QT_TRANSLATE_NOOP("Utilities", "Never write BOM"), translate);
    }
    // Reached for a value that is none of the three enumerators; it is reported as preserving.
    return settingForm
        ? QStringLiteral("preserve")
        : maybeTr(QT_TRANSLATE_NOOP("Utilities", "Preserve existing BOM state"), translate);
}

BomPolicyType stringToBomPolicyType(const QString &text, BomPolicyType fallback)
{
    const QString t = text.toLower().trimmed();
    // t is already lower-case, so translations need the same treatment before the comparison.
    auto trLower = [](const char *s) { return trUtil(s).toLower().trimmed(); };
    if (t == QLatin1String("preserve") || t == QLatin1String("preserve bom state")
        || t == trLower(QT_TRANSLATE_NOOP("Utilities", "Preserve BOM state"))
        || t == trLower(QT_TRANSLATE_NOOP("Utilities", "Preserve existing BOM state")))
        return BOM_PRESERVE;
    if (t == QLatin1String("write") || t == QLatin1String("always write bom")
        || t == QLatin1String("always write") || t == QLatin1String("always include bom")
        || t == trLower(QT_TRANSLATE_NOOP("Utilities", "Always write BOM")))
        return BOM_WRITE;
    if (t == QLatin1String("no_write") || t == QLatin1String("never write bom")
        || t == QLatin1String("never write") || t == QLatin1String("never include bom")
        || t == trLower(QT_TRANSLATE_NOOP("Utilities", "Never write BOM")))
        return BOM_NO_WRITE;
    return fallback;
}

// The two-way view of the policy: whether a BOM is written or not. BOM_PRESERVE falls under "not",
// so sending it through this text and back gives BOM_NO_WRITE.
QString writeBomToString(BomPolicyType policy, bool settingForm, bool translate)
{
    if (policy == BOM_WRITE)
        return settingForm ? QStringLiteral("write")
                           : maybeTr(QT_TRANSLATE_NOOP("Utilities", "Write BOM"), translate);
    return settingForm ? QStringLiteral("no_write")
                       : maybeTr(QT_TRANSLATE_NOOP("Utilities", "Do not write BOM"), translate);
}

// Counterpart of writeBomToString. It yields BOM_PRESERVE only when that is the fallback passed
// in.
BomPolicyType stringToWriteBom(const QString &text, BomPolicyType fallback)
{
    const QString t = text.toLower().trimmed();
    auto trLower = [](const char *s) { return trUtil(s).toLower().trimmed(); };
    // Compared with lower-cased input, so new entries must be lower-case too.
    static const QStringList writeWords { QStringLiteral("write"), QStringLiteral("write bom"),
                                          QStringLiteral("always write"),
                                          QStringLiteral("include bom"),
                                          QStringLiteral("always write bom") };
    static const QStringList noWriteWords {
        QStringLiteral("no_write"),        QStringLiteral("do not write bom"),
        QStringLiteral("don't write bom"), QStringLiteral("exclude bom"),
        QStringLiteral("do not write"),    QStringLiteral("never write"),
        QStringLiteral("never write bom"),
    };
    if (writeWords.contains(t) || t == trLower(QT_TRANSLATE_NOOP("Utilities", "Write BOM")))
        return BOM_WRITE;
    if (noWriteWords.contains(t)
        || t == trLower(QT_TRANSLATE_NOOP("Utilities", "Do not write BOM")))
        return BOM_NO_WRITE;
    return fallback;
}

// ---- Delimiters ----

QString delimiterToDisplayString(const QString &delimiter)
{
    if (delimiter.isEmpty())
        return QString::fromLatin1(noneWord);
    if (delimiter == QLatin1String(" "))
        return QString::fromLatin1(spaceWord);
    if (delimiter == QLatin1String("\t"))
        return QString::fromLatin1(tabWord);
    if (delimiter.size() == 1 && delimiter.front() == unitSeparator)
        return QString::fromLatin1(unitSeparatorWord);
    return delimiter;
}

// Variant with an out parameter; the result is always true.
bool delimiterToDisplayString(const QString &delimiter, QString &out)
{
    out = delimiterToDisplayString(delimiter);
    return true;
}

// Writes tab and space as escapes so they stay visible in a file. parseDelimiterText reads "\t"
// and "\s" back, and a lone unit separator passes through both unchanged.
QString delimiterToFileText(const QString &delimiter)
{
    if (delimiter == QLatin1String("\t"))
        return QStringLiteral("\\t");
    if (delimiter == QLatin1String(" "))
        return QStringLiteral("\\s");
    return delimiter;
}

// Turns typed or stored text into the real delimiter. It always returns true, and "(auto)" leaves
// out untouched, so out should hold a sensible value before the call.
bool parseDelimiterText(const QString &text, QString &out)
{
    const QString t = trimLong(text);
    // Only for recognising words; the literal branch at the end assigns t, so a delimiter such as
    // "X" keeps its case.
    const QString l = t.toLower();
    if (l == QLatin1String("\\t") || l == QLatin1String("tab"))
        out = QStringLiteral("\t");
    else if (l == QLatin1String("\\s") || l == QLatin1String("space"))
        out = QStringLiteral(" ");
    else if (l == QLatin1String("\\;") || l == QLatin1String("semicolon")
             || l == QLatin1String("semi-colon") || l == QLatin1String("semi colon")
             || l == QLatin1String("semi"))
        out = QStringLiteral(";");
    else if (l == QLatin1String("unit separator"))
        out = QString(unitSeparator);
    else if (l == QLatin1String("(none)") || l == QLatin1String("none"))
        out = QString();
    else if (l != QLatin1String("(auto)")) // "(auto)": detection decides; keep the caller's value
        out = t;
    return true;
}

QString delimiterFromText(const QString &text)
{
    // Starts empty, so "(auto)" and "(none)" both return an empty string here. A caller that must
    // tell them apart has to use parseDelimiterText or look at the text.
    QString out;
    parseDelimiterText(text, out);
    return out;
}

// Choices for a delimiter list. Keys are language-independent; they are display words for tab,
// space and the unit separator, not the characters themselves. Labels stay in English and need
// trDelim when shown.
const QList<DelimiterOption> &delimiterOptions()
{
    static const QList<DelimiterOption> options {
        { QStringLiteral(","), QT_TRANSLATE_NOOP("DelimiterOptions", "Comma (,)") },
        { QString::fromLatin1(tabWord), QT_TRANSLATE_NOOP("DelimiterOptions", "Tab") },
        { QStringLiteral(";"), QT_TRANSLATE_NOOP("DelimiterOptions", "Semicolon (;)") },
        { QStringLiteral("|"), QT_TRANSLATE_NOOP("DelimiterOptions", "Pipe (|)") },
        { QString::fromLatin1(spaceWord), QT_TRANSLATE_NOOP("DelimiterOptions", "Space") },
        { QString::fromLatin1(unitSeparatorWord),
          QT_TRANSLATE_NOOP("DelimiterOptions", "Unit Separator") },
        { QString::fromLatin1(noneWord), QT_TRANSLATE_NOOP("DelimiterOptions", "(none)") },
    };
    return options;
}

QStringList delimiterOptionKeys(bool withAuto)
{
    QStringList keys;
    // The untranslated "(auto)" is used as a key, matching what normalizeDelimiterText returns.
    if (withAuto)
        keys << QString::fromLatin1(autoDelimiterText);
    for (const DelimiterOption &option : delimiterOptions())
        keys << option.key;
    return keys;
}

// Maps a key to its translated label, for example ";" to the label "Semicolon (;)". Text that is
// no key comes back exactly as passed, untrimmed, so a custom delimiter shows as typed.
QString delimiterToDisplayName(const QString &text)
{
    QString t = trimLong(text);
    // The key is "(none)", so the bare word has to be converted before the search.
    if (t == QLatin1String("none"))
        t = QString::fromLatin1(noneWord);
    if (t == QLatin1String(autoDelimiterText))
        return trDelim(autoDelimiterText);
    for (const DelimiterOption &option : delimiterOptions()) {
        if (t == option.key)
            return trDelim(option.label);
    }
    return text;
}

// Brings typed, stored or translated text to the matching option key, so "\t", a real tab and
// "TAB" all give "tab". Text that matches nothing is returned trimmed, as a custom delimiter.
QString normalizeDelimiterText(const QString &text)
{
    const QString t = trimLong(text);
    if (t.isEmpty())
        return t;
    const QString l = t.toLower();
    if (l == QLatin1String("(auto)"))
        return QString::fromLatin1(autoDelimiterText);
    if (l == QLatin1String("(none)") || l == QLatin1String("none"))
        return QString::fromLatin1(noneWord);
    if (t == QLatin1String("\t") || l == QLatin1String("\\t") || l == QLatin1String("tab"))
        return QString::fromLatin1(tabWord);
    if (t == QLatin1String(" ") || l == QLatin1String("\\s") || l == QLatin1String("space"))
        return QString::fromLatin1(spaceWord);
    // The size test comes first so that front is read only when there is a character.
    if ((t.size() == 1 && t.front() == unitSeparator) || l == QLatin1String("unit separator"))
        return QString::fromLatin1(unitSeparatorWord);
    if (t == trDelim(autoDelimiterText))
        return QString::fromLatin1(autoDelimiterText);
    // Accepts the label as displayed in the current language: "Comma (,)" or its translation gives
    // ",". Case must match here, unlike in the word tests above.
    for (const DelimiterOption &option : delimiterOptions()) {
        if (t == option.key || t == trDelim(option.label))
            return option.key;
    }
    return t;
}

bool isValidDelimiterText(const QString &text)
{
    // A lone space or tab is valid because trimLong leaves it alone, while two spaces trim to
    // nothing and are refused. "(none)" and "(auto)" count as valid text.
    return !trimLong(text).isEmpty();
}

} // namespace Utilities
