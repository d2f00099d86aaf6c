/*
 * Turns enumerated setting values into the words used in scripts, in one of three ways. Most
 * writers look the value up by position in an array, some compare it with a single value, and
 * encodings and languages reshape the display name that Utilities gives. The positional lookups
 * rely on the words standing in the order of the enumerators, counted from 0; nothing here checks
 * that.
 */
#include "scripting/macrorecorder/settingwords.h"

#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"

#include <array>

namespace {

// The word at the value's position; the first word for a value outside the list.
template<std::size_t N> QString wordAt(int value, const std::array<const char *, N> &words)
{
    // N is taken from the array, so a word added at its end widens the range by itself. With three
    // words, 2 gives the last one, while 3 and -1 give the first.
    const bool inside = value >= 0 && std::size_t(value) < N;
    return QString::fromLatin1(words[inside ? std::size_t(value) : 0]);
}

QString upperWord(QString text)
{
    // Trimming comes first, otherwise a blank at either end would turn into an underscore.
    return text.trimmed()
        .toUpper()
        .replace(QLatin1Char('-'), QLatin1Char('_'))
        .replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace

QString dateOrderingWord(DateOrderingType value)
{
    return wordAt(value, std::array { "MDY", "DMY", "YMD" });
}

QString bomPolicyWord(BomPolicyType value)
{
    return wordAt(value, std::array { "PRESERVE", "WRITE", "NO_WRITE" });
}

QString writeBomPolicyWord(BomPolicyType value)
{
    return value == BOM_WRITE ? QStringLiteral("WRITE") : QStringLiteral("NO_WRITE");
}

QString fileHandlingModeWord(FileHandlingModeType value)
{
    return wordAt(value, std::array { "EDIT", "STREAM_EDIT", "PREVIEW", "READ_ONLY" });
}

QString lineEndingWord(LineEndingType value)
{
    // Tested here because wordAt would answer "WINDOWS" for a value outside its list, where this
    // setting needs "UNIX".
    const bool shown = value >= WINDOWS && value <= LINUX;
    return shown ? wordAt(value, std::array { "WINDOWS", "UNIX", "MAC", "LINUX" })
                 : QStringLiteral("UNIX");
}

QString numberFormatWord(NumberFormatType value)
{
    // Any value other than COMMA_DECIMAL reads as the point form.
    return value == COMMA_DECIMAL ? QStringLiteral("COMMA_DECIMAL") : QStringLiteral("DOT_DECIMAL");
}

QString panelPlacementWord(PanelPlacementType value)
{
    return wordAt(value, std::array { "DOCKED", "SEPARATE", "UNDEFINED" });
}

QString parsingStandardWord(ParsingStandard value)
{
    return wordAt(
        value,
        std::array { "RFC_4180", "DELIMITER", "ALL_QUOTES", "SPARSE_QUOTES", "ASCII_SEPARATED" });
}

QString refreshBehaviorWord(FileChangeBehavior value)
{
    return wordAt(value, std::array { "AUTO_REFRESH", "ASK", "IGNORE" });
}

QString uuidTypeWord(UuidType value)
{
    return value == V7 ? QStringLiteral("V7") : QStringLiteral("V4");
}

QString encodingWord(EncodingType value)
{
    QString name = Utilities::encodingTypeToString(value, false);
    const qsizetype bracket = name.indexOf(QLatin1Char('('));
    // Auto detection begins with the bracket, at position 0, and has to stay whole; cutting there
    // would leave nothing. The blank left before a later bracket is trimmed by upperWord.
    if (bracket > 0)
        name.truncate(bracket);
    return upperWord(name);
}

QString languageWord(LanguageType value)
{
    return upperWord(Utilities::languageTypeToString(value, false));
}
