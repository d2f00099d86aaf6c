#pragma once

#include "ui/progressdialog.h"

#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cmath>

// The progress dialog of a file operation window's run: the window owns it for one run and
// closes it itself once the run has ended.

inline void showRunFraction(ProgressDialog *dialog, float fraction)
{
    if (!dialog)
        return;
    const double percent = std::round(double(fraction) * 100.0);
    dialog->setValue(int(std::clamp(percent, 0.0, 100.0)));
    dialog->repaint();
}

// The run has been asked to stop: the button says so and cannot be pressed twice.
inline void markRunCancelling(ProgressDialog *dialog, const QString &cancellingText)
{
    if (!dialog)
        return;
    dialog->setCancelButtonText(cancellingText);
    if (QPushButton *button = dialog->cancelButton())
        button->setEnabled(false);
}

inline void closeRunProgress(QPointer<ProgressDialog> &dialog, QObject *owner)
{
    if (ProgressDialog *open = dialog) {
        dialog = nullptr;
        // Closing a progress dialog reports a cancel, which an ended run has no use for.
        QObject::disconnect(open, nullptr, owner, nullptr);
        open->close();
        delete open;
    }
}
