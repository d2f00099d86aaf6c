#pragma once

#include <QString>
#include <QStringList>

struct LanguageEntry;

// Where a plug-in's own catalogues are looked for, and the texts of its actions. A catalogue is
// "%1_%2.qm" with a base name and a language code; the candidates are tried in the order these
// lists give, and the first catalogue that loads with content wins.

QStringList translationFolders(const QString &pluginFolder);
QStringList translationBaseNames(const QString &pluginFolder, const QString &pluginName);
QStringList translationLanguageCodes(const LanguageEntry &entry);

// Lower case a-z and 0-9, every other run as one "_", none at either end.
QString normalizedIdentifier(const QString &text);
// Appends the trimmed text unless it is empty or listed already.
void appendUniqueText(QStringList &list, const QString &text);

// "&&" becomes "&", any other "&" goes; trimmed.
QString stripMnemonics(const QString &text);
// The text translated in the context "Commands", keeping its mnemonic at the same character
// position when the translation brings none of its own.
QString retranslatedActionText(const QString &text);
