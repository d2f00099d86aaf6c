/*
 * Turns the JSON values a script assigns to settings into enumeration, switch and integer values.
 * Most word parsers share one path: the value becomes text, its trimmed upper-case form is matched
 * against a fixed list, and the answer of the matching Utilities parser counts when nothing in the
 * list fits. That fallback is passed as an ordinary argument, so it is computed even when a listed
 * word wins. The byte-order-mark policy has no such fallback, and the boolean and integer readers
 * look at the JSON type instead of a word.
 */
#include "scripting/host/scriptsettingparsers.h"

#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"
#include "scripting/host/scriptinteger.h"
#include "scripting/host/scriptreply.h"

#include <climits>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

QString upperText(const QJsonValue &value)
{
    return scriptArgumentText(value).trimmed().toUpper();
}

// The value of the word that equals the text exactly, else the other value.
template<class T>
T wordOr(const QString &text, std::initializer_list<std::pair<const char *, T>> words, T otherwise)
{
    for (const auto &[word, value] : words) {
        // The comparison is case-sensitive, so callers must hand in upper-case text; "edit" would
        // miss "EDIT" and end in the fallback.
        if (text == QLatin1String(word))
            return value;
    }
    return otherwise;
}

} // namespace

std::optional<BomPolicyType> parseBomPolicyWord(const QJsonValue &value, bool allowPreserve)
{
    // Trimming comes before the replacements, so outer blanks never turn into underscores: "
    // no-write " becomes "NO_WRITE".
    const QString word = upperText(value)
                             .replace(QLatin1Char(' '), QLatin1Char('_'))
                             .replace(QLatin1Char('-'), QLatin1Char('_'));
    // Without allowPreserve the word falls through to the tests below, matches neither and is
    // refused.
    if (allowPreserve && word == QLatin1String("PRESERVE"))
        return BOM_PRESERVE;
    if (word == QLatin1String("WRITE"))
        return BOM_WRITE;
    if (word == QLatin1String("NO_WRITE"))
        return BOM_NO_WRITE;
    return std::nullopt;
}

EncodingType parseEncodingWord(const QJsonValue &value)
{
    // Here the fallback parser also receives the trimmed upper-case word; the parsers below hand
    // theirs the text as scriptArgumentText gave it.
    const QString word = upperText(value);
    // The byte-order-mark variants have no word of their own in a reply; their names do.
    return wordOr(word,
                  { { "UTF16FEFF", UTF16FEFF },
                    { "UTF16FFFE", UTF16FFFE },
                    { "UTF32FEFF", UTF32FEFF },
                    { "UTF32FFFE", UTF32FFFE } },
                  Utilities::stringToEncodingType(word));
}

FileHandlingModeType parseFileHandlingModeWord(const QJsonValue &value)
{
    const QString text = scriptArgumentText(value);
    return wordOr(text.trimmed().toUpper(),
                  { { "EDIT", EDIT },
                    { "STREAM_EDIT", STREAM_EDIT },
                    { "PREVIEW", PREVIEW },
                    { "READ_ONLY", READ_ONLY } },
                  Utilities::stringToFileHandlingModeType(text, NO_FILE_HANDLING_MODE));
}

LanguageType parseLanguageWord(const QJsonValue &value)
{
    const QString text = scriptArgumentText(value);
    return wordOr(text.trimmed().toUpper(),
                  { { "SIMPLIFIED_CHINESE", SIMPLIFIED_CHINESE },
                    { "TRADITIONAL_CHINESE", TRADITIONAL_CHINESE } },
                  Utilities::stringToLanguageType(text, CURRENT_LANGUAGE));
}

NumberFormatType parseNumberFormatWord(const QJsonValue &value)
{
    const QString text = scriptArgumentText(value);
    return wordOr(text.trimmed().toUpper(),
                  { { "DOT_DECIMAL", DOT_DECIMAL }, { "COMMA_DECIMAL", COMMA_DECIMAL } },
                  Utilities::stringToNumberFormatType(text, unknownNumberFormat));
}

PanelPlacementType parsePanelPlacementWord(const QJsonValue &value)
{
    const QString text = scriptArgumentText(value);
    return wordOr(text.trimmed().toUpper(),
                  { { "DOCKED", DOCKED },
                    { "DOCKED_PLACEMENT", DOCKED },
                    { "SEPARATE", SEPARATE },
                    { "SEPARATE_PLACEMENT", SEPARATE } },
                  Utilities::stringToPanelPlacementType(text, UNDEFINED));
}

ParsingStandard parseParsingStandardWord(const QJsonValue &value)
{
    const QString text = scriptArgumentText(value);
    // Only the copy used for the list is normalized, so "rfc-4180" matches "RFC_4180" while the
    // fallback still sees the hyphen.
    const QString word = text.trimmed()
                             .toUpper()
                             .replace(QLatin1Char('-'), QLatin1Char('_'))
                             .replace(QLatin1Char(' '), QLatin1Char('_'));
    return wordOr(word,
                  { { "RFC_4180", RFC_4180 },
                    { "DELIMITER", DELIMITER },
                    { "ALL_QUOTES", ALL_QUOTES },
                    { "SPARSE_QUOTES", SPARSE_QUOTES },
                    { "ASCII_SEPARATED", ASCII_SEPARATED } },
                  Utilities::stringToParsingStandard(text));
}

FileChangeBehavior parseRefreshBehaviorWord(const QJsonValue &value)
{
    const QString text = scriptArgumentText(value);
    return wordOr(text.trimmed().toUpper(),
                  { { "AUTO_REFRESH", AUTO_REFRESH }, { "ASK", ASK }, { "IGNORE", IGNORE } },
                  Utilities::stringToFileChangeBehavior(text));
}

std::optional<bool> scriptSettingBool(const QJsonValue &value)
{
    // toBool() gives false for a value that is not a boolean, so without this test the number 1 or
    // the text "true" would silently switch a setting off.
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<int> scriptSettingInteger(const QJsonValue &value, SettingDataType kind,
                                        std::optional<int> minimum)
{
    std::optional<int> number;
    if (kind == FLOAT_TYPE && value.isDouble()) {
        // The range test comes before the cast and also refuses NaN.
        const double truncated = std::trunc(value.toDouble());
        // Casting a double that int cannot hold is undefined behavior. Infinity fails here as
        // well, and 2147483647.5 passes because it was truncated first.
        if (truncated >= double(INT_MIN) && truncated <= double(INT_MAX))
            number = static_cast<int>(truncated);
    } else if (kind != FLOAT_TYPE) {
        number = scriptInteger(value);
    }
    // The minimum is compared with the truncated number: 0.9 against a minimum of 1 has become 0
    // and is refused.
    if (number && minimum && *number < *minimum)
        return std::nullopt;
    return number;
}
