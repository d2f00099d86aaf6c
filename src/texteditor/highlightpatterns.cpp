/*
 * Builds the regular expressions anew on each call, so callers keep the result.
 */
#include "texteditor/highlightpatterns.h"

namespace HighlightPatterns {

QRegularExpression word(const QString &word)
{
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(word));
}

QRegularExpression number()
{
    return QRegularExpression(QStringLiteral("\\b(0b|0x){0,1}[\\d.']+\\b"));
}

QRegularExpression doubleQuotedString()
{
    // The text stops at the next quote, so "a" + "b" gives two matches.
    return QRegularExpression(QStringLiteral("\"[^\\n\"]*\""));
}

QRegularExpression singleQuotedString()
{
    return QRegularExpression(QStringLiteral("'[^\\n']*'"));
}

} // namespace HighlightPatterns
