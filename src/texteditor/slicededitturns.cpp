#include "texteditor/slicededitturns.h"

#include "ui/progressdialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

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

SlicedEditTurns::~SlicedEditTurns() = default;

bool SlicedEditTurns::turn(qint64 done, qint64 total)
{
    if (!dialog) {
        // Without a parent: the dialog must outlive whatever window closes meanwhile.
        dialog = std::make_unique<ProgressDialog>(
            label, QCoreApplication::translate("TableModel", "Cancel"), 0, 100, cancelDisabled);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setValue(0);
        QObject::connect(dialog.get(), &QProgressDialog::canceled, dialog.get(),
                         [this] { canceled = !cancelDisabled; });
    }
    dialog->setValue(int(std::clamp<qint64>(done * 100 / std::max<qint64>(total, 1), 0, 100)));
    QCoreApplication::processEvents();
    clock.start();
    return !editor.isNull();
}

void SlicedEditTurns::disableCancel()
{
    cancelDisabled = true;
    if (dialog && dialog->cancelButton())
        dialog->cancelButton()->setEnabled(false);
}

void SlicedEditTurns::finish()
{
    const bool dialogShown = dialog && dialog->isVisible();
    if (dialog)
        dialog->close();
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
