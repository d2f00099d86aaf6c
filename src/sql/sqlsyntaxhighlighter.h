#pragma once

#include "texteditor/stylesyntaxhighlighter.h"

#include <vector>

// The SQL editors' colouring: each rule over every block in list order, later rules winning
// where they overlap, so a comment wins over the string it starts in. Each block is coloured
// on its own: a quoted text or comment never runs over a line end.
class SqlSyntaxHighlighter : public StyleSyntaxHighlighter
{
public:
    explicit SqlSyntaxHighlighter(std::vector<HighlightRule> rules,
                                  QTextDocument *document = nullptr);

    // The keywords (whole words, any case), then function names, numbers, quoted names by the
    // pattern given, strings and comments.
    static std::vector<HighlightRule> makeRules(const std::vector<const char *> &keywords,
                                                const QString &quotedNamePattern);

    bool coloursLinesAlone() const override { return true; }

protected:
    void highlightBlock(const QString &text) override;

private:
    std::vector<HighlightRule> rules;
};
