#pragma once

#include <QRegularExpression>
#include <QString>
#include <QSyntaxHighlighter>

class SyntaxStyle;

// A pattern whose every match takes one style.
struct HighlightRule
{
    QRegularExpression pattern;
    QString styleName;
};

// A style that runs from a start match to the next end match, across blocks.
struct HighlightBlockRule
{
    QRegularExpression startPattern;
    QRegularExpression endPattern;
    QString styleName;
};

// A syntax highlighter that takes every format from a style scheme by style name, at each
// match, so a new scheme shows with the next re-highlighting. The scheme is not owned; without
// one the highlighter colours nothing.
class StyleSyntaxHighlighter : public QSyntaxHighlighter
{
public:
    explicit StyleSyntaxHighlighter(QTextDocument *document = nullptr);

    void setSyntaxStyle(SyntaxStyle *style) { m_syntaxStyle = style; }
    SyntaxStyle *syntaxStyle() const { return m_syntaxStyle; }
    // True when a line's colours depend on its own text only (no state carried from the line
    // before), so lines may be coloured in any order and only when they are shown.
    virtual bool coloursLinesAlone() const { return false; }

protected:
    QTextCharFormat styleFormat(const QString &styleName) const;
    // Gives each non-overlapping match of the pattern (the capture group, when it took part)
    // the style; later calls win where matches overlap.
    void applyStyle(const QString &text, const QRegularExpression &pattern,
                    const QString &styleName, int group = 0);

private:
    SyntaxStyle *m_syntaxStyle = nullptr;
};
