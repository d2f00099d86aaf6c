#pragma once

#include "commands/command.h"
#include "preferences/preferencedisplay.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the Keyboard Shortcuts page's search finds commands: by title, owner and terms as every
// preference row, and by shortcut written any way people type one ("ctrl shift f", "ctrlshiftf",
// "Ctrl+Shift+F", "control shift f"). Free functions without state.

// Appends the trimmed text and its compact form (compactShortcutText), each once ignoring case.
void addShortcutSearchTerm(QStringList &terms, const QString &text);

// Appends one key token, compacted and lower-cased, and its aliases ("pgdn" also gives "pagedown"
// and "page down", "control" also "ctrl").
void addShortcutKeySearchTerms(QStringList &terms, const QString &token);

// Whether the command shows for the search text. The command's shortcut field is the text to
// match, as its row shows it.
bool commandMatchesSearch(const Command &command, const QString &text);

// Appends what a search may name a shortcut by: the whole text, each alternative, each stroke,
// each key with its aliases, and the keys of a stroke run together.
void shortcutSearchTerms(QStringList &terms, const QString &shortcut);

// The keys of a text that runs them together behind a modifier: "ctrlshiftf" gives ctrl, shift,
// f. Empty unless the text starts with a modifier name ("f5" gives nothing).
QStringList runTogetherKeyWords(const QString &text);

// The terms the key caps of the page highlight for a search text.
QStringList searchHighlightTerms(const QString &text);

// The positions of the title's characters that the words of the search match, ascending, each
// once; a word that does not match the title adds none.
QList<int> matchedNamePositions(const QString &name, const QString &text);

// The trimmed words of the text that are more than separators ("+", ",", "|").
QStringList searchWords(const QString &text);

// The text without white space, "+", "," and "|".
QString compactShortcutText(const QString &text);

// Name, owner label and terms, the empty ones left out, joined by blanks.
QString infoText(const PreferenceDisplayInfo &info);

// Whether the search matches the phrase as a whole, as written or compacted.
bool phraseMatches(const QString &search, const QString &phrase);

// Whether every part of the word matches some search term of the shortcut.
bool shortcutMatchesWord(const QString &shortcut, const QString &word);
