#include "table/view/quickedit.h"

#include "core/utilities_whitespace.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace {

// Reports the cursor's width as part of the document, so that a line that exactly fills the
// editor does not wrap under the cursor.
class QuickEditDocumentLayout : public QPlainTextDocumentLayout
{
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QSizeF documentSize() const override
    {
        QSizeF size = QPlainTextDocumentLayout::documentSize();
        size.setWidth(std::ceil(size.width()) + std::max(cursorWidth(), 1) + 1);
        return size;
    }
};

qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

bool isBoundary(QChar c)
{
    return c.isSpace() || c.isPunct();
}

bool isCtrlY(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Y
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool isReturn(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

int TypingUndoGrouping::classifyEditKey(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return 4;
    if (isReturn(event) && (event->modifiers() & Qt::ShiftModifier))
        return 4;
    if (event->key() == Qt::Key_Backspace)
        return 2;
    if (event->key() == Qt::Key_Delete)
        return 3;
    const QString text = event->text();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool meta = mods & Qt::MetaModifier;
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && !meta && (!ctrl || alt))
        return 1;
    return 0;
}

void TypingUndoGrouping::runKey(QuickEdit *editor, QKeyEvent *event, qint64 timeMs)
{
    const int keyClass = classifyEditKey(event);
    if (keyClass == 0) {
        lastClass = 0;
        editor->processKey(event);
        return;
    }
    QTextDocument *document = editor->document();
    const int revisionBefore = document->revision();
    const QString text = event->text();
    const bool startsWord = keyClass == 1 && !text.isEmpty() && !isBoundary(text.at(0));
    QTextCursor cursor = editor->textCursor();
    const qint64 elapsed = timeMs - lastTime;
    const bool join = keyClass != 4 && keyClass == lastClass && elapsed >= 0 && elapsed < 1000
        && revisionBefore == lastRevision && !cursor.hasSelection()
        && cursor.position() == lastPosition && (!lastEndedAtBoundary || !startsWord);
    if (join)
        cursor.joinPreviousEditBlock();
    else
        cursor.beginEditBlock();
    inKey = true;
    editor->processKey(event);
    cursor.endEditBlock();
    inKey = false;

    const int revisionAfter = document->revision();
    lastClass = revisionAfter != revisionBefore ? keyClass : 0;
    lastTime = timeMs;
    lastRevision = revisionAfter;
    lastPosition = editor->textCursor().position();
    lastEndedAtBoundary = keyClass == 1 && !text.isEmpty() && isBoundary(text.back());
}

QuickEdit::QuickEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    document()->setDocumentLayout(new QuickEditDocumentLayout(document()));
    document()->setDocumentMargin(0);
    setViewportMargins(3, 1, 0, 1);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        Q_EMIT textEditedSignal(toPlainText());
        updateCompletionPopup();
    });
    auto breakGroup = [this] {
        if (!grouping.inKey)
            grouping.lastClass = 0;
    };
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, breakGroup);
    connect(this, &QPlainTextEdit::selectionChanged, this, breakGroup);
}

void QuickEdit::setColors(const QColor &background, const QColor &text, const QColor &border)
{
    backgroundColour = background;
    textColour = text;
    borderColour = border;
    updateStyleSheet();
}

void QuickEdit::setEditorFont(const QFont &font)
{
    editorFont = font;
    setFont(font);
    document()->setDefaultFont(font);
    updateStyleSheet();
}

void QuickEdit::updateStyleSheet()
{
    QString sheet = QStringLiteral("QuickEdit, QPlainTextEdit {background: %1;\n")
                        .arg(backgroundColour.name());
    sheet += QStringLiteral("color: %1;\n").arg(textColour.name());
    if (borderColour.isValid())
        sheet += QStringLiteral("border: 2px solid %1;\n").arg(borderColour.name());
    else
        sheet += QStringLiteral("border: none;\n");
    if (!editorFont.family().isEmpty())
        sheet += QStringLiteral("font-family: \"%1\";\n").arg(editorFont.family());
    if (editorFont.pixelSize() > 0)
        sheet += QStringLiteral("font-size: %1px;\n").arg(editorFont.pixelSize());
    else if (editorFont.pointSizeF() > 0)
        sheet += QStringLiteral("font-size: %1pt;\n").arg(editorFont.pointSizeF());
    sheet += editorFont.weight() > 500 ? QStringLiteral("font-weight: bold;\n")
                                       : QStringLiteral("font-weight: normal;\n");
    sheet += editorFont.style() != QFont::StyleNormal ? QStringLiteral("font-style: italic;\n")
                                                      : QStringLiteral("font-style: normal;\n");
    sheet += QStringLiteral("}\n");
    setStyleSheet(sheet);
}

void QuickEdit::setTextSilently(const QString &text)
{
    {
        const QSignalBlocker blocker(this);
        setPlainText(text);
    }
    grouping.lastClass = 0;
}

void QuickEdit::setCursorPosition(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

int QuickEdit::cursorPosition() const
{
    return textCursor().position();
}

void QuickEdit::setCursorPoint(const QPoint &point)
{
    pendingCursorPoint = point;
    cursorPointPending = true;
    if (hasFocus())
        applyPendingCursorPoint();
}

void QuickEdit::applyPendingCursorPoint()
{
    if (!cursorPointPending)
        return;
    cursorPointPending = false;
    const QPoint inViewport = viewport()->mapFrom(this, pendingCursorPoint);
    QTextCursor cursor = cursorForPosition(inViewport);
    cursor.clearSelection();
    setTextCursor(cursor);
}

void QuickEdit::setHorizontalScrollLocked(bool locked)
{
    horizontalScrollLocked = locked;
    QScrollBar *bar = horizontalScrollBar();
    if (locked && bar->value() != 0) {
        const QSignalBlocker blocker(bar);
        bar->setValue(0);
    }
}

void QuickEdit::setRightMargin(int margin)
{
    // New margins lay the text out again; a multi-cell edit sets them on every key.
    margin = std::max(margin, 0);
    if (margin == rightMargin)
        return;
    rightMargin = margin;
    setViewportMargins(3, 1, margin, 1);
}

void QuickEdit::setShowWhitespace(bool show, const QColor &color)
{
    showWhitespace = show;
    whitespaceColour = color;
    viewport()->update();
}

void QuickEdit::setPaintedCursor(bool on)
{
    if (on == paintedCursor)
        return;
    paintedCursor = on;
    if (on) {
        savedCursorWidth = cursorWidth();
        setCursorWidth(0);
    } else {
        setCursorWidth(std::max(savedCursorWidth, 1));
    }
    viewport()->update();
}

void QuickEdit::setPaintedCursorVisible(bool visible)
{
    if (visible == paintedCursorVisible)
        return;
    paintedCursorVisible = visible;
    viewport()->update();
}

void QuickEdit::resetVerticalScroll()
{
    QScrollBar *bar = verticalScrollBar();
    if (bar->value() != 0) {
        const QSignalBlocker blocker(bar);
        bar->setValue(0);
    }
}

void QuickEdit::setCompleter(QCompleter *completer)
{
    if (attachedCompleter)
        disconnect(attachedCompleter, nullptr, this, nullptr);
    attachedCompleter = completer;
    if (!completer)
        return;
    completer->setWidget(this);
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
            &QuickEdit::applyCompletion);
}

QCompleter *QuickEdit::completer() const
{
    return attachedCompleter.data();
}

void QuickEdit::updateCompletionPopup()
{
    if (!attachedCompleter)
        return;
    const QString text = toPlainText();
    if (attachedCompleter->completionPrefix() != text)
        attachedCompleter->setCompletionPrefix(text);
    QAbstractItemView *popup = attachedCompleter->popup();
    if (attachedCompleter->completionCount() > 0) {
        QRect rect(0, height(), width(), 1);
        const int wanted
            = popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width();
        if (wanted > rect.width())
            rect.setWidth(wanted);
        attachedCompleter->complete(rect);
        popup->clearSelection();
        popup->setCurrentIndex(QModelIndex());
    } else if (popup->isVisible()) {
        popup->clearSelection();
        popup->setCurrentIndex(QModelIndex());
        popup->hide();
    }
}

void QuickEdit::applyCompletion(const QString &text)
{
    grouping.lastClass = 0;
    {
        const QSignalBlocker blocker(this);
        setPlainText(text);
        moveCursor(QTextCursor::End);
    }
    Q_EMIT textEditedSignal(text);
}

void QuickEdit::handleKeyAt(QKeyEvent *event, qint64 timeMs)
{
    grouping.runKey(this, event, timeMs);
}

void QuickEdit::insertText(const QString &text)
{
    insertPlainText(text);
}

void QuickEdit::processKey(QKeyEvent *event)
{
    if (isCtrlY(event)) {
        document()->redo();
        event->accept();
        return;
    }
    // The input method is still composing the key.
    if (event->nativeVirtualKey() == 229) {
        event->accept();
        return;
    }
    if (isReturn(event)) {
        if (event->modifiers() & Qt::ShiftModifier)
            textCursor().insertText(QStringLiteral("\n"));
        else
            Q_EMIT editingFinishedSignal();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->ignore();
        return;
    }
    keyInProgress = true;
    Q_EMIT unicodeTypingSignal(true);
    QPlainTextEdit::keyPressEvent(event);
}

bool QuickEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && isCtrlY(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void QuickEdit::keyPressEvent(QKeyEvent *event)
{
    grouping.runKey(this, event, monotonicMs());
}

void QuickEdit::keyReleaseEvent(QKeyEvent *event)
{
    keyInProgress = false;
    Q_EMIT unicodeTypingSignal(false);
    QPlainTextEdit::keyReleaseEvent(event);
}

void QuickEdit::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!showWhitespace && !paintedCursor)
        return;
    QPainter painter(viewport());
    if (showWhitespace)
        Utilities::paintWhitespaceMarkers(this, &painter, whitespaceColour);
    if (paintedCursor && paintedCursorVisible && !textCursor().hasSelection()) {
        const QRect rect = cursorRect();
        painter.setPen(textColour.isValid() ? textColour : palette().color(QPalette::Text));
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    }
}

void QuickEdit::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dy);
    QScrollBar *hBar = horizontalScrollBar();
    if (horizontalScrollLocked && lineWrapMode() == QPlainTextEdit::NoWrap && hBar->value() != 0) {
        const QSignalBlocker blocker(hBar);
        hBar->setValue(0);
        dx = 0;
    }
    QScrollBar *vBar = verticalScrollBar();
    if (vBar->value() != 0) {
        const QSignalBlocker blocker(vBar);
        vBar->setValue(0);
    }
    QPlainTextEdit::scrollContentsBy(dx, 0);
}

void QuickEdit::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (selectAllOnFocus) {
        selectAll();
        selectAllOnFocus = false;
    } else if (cursorPointPending) {
        applyPendingCursorPoint();
    }
}

void QuickEdit::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT editingFinishedSignal();
    QPlainTextEdit::focusOutEvent(event);
}

void QuickEdit::closeEvent(QCloseEvent *event)
{
    if (keyInProgress) {
        event->ignore();
        return;
    }
    Q_EMIT editingFinishedSignal();
    event->accept();
}

void QuickEdit::inputMethodEvent(QInputMethodEvent *event)
{
    grouping.lastClass = 0;
    const bool wasComposing = composing;
    QPlainTextEdit::inputMethodEvent(event);
    composing = !event->preeditString().isEmpty();
    if (composing) {
        QString text = toPlainText();
        text.insert(textCursor().position(), event->preeditString());
        Q_EMIT textEditedSignal(text);
    } else if (wasComposing && event->commitString().isEmpty()) {
        Q_EMIT textEditedSignal(toPlainText());
    }
}
