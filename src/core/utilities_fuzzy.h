#pragma once

#include <QList>
#include <QString>

namespace Utilities {

// Scores how well the pattern's non-space characters match the text in order, ignoring case.
// score is -1 for no match, else 0 or more (higher is better); positions are the matched
// UTF-16 indexes into the full text, one per non-space pattern character, strictly increasing.
void fuzzyMatch(QString pattern, const QString &text, int &score, QList<int> &positions);
// Whether fuzzyMatch finds the pattern in the text at all.
bool fuzzyMatches(const QString &pattern, const QString &text);

// The scorer behind fuzzyMatch, for a pattern and text without spaces.
void fuzzyScore(const QString &pattern, const QString &text, int &score, QList<int> &positions);

QString highlightStartTag(const QString &colorName);
QString wrapText(const QString &text, const QString &prefix, const QString &suffix);

// Encloses each run of adjacent positions in startTag/endTag, then wraps the whole in
// prefix/suffix. Positions outside the text or not strictly increasing are ignored.
QString highlightPositions(const QString &text, const QList<int> &positions, const QString &prefix,
                           const QString &suffix, const QString &startTag, const QString &endTag);
// The same for a text that is not markup (a name a plug-in chose): every piece of it is
// HTML-escaped, while the positions still count the characters of the text as given.
QString highlightPositionsEscaped(const QString &text, const QList<int> &positions,
                                  const QString &prefix, const QString &suffix,
                                  const QString &startTag, const QString &endTag);

} // namespace Utilities
