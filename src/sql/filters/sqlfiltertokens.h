#pragma once

#include <QString>

#include <vector>

// The kinds of token a filter condition is cut into. QuotedWord is kept apart from Word so
// that a quoted name never reads as a keyword or a literal: a column headed "Null" or
// "Where" stays reachable by quoting it.
enum class SqlFilterTokenType : int {
    End = 0,
    Word = 1,
    String = 2,
    Number = 3,
    Operator = 4,
    LeftParen = 5,
    RightParen = 6,
    Comma = 7,
    Semicolon = 8,
    Star = 9,
    QuotedWord = 10,
};

struct SqlFilterToken
{
    SqlFilterTokenType type = SqlFilterTokenType::End;
    // For strings and quoted names the content with the quoting removed.
    QString text;
    // Index of the first character, in UTF-16 code units from the start of the text.
    int position = 0;
};

// Cuts text into tokens ending with one End token at the text length. On failure returns
// false, leaves the message in error when given, and tokens holds what came before the
// failing character without an End token.
bool tokenizeSqlFilter(const QString &text, std::vector<SqlFilterToken> &tokens,
                       QString *error = nullptr);
