#pragma once

#include "texteditor/stylesyntaxhighlighter.h"

#include <QList>

// Colours XML: element names and tag punctuation, attribute names, quoted values and
// comments that run over several lines. The block state is 1 when the line ends inside a
// comment, 0 otherwise.
class XMLHighlighter : public StyleSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit XMLHighlighter(QTextDocument *document = nullptr);

protected:
    void highlightBlock(const QString &text) override;

private:
    void highlightComments(const QString &text);

    QList<QRegularExpression> m_tagPunctuationPatterns;
    QRegularExpression m_elementPattern;
    QRegularExpression m_attributePattern;
    QRegularExpression m_valuePattern;
    QRegularExpression m_commentStartPattern;
    QRegularExpression m_commentEndPattern;
};
