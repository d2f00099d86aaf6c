/*
 * Maps each offered interface language to its locale and catalogue code, and finds the catalogue
 * file for it. A constant table of plain values is turned once into Qt objects, and lookups return
 * pointers into that result. Loading a translator takes such an entry, builds the file name from
 * its code and tries the search folders in order before the resources compiled into the program.
 */
#include "mainwindow/languagetable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <array>

namespace {

struct LanguageRow
{
    LanguageType type;
    QLocale::Language language;
    QLocale::Territory territory;
    const char *code;
};

// The array size is spelled out here and again in languageEntries(), so a new language changes
// both. Portuguese and Chinese appear twice, told apart by territory and by a longer code such as
// pt_BR.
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

const std::array<LanguageEntry, 16> &languageEntries()
{
    // Built on the first call and kept until the program ends, which is why findLanguageEntry can
    // hand out addresses of its elements.
    static const std::array<LanguageEntry, 16> entries = [] {
        std::array<LanguageEntry, 16> result;
        for (size_t i = 0; i < languageRows.size(); ++i) {
            const LanguageRow &row = languageRows[i];
            const QString code = QString::fromLatin1(row.code);
            result[i] = { row.type, QLocale(row.language, row.territory), code, code };
        }
        return result;
    }();
    return entries;
}

} // namespace

const LanguageEntry *findLanguageEntry(LanguageType type)
{
    for (const LanguageEntry &entry : languageEntries()) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

QStringList translationSearchFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    // In a macOS bundle the executable lies in Contents/MacOS, so ../Resources reaches
    // Contents/Resources.
    QStringList folders = { program, program + QStringLiteral("/translations"),
                            program + QStringLiteral("/../Resources"),
                            program + QStringLiteral("/../Resources/translations") };
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty location must not be used: appending to it would give "/translations" at the file
    // system root.
    if (!data.isEmpty())
        folders << data << data + QStringLiteral("/translations");
    // The first of two equal strings stays, so the search order is kept.
    folders.removeDuplicates();
    return folders;
}

bool loadAppTranslator(const LanguageEntry &entry, QTranslator &translator)
{
    // The code pt_BR gives the base name Zelbrix_pt_BR.
    const QString baseName = QStringLiteral("Zelbrix_%1").arg(entry.translationCode);
    // QTranslator::load(name, folder) already tries the name with ".qm" in that folder.
    for (const QString &folder : translationSearchFolders()) {
        if (translator.load(baseName, folder))
            return true;
    }
    const QString resource = QStringLiteral(":/translations/") + baseName + QStringLiteral(".qm");
    // The existence test asks for this exact resource, since load by itself goes on to shortened
    // names when a file is missing.
    return QFileInfo::exists(resource) && translator.load(resource);
}
