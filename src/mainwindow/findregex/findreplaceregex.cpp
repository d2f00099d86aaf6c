#include "mainwindow/findregex/findreplaceregex.h"

QString findReplaceRegexPattern(const FindReplaceQuery &query)
{
    // Not ^ and $: $ also matches before a final line feed, so "abc\n" would count as a whole
    // "abc" and a replacement would keep the line feed.
    if (query.wholeCell)
        return QRegularExpression::anchoredPattern(query.findText);
    if (query.wholeWord)
        return QStringLiteral("\\b(?:") + query.findText + QStringLiteral(")\\b");
    return query.findText;
}

QRegularExpression buildFindReplaceRegex(const FindReplaceQuery &query, bool &valid)
{
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (!query.caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression expression(findReplaceRegexPattern(query), options);
    valid = expression.isValid();
    return expression;
}
