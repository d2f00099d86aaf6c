#pragma once

#include "core/settingenums.h"

#include <QLocale>
#include <QString>
#include <QStringList>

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

// Null for a value without an entry (CURRENT_LANGUAGE among them).
const LanguageEntry *findLanguageEntry(LanguageType type);

// Where catalogues beside the program or in its data folder are looked for, in that order.
QStringList translationSearchFolders();

// Loads the program's catalogue of the entry (a folder's copy before the compiled-in one) into
// the translator without installing it.
bool loadAppTranslator(const LanguageEntry &entry, QTranslator &translator);
