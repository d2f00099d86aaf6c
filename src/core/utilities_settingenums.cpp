#include "core/utilities_settingenums.h"

#include <QCoreApplication>

#include <array>

namespace Utilities {

namespace {

QString settingEnumText(const char *text)
{
    return QCoreApplication::translate("Utilities", text);
}

QString name(const char *text, bool translate)
{
    return translate ? settingEnumText(text) : QString::fromLatin1(text);
}

// The parsers compare against the translation as it is folded for comparison.
QString foldedTr(const char *text)
{
    return settingEnumText(text).toLower().trimmed();
}

QString folded(const QString &text)
{
    return text.toLower().trimmed();
}

constexpr const char *invalidName = QT_TRANSLATE_NOOP("Utilities", "Invalid");
constexpr const char *undefinedName = QT_TRANSLATE_NOOP("Utilities", "Undefined");

constexpr std::array<const char *, 3> dateOrderingNames = {
    QT_TRANSLATE_NOOP("Utilities", "Month Day Year"),
    QT_TRANSLATE_NOOP("Utilities", "Day Month Year"),
    QT_TRANSLATE_NOOP("Utilities", "Year Month Day"),
};
constexpr std::array<const char *, 3> dateOrderingShortWords = { "mdy", "dmy", "ymd" };
constexpr std::array<const char *, 3> dateOrderingLongWords
    = { "month day year", "day month year", "year month day" };

constexpr std::array<const char *, 2> numberFormatNames = {
    QT_TRANSLATE_NOOP("Utilities", "Dot Decimal"),
    QT_TRANSLATE_NOOP("Utilities", "Comma Decimal"),
};

struct LanguageRow
{
    const char *name;
    std::array<const char *, 4> words; // unused slots are null
};

constexpr std::array<LanguageRow, 16> languageRows = { {
    { QT_TRANSLATE_NOOP("Utilities", "English"), { "english", "en" } },
    { QT_TRANSLATE_NOOP("Utilities", "German"), { "german", "de" } },
    { QT_TRANSLATE_NOOP("Utilities", "Spanish"), { "spanish", "es" } },
    { QT_TRANSLATE_NOOP("Utilities", "French"), { "french", "fr" } },
    { QT_TRANSLATE_NOOP("Utilities", "Italian"), { "italian", "it" } },
    { QT_TRANSLATE_NOOP("Utilities", "Japanese"), { "japanese", "ja" } },
    { QT_TRANSLATE_NOOP("Utilities", "Korean"), { "korean", "ko" } },
    { QT_TRANSLATE_NOOP("Utilities", "Portuguese"), { "portuguese", "pt" } },
    { QT_TRANSLATE_NOOP("Utilities", "Brazilian Portuguese"), { "brazilian portuguese", "pt br" } },
    { QT_TRANSLATE_NOOP("Utilities", "Simplified Chinese"),
      { "simplified chinese", "chinese simplified", "chinese", "zh cn" } },
    { QT_TRANSLATE_NOOP("Utilities", "Polish"), { "polish", "pl" } },
    { QT_TRANSLATE_NOOP("Utilities", "Dutch"), { "dutch", "nl" } },
    { QT_TRANSLATE_NOOP("Utilities", "Russian"), { "russian", "ru" } },
    { QT_TRANSLATE_NOOP("Utilities", "Ukrainian"), { "ukrainian", "uk" } },
    { QT_TRANSLATE_NOOP("Utilities", "Romanian"), { "romanian", "ro" } },
    { QT_TRANSLATE_NOOP("Utilities", "Traditional Chinese"),
      { "traditional chinese", "chinese traditional", "zh tw" } },
} };

constexpr std::array<const char *, 2> panelPlacementNames = {
    QT_TRANSLATE_NOOP("Utilities", "Docked"),
    QT_TRANSLATE_NOOP("Utilities", "Separate"),
};

constexpr std::array<const char *, 3> fileChangeNames = {
    QT_TRANSLATE_NOOP("Utilities", "Refresh"),
    QT_TRANSLATE_NOOP("Utilities", "Ask"),
    QT_TRANSLATE_NOOP("Utilities", "Ignore"),
};

constexpr const char *uuidV4Name = QT_TRANSLATE_NOOP("Utilities", "Random (v4)");
constexpr const char *uuidV7Name = QT_TRANSLATE_NOOP("Utilities", "Time-ordered (v7)");

template<typename Words> bool isOneOf(const QString &text, const Words &words)
{
    for (const char *word : words) {
        if (word && text == QLatin1String(word))
            return true;
    }
    return false;
}

QString firstWord(const QString &text)
{
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    return space < 0 ? text : text.left(space);
}

} // namespace

QString dateOrderingTypeToString(DateOrderingType type, bool translate)
{
    if (type >= 0 && type < int(dateOrderingNames.size()))
        return name(dateOrderingNames[type], translate);
    return name(invalidName, translate);
}

DateOrderingType stringToDateOrderingType(const QString &text, DateOrderingType fallback)
{
    const QString t = folded(text);
    for (int i = 0; i < int(dateOrderingNames.size()); ++i) {
        if (t == QLatin1String(dateOrderingShortWords[i])
            || t == QLatin1String(dateOrderingLongWords[i]) || t == foldedTr(dateOrderingNames[i]))
            return DateOrderingType(i);
    }
    return fallback;
}

QString numberFormatTypeToString(NumberFormatType type, bool translate)
{
    if (type >= 0 && type < int(numberFormatNames.size()))
        return name(numberFormatNames[type], translate);
    return name(invalidName, translate);
}

NumberFormatType stringToNumberFormatType(const QString &text, NumberFormatType fallback)
{
    const QString t = firstWord(folded(text));
    if (t == QLatin1String("dot") || t == firstWord(foldedTr(numberFormatNames[DOT_DECIMAL])))
        return DOT_DECIMAL;
    if (t == QLatin1String("comma") || t == firstWord(foldedTr(numberFormatNames[COMMA_DECIMAL])))
        return COMMA_DECIMAL;
    return fallback;
}

QString languageTypeToString(LanguageType type, bool translate)
{
    if (type >= 0 && type < int(languageRows.size()))
        return name(languageRows[type].name, translate);
    return name(undefinedName, translate);
}

LanguageType stringToLanguageType(const QString &text, LanguageType fallback)
{
    QString t = folded(text);
    t.replace(QLatin1Char('-'), QLatin1Char(' '));
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    for (int i = 0; i < int(languageRows.size()); ++i) {
        if (isOneOf(t, languageRows[i].words))
            return LanguageType(i);
    }
    return fallback;
}

QString panelPlacementTypeToString(PanelPlacementType type, bool translate)
{
    if (type == DOCKED || type == SEPARATE)
        return name(panelPlacementNames[type], translate);
    return name(undefinedName, translate);
}

PanelPlacementType stringToPanelPlacementType(const QString &text, PanelPlacementType fallback)
{
    QString t = folded(text);
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    t.replace(QLatin1Char('-'), QLatin1Char(' '));
    static constexpr std::array<const char *, 2> dockWords = { "dock", "docked" };
    static constexpr std::array<const char *, 3> separateWords
        = { "separate", "separated", "separate window" };
    if (isOneOf(t, dockWords) || t == foldedTr(panelPlacementNames[DOCKED]))
        return DOCKED;
    if (isOneOf(t, separateWords) || t == foldedTr(panelPlacementNames[SEPARATE]))
        return SEPARATE;
    if (t == QLatin1String("undefined") || t == foldedTr(undefinedName))
        return UNDEFINED;
    return fallback;
}

QString plotColorModeToString(PlotColorMode mode)
{
    switch (mode) {
    case PLOT_COLOR_LIGHTNESS:
        return QStringLiteral("lightness");
    case PLOT_COLOR_RANGE:
        return QStringLiteral("range");
    default:
        return QStringLiteral("default");
    }
}

PlotColorMode stringToPlotColorMode(const QString &text)
{
    QString t = folded(text);
    t.remove(QLatin1Char('"'));
    t.remove(QLatin1Char('\''));
    QString u = t;
    u.remove(QLatin1Char(' '));
    u.remove(QLatin1Char('-'));
    u.remove(QLatin1Char('_'));
    static constexpr std::array<const char *, 5> lightnessWords
        = { "lightness", "single", "singlecolor", "single color", "monochrome" };
    static constexpr std::array<const char *, 5> rangeWords
        = { "range", "between", "gradient", "twocolor", "two color" };
    if (isOneOf(t, lightnessWords) || u == QLatin1String("singlecolor"))
        return PLOT_COLOR_LIGHTNESS;
    if (isOneOf(t, rangeWords) || u == QLatin1String("twocolor"))
        return PLOT_COLOR_RANGE;
    return PLOT_COLOR_DEFAULT;
}

QString fileChangeBehaviorToString(FileChangeBehavior behavior, bool lowerCase, bool translate)
{
    if (translate) {
        if (behavior == ASK || behavior == IGNORE)
            return settingEnumText(fileChangeNames[behavior]);
        return settingEnumText(fileChangeNames[AUTO_REFRESH]);
    }
    const QString text = behavior >= 0 && behavior < int(fileChangeNames.size())
        ? QString::fromLatin1(fileChangeNames[behavior])
        : QString::fromLatin1(invalidName);
    return lowerCase ? text.toLower() : text;
}

FileChangeBehavior stringToFileChangeBehavior(const QString &text)
{
    static constexpr std::array<const char *, 3> storedWords = { "refresh", "ask", "ignore" };
    const QString t = text.toLower();
    for (int i = 0; i < int(storedWords.size()); ++i) {
        if (t == QLatin1String(storedWords[i]))
            return FileChangeBehavior(i);
    }
    return FILE_CHANGE_INVALID;
}

QString uuidTypeToString(UuidType type, bool translate)
{
    return name(type == V4 ? uuidV4Name : uuidV7Name, translate);
}

UuidType stringToUuidType(const QString &text, UuidType fallback)
{
    const QString t = folded(text);
    if (t.contains(QLatin1String("v4")) || t.contains(QLatin1String("random")))
        return V4;
    if (t == foldedTr(uuidV4Name))
        return V4;
    if (t.contains(QLatin1String("v7")) || t.contains(QLatin1String("ordered")))
        return V7;
    if (t == foldedTr(uuidV7Name))
        return V7;
    return fallback;
}

QString settingScopeToString(int scope)
{
    switch (scope) {
    case SCOPE_COMMAND:
        return QStringLiteral("Command");
    case SCOPE_GLOBAL:
        return QStringLiteral("Global");
    case SCOPE_TABLE:
        return QStringLiteral("Table");
    default:
        return QStringLiteral("Invalid");
    }
}

bool stringToBool(const QString &text, bool fallback)
{
    const QString t = folded(text);
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    return fallback;
}

} // namespace Utilities
