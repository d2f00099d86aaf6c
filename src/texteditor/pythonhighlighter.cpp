#include "texteditor/pythonhighlighter.h"

#include "texteditor/highlightpatterns.h"
#include "texteditor/language.h"

PythonHighlighter::PythonHighlighter(QTextDocument *document)
    : PythonHighlighter(Language::pythonWordListPath(), document)
{ }

PythonHighlighter::PythonHighlighter(const QString &wordListPath, QTextDocument *document)
    : StyleSyntaxHighlighter(document)
    , m_functionCallPattern(QStringLiteral("\\b([A-Za-z0-9_]+(?:\\.))*([A-Za-z0-9_]+)(?=\\()"))
{
    const std::optional<QMap<QString, QStringList>> sections = Language::readSections(wordListPath);
    if (!sections)
        return;
    for (auto section = sections->cbegin(); section != sections->cend(); ++section) {
        for (const QString &word : section.value())
            m_rules.append({ HighlightPatterns::word(word), section.key() });
    }
    m_rules.append({ HighlightPatterns::number(), QStringLiteral("Number") });
    m_rules.append({ HighlightPatterns::doubleQuotedString(), QStringLiteral("String") });
    m_rules.append({ HighlightPatterns::singleQuotedString(), QStringLiteral("String") });
    m_rules.append({ QRegularExpression(QStringLiteral("#[^\\n]*")), QStringLiteral("Comment") });

    const QRegularExpression singleQuotes(QStringLiteral("(''')"));
    const QRegularExpression doubleQuotes(QStringLiteral("(\"\"\")"));
    m_blockRules.append({ singleQuotes, singleQuotes, QStringLiteral("String") });
    m_blockRules.append({ doubleQuotes, doubleQuotes, QStringLiteral("String") });
}

void PythonHighlighter::highlightBlock(const QString &text)
{
    if (!syntaxStyle())
        return;
    QRegularExpressionMatchIterator calls = m_functionCallPattern.globalMatch(text);
    while (calls.hasNext()) {
        const QRegularExpressionMatch call = calls.next();
        // The dotted path before the called name reads as a type; the name itself then wins.
        setFormat(int(call.capturedStart()), int(call.capturedLength()),
                  styleFormat(QStringLiteral("Type")));
        setFormat(int(call.capturedStart(2)), int(call.capturedLength(2)),
                  styleFormat(QStringLiteral("Function")));
    }
    for (const HighlightRule &rule : std::as_const(m_rules))
        applyStyle(text, rule.pattern, rule.styleName);
    highlightBlockRules(text);
}

void PythonHighlighter::highlightBlockRules(const QString &text)
{
    setCurrentBlockState(0);
    qsizetype position = -1;
    int ruleNumber = previousBlockState();
    if (ruleNumber >= 1 && ruleNumber <= m_blockRules.size()) {
        position = 0;
    } else {
        // The first rule in list order whose start occurs anywhere opens, whatever the
        // positions of the others.
        ruleNumber = 0;
        for (int i = 0; i < m_blockRules.size() && ruleNumber == 0; ++i) {
            position = text.indexOf(m_blockRules[i].startPattern);
            if (position >= 0)
                ruleNumber = i + 1;
        }
        if (ruleNumber == 0)
            return;
    }
    const HighlightBlockRule &rule = m_blockRules[ruleNumber - 1];
    while (position >= 0) {
        // The end is searched from one past the start, also on a continuing line, so a closing
        // delimiter in the first column of such a line is not taken on its own.
        const QRegularExpressionMatch end = rule.endPattern.match(text, position + 1);
        qsizetype length = 0;
        if (end.hasMatch()) {
            length = end.capturedEnd() - position;
        } else {
            setCurrentBlockState(ruleNumber);
            length = text.size() - position;
        }
        setFormat(int(position), int(length), styleFormat(rule.styleName));
        position = text.indexOf(rule.startPattern, position + length);
    }
}
