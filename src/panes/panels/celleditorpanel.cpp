#include "panes/panels/celleditorpanel.h"

#include "core/utilities_whitespace.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

bool isCtrlY(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Y
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

CellEditorPanel::CellEditorPanel(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CellEditorPanel::setConsumeNavigationKeystrokes(bool consume)
{
    consumeNavigationKeystrokes = consume;
}

void CellEditorPanel::setGridEdit(bool fromGrid)
{
    gridEdit = fromGrid;
}

void CellEditorPanel::setWhiteSpaceVisible(bool visible, const QColor &color)
{
    showWhiteSpace = visible;
    whiteSpaceColour = color;
    viewport()->update();
}

bool CellEditorPanel::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QPlainTextEdit::event(event);
    auto *key = static_cast<QKeyEvent *>(event);

    // Claimed already at the shortcut override, so that an application shortcut on Ctrl+Y
    // never takes it from the panel.
    if (isCtrlY(key)) {
        if (type == QEvent::KeyPress)
            redo();
        key->accept();
        return true;
    }
    if (type != QEvent::KeyPress || takesNavigationKeys())
        return QPlainTextEdit::event(event);

    // Tab and Backtab that navigate the table are accepted: an ignored key event travels on to
    // the ancestors, whose focus chain would then take the focus away from the table that the
    // pane has just handed it to.
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
        key->accept();
        Q_EMIT editingFinishedSignal();
        Q_EMIT nextColumnWithColumnResetSignal();
        return true;
    }
    if (key->key() == Qt::Key_Backtab) {
        key->accept();
        Q_EMIT editingFinishedSignal();
        Q_EMIT previousColumnWithColumnResetSignal();
        return true;
    }
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
        key->accept();
        insertPlainText(QStringLiteral("\t"));
        return true;
    }
    return QPlainTextEdit::event(event);
}

void CellEditorPanel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool enter = key == Qt::Key_Enter;
    const bool returnKey = key == Qt::Key_Return;

    if (!takesNavigationKeys()) {
        if ((enter && (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier))
            || (returnKey && modifiers == Qt::NoModifier)) {
            event->accept();
            Q_EMIT editingFinishedSignal();
            Q_EMIT nextRowWithColumnResetSignal();
            return;
        }
        // The modified Enter keys break the line; the editor breaks it only for a plain one.
        if (enter || (returnKey && modifiers == Qt::ControlModifier)) {
            event->accept();
            QKeyEvent lineBreak(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, QString(), false,
                                1);
            QPlainTextEdit::keyPressEvent(&lineBreak);
            return;
        }
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        event->accept();
        Q_EMIT editingFinishedSignal();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CellEditorPanel::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::BacktabFocusReason:
        // Backing into the panel with Shift+Tab ends the edit instead of starting one here.
        Q_EMIT editingFinishedSignal();
        return;
    case Qt::MouseFocusReason:
        focusedByMouse = true;
        gridEdit = false;
        Q_EMIT CellEditorPanelFocusInSignal();
        break;
    default:
        break;
    }
    QPlainTextEdit::focusInEvent(event);
}

void CellEditorPanel::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::MouseFocusReason)
        Q_EMIT editingFinishedSignal();
    QPlainTextEdit::focusOutEvent(event);
}

void CellEditorPanel::mousePressEvent(QMouseEvent *event)
{
    // The press that gave the focus arrives after the focus-in, so the flag tells that click
    // apart from later clicks into the focused panel.
    const bool hadFocus = hasFocus();
    const QPointF point = event->position();
    const int position = cursorForPosition(QPoint(static_cast<int>(std::lround(point.x())),
                                                  static_cast<int>(std::lround(point.y()))))
                             .position();
    QPlainTextEdit::mousePressEvent(event);
    gridEdit = false;
    const bool reportPosition = focusedByMouse || !hadFocus;
    focusedByMouse = false;
    if (reportPosition && event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        Q_EMIT initialEditCursorPositionSignal(position);
}

void CellEditorPanel::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    if (showWhiteSpace)
        Utilities::paintWhitespaceMarkers(this, &painter, whiteSpaceColour);
    if (synchronizedCursorEnabled && synchronizedCursorVisible && !textCursor().hasSelection()) {
        const QRect caret = cursorRect();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawLine(caret.topLeft(), caret.bottomLeft());
    }
}

void CellEditorPanel::setSynchronizedCursorState(bool enabled, bool visible)
{
    if (enabled != synchronizedCursorEnabled) {
        if (enabled) {
            savedCursorWidth = cursorWidth();
            setCursorWidth(0);
        } else {
            // A width below 2 comes back as the thin caret rather than none at all.
            setCursorWidth(savedCursorWidth < 2 ? 1 : savedCursorWidth);
        }
    }
    synchronizedCursorEnabled = enabled;
    synchronizedCursorVisible = visible;
    viewport()->update();
}
