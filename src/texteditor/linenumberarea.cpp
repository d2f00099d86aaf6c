#include "texteditor/linenumberarea.h"

#include "texteditor/codeeditor.h"
#include "texteditor/syntaxstyle.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

namespace {

// Numbers stand this far left of the gutter's right edge.
constexpr int numberRightGap = 5;
constexpr int widthPadding = 13;

// A change of the gutter's width has Qt lay every line of the text out again, a stop that
// grows with the text: from six digits on the width moves in steps of two, so that no such
// stop falls at a million lines, the last count a text in the editor still commonly passes.
int reservedDigits(int digits)
{
    return digits <= 5 ? digits : digits | 1;
}

} // namespace

LineNumberArea::LineNumberArea(CodeEditor *editor)
    : QWidget(editor)
    , editor(editor)
{ }

QSize LineNumberArea::sizeHint() const
{
    if (!editor)
        return QWidget::sizeHint();
    const int lines = qMax(editor->document()->blockCount(), editor->reservedLineCount());
    const qint64 highest = qMax<qint64>(qint64(editor->firstLineNumber()) + lines - 1, 1);
    const int digits = reservedDigits(int(QString::number(highest).size()));
    const int advance = QFontMetrics(editor->editorTextFont()).horizontalAdvance(QLatin1Char('9'));
    return QSize(digits * advance + widthPadding, 0);
}

void LineNumberArea::setSyntaxStyle(SyntaxStyle *style)
{
    scheme = style;
    if (scheme) {
        currentLineNumberColor
            = scheme->getFormat(QStringLiteral("CurrentLineNumber")).foreground().color();
        lineNumberColor = scheme->getFormat(QStringLiteral("LineNumber")).foreground().color();
    } else {
        currentLineNumberColor = QColor();
        lineNumberColor = QColor();
    }
    update();
}

void LineNumberArea::setLineNumberColors(const QColor &currentLine, const QColor &line)
{
    if (currentLine.isValid())
        currentLineNumberColor = currentLine;
    if (line.isValid())
        lineNumberColor = line;
    update();
}

void LineNumberArea::setBackgroundColor(const QColor &color)
{
    background = color;
    update();
}

QColor LineNumberArea::effectiveBackgroundColor() const
{
    if (background.isValid())
        return background;
    // The editor always hands a scheme over before it shows; without one any fill will do.
    if (!scheme)
        return palette().color(QPalette::Window);
    return scheme->getFormat(QStringLiteral("Text")).background().color();
}

void LineNumberArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), effectiveBackgroundColor());
    if (!editor)
        return;

    const int height = QFontMetrics(editor->editorTextFont()).height();
    const int width = sizeHint().width();
    const int bottom = event->rect().bottom();
    const int cursorBlock = editor->textCursor().blockNumber();
    const bool markCurrent = !editor->isReadOnly();
    painter.setFont(editor->editorTextFont());
    for (QTextBlock block = editor->firstVisibleTextBlock(); block.isValid();
         block = block.next()) {
        if (!block.isVisible())
            break;
        const QRectF bounds = editor->visibleBlockRect(block);
        if (bounds.top() > bottom)
            break;
        painter.setPen(markCurrent && block.blockNumber() == cursorBlock ? currentLineNumberColor
                                                                         : lineNumberColor);
        painter.drawText(QRect(-numberRightGap, int(bounds.top()), width, height), Qt::AlignRight,
                         QString::number(block.blockNumber() + editor->firstLineNumber()));
    }
}
