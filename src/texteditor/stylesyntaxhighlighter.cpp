/*
 * Looks formats up by style name in the current scheme and lays them over the matches of a pattern
 * with setFormat().
 */
#include "texteditor/stylesyntaxhighlighter.h"

#include "texteditor/syntaxstyle.h"

StyleSyntaxHighlighter::StyleSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{ }

QTextCharFormat StyleSyntaxHighlighter::styleFormat(const QString &styleName) const
{
    return m_syntaxStyle ? m_syntaxStyle->getFormat(styleName) : QTextCharFormat();
}

void StyleSyntaxHighlighter::applyStyle(const QString &text, const QRegularExpression &pattern,
                                        const QString &styleName, int group)
{
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // A group that took no part in the match starts at -1 and has no range to colour.
        if (match.capturedStart(group) < 0)
            continue;
        setFormat(int(match.capturedStart(group)), int(match.capturedLength(group)),
                  styleFormat(styleName));
    }
}
