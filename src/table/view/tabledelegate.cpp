/*
 * Paints the cells, makes and fills their QuickEdit editors, and reports what happens in an open
 * editor through signals. Qt asks for an editor first and then has it filled, so the public
 * switches for selecting, emptying and placing the cursor must be set before an edit starts. While
 * the editor is open its events pass through eventFilter, where a completion popup gets the key
 * before the navigation keys are looked at. Typed text leaves through textEditedSignal, as
 * setModelData does nothing.
 */
#include "table/view/tabledelegate.h"

#include "core/utilities_whitespace.h"
#include "table/view/quickedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

TableDelegate::TableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void TableDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Without the focus state the style draws no focus frame of its own around the current cell.
    option->state &= ~QStyle::State_HasFocus;
}

void TableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    // The base class completes a copy of its own while painting, so the option is completed here
    // too: the markers need its text and layout.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QStyledItemDelegate::paint(painter, opt, index);
    if (!m_showWhitespace || opt.text.isEmpty())
        return;
    // An option without a widget takes the application's style, so cells can also be painted
    // outside a view.
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    Utilities::paintCellWhitespaceMarkers(painter, opt, textRect, opt.text, m_whitespaceColor);
}

QWidget *TableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    auto *editor = new QuickEdit(parent);
    // An application-wide colour wins over the delegate's. While the property is unset, the
    // conversion gives an invalid colour and m_textColor is used.
    QColor text = qApp->property("zbrx_static_text_color").value<QColor>();
    if (!text.isValid())
        text = m_textColor;
    editor->setColors(m_editorBackgroundColor, text, m_editorBorderColor);
    editor->setShowWhitespace(m_showWhitespace, m_whitespaceColor);
    // The font comes from the completed option, so one the model gives for this cell reaches the
    // editor as well.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    editor->setEditorFont(opt.font);
    editor->setSelectAllOnFocus(selectAllOnEdit);
    editor->setGeometry(option.rect);
    // Sent before the editor has its text and before its signals are connected here. The cast is
    // needed because Qt declares createEditor const.
    Q_EMIT const_cast<TableDelegate *>(this)->editorCreatedSignal(editor);
    connect(editor, &QuickEdit::textEditedSignal, this, &TableDelegate::onTextEdited);
    connect(editor, &QuickEdit::editingFinishedSignal, this, &TableDelegate::cemEditorDestroyed);
    return editor;
}

void TableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *quick = qobject_cast<QuickEdit *>(editor);
    if (!quick)
        return;
    QString text;
    // The switch works once: it is cleared as it is used, so the next filling shows the cell text
    // again.
    if (startWithEmptyText)
        const_cast<TableDelegate *>(this)->startWithEmptyText = false;
    else
        text = index.data(Qt::EditRole).toString();
    quick->setTextSilently(text);
    // The cursor is placed after the text is in. A given point comes first; otherwise it goes to
    // the end of the text, unless the editor is going to select everything on focus.
    if (placeCursorAtPoint)
        quick->setCursorPoint(cursorPoint);
    else if (!quick->willSelectAllOnFocus())
        quick->setCursorPosition(int(text.size()));
}

void TableDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const { }

void TableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                         const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void TableDelegate::onTextEdited(const QString &text)
{
    // The text is passed on only when a QuickEdit's signal led here; a direct call has no sender
    // and sends nothing.
    if (qobject_cast<QuickEdit *>(sender()))
        Q_EMIT textEditedSignal(text);
}

void TableDelegate::commitAndCloseEditor()
{
    auto *editor = qobject_cast<QuickEdit *>(sender());
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TableDelegate::cemEditorDestroyed() { }

bool TableDelegate::takeCompletion(QObject *object, const QKeyEvent *event)
{
    auto *editor = qobject_cast<QuickEdit *>(object);
    QCompleter *completer = editor ? editor->completer() : nullptr;
    if (!completer || !completer->popup() || !completer->popup()->isVisible())
        return false;
    const int key = event->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // With no row chosen in the popup the key is left to eventFilter, so Return then ends the edit
    // as usual.
    const QModelIndex current = completer->popup()->currentIndex();
    if (!current.isValid() || !current.model())
        return false;
    // The text is read before the popup is hidden. Taking a completion ends the edit but sends no
    // move, so Tab or Return stays on the cell.
    const QString text = current.data(Qt::DisplayRole).toString();
    completer->popup()->hide();
    editor->applyCompletion(text);
    Q_EMIT stopEditingSignal();
    return true;
}

bool TableDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Losing focus to a popup, such as the completer's list or a context menu, must not end
        // the edit.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            return false;
        Q_EMIT editorFocusOutSignal(qobject_cast<QWidget *>(object));
        // The event stops here, since the base class would answer it by committing and closing the
        // editor itself.
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);

    auto *key = static_cast<QKeyEvent *>(event);
    if (takeCompletion(object, key))
        return true;
    // The number pad's Page Up and Page Down carry the keypad modifier, which must not count.
    // Shift is let through and goes out with the signal.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
            Q_EMIT pageNavigationRequestedSignal(key->key(), key->modifiers());
            return true;
        }
        break;
    case Qt::Key_Tab:
        if (key->modifiers() == Qt::NoModifier) {
            // Editing ends on the old cell before the move is asked for; Backtab, Enter and Return
            // keep the same order.
            Q_EMIT stopEditingSignal();
            Q_EMIT nextColumnWithColumnResetSignal();
            return true;
        }
        break;
    case Qt::Key_Backtab:
        Q_EMIT stopEditingSignal();
        Q_EMIT previousColumnWithColumnResetSignal();
        return true;
    // This is the number pad's Enter. It carries the keypad modifier itself, so a test for no
    // modifiers, as Return has, would refuse it.
    case Qt::Key_Enter:
        Q_EMIT stopEditingSignal();
        Q_EMIT nextRowWithColumnResetSignal();
        return true;
    case Qt::Key_Return:
        if (key->modifiers() == Qt::NoModifier) {
            Q_EMIT stopEditingSignal();
            Q_EMIT nextRowWithColumnResetSignal();
            return true;
        }
        // Shift+Return breaks the line in the editor; other modifiers finish there.
        return false;
    case Qt::Key_Escape:
        Q_EMIT stopEditingSignal();
        return true;
    default:
        break;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
