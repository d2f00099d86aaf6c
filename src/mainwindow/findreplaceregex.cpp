/*
 * Builds the pattern text of a find/replace query and compiles it; wholeCell wins when wholeWord
 * is set too.
 */
#include "mainwindow/findreplaceregex.h"

QString findReplaceRegexPattern(const FindReplaceQuery &query)
{
    if (query.wholeCell)
        return QStringLiteral("^(?:") + query.findText + QStringLiteral(")$");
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
    // Unbalanced find text such as "(" leaves valid false, and the unusable expression is still
    // returned, so callers must test valid first.
    valid = expression.isValid();
    return expression;
}
