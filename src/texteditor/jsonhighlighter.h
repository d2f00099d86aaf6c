#pragma once

#include "texteditor/stylesyntaxhighlighter.h"

#include <QList>

// Colours the literals, numbers, strings and object keys of JSON, line by line.
class JSONHighlighter : public StyleSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit JSONHighlighter(QTextDocument *document = nullptr);

    bool coloursLinesAlone() const override { return true; }

protected:
    void highlightBlock(const QString &text) override;

private:
    QList<HighlightRule> m_rules;
    QRegularExpression m_keyPattern;
};
