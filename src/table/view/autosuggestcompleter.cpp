/*
 * Drives the suggestion popup of a cell editor from a single event filter. eventFilter looks first
 * for a press outside, then for a release on a suggestion, and then hands key presses to
 * handleKeyPress, which accepts, pages, navigates, restores the typed text or sends the key on to
 * the editor. Events that concern the popup or editor but are not claimed here go to QCompleter.
 * The forwarding flag lets a key sent on by forwardToEditor pass this same filter untouched.
 */
#include "table/view/autosuggestcompleter.h"

#include "table/view/quickedit.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The popup is a window of its own, so only global coordinates let it and the editor be compared
// with one mouse position.
QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Backspace and Delete are tested first and so count with any modifier, while other keys count
// only if they carry text and no Ctrl, Alt or Meta is held.
bool isTypingKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const Qt::KeyboardModifiers commandKeys
        = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !event->text().isEmpty() && !(event->modifiers() & commandKeys);
}

} // namespace

AutoSuggestCompleter::AutoSuggestCompleter(const QStringList &values, QWidget *editor)
    : QCompleter(values, editor)
{
    setCaseSensitivity(Qt::CaseInsensitive);
    setFilterMode(Qt::MatchContains);
    setCompletionMode(QCompleter::PopupCompletion);
    // popup() creates the list on its first call, so it can be named and sized here before it is
    // ever shown.
    QAbstractItemView *view = popup();
    view->setObjectName(QStringLiteral("autoSuggestPopup"));
    // Multiplying first keeps the integer arithmetic exact enough: 150 pixels give 600 / 3 = 200,
    // whereas 4 / 3 alone would be 1.
    if (editor)
        view->setMinimumWidth(editor->width() * 4 / 3);
    view->setAttribute(Qt::WA_NoMouseReplay, false);
    popupView = view;
}

AutoSuggestCompleter::~AutoSuggestCompleter()
{
    // The application object may already be gone at shutdown, hence the second test.
    if (filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void AutoSuggestCompleter::setClickOutsideHandler(ClickOutsideHandler handler)
{
    // A later call swaps the handler but keeps the one installed filter. Without an application
    // object the handler is stored and the filter waits for another call.
    clickOutside = std::move(handler);
    if (!filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        filterInstalled = true;
    }
}

QuickEdit *AutoSuggestCompleter::quickEdit() const
{
    // The widget is the one attached with setWidget, not the constructor's parent; the result is
    // null unless it is a QuickEdit.
    return qobject_cast<QuickEdit *>(widget());
}

bool AutoSuggestCompleter::popupShown() const
{
    return popupView && popupView->isVisible();
}

void AutoSuggestCompleter::hidePopup()
{
    if (popupView)
        popupView->hide();
}

void AutoSuggestCompleter::acceptCompletion(const QString &text)
{
    QuickEdit *editor = quickEdit();
    if (!editor)
        return;
    // The popup closes first and the handler runs last, so the handler finds the completed text
    // already applied.
    hidePopup();
    editor->applyCompletion(text);
    if (accepted)
        accepted();
}

// Returns true when the press was outside and has been passed to the handler, which makes the
// filter consume it. Presses on the popup or on the visible editor are left to their normal
// course.
bool AutoSuggestCompleter::handleClickOutside(const QMouseEvent *event)
{
    if (!clickOutside || !popupShown())
        return false;
    const QPoint global = event->globalPosition().toPoint();
    if (globalRect(popupView).contains(global))
        return false;
    const QWidget *editor = widget();
    if (editor && editor->isVisible() && globalRect(editor).contains(global))
        return false;
    hidePopup();
    clickOutside(global, event->button(), event->buttons(), event->modifiers());
    return true;
}

bool AutoSuggestCompleter::handleNavigationKey(const QKeyEvent *event)
{
    const int key = event->key();
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || !popupView)
        return false;
    const QAbstractItemModel *items = popupView->model();
    if (!items)
        return false;
    const int rows = items->rowCount();
    if (rows == 0)
        return false;
    const QModelIndex current = popupView->currentIndex();
    // With nothing current, Down starts from -1 and Up from the row count, so in a list of 5 they
    // land on rows 0 and 4. At either end the row stays put instead of wrapping.
    int row = current.isValid() ? current.row() : (key == Qt::Key_Down ? -1 : rows);
    row = key == Qt::Key_Down ? std::min(row + 1, rows - 1) : std::max(row - 1, 0);
    const QModelIndex next = items->index(row, 0);
    popupView->setCurrentIndex(next);
    if (QItemSelectionModel *selection = popupView->selectionModel())
        selection->select(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    popupView->scrollTo(next);
    return true;
}

bool AutoSuggestCompleter::forwardToEditor(const QKeyEvent *event)
{
    QPointer<QWidget> editor = widget();
    if (!editor)
        return false;
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                   event->isAutoRepeat(), ushort(event->count()));
    // The forwarded key may close the editor, and this completer with it.
    QPointer<AutoSuggestCompleter> self(this);
    // sendEvent delivers before it returns, so the flag covers just this copy; without it the
    // filter could handle the same key a second time.
    forwarding = true;
    QCoreApplication::sendEvent(editor, &copy);
    // When the completer was destroyed during delivery, its members, the flag included, must not
    // be touched.
    if (!self)
        return false;
    forwarding = false;
    return true;
}

bool AutoSuggestCompleter::handlePopupRelease(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Mouse events of an item view arrive at its viewport, whose coordinates are also the ones
    // indexAt expects.
    if ((type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) || !popupView
        || watched != popupView->viewport() || !popupView->isVisible())
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const QModelIndex index = popupView->indexAt(mouse->position().toPoint());
    if (!index.isValid())
        return false;
    acceptCompletion(index.data(Qt::DisplayRole).toString());
    return true;
}

bool AutoSuggestCompleter::eventFilter(QObject *watched, QEvent *event)
{
    if (forwarding)
        return false;
    // This comes before the check of the watched object because an outside press can be addressed
    // to any widget of the application.
    if (event->type() == QEvent::MouseButtonPress
        && handleClickOutside(static_cast<const QMouseEvent *>(event)))
        return true;
    // The application-wide filter sees events of unrelated objects too; they must leave here
    // before the popup logic or QCompleter acts on them.
    if (watched != widget()
        && (!popupView || (watched != popupView.data() && watched != popupView->viewport())))
        return false;
    if (handlePopupRelease(watched, event))
        return true;
    if (event->type() != QEvent::KeyPress)
        return QCompleter::eventFilter(watched, event);
    return handleKeyPress(watched, static_cast<QKeyEvent *>(event));
}

bool AutoSuggestCompleter::handleKeyPress(QObject *watched, QKeyEvent *event)
{
    if (!popupShown())
        return false;
    QuickEdit *editor = quickEdit();
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Shift and the keypad flag are allowed, but Ctrl+PageDown, for one, leaves the switch and
        // is not treated as paging.
        if (!(modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
            hidePopup();
            if (pageKey)
                pageKey(key, modifiers);
            return true;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A current suggestion is accepted; with none, the popup closes and the editor gets the
        // key to act on itself. Backtab below never accepts a suggestion.
        const QModelIndex current = popupView->currentIndex();
        if (current.isValid()) {
            acceptCompletion(current.data(Qt::DisplayRole).toString());
            return true;
        }
        if (editor) {
            hidePopup();
            forwardToEditor(event);
            return true;
        }
        break;
    }
    case Qt::Key_Backtab:
        if (editor) {
            hidePopup();
            forwardToEditor(event);
            return true;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        handleNavigationKey(event);
        return true;
    case Qt::Key_Escape:
        if (!editor)
            return QCompleter::eventFilter(watched, event);
        // Escape works in two steps: while the editor's text differs from the typed text, it puts
        // the typed text back and leaves the popup open; once they are equal, it closes the popup
        // and passes a plain Escape to the editor.
        if (editor->toPlainText() != lastTypedText) {
            const QString typed = lastTypedText;
            editor->setTextSilently(typed);
            Q_EMIT editor->textEditedSignal(typed);
            if (popupView) {
                popupView->clearSelection();
                // Without a current index, a following Return goes to the editor instead of
                // accepting the suggestion just abandoned.
                popupView->setCurrentIndex(QModelIndex());
            }
        } else {
            hidePopup();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString());
            forwardToEditor(&escape);
        }
        return true;
    default:
        break;
    }
    if (editor && isTypingKey(event)) {
        // A key already on its way to the editor only needs to be let through; one that reached
        // the popup is sent as a copy and consumed.
        if (watched == editor)
            return false;
        forwardToEditor(event);
        return true;
    }
    return QCompleter::eventFilter(watched, event);
}
