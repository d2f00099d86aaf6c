#include "table/model/tablemodel.h"
#include "table/view/autosuggestcompleter.h"
#include "table/view/frozentableview.h"
#include "table/view/multicelleditsession.h"
#include "table/view/quickedit.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSet>

#include <algorithm>

QStringList TableView::getSuggestions(int column, bool includeEmpty) const
{
    const TableModel *m = tableModel();
    if (!m || column < 0 || column >= m->getVisibleColCount())
        return {};
    const TableData &data = m->tableData;
    const int rawCol = data.getRawColIndex(column);
    // A running job may be rewriting the storage under the reader.
    if (rawCol < 0 || !data.container || data.jobGate().isActive())
        return {};
    const int first = std::max(0, m->numHeaderRows);
    const int end
        = int(std::min<qint64>(data.getDataRowCount(), qint64(first) + suggestionRowLimit));
    QSet<QString> seen;
    QStringList values;
    CharVec bytes;
    QString text;
    for (int rawRow = first; rawRow < end; ++rawRow) {
        data.readRawCellText(rawRow, rawCol, bytes, text);
        if ((includeEmpty || !text.isEmpty()) && !seen.contains(text)) {
            seen.insert(text);
            values.append(text);
        }
    }
    // Stable, so that texts equal but for case keep the order they first occur in.
    std::stable_sort(values.begin(), values.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return values;
}

bool TableView::attachAutoSuggestCompleter(QuickEdit *editor)
{
    const QStringList values = getSuggestions(editMainCell.startCol, false);
    if (values.isEmpty())
        return false;
    auto *completer = new AutoSuggestCompleter(values, editor);
    completer->setTypedText(editor->toPlainText());
    editor->setCompleter(completer);
    // Choosing goes through the completer's filter alone, which commits after it.
    disconnect(completer, qOverload<const QString &>(&QCompleter::activated), editor,
               &QuickEdit::applyCompletion);
    // Deferred: each of these ends the edit, and with it the completer whose filter is running.
    completer->setAcceptedHandler(
        [this] { QTimer::singleShot(0, this, [this] { stopEditing(true); }); });
    completer->setPageKeyHandler([this](int key, Qt::KeyboardModifiers modifiers) {
        QTimer::singleShot(0, this,
                           [this, key, modifiers] { onPageNavigationRequested(key, modifiers); });
    });
    completer->setClickOutsideHandler([this](QPoint global, Qt::MouseButton button,
                                             Qt::MouseButtons buttons,
                                             Qt::KeyboardModifiers modifiers) {
        QTimer::singleShot(0, this, [this, global, button, buttons, modifiers] {
            replayClickAfterAutoSuggest(global, button, buttons, modifiers);
        });
    });
    connect(editor, &QuickEdit::textEditedSignal, completer, &AutoSuggestCompleter::setTypedText);
    return true;
}

void TableView::setupAutoSuggestCompleter()
{
    QPointer<QuickEdit> editor = cellEditorWidget();
    // One completer per editor: a second start of the same edit keeps the first.
    if (!editor || editor->completer())
        return;
    const bool deferred = deferWhileGateShut([this, editor] {
        if (editor && editor == cellEditorWidget() && !editor->completer())
            attachAutoSuggestCompleter(editor);
    });
    if (!deferred)
        attachAutoSuggestCompleter(editor);
}

void TableView::setStartWithEmptyText(bool on)
{
    for (AbstractTableView *view :
         std::initializer_list<AbstractTableView *> { this, topPane, leftPane, cornerPane }) {
        if (!view)
            continue;
        if (auto *delegate = qobject_cast<TableDelegate *>(view->itemDelegate()))
            delegate->startWithEmptyText = on;
    }
}

void TableView::showAutoSuggest()
{
    if (deferWhileGateShut([this] { showAutoSuggest(); }))
        return;
    if (!isEditing()) {
        // The main cell's pane is only known once the edit opens: every pane's delegate is told.
        setStartWithEmptyText(true);
        startEditing(true, true);
        setStartWithEmptyText(false);
    }
    QuickEdit *editor = cellEditorWidget();
    if (!editor)
        return;
    if (MultiCellEditSession *session = multiCellSession()) {
        // Every cell of the session is emptied, not only the main cell's editor.
        session->setAllCellsText(QString());
    } else {
        if (!editor->toPlainText().isEmpty()) {
            editor->setTextSilently(QString());
            editor->setCursorPosition(0);
        }
        // The edit commits what the editor shows, also when nothing is chosen afterwards.
        if (!editMainCell.value.toString().isEmpty())
            onCellTextEdited(QString());
    }
    if (QCompleter *previous = editor->completer()) {
        editor->setCompleter(nullptr);
        disconnect(editor, nullptr, previous, nullptr);
        previous->setWidget(nullptr);
        previous->deleteLater();
    }
    if (attachAutoSuggestCompleter(editor))
        editor->updateCompletionPopup();
}

void TableView::replayClickAfterAutoSuggest(QPoint globalPosition, Qt::MouseButton button,
                                            Qt::MouseButtons buttons,
                                            Qt::KeyboardModifiers modifiers)
{
    if (isEditing())
        stopEditing(true);
    QPointer<QWidget> target = QApplication::widgetAt(globalPosition);
    if (!target)
        return;
    const QPointF local = target->mapFromGlobal(QPointF(globalPosition));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(globalPosition), button, buttons,
                      modifiers);
    QCoreApplication::sendEvent(target, &press);
    if (!target)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(globalPosition), button,
                        buttons & ~button, modifiers);
    QCoreApplication::sendEvent(target, &release);
}
