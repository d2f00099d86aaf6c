/*
 * Lets a long edit pause between its slices: turn() shows the progress in a dialog made on first
 * use, runs the event loop and restarts the clock that due() reads. turnWatching() wraps a turn in
 * a comparison of the document's undo and redo counts, and walkSteps() undoes or redoes through it
 * until a target count is reached. Input is held from construction until finish(), which takes the
 * dialog down before it releases the gate.
 */
#include "texteditor/slicededitturns.h"

#include "ui/progressdialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>

SlicedEditTurns::SlicedEditTurns(QWidget *editor, const QString &label, int turnMs,
                                 bool cancelDisabled)
    : editor(editor)
    , label(label)
    , turnMs(turnMs)
    , cancelDisabled(cancelDisabled)
    , focusBefore(QApplication::focusWidget())
    , activeBefore(QApplication::activeWindow())
{
    gate.holdInput();
    clock.start();
}

// Defined here because the header only declares ProgressDialog, and unique_ptr needs the complete
// type to delete it.
SlicedEditTurns::~SlicedEditTurns() = default;

bool SlicedEditTurns::turn(qint64 done, qint64 total)
{
    if (!dialog) {
        // Without a parent: the dialog must outlive whatever window closes meanwhile.
        dialog = std::make_unique<ProgressDialog>(
            label, QCoreApplication::translate("TableModel", "Cancel"), 0, 100, cancelDisabled);
        // Reaching 100 must not hide or reset the dialog; finish() is what closes it.
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setValue(0);
        QObject::connect(dialog.get(), &QProgressDialog::canceled, dialog.get(),
                         [this] { canceled = !cancelDisabled; });
    }
    // 3 of 8 shows 37. A total of 0 is divided as 1, and the clamp keeps the value within the
    // dialog's range.
    dialog->setValue(int(std::clamp<qint64>(done * 100 / std::max<qint64>(total, 1), 0, 100)));
    QCoreApplication::processEvents();
    // Restarted after the events, so the time they took is not charged to the next slice.
    clock.start();
    return !editor.isNull();
}

SlicedEditTurns::Outcome SlicedEditTurns::turnWatching(const QTextDocument *document, qint64 done,
                                                       qint64 total)
{
    // An edit during the turn pushes a step, or joins the last one and takes the steps to redo
    // away; either count moves.
    const int undoSteps = document->availableUndoSteps();
    const int redoSteps = document->availableRedoSteps();
    if (!turn(done, total))
        return Outcome::EditorGone;
    if (document->availableUndoSteps() != undoSteps || document->availableRedoSteps() != redoSteps)
        return Outcome::Changed;
    return Outcome::Done;
}

SlicedEditTurns::Outcome SlicedEditTurns::walkSteps(QTextDocument *document, QTextCursor &cursor,
                                                    int target)
{
    const int start = document->availableUndoSteps();
    const bool back = target < start;
    const qint64 total = std::abs(target - start);
    for (int steps = start; steps != target;) {
        if (isCanceled())
            return Outcome::Canceled;
        // The count is of the stack's commands, which an edit block has several of.
        const int previous = steps;
        if (back)
            document->undo(&cursor);
        else
            document->redo(&cursor);
        steps = document->availableUndoSteps();
        // Going back from 10 to 7, a count of 8 walks on, while 10 (no movement) or 6 (past the
        // target) ends the walk.
        if (back ? steps >= previous || steps < target : steps <= previous || steps > target)
            return Outcome::Changed;
        if (steps != target && due()) {
            const Outcome turned = turnWatching(document, std::abs(steps - start), total);
            if (turned != Outcome::Done)
                return turned;
        }
    }
    return Outcome::Done;
}

void SlicedEditTurns::disableCancel()
{
    // Also makes isCanceled() false after a click, so a walkSteps() that restores the document is
    // not stopped by the same Cancel.
    cancelDisabled = true;
    if (dialog && dialog->cancelButton())
        dialog->cancelButton()->setEnabled(false);
}

void SlicedEditTurns::finish()
{
    const bool dialogShown = dialog && dialog->isVisible();
    if (dialog)
        dialog->close();
    // Gone before the focus is looked at below, since the dialog could hold it itself.
    dialog.reset();
    QWidget *activating = nullptr;
    if (dialogShown) {
        // The dialog took the focus and the activation; the editor's window takes them back
        // unless another window was opened meanwhile.
        if (focusBefore && !QApplication::focusWidget() && focusBefore->isVisible())
            focusBefore->setFocus(Qt::OtherFocusReason);
        if (activeBefore && activeBefore->isVisible() && !QApplication::activeWindow()) {
            activeBefore->activateWindow();
            activating = activeBefore;
        }
    }
    gate.releaseInput(activating);
}
