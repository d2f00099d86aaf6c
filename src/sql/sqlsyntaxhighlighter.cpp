/*
 * Builds an ordered list of patterns and paints each block by running them one after another, so
 * the order in makeRules decides which style is seen.
 */
#include "sql/sqlsyntaxhighlighter.h"

SqlSyntaxHighlighter::SqlSyntaxHighlighter(std::vector<HighlightRule> rules,
                                           QTextDocument *document)
    : StyleSyntaxHighlighter(document)
    , rules(std::move(rules))
{ }

void SqlSyntaxHighlighter::highlightBlock(const QString &text)
{
    for (const HighlightRule &rule : rules) {
        const QTextCharFormat format = styleFormat(rule.styleName);
        auto matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // The new format replaces the one set earlier for the same characters, which is what
            // lets later rules win.
            setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
        }
    }
}

std::vector<HighlightRule> SqlSyntaxHighlighter::makeRules(const std::vector<const char *> &keywords,
                                                           const QString &quotedNamePattern)
{
    std::vector<HighlightRule> rules;
    for (const char *word : keywords) {
        rules.push_back({ QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)),
                                             QRegularExpression::CaseInsensitiveOption),
                          QStringLiteral("Keyword") });
    }
    // The lookahead keeps the parenthesis out of the match: in "count (x)" only "count" is
    // coloured.
    rules.push_back({ QRegularExpression(QStringLiteral("\\b[A-Za-z_][A-Za-z0-9_]*(?=\\s*\\()")),
                      QStringLiteral("Function") });
    // The lookbehind leaves the digit of "t1" alone. In "a-1" only "1" matches, while "= -1.5e3"
    // takes the sign and exponent too.
    rules.push_back(
        { QRegularExpression(
              QStringLiteral("(?<![A-Za-z0-9_])[-+]?\\d+(?:\\.\\d+)?(?:[eE][+-]?\\d+)?\\b")),
          QStringLiteral("Number") });
    rules.push_back({ QRegularExpression(quotedNamePattern), QStringLiteral("Field") });
    // A doubled quote continues the string, so 'it''s' is one match.
    rules.push_back({ QRegularExpression(QStringLiteral("'(?:''|[^'])*'")), QStringLiteral("String") });
    rules.push_back({ QRegularExpression(QStringLiteral("--[^\\n]*")), QStringLiteral("Comment") });
    return rules;
}
