#pragma once

#include "table/document/jobgate.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <memory>

class ProgressDialog;
class QTextCursor;
class QTextDocument;
class QWidget;

// The turns of the event loop that a long edit of a code editor takes between its slices, so
// that the window keeps answering: the user's input waits for the end (typed keys then land
// after the edit), and a progress dialog comes up after its delay, whose Cancel the edit reads
// at its next turn. The dialog and the held input end with finish(), or with the object when
// the editor went away during a turn.
class SlicedEditTurns
{
public:
    // The editor is watched, not owned; cancelDisabled greys the dialog's Cancel.
    SlicedEditTurns(QWidget *editor, const QString &label, int turnMs, bool cancelDisabled);
    ~SlicedEditTurns();
    SlicedEditTurns(const SlicedEditTurns &) = delete;
    SlicedEditTurns &operator=(const SlicedEditTurns &) = delete;

    // True once this turn's share of time is used up.
    bool due() const { return clock.elapsed() >= turnMs; }
    // Shows done of total and turns the event loop; false when the editor is gone after it.
    bool turn(qint64 done, qint64 total);

    // How a turn, or a walk of the document's undo stack, ended. Changed: something else
    // edited, undid or redid a step of the document during a turn, or a step of the walk did
    // not move the stack toward the target, so the steps the edit counted are no longer the
    // document's.
    enum class Outcome { Done, Canceled, Changed, EditorGone };
    // turn() that also says whether the document's stack changed during the turn.
    Outcome turnWatching(const QTextDocument *document, qint64 done, qint64 total);
    // Undoes or redoes the document's steps one at a time, at the cursor, until target steps
    // are left to undo, turning when due with the share of the way walked. It stops at a
    // Cancel while Cancel is enabled, and where the stack changed otherwise than by its steps.
    Outcome walkSteps(QTextDocument *document, QTextCursor &cursor, int target);

    // True once Cancel was clicked, until Cancel is disabled.
    bool isCanceled() const { return canceled && !cancelDisabled; }
    // For the way back after a Cancel, which is not itself cancelable.
    void disableCancel();
    // Closes the dialog, gives the focus back to where it was and lets the held input through.
    void finish();

private:
    QPointer<QWidget> editor;
    QString label;
    int turnMs = 0;
    bool cancelDisabled = false;
    bool canceled = false;
    QWidget *focusBefore = nullptr;
    QWidget *activeBefore = nullptr;
    JobGate gate;
    std::unique_ptr<ProgressDialog> dialog;
    QElapsedTimer clock;
};
