/*
 * Expands a compact table of enum values and codes into LanguageEntry records, and answers lookups
 * from them. The records are built once during static initialization and stay constant, so the
 * functions that search them share no changing state. Names for the lists and the hash come from
 * languageDisplayName, and languageNameList takes its order from sortedLanguageList.
 * loadAppTranslator joins an entry's code with the search folders to find its catalogue.
 */
#include "core/languagetable.h"

#include "core/utilities_settingenums.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

struct LanguageRow
{
    LanguageType type;
    QLocale::Language language;
    QLocale::Territory territory;
    const char *code;
};

// Constant-initialized, so the rows are ready when buildLanguageTable reads them during static
// initialization. The size 16 is repeated in that function and in the table's declaration and
// definition; a new language changes all of them. Too few rows would leave zeroed ones with a null
// code.
constexpr std::array<LanguageRow, 16> languageRows = { {
    { ENGLISH, QLocale::English, QLocale::UnitedStates, "en" },
    { GERMAN, QLocale::German, QLocale::Germany, "de" },
    { SPANISH, QLocale::Spanish, QLocale::Spain, "es" },
    { FRENCH, QLocale::French, QLocale::France, "fr" },
    { ITALIAN, QLocale::Italian, QLocale::Italy, "it" },
    { JAPANESE, QLocale::Japanese, QLocale::Japan, "ja" },
    { KOREAN, QLocale::Korean, QLocale::SouthKorea, "ko" },
    { PORTUGUESE, QLocale::Portuguese, QLocale::Portugal, "pt" },
    { BRAZILIAN_PORTUGUESE, QLocale::Portuguese, QLocale::Brazil, "pt_BR" },
    { SIMPLIFIED_CHINESE, QLocale::Chinese, QLocale::China, "zh_CN" },
    { POLISH, QLocale::Polish, QLocale::Poland, "pl" },
    { DUTCH, QLocale::Dutch, QLocale::Netherlands, "nl" },
    { RUSSIAN, QLocale::Russian, QLocale::Russia, "ru" },
    { UKRAINIAN, QLocale::Ukrainian, QLocale::Ukraine, "uk" },
    { ROMANIAN, QLocale::Romanian, QLocale::Romania, "ro" },
    { TRADITIONAL_CHINESE, QLocale::Chinese, QLocale::Taiwan, "zh_TW" },
} };

std::array<LanguageEntry, 16> buildLanguageTable()
{
    std::array<LanguageEntry, 16> result;
    for (size_t i = 0; i < languageRows.size(); ++i) {
        const LanguageRow &row = languageRows[i];
        const QString code = QString::fromLatin1(row.code);
        // One code serves both catalogue families: BRAZILIAN_PORTUGUESE yields "Zelbrix_pt_BR" as
        // well as "qt_pt_BR".
        result[i] = { row.type, QLocale(row.language, row.territory), code, code };
    }
    return result;
}

// Ignores the territory, so both Portuguese rows match any Portuguese locale, and likewise for
// Chinese; callers have to settle those variants themselves.
bool sameLanguage(const LanguageEntry &entry, const QLocale &locale)
{
    return entry.locale.language() == locale.language();
}

} // namespace

// Filled by code that runs at startup, so static initializers in other source files must not rely
// on it: their order relative to this one is unspecified.
const std::array<LanguageEntry, 16> supportedLanguageTable = buildLanguageTable();

const QList<LanguageEntry> &supportedLanguages()
{
    static const QList<LanguageEntry> entries(supportedLanguageTable.begin(),
                                              supportedLanguageTable.end());
    return entries;
}

const LanguageEntry *findLanguageEntry(LanguageType type)
{
    // The pointer returned leads into the constant table, so it stays valid for the process and
    // must not be deleted.
    for (const LanguageEntry &entry : supportedLanguageTable) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

LanguageType languageTypeForLocale(const QLocale &locale)
{
    for (const LanguageEntry &entry : supportedLanguageTable) {
        if (sameLanguage(entry, locale) && entry.locale.territory() == locale.territory())
            return entry.type;
    }
    // Portuguese from a territory without a row, such as Angola, gets PORTUGUESE here instead of
    // whichever Portuguese row comes first.
    if (locale.language() == QLocale::Portuguese)
        return locale.territory() == QLocale::Brazil ? BRAZILIAN_PORTUGUESE : PORTUGUESE;
    // The script decides, not the territory: Hong Kong has no row but is written in Traditional
    // Han, so it gets TRADITIONAL_CHINESE, while Singapore gets SIMPLIFIED_CHINESE.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? TRADITIONAL_CHINESE
                                                                 : SIMPLIFIED_CHINESE;
    // The languages left have one row each, so row order does not matter: German for Austria finds
    // GERMAN.
    for (const LanguageEntry &entry : supportedLanguageTable) {
        if (sameLanguage(entry, locale))
            return entry.type;
    }
    return ENGLISH;
}

QString languageDisplayName(const LanguageEntry &entry, LanguageNameStyle style)
{
    switch (style) {
    case TranslatedName:
        return Utilities::languageTypeToString(entry.type, true);
    case NativeName:
        // The locale's own names are longer ("American English", "español de España").
        if (entry.type == ENGLISH)
            return QStringLiteral("English");
        if (entry.type == SPANISH)
            return QStringLiteral("espa\u00F1ol");
        return entry.locale.nativeLanguageName();
    default:
        return Utilities::languageTypeToString(entry.type, false);
    }
}

QList<QPair<LanguageType, QString>> sortedLanguageList(LanguageNameStyle style)
{
    // Each row holds the type, the name to show and the English name, which serves only as the
    // sort key.
    std::vector<std::tuple<LanguageType, QString, QString>> rows;
    rows.reserve(supportedLanguageTable.size());
    for (const LanguageEntry &entry : supportedLanguageTable)
        rows.emplace_back(entry.type, languageDisplayName(entry, style),
                          Utilities::languageTypeToString(entry.type, false));
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        return std::get<2>(a).compare(std::get<2>(b), Qt::CaseInsensitive) < 0;
    });
    QList<QPair<LanguageType, QString>> result;
    result.reserve(qsizetype(rows.size()));
    for (const auto &row : rows)
        result.append({ std::get<0>(row), std::get<1>(row) });
    return result;
}

QHash<LanguageType, QString> languageDisplayNames(LanguageNameStyle style)
{
    QHash<LanguageType, QString> names;
    for (const LanguageEntry &entry : supportedLanguageTable)
        names.insert(entry.type, languageDisplayName(entry, style));
    return names;
}

QStringList languageNameList()
{
    QStringList names;
    // In this style the shown name and the sort key are the same text, so the result is sorted by
    // what it shows.
    for (const auto &pair : sortedLanguageList(EnglishName))
        names.append(pair.second);
    return names;
}

QStringList translationSearchFolders()
{
    // The program folder is known only once the application object exists, and the data folder
    // depends on the application's name.
    return translationSearchFolders(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QStringList translationSearchFolders(const QString &program, const QString &data)
{
    // The Resources folders fit a macOS bundle, where the executable's folder and Resources are
    // siblings.
    QStringList folders = { program, program + QStringLiteral("/translations"),
                            program + QStringLiteral("/../Resources"),
                            program + QStringLiteral("/../Resources/translations") };
    // With an empty data folder the second path would become "/translations", at the root of the
    // file system.
    if (!data.isEmpty())
        folders << data << data + QStringLiteral("/translations");
    // The first of equal paths is kept, so the search order holds; if data equals program, six
    // paths shrink to four.
    folders.removeDuplicates();
    return folders;
}

bool loadAppTranslator(const LanguageEntry &entry, QTranslator &translator)
{
    const QString baseName = QStringLiteral("Zelbrix_%1").arg(entry.translationCode);
    // QTranslator::load(name, folder) already tries the name with ".qm" in that folder.
    for (const QString &folder : translationSearchFolders()) {
        // An empty folder would make the name relative to the current directory. QTranslator also
        // tries names shortened at "_" and ".", so for "Zelbrix_pt_BR" a folder holding just
        // "Zelbrix_pt.qm" counts as a hit.
        if (!folder.isEmpty() && translator.load(baseName, folder))
            return true;
    }
    const QString resource = QStringLiteral(":/translations/") + baseName + QStringLiteral(".qm");
    // The check demands the exact resource; load alone could answer a missing "Zelbrix_pt_BR.qm"
    // with "Zelbrix_pt.qm".
    return QFileInfo::exists(resource) && translator.load(resource);
}
