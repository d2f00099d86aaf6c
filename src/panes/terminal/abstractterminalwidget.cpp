#include "panes/terminal/abstractterminalwidget.h"

#include "platform/terminalprocess.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int scrollDelayMs = 50;

} // namespace

AbstractTerminalWidget::AbstractTerminalWidget(QWidget *parent)
    : QTextEdit(parent)
    , process(new TerminalProcess(this))
    , scrollTimer(new QTimer(this))
{
    TerminalText::setUpEdit(this);
    scrollTimer->setSingleShot(true);
    connect(scrollTimer, &QTimer::timeout, this, &AbstractTerminalWidget::scrollToBottom);
}

AbstractTerminalWidget::~AbstractTerminalWidget() = default;

void AbstractTerminalWidget::setPromptColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Prompt, color);
}

void AbstractTerminalWidget::setOutputColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Output, color);
}

void AbstractTerminalWidget::setErrorColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Error, color);
}

void AbstractTerminalWidget::setCommandColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Command, color);
}

void AbstractTerminalWidget::setKindColor(TerminalTextKind kind, const QColor &color)
{
    if (colors.set(kind, color))
        recolorKind(kind);
}

QTextCharFormat AbstractTerminalWidget::formatForKind(TerminalTextKind kind) const
{
    return TerminalText::formatForKind(kind, colors.of(kind));
}

void AbstractTerminalWidget::recolorKind(TerminalTextKind kind)
{
    TerminalText::recolorKind(document(), kind, colors.of(kind));
}

// --- text ----------------------------------------------------------------------------------

void AbstractTerminalWidget::appendText(const QString &text, TerminalTextKind kind)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, formatForKind(kind));
    setTextCursor(cursor);
    restartScrollTimer();
}

void AbstractTerminalWidget::restartScrollTimer()
{
    scrollTimer->start(scrollDelayMs);
}

void AbstractTerminalWidget::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void AbstractTerminalWidget::ensureCursorInInput()
{
    if (acceptsInput() && textCursor().position() < inputStart)
        TerminalText::moveCursorToEnd(this);
}

QString AbstractTerminalWidget::currentInput() const
{
    return TerminalText::inputText(this, inputStart);
}

void AbstractTerminalWidget::replaceInput(const QString &text)
{
    TerminalText::replaceInput(this, inputStart, text, formatForKind(TerminalTextKind::Command));
}

void AbstractTerminalWidget::browseHistory(int step)
{
    if (const std::optional<QString> entry = commandHistory.browse(step, currentInput()))
        replaceInput(*entry);
}

int AbstractTerminalWidget::documentEnd() const
{
    return TerminalText::documentEnd(document());
}

void AbstractTerminalWidget::passWindowSize()
{
    const QSize grid = TerminalText::gridSize(this);
    process->setWindowSize(grid.height(), grid.width());
}

void AbstractTerminalWidget::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    passWindowSize();
}

// --- keys, paste and mouse -----------------------------------------------------------------

void AbstractTerminalWidget::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->matches(QKeySequence::Copy) || (event->key() == Qt::Key_C && control)) {
        if (textCursor().hasSelection()) {
            copy();
            return;
        }
        if (interruptFromKeyboard())
            return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (event->key() == Qt::Key_L && control) {
        if (acceptsInput())
            clearTerminal();
        return;
    }
    if (!acceptsInput()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    inputKeyPressEvent(event);
}

void AbstractTerminalWidget::inputKeyPressEvent(QKeyEvent *event)
{
    editLineKey(event);
}

void AbstractTerminalWidget::editLineKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        submitLine();
        return;
    case Qt::Key_Up:
        browseHistory(+1);
        return;
    case Qt::Key_Down:
        browseHistory(-1);
        return;
    default:
        break;
    }
    if (!TerminalText::editInputLine(this, event, inputStart))
        TerminalText::insertTypedText(this, event->text(), inputStart,
                                      formatForKind(TerminalTextKind::Command));
}

void AbstractTerminalWidget::pasteClipboard()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (data && data->hasText())
        insertFromMimeData(data);
}

void AbstractTerminalWidget::insertFromMimeData(const QMimeData *source)
{
    if (!acceptsInput() || !source || !source->hasText())
        return;
    TerminalText::insertTypedText(this, TerminalText::singleLine(source->text()), inputStart,
                                  formatForKind(TerminalTextKind::Command));
}

void AbstractTerminalWidget::mousePressEvent(QMouseEvent *event)
{
    if (!mouse.press(this, event))
        QTextEdit::mousePressEvent(event);
}

void AbstractTerminalWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mouse.release(this, event)) {
        if (event->button() != Qt::LeftButton)
            QTextEdit::mouseReleaseEvent(event);
        return;
    }
    ensureCursorInInput();
}

void AbstractTerminalWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    mouse.doubleClick();
    QTextEdit::mouseDoubleClickEvent(event);
}

void AbstractTerminalWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!mouse.move(this, event))
        QTextEdit::mouseMoveEvent(event);
}

// --- menu, copying and colours -------------------------------------------------------------

void AbstractTerminalWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->exec(event->globalPos());
    delete menu;
}

void AbstractTerminalWidget::copyAllOutput()
{
    TerminalText::copyAllOutput(this);
}

void AbstractTerminalWidget::clearCommandHistory()
{
    commandHistory.clear();
}

void AbstractTerminalWidget::copyCommandHistory()
{
    QApplication::clipboard()->setText(commandHistory.joinedOldestFirst());
}

void AbstractTerminalWidget::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (!TerminalText::changesColors(event))
        return;
    // The shell terminal writes no Info text, so recolouring that kind finds nothing there.
    for (const TerminalTextKind kind :
         { TerminalTextKind::Prompt, TerminalTextKind::Output, TerminalTextKind::Error,
           TerminalTextKind::Command, TerminalTextKind::Info })
        recolorKind(kind);
}
