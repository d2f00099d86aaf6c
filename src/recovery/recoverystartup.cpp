#include "recovery/recoverystartup.h"

#include "core/recoveryerror.h"
#include "recovery/recoverymanager.h"
#include "recovery/recoverywindow.h"
#include "recovery/recoverywindowhostinterface.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<RecoveryWindow> &openWindow()
{
    static QPointer<RecoveryWindow> window;
    return window;
}

} // namespace

bool showRecoveryWindowIfNeeded(QWidget *window, bool atStartup)
{
    if (RecoveryManager::isTaskRunning())
        return false;
    try {
        const QList<RecoveryRecord> records = RecoveryManager::records();
        if (atStartup && (records.isEmpty() || !RecoveryManager::showAtStartup()))
            return false;
    } catch (const RecoveryError &error) {
        MsgBox::showMessage(window,
                            QCoreApplication::translate("RecoveryManager", "Recovery Window"),
                            error.message().toHtmlEscaped(), QMessageBox::Ok);
        return false;
    }
    QPointer<RecoveryWindow> &recoveryWindow = openWindow();
    if (!recoveryWindow)
        recoveryWindow = new RecoveryWindow(RecoveryWindowHostInterface::of(window), window);
    recoveryWindow->refresh();
    recoveryWindow->show();
    recoveryWindow->raise();
    recoveryWindow->activateWindow();
    return true;
}

RecoveryWindow *currentRecoveryWindow()
{
    return openWindow().data();
}
