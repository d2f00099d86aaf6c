#include "texteditor/xmlhighlighter.h"

XMLHighlighter::XMLHighlighter(QTextDocument *document)
    : StyleSyntaxHighlighter(document)
    , m_elementPattern(QStringLiteral("<[\\s]*[/]?[\\s]*([^\\n][a-zA-Z-_:]*)(?=[\\s/>])"))
    , m_attributePattern(QStringLiteral("\\w+(?=\\=)"))
    , m_valuePattern(QStringLiteral("\"[^\\n\"]+\"(?=\\??[\\s/>])"))
    , m_commentStartPattern(QStringLiteral("<!--"))
    , m_commentEndPattern(QStringLiteral("-->"))
{
    for (const char *punctuation : { "<\\?", "/>", ">", "<", "</", "\\?>" })
        m_tagPunctuationPatterns.append(QRegularExpression(QString::fromLatin1(punctuation)));
}

void XMLHighlighter::highlightBlock(const QString &text)
{
    if (!syntaxStyle())
        return;
    const QString keyword = QStringLiteral("Keyword");
    applyStyle(text, m_elementPattern, keyword);
    for (const QRegularExpression &punctuation : std::as_const(m_tagPunctuationPatterns))
        applyStyle(text, punctuation, keyword);
    applyStyle(text, m_attributePattern, QStringLiteral("Text"));
    highlightComments(text);
    // Values are coloured last, so a quoted value keeps its colour inside a comment too.
    applyStyle(text, m_valuePattern, QStringLiteral("String"));
}

void XMLHighlighter::highlightComments(const QString &text)
{
    setCurrentBlockState(0);
    qsizetype position = previousBlockState() == 1 ? 0 : text.indexOf(m_commentStartPattern);
    while (position >= 0) {
        const QRegularExpressionMatch end = m_commentEndPattern.match(text, position);
        qsizetype length = 0;
        if (end.hasMatch()) {
            length = end.capturedEnd() - position;
        } else {
            setCurrentBlockState(1);
            length = text.size() - position;
        }
        setFormat(int(position), int(length), styleFormat(QStringLiteral("Comment")));
        position = text.indexOf(m_commentStartPattern, position + length);
    }
}
