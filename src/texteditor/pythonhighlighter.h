#pragma once

#include "texteditor/stylesyntaxhighlighter.h"

#include <QList>

// Colours Python: calls, the words of the Python word list, numbers, strings, comments and
// strings in three quotes that run over several lines. The block state is 0, or the number of
// the block rule whose string is still open at the end of the line (1 for ''', 2 for """).
class PythonHighlighter : public StyleSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit PythonHighlighter(QTextDocument *document = nullptr);
    // Reads its words from another word-list file; without one only calls are coloured.
    PythonHighlighter(const QString &wordListPath, QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    void highlightBlockRules(const QString &text);

    QList<HighlightRule> m_rules;
    QList<HighlightBlockRule> m_blockRules;
    QRegularExpression m_functionCallPattern;
};
