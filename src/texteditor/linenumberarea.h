#pragma once

#include <QColor>
#include <QWidget>

class CodeEditor;
class SyntaxStyle;

// The strip of line numbers at a code editor's left edge. It sizes itself from the highest line
// number and reads the editor afresh on every paint; the editor places it over its left
// viewport margin.
class LineNumberArea : public QWidget
{
    Q_OBJECT

public:
    explicit LineNumberArea(CodeEditor *editor);

    QSize sizeHint() const override;

    // The scheme's "CurrentLineNumber" and "LineNumber" colours become the number colours;
    // without a scheme both become invalid.
    void setSyntaxStyle(SyntaxStyle *style);
    // Each colour replaces the stored one only when it is valid.
    void setLineNumberColors(const QColor &currentLine, const QColor &line);
    // An invalid colour goes back to the scheme's "Text" background.
    void setBackgroundColor(const QColor &color);

    QColor currentLineColor() const { return currentLineNumberColor; }
    QColor lineColor() const { return lineNumberColor; }
    QColor backgroundColor() const { return background; }
    // The fill a paint uses now.
    QColor effectiveBackgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CodeEditor *editor = nullptr;
    SyntaxStyle *scheme = nullptr;
    QColor currentLineNumberColor;
    QColor lineNumberColor;
    QColor background;
};
