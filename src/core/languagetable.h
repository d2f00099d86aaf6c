#pragma once

#include "core/settingenums.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>

class QTranslator;

// One language the interface is offered in: the locale it makes the default and the code in
// the file names of its catalogues ("Zelbrix_%1", and Qt's "qt_%1" and "qtbase_%1").
struct LanguageEntry
{
    LanguageType type = ENGLISH;
    QLocale locale;
    QString translationCode;
    QString qtTranslationCode;
};

// How a language's name is shown: untranslated English, in the interface language, or in
// itself.
enum LanguageNameStyle : int { EnglishName = 0, TranslatedName = 1, NativeName = 2 };

// The sixteen languages in LanguageType order, built before main runs.
extern const std::array<LanguageEntry, 16> supportedLanguageTable;

// The table as a list, made once on first use (thread-safe) and kept for the process.
const QList<LanguageEntry> &supportedLanguages();

// Null for a value without an entry (CURRENT_LANGUAGE among them).
const LanguageEntry *findLanguageEntry(LanguageType type);

// The interface language for a system locale: exact language and territory, then the
// Portuguese and Chinese variants, then the language alone, else English.
LanguageType languageTypeForLocale(const QLocale &locale);

// A style other than TranslatedName and NativeName gives the English name.
QString languageDisplayName(const LanguageEntry &entry, LanguageNameStyle style);

// Every language with its name in the style, ordered by the English name whatever the style,
// so a chooser keeps its order when the interface language changes.
QList<QPair<LanguageType, QString>> sortedLanguageList(LanguageNameStyle style);
QHash<LanguageType, QString> languageDisplayNames(LanguageNameStyle style);
// The English names of the sixteen languages, sorted.
QStringList languageNameList();

// Where catalogues beside the program or in its data folder are looked for, in that order.
QStringList translationSearchFolders();
// The same list for a given program folder and data folder (an empty one adds nothing).
QStringList translationSearchFolders(const QString &programFolder, const QString &dataFolder);

// Loads the program's catalogue of the entry (a folder's copy before the compiled-in one) into
// the translator without installing it.
bool loadAppTranslator(const LanguageEntry &entry, QTranslator &translator);
