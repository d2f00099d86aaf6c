#include "core/utilities_detection.h"

#include "core/gziputils.h"
#include "core/regularfileread.h"
#include "core/utilities_fileparams.h"
#include "platform/platformregularfile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include <unistd.h>
#include <zlib.h>

namespace Utilities {

namespace {

bool isTextByte(uchar b)
{
    return b == 9 || b == 10 || b == 13 || (b >= 32 && b <= 126);
}

// The printable characters of the 0x80-0x9F row of Windows-1252 except U+0192, sorted.
constexpr std::array<char16_t, 26> windowsPunctuation {
    0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x02C6, 0x02DC,
    0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020,
    0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122
};
static_assert(std::is_sorted(windowsPunctuation.begin(), windowsPunctuation.end()));

bool isWindowsPunctuation(char16_t c)
{
    return std::binary_search(windowsPunctuation.begin(), windowsPunctuation.end(), c);
}

// Bytes that cannot start a Shift-JIS character, or a lead byte without a trail byte.
qsizetype countBadShiftJisBytes(QByteArrayView bytes)
{
    qsizetype bad = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const uchar lead = uchar(bytes[i]);
        if (lead <= 0x7F || (lead >= 0xA1 && lead <= 0xDF))
            continue;
        if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) {
            if (i + 1 < size) {
                const uchar trail = uchar(bytes[i + 1]);
                if ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC)) {
                    ++i;
                    continue;
                }
            }
        }
        ++bad;
    }
    return bad;
}

const std::array<QChar::Category, 128> &asciiCategories()
{
    static const std::array<QChar::Category, 128> table = [] {
        std::array<QChar::Category, 128> categories {};
        for (char32_t code = 0; code < 128; ++code)
            categories[code] = QChar::category(code);
        return categories;
    }();
    return table;
}

// Scripts of letters, one bit each, for telling whether a word keeps to one of them.
enum ScriptBit : quint16 {
    LatinScript = 1 << 0,
    GreekScript = 1 << 1,
    CyrillicScript = 1 << 2,
    HebrewScript = 1 << 3,
    ArabicScript = 1 << 4,
    HanScript = 1 << 5,
    KanaScript = 1 << 6,
    HangulScript = 1 << 7,
    HalfwidthKanaScript = 1 << 8,
    OtherScript = 1 << 9,
};

quint16 scriptOfLetter(char32_t code)
{
    if (code < 0x0250 || (code >= 0x1E00 && code <= 0x1EFF))
        return LatinScript;
    if (code >= 0x0370 && code <= 0x03FF)
        return GreekScript;
    if (code >= 0x0400 && code <= 0x052F)
        return CyrillicScript;
    if (code >= 0x0590 && code <= 0x05FF)
        return HebrewScript;
    if ((code >= 0x0600 && code <= 0x06FF) || (code >= 0xFB50 && code <= 0xFDFF)
        || (code >= 0xFE70 && code <= 0xFEFF))
        return ArabicScript;
    if ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x31F0 && code <= 0x31FF))
        return KanaScript;
    // Japanese writes half-width katakana in runs of their own; among other letters they are
    // what Cyrillic or accented Latin bytes read as Shift-JIS.
    if (code >= 0xFF66 && code <= 0xFF9F)
        return HalfwidthKanaScript;
    if ((code >= 0xAC00 && code <= 0xD7AF) || (code >= 0x1100 && code <= 0x11FF)
        || (code >= 0x3130 && code <= 0x318F))
        return HangulScript;
    if ((code >= 0x3005 && code <= 0x3007) || (code >= 0x3400 && code <= 0x4DBF)
        || (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF)
        || (code >= 0x20000 && code <= 0x3134F))
        return HanScript;
    return OtherScript;
}

// The accented letters of the languages written with Latin letters, one string each. A word's
// accented letters come from one of these alphabets; Central European bytes read as Western
// ones (or the other way round) give words such as "Dvoøák" or "Èerný" that no language spells.
constexpr std::array<std::u16string_view, 29> latinAlphabets {
    u"äöüß",                  // German
    u"àâæçéèêëîïôœùûüÿ",      // French
    u"áéíñóúü",               // Spanish
    u"áâãàçéêíóôõú",          // Portuguese
    u"àèéìíîòóù",             // Italian
    u"àçèéíïòóúü",            // Catalan
    u"áäéëíïóöúüèê",          // Dutch
    u"æøåéóô",                // Danish and Norwegian
    u"åäöéü",                 // Swedish
    u"åäöšž",                 // Finnish
    u"áðéíóúýþæö",            // Icelandic
    u"áðíóúýæø",              // Faroese
    u"áčďéěíňóřšťúůýž",       // Czech
    u"áäčďéíĺľňóôŕšťúýž",     // Slovak
    u"ąćęłńóśźż",             // Polish
    u"áéíóöőúüű",             // Hungarian
    u"čćđšž",                 // Croatian, Slovenian, Bosnian
    u"ăâîșşțţ",               // Romanian
    u"çğıöşüâîû",             // Turkish
    u"äöõüšž",                // Estonian
    u"āčēģīķļņšūž",           // Latvian
    u"ąčęėįšųūž",             // Lithuanian
    u"çë",                    // Albanian
    u"ċġħżàèìòù",             // Maltese
    u"ĉĝĥĵŝŭ",                // Esperanto
    u"âêîôûŵŷäëïöüẁẃẅỳáéíóú", // Welsh
    // Vietnamese: a syllable carries one tone, so each tone has its own toned vowels.
    u"ăâđêôơưàèìòù",
    u"ăâđêôơưáéíóúý",
    u"ăâđêôơưãĩõũ",
};

// The small letters of the languages written in Cyrillic in the legacy code pages. Russian
// text read as Ukrainian or Macedonian in another code page, or half-width katakana read as
// Cyrillic, puts letters of two of them in one word ("ЅЅЮ", "МЮј").
constexpr std::array<std::u16string_view, 6> cyrillicAlphabets {
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", // Russian
    u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", // Ukrainian
    u"абвгдеёжзійклмнопрстуўфхцчшыьэюя",  // Belarusian
    u"абвгдежзийклмнопрстуфхцчшщъьюя",    // Bulgarian
    u"абвгдђежзијклљмнњопрстћуфхцчџш",    // Serbian
    u"абвгдѓежзѕијклљмнњопрстќуфхцчџш",   // Macedonian
};

// Which of a script's alphabets hold each letter from first up to end, looked up once per
// letter of a word. A letter whose small letter is a plain one (Turkish dotted capital I)
// fits them all; one that no alphabet holds fits none.
template<char32_t first, char32_t end, size_t count> class AlphabetMasks
{
    static_assert(count <= 32);

public:
    explicit AlphabetMasks(const std::array<std::u16string_view, count> &alphabets)
    {
        for (char32_t code = first; code < end; ++code) {
            const char32_t lower = QChar::toLower(code);
            quint32 mask = lower < 0x80 ? ~quint32(0) : 0;
            for (size_t i = 0; i < count; ++i) {
                if (alphabets[i].find(char16_t(lower)) != std::u16string_view::npos)
                    mask |= quint32(1) << i;
            }
            masks[code - first] = mask;
        }
    }

    // Every alphabet for a letter outside the table: nothing is known about it.
    quint32 of(char32_t code) const
    {
        return code >= first && code < end ? masks[code - first] : ~quint32(0);
    }

private:
    std::array<quint32, end - first> masks {};
};

quint32 alphabetsWithLetter(quint16 script, char32_t code)
{
    if (script == LatinScript) {
        static const AlphabetMasks<0xC0, 0x250, latinAlphabets.size()> latin(latinAlphabets);
        return latin.of(code);
    }
    if (script == CyrillicScript) {
        static const AlphabetMasks<0x400, 0x4A0, cyrillicAlphabets.size()> cyrillic(
            cyrillicAlphabets);
        return cyrillic.of(code);
    }
    return ~quint32(0);
}

// The pairs of small letters that Russian words are made of, from a few pages of ordinary
// prose ("ё" written as "е"). Russian in another Cyrillic code page keeps to Cyrillic letters
// but about half of its pairs fall outside this list; of real words, about one in twenty.
constexpr std::u16string_view russianLetterPairs
    = u"абавагадаеажазайакаламанаоапарасатафахацачашащаэаюаябабббебиблбнбобрбсбубщбъбыбя"
      u"вавдвевивквлвнвоврвсвтвувщвъвыгагдгигкглгогргудадвдедидндодпдрдсдтдудцдъдыдьдяеа"
      u"ебевегедееежезеиейекелеменепересетеуефехецечешещеюеяжажджежижнжужьзазвзгздзезизм"
      u"знзозрзъзызьибивигидиеизииийикилиминиоириситихицичишищиюияйкйнйойсйфйшкаквкекзки"
      u"клкнкокркскткулалглелилллнлолслтлулыльлюлямамбмемимкмммнмомпмсмумымьмянанвндненж"
      u"нинкнннонрнснтнунфнцныньнюняобовогодоеожозоиойоколомонооопоросотофохоцочошощоюоя"
      u"папепиплпнпопрптпупшпярарврдрериркрмрнрорпрррсртруршрырясасвсдсесискслсмснсоспср"
      u"ссстсусхсчсъсысьсятатвтгтдтетитктнтотптртстутчтытьтяубувугудуеужузуйукулумунупур"
      u"усутухучушущуюуяфафефифлфохахгхлхнхоцацецицкцуцычачечичкчнчочтчучшшашешишкшлшншо"
      u"штшущащещищуъеъяыбывыеыйыкылымыпырысытыхычышьеькьмьньсьчьшьюьяэкэлэрэтюбюдюмюнют"
      u"ющябявягядяеязялямянясятяхяю";

// Whether two small letters of а..я (ё taken as е) often stand side by side in Russian.
class RussianLetterPairs
{
public:
    static int indexOf(char32_t lower)
    {
        if (lower == 0x0451)
            lower = 0x0435;
        return lower >= 0x0430 && lower <= 0x044F ? int(lower - 0x0430) : -1;
    }

    static bool isCommon(int first, int second)
    {
        static const std::array<quint32, 32> rows = [] {
            std::array<quint32, 32> table {};
            for (size_t i = 0; i + 1 < russianLetterPairs.size(); i += 2)
                table[size_t(indexOf(russianLetterPairs[i]))] |= quint32(1)
                    << indexOf(russianLetterPairs[i + 1]);
            return table;
        }();
        return rows[size_t(first)] >> second & 1;
    }
};

// Vowels of the Cyrillic and Greek alphabets (small letters), for the shape of their words.
bool isCyrillicOrGreekVowel(char32_t lower)
{
    static constexpr std::u16string_view vowels = u"аеёиоуыэюяіїєўαεηιουωάέήίόύώϊϋΐΰ";
    return vowels.find(char16_t(lower)) != std::u16string_view::npos;
}

// A wrong reading of high bytes still gives letters, but seldom words: Cyrillic bytes read as
// words of accented Latin letters without a plain one, ideographs broken by kana or Cyrillic,
// Cyrillic words with a capital after a small letter, Russian in the wrong Cyrillic code page
// as words without vowels, accented letters of two languages in one word, letters broken by a
// symbol. A word's non-ASCII letters score for it when the word keeps to one script (ideographs
// with kana, as Japanese writes, and accented with plain Latin letters), to one case order and
// to the letter pattern of its script, and against it otherwise.
class WordScripts
{
public:
    void add(char32_t code, QChar::Category category)
    {
        if (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other) {
            if (symbolAfterLetter) {
                total -= mixedWeight;
                symbolAfterLetter = false;
            }
            const quint16 script = scriptOfLetter(code);
            word.scripts |= script;
            if (code < 0x80) {
                ++word.asciiLetters;
            } else {
                ++word.otherLetters;
                word.alphabets &= alphabetsWithLetter(script, code);
                if (code >= 0xFF66 && code <= 0xFF7F)
                    word.halfwidthBeforeTa = true;
            }
            if (script == CyrillicScript || script == GreekScript)
                addToShape(QChar::toLower(code));
            // Taa marbuta ends the word it stands in; small Russian letters of KOI8-R read as
            // Windows-1256 put it, for "и", inside most words.
            if (word.afterTaaMarbuta)
                word.misplacedLetter = true;
            word.afterTaaMarbuta = code == 0x0629;
            if (category == QChar::Letter_Uppercase && word.afterLower)
                word.caseBreak = true;
            word.afterLower = category == QChar::Letter_Lowercase;
            word.afterLetter = true;
        } else if (category > QChar::Mark_Enclosing) {
            // ISO 8859-2 letters read as Windows-1252 or Latin-1 are symbols, superscripts and
            // fractions ("Wroc³aw", "¶wiat"); the middle dot and the apostrophe do stand
            // between letters, and so do the commas and full stops of Chinese and Japanese.
            const bool symbol = code >= 0x80 && code < 0x300 && code != 0xB7
                && (category == QChar::Number_Other || category >= QChar::Punctuation_Other);
            const bool wasLetter = word.afterLetter;
            endWord();
            symbolAfterLetter = symbol && wasLetter;
        }
    }

    // Called for every character between words: one that ends no word leaves nothing to clear.
    void endWord()
    {
        symbolAfterLetter = false;
        if (word.asciiLetters == 0 && word.otherLetters == 0)
            return;
        if (word.otherLetters > 0) {
            const bool oneScript = (word.scripts & (word.scripts - 1)) == 0
                || word.scripts == (HanScript | KanaScript);
            if (!oneScript || word.caseBreak || word.misplacedLetter || word.alphabets == 0
                || !hasWordShape())
                total -= mixedWeight * double(word.otherLetters);
            else
                total += weightOf(word.scripts) * double(word.otherLetters);
        }
        std::construct_at(&word);
    }

    double score() const { return total; }

private:
    void addToShape(char32_t lower)
    {
        ++word.shapeLetters;
        const int letter = RussianLetterPairs::indexOf(lower);
        if (letter >= 0 && word.previousRussianLetter >= 0) {
            ++word.russianPairs;
            if (!RussianLetterPairs::isCommon(word.previousRussianLetter, letter))
                ++word.uncommonRussianPairs;
        }
        word.previousRussianLetter = letter;
        if (isCyrillicOrGreekVowel(lower)) {
            ++word.vowels;
            word.consonantRun = 0;
        } else {
            word.longestConsonantRun = qMax(word.longestConsonantRun, ++word.consonantRun);
        }
    }

    // Russian or Greek bytes in another Cyrillic or Greek code page keep their letters but
    // swap vowels for consonants: words then lose their vowels, are nearly all vowels, or put
    // letters side by side that Russian seldom does. Words shorter than four letters
    // (abbreviations such as "ООО") say nothing about their vowels.
    bool hasWordShape() const
    {
        if (word.uncommonRussianPairs >= 2 && 3 * word.uncommonRussianPairs > word.russianPairs)
            return false;
        if (word.shapeLetters < 4)
            return true;
        return word.vowels > 0 && 4 * word.vowels <= 3 * word.shapeLetters
            && word.longestConsonantRun < 5;
    }

    double weightOf(quint16 script) const
    {
        switch (script) {
        case LatinScript:
            // Accented letters stand among plain ones in every language written with them; a
            // longer word of accented letters only is what Cyrillic or CJK bytes read as Latin.
            return word.asciiLetters > 0 || word.otherLetters <= 2 ? 3.0 : 0.0;
        case HangulScript:
            // Korean bytes read as Chinese or Japanese give clean ideographs, but other bytes
            // seldom give a word of Hangul only: such a word tells more.
            return 10.0;
        case HalfwidthKanaScript:
            // Every byte from 0xA1 to 0xDF reads as one in Shift-JIS, and small Russian
            // letters in KOI8-R read as the kana from "ﾀ" on. Most Japanese words hold one of
            // the kana before it: the vowels, the k and s rows, small kana or the long-vowel
            // mark.
            return word.halfwidthBeforeTa ? 3.0 : 1.0;
        case OtherScript:
            return 0.0;
        default:
            return 3.0;
        }
    }

    // What the walk has seen of the word it is in.
    struct Word
    {
        quint16 scripts = 0;
        qsizetype asciiLetters = 0;
        qsizetype otherLetters = 0;
        qsizetype shapeLetters = 0;
        qsizetype vowels = 0;
        qsizetype consonantRun = 0;
        qsizetype longestConsonantRun = 0;
        qsizetype russianPairs = 0;
        qsizetype uncommonRussianPairs = 0;
        int previousRussianLetter = -1;
        quint32 alphabets = ~quint32(0);
        bool halfwidthBeforeTa = false;
        bool afterTaaMarbuta = false;
        bool misplacedLetter = false;
        bool afterLower = false;
        bool afterLetter = false;
        bool caseBreak = false;
    };

    static constexpr double mixedWeight = 10.0;
    double total = 0;
    Word word;
    bool symbolAfterLetter = false;
};

// The 550 Hangul syllables that carry most Korean text: its endings, particles, surnames and
// everyday words.
constexpr std::u16string_view frequentHangulSyllables
    = u"가각간갑갔강같개객거건걸검것게겠겨격결경계고골곱공과곽관광교구국군권규그극근금기"
      u"길김까깎께나날남낮내냉너널네넷녁년녕노녹농높누뉴느는늘능늦니님다단닫달닭담답당대"
      u"던덟덥데도독돌동되된두둘뒤드든듣들듯등디따딸땅때떠떡떻또뜨뜻띠라락란람랍랑래램량"
      u"러런럼렇레려력렴렵렸령례로록롭뢰료룸룹류률르른를름릅리린림립링마막만많말맑맛매맥"
      u"맹머먹멀멋메며면명몇모목몸못무문묻물뭐뮤미민밀밑바박밖반받발밥방배백버번벌범법벤"
      u"벽변별병보복볶봄봉부북분불붙뷰블비빈빌빛빠빨빵뽑뿌뿐쁘사삭산삶삼샀상새색생샵서석"
      u"선설섬섯성세센셀셈셋셔셨소속손솔송쇼수숙순술숲쉬쉽스슬습승시식신실심십싸쓰쓸씀씨"
      u"씩씬아악안앉알았앙앞애액야약양얘어억언얼엄업없엇었엌에엔엘여역연열염였영옆예오옥"
      u"온올옷와완왔왕왜외왼요용우운울웃원월웨웹위윗유육윤율융으은을음읍응의이익인일임입"
      u"있잎자작잘잠잡잤장재저적전절젊점접정제젝젠젤졌조족존졸좀좁종좋좌죠주준줄중줘즈즉"
      u"즐증지진짐집짓짝짧째쪽찌찍차착찬찰참창찾채책처천철첫청체쳐쳤초총최추축출춤춥충취"
      u"츠치칙친칠침카칸캐커컨컴컵케켓콜쿠쿨퀴크큰키킹타탁탈탐탕태택터테텍텐텔토톤통퇴투"
      u"튀트특틀틈팀팅파팔퍼페펙편평포폭폰표풀품풍퓨프피필핑하학한할함합항해핵햇했행향허"
      u"헌험헬혁현협형혜호혹혼홀홉홍화확환황회효후훈휴흐흔흘흥희히힘";

// The characters of a national character set's first level: the symbols, kana and letters of
// its first rows and the ideographs (or Hangul syllables) of everyday text. Any pair of high
// bytes decodes to some character in most double-byte code pages; a wrong reading lands in
// the second level, the vendor extensions and the private-use area far more often than text
// written in the code page does.
class CommonCharacters
{
public:
    bool contains(char16_t code) const { return bits[code >> 6] >> (code & 63) & 1; }

    static const CommonCharacters *forEncoding(EncodingType type)
    {
        switch (type) {
        case SHIFT_JIS:
        case EUC_JP:
        case ISO_2022_JP: {
            // JIS X 0208 rows 1 to 8 and the 2,965 ideographs of level 1 (rows 16 to 47).
            static const CommonCharacters set(EUC_JP, { { 0xA1, 0xA8 }, { 0xB0, 0xCF } });
            return &set;
        }
        case GB18030: {
            // GB 2312 rows 1 to 9 and the 3,755 ideographs of level 1 (rows 16 to 55).
            static const CommonCharacters set(GB18030, { { 0xA1, 0xA9 }, { 0xB0, 0xD7 } });
            return &set;
        }
        case BIG5:
        case BIG5_HKSCS: {
            // The symbols and the 5,401 frequently used ideographs.
            static const CommonCharacters set(BIG5, { { 0xA1, 0xA3 }, { 0xA4, 0xC6 } });
            return &set;
        }
        case WINDOWS_949:
        case EUC_KR: {
            // KS X 1001 symbols and the syllables of everyday Korean. The rows of its 2,350
            // Hangul syllables are those of the first-level ideographs of JIS and GB 2312, so
            // Japanese and Chinese bytes read as Korean give clean syllables, but mostly rare
            // ones. Not its ideographs, which Korean text seldom holds.
            static const CommonCharacters set = [] {
                CommonCharacters symbols(EUC_KR, { { 0xA1, 0xAC } });
                for (const char16_t syllable : frequentHangulSyllables)
                    symbols.insert(syllable);
                return symbols;
            }();
            return &set;
        }
        default:
            return nullptr;
        }
    }

private:
    void insert(char16_t code) { bits[code >> 6] |= quint64(1) << (code & 63); }

    struct LeadRange
    {
        uchar first;
        uchar last;
    };

    // Decodes every pair of the lead ranges with the code page's own codec, so the set holds
    // exactly what this machine's codec gives for those rows.
    CommonCharacters(EncodingType type, std::initializer_list<LeadRange> leads)
    {
        QTextCodec *codec = codecForEncoding(type);
        if (!codec)
            return;
        const bool big5 = type == BIG5;
        QByteArray bytes;
        for (const LeadRange &range : leads) {
            for (int lead = range.first; lead <= range.last; ++lead) {
                for (int trail = big5 ? 0x40 : 0xA1; trail <= 0xFE; ++trail) {
                    if (big5 && trail > 0x7E && trail < 0xA1)
                        continue;
                    bytes += char(lead);
                    bytes += char(trail);
                }
            }
        }
        const QString text = codec->toUnicode(bytes);
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            if (code >= 0x80 && code != 0xFFFD && !c.isSurrogate()
                && QChar::category(char32_t(code)) != QChar::Other_PrivateUse)
                insert(code);
        }
    }

    std::array<quint64, 65536 / 64> bits {};
};

// Qt's UTF-8 decoder keeps any lead byte with continuation bytes as "remaining", even when the
// second byte already rules the character out (overlong forms, surrogates, beyond U+10FFFF).
// A tail cut by the sample is only forgiven when it can still become a valid character.
bool isUtf8PrefixThatCanComplete(QByteArrayView tail)
{
    if (tail.isEmpty() || tail.size() > 3)
        return false;
    const uchar lead = uchar(tail[0]);
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || tail.size() >= length)
        return false;
    for (qsizetype i = 1; i < tail.size(); ++i) {
        const uchar b = uchar(tail[i]);
        uchar low = 0x80;
        uchar high = 0xBF;
        if (i == 1) {
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
            else if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        }
        if (b < low || b > high)
            return false;
    }
    return true;
}

bool isStrictUtf8(const QByteArray &bytes, bool sampleIsCut)
{
    QString text;
    QTextCodec::ConverterState state;
    if (!decodeBytesWithState(UTF8, toByteVector(bytes), text, state))
        return false;
    if (state.invalidChars != 0)
        return false;
    if (state.remainingChars == 0)
        return true;
    return sampleIsCut && state.remainingChars <= 3
        && isUtf8PrefixThatCanComplete(
               QByteArrayView(bytes).last(qMin(qsizetype(state.remainingChars), bytes.size())));
}

// Up to maxBytes from the start of a gzip file's unpacked stream (or of a plain file, which zlib
// reads through unchanged). Empty when the file cannot be opened or the data cannot be read.
QByteArray readGzipHead(const QString &path, qsizetype maxBytes)
{
    // zlib opens by name and would wait on a FIFO: it reads a descriptor known to be a file.
    QFile file;
    if (PlatformRegularFile::openForReading(file, path, {}, nullptr)
        != PlatformRegularFile::Opened::Open)
        return QByteArray();
    const int fd = ::dup(file.handle());
    gzFile gz = fd < 0 ? nullptr : gzdopen(fd, "rb");
    if (!gz) {
        if (fd >= 0)
            ::close(fd);
        return QByteArray();
    }
    QByteArray head(maxBytes, Qt::Uninitialized);
    const int got = gzread(gz, head.data(), unsigned(maxBytes));
    gzclose(gz);
    if (got <= 0)
        return QByteArray();
    head.truncate(got);
    return head;
}

QByteArray readFileHead(const QString &path, qsizetype maxBytes)
{
    QByteArray head;
    readRegularFileHead(path, maxBytes, head);
    return head;
}

} // namespace

const QList<EncodingType> &legacyEncodingCandidates()
{
    static const QList<EncodingType> list {
        WINDOWS_1252, ISO8859_1,    WINDOWS_1250, ISO8859_2,    WINDOWS_1251, KOI8_R,
        KOI8_U,       WINDOWS_1253, ISO8859_7,    WINDOWS_1254, ISO8859_9,    WINDOWS_1255,
        ISO8859_8,    WINDOWS_1256, ISO8859_6,    WINDOWS_1257, WINDOWS_1258, ISO8859_3,
        ISO8859_4,    ISO8859_5,    ISO8859_10,   ISO8859_13,   ISO8859_14,   ISO8859_15,
        ISO8859_16,   SHIFT_JIS,    EUC_JP,       ISO_2022_JP,  BIG5,         BIG5_HKSCS,
        GB18030,      WINDOWS_949,  EUC_KR
    };
    return list;
}

QByteArray readFileSample(const QString &path, qsizetype maxBytes)
{
    return GzipUtils::isGzipFile(path) ? readGzipHead(path, maxBytes)
                                       : readFileHead(path, maxBytes);
}

bool startsWithBytes(QByteArrayView bytes, QByteArrayView sequence)
{
    return bytes.size() >= sequence.size() && bytes.first(sequence.size()) == sequence;
}

EncodingType detectFileEncoding(const QString &path)
{
    if (path.isEmpty())
        return UTF8;
    // One byte beyond the sample tells whether the sample cut the file.
    QByteArray head = readFileSample(path, encodingSampleSize + 1);
    const bool cut = head.size() > encodingSampleSize;
    if (cut)
        head.truncate(encodingSampleSize);
    return detectEncoding(head, cut);
}

bool byteOrderMarkEncoding(QByteArrayView bytes, EncodingType &type)
{
    // The UTF-32 little-endian mark begins with UTF-16's, so the longer marks come first.
    static const std::array<std::pair<QByteArrayView, EncodingType>, 5> marks { {
        { QByteArrayView("\xEF\xBB\xBF", 3), UTF8 },
        { QByteArrayView("\xFF\xFE\x00\x00", 4), UTF32LE },
        { QByteArrayView("\x00\x00\xFE\xFF", 4), UTF32BE },
        { QByteArrayView("\xFF\xFE", 2), UTF16LE },
        { QByteArrayView("\xFE\xFF", 2), UTF16BE },
    } };
    for (const auto &[mark, encoding] : marks) {
        if (startsWithBytes(bytes, mark)) {
            type = encoding;
            return true;
        }
    }
    return false;
}

EncodingType detectEncoding(const QByteArray &bytes, bool sampleIsCut)
{
    const qsizetype size = bytes.size();
    if (size == 0)
        return UTF8;
    EncodingType marked = UTF8;
    if (byteOrderMarkEncoding(bytes, marked))
        return marked;
    if (bytes.contains("\x1B$") || bytes.contains("\x1B("))
        return ISO_2022_JP;

    const auto *u = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype q = size / 4;
    if (q >= 8) {
        qsizetype le = 0;
        qsizetype be = 0;
        for (qsizetype i = 0; i < q; ++i) {
            const uchar *unit = u + 4 * i;
            if (isTextByte(unit[0]) && unit[1] == 0 && unit[2] == 0 && unit[3] == 0)
                ++le;
            else if (unit[0] == 0 && unit[1] == 0 && unit[2] == 0 && isTextByte(unit[3]))
                ++be;
        }
        if (le >= 8 && le * 5 >= q && le >= 2 * be)
            return UTF32LE;
        if (be >= 8 && be * 5 >= q && be >= 2 * le)
            return UTF32BE;
    }
    const qsizetype p = size / 2;
    if (p >= 16) {
        qsizetype le = 0;
        qsizetype be = 0;
        for (qsizetype i = 0; i < p; ++i) {
            const uchar *pair = u + 2 * i;
            if (isTextByte(pair[0]) && pair[1] == 0)
                ++le;
            else if (pair[0] == 0 && isTextByte(pair[1]))
                ++be;
        }
        if (le >= 16 && le * 4 >= p && le >= 2 * be)
            return UTF16LE;
        if (be >= 16 && be * 4 >= p && be >= 2 * le)
            return UTF16BE;
    }

    if (isStrictUtf8(bytes, sampleIsCut))
        return UTF8;
    const bool anyHigh = std::any_of(u, u + size, [](uchar b) { return b >= 0x80; });
    return anyHigh ? guessLegacyEncoding(bytes) : UTF8;
}

EncodingType guessLegacyEncoding(const QByteArray &bytes)
{
    const CharVec sample = toByteVector(bytes);
    double best = -1000;
    EncodingType choice = UTF8;
    QString text;
    for (EncodingType candidate : legacyEncodingCandidates()) {
        QTextCodec::ConverterState state;
        if (!decodeBytesWithState(candidate, sample, text, state))
            continue;
        const double score = scoreDecodedText(candidate, bytes, text, state);
        if (score > best) {
            best = score;
            choice = candidate;
        }
    }
    return best < 25 ? UTF8 : choice;
}

double scoreDecodedText(EncodingType type, QByteArrayView bytes, QStringView text,
                        const QTextCodec::ConverterState &state)
{
    const qsizetype n = text.size();
    if (n == 0)
        return -1000;

    qsizetype r = 0, z = 0, c = 0, w = 0, s = 0, l = 0, p = 0, h = 0, k = 0;
    // Characters of a double-byte decoding inside and outside the character set's first level,
    // and private-use or unassigned ones of any decoding.
    qsizetype common = 0, rare = 0, unassigned = 0;
    const CommonCharacters *commonSet = CommonCharacters::forEncoding(type);
    // The punctuation of the Windows code pages tells them from the ISO ones, where those
    // bytes are controls; another code page's quote marks tell nothing, and the letters of
    // the set (such as "ž") are letters of other code pages too, scored with their words.
    const bool windowsCodePage = type >= WINDOWS_1250 && type <= WINDOWS_1258;
    WordScripts words;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u == 0xFFFD) {
            ++r;
            words.endWord();
            continue;
        }
        if (u == 0) {
            ++z;
            words.endWord();
            continue;
        }
        if ((u >= 1 && u <= 31 && u != 9 && u != 10 && u != 13) || (u >= 127 && u <= 159)) {
            ++c;
            words.endWord();
            continue;
        }
        // One look-up of the category answers every class below; this runs for every
        // character of up to 33 decodings of the sample.
        const QChar::Category category
            = u < 0x80 ? asciiCategories()[u] : QChar::category(char32_t(u));
        const bool letter = category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other;
        if (letter)
            ++l;
        if (windowsCodePage && !letter && u >= windowsPunctuation.front()
            && u <= windowsPunctuation.back() && isWindowsPunctuation(u))
            ++p;
        if (u >= 0x3040 && u <= 0x309F)
            ++h;
        if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF))
            ++k;
        if (category == QChar::Other_PrivateUse || category == QChar::Other_NotAssigned) {
            ++unassigned;
        } else if (commonSet && u >= 0x80) {
            // Half-width katakana are Shift-JIS's own single bytes, outside the pair rows.
            if (commonSet->contains(u))
                ++common;
            else if (u < 0xFF61 || u > 0xFF9F)
                ++rare;
        }
        if (letter || category <= QChar::Number_Other || QChar::isSpace(char32_t(u)))
            ++w;
        else if (category >= QChar::Punctuation_Connector)
            ++s;

        // The word walk goes by code point: the second half of a pair was taken with the first.
        if (QChar::isLowSurrogate(u) && i > 0 && QChar::isHighSurrogate(text[i - 1].unicode()))
            continue;
        if (QChar::isHighSurrogate(u) && i + 1 < n
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t code = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            words.add(code, QChar::category(code));
        } else {
            words.add(u, category);
        }
    }
    words.endWord();

    const double dn = double(n);
    // The state's invalid count already holds one per U+FFFD of the legacy codecs (which do not
    // count themselves), so such a character weighs in both there and in r.
    double score = 125.0 * w / dn + 15.0 * s / dn + 8.0 * l / dn + 8.0 * p + words.score()
        - 80.0 * double(state.invalidChars) - 40.0 * double(state.remainingChars) - 60.0 * r
        - 50.0 * z - 20.0 * c;

    // Nearly any run of high bytes decodes as some double-byte text; only characters of the
    // character set's first level are rewarded, and only in a decoding that needed no
    // replacement. A character cut by the end of the sample is no replacement: most samples of
    // a larger file end inside one.
    const bool clean = r == 0 && state.invalidChars == 0;
    if (clean)
        score += 18.0 * double(common);
    score -= 6.0 * double(rare) + 20.0 * double(unassigned);
    if (type == SHIFT_JIS) {
        score += -40.0 * double(countBadShiftJisBytes(bytes)) + 10.0 * h + 10.0 * k;
    } else if (type == EUC_JP || type == ISO_2022_JP) {
        score += 8.0 * h + 8.0 * k;
    }
    return score;
}

QString detectDelimiter(const QString &path)
{
    const QChar fallback = QLatin1Char(',');
    if (path.isEmpty())
        return QString(fallback);
    const QByteArray sample = readFileSample(path, delimiterSampleSize);

    static constexpr std::array<char, 6> candidates { ',', '\t', '|', ';', '^', '\x1F' };
    std::array<qsizetype, 6> counts {};
    for (const char b : sample) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (b == candidates[i])
                ++counts[i];
        }
    }
    // Equal counts keep the earlier candidate, and with no candidate at all the comma stays.
    size_t best = 0;
    for (size_t i = 1; i < candidates.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    return QString(QLatin1Char(candidates[best]));
}

QChar detectTextDelimiter(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    const QChar tab = QLatin1Char('\t');
    if (lines.isEmpty())
        return tab;

    static constexpr std::array<char, 4> candidates { '\t', ',', ';', '|' };
    qsizetype best = 0;
    QChar result = tab;
    const qsizetype lineCount = lines.size();
    for (const char candidate : candidates) {
        // occurrences per line -> number of lines with that many
        std::map<qsizetype, qsizetype> linesByCount;
        for (const QByteArray &line : std::as_const(lines)) {
            const qsizetype count = line.count(candidate);
            if (count > 0)
                ++linesByCount[count];
        }
        if (linesByCount.empty())
            continue;
        qsizetype h = 0;
        for (const auto &entry : linesByCount)
            h = qMax(h, entry.second);
        if (2 * h >= lineCount && h > best) {
            best = h;
            result = QLatin1Char(candidate);
        }
    }
    return result;
}

} // namespace Utilities
