/*
 * Colours a JSON line by running an ordered list of rules over it, then the key pattern. The
 * constructor fills the list once, and its order decides which style stays where matches overlap.
 */
#include "texteditor/jsonhighlighter.h"

#include "texteditor/highlightpatterns.h"

JSONHighlighter::JSONHighlighter(QTextDocument *document)
    : StyleSyntaxHighlighter(document)
    , m_keyPattern(QStringLiteral("(\"[^\\r\\n:]+?\")\\s*:"))
{
    for (const QString &word :
         { QStringLiteral("null"), QStringLiteral("true"), QStringLiteral("false") })
        m_rules.append({ HighlightPatterns::word(word), QStringLiteral("Keyword") });
    m_rules.append({ HighlightPatterns::number(), QStringLiteral("Number") });
    // Comes after the words and numbers, so that "12 true" in quotes ends up as one string.
    m_rules.append({ HighlightPatterns::doubleQuotedString(), QStringLiteral("String") });
}

void JSONHighlighter::highlightBlock(const QString &text)
{
    if (!syntaxStyle())
        return;
    for (const HighlightRule &rule : std::as_const(m_rules))
        applyStyle(text, rule.pattern, rule.styleName);
    // A key is also a string: it is coloured after the string rule so that it wins.
    applyStyle(text, m_keyPattern, QStringLiteral("Keyword"), 1);
}
