// A recovery task held open over a stand-in main window until its progress dialog has come up
// with the busy bar, as while a snapshot of a table whose size is not known yet is written.
#include "gallerypage.h"

#include "recovery/recoverymanager.h"
#include "ui/progressdialog.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSemaphore>
#include <QTimer>

namespace {

GalleryShot recoveryTaskPage(const Theme &theme)
{
    GalleryShot shot;
    const std::unique_ptr<QWidget> window = GalleryPage::showStandInMainWindow(theme);
    if (!window) {
        shot.description = QStringLiteral("the stand-in main window was never shown");
        return shot;
    }

    // The worker keeps saying "size unknown" until the picture is taken; the deadline keeps a
    // dialog that never shows from holding the program forever.
    QSemaphore release;
    QElapsedTimer sinceStart;
    qint64 shownAfterMs = -1;
    bool busyBar = false;
    bool cancelEnabled = false;
    bool runningFlag = false;
    QDeadlineTimer giveUp(15000);
    QDeadlineTimer settle;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (giveUp.hasExpired()) {
            poll.stop();
            release.release();
            return;
        }
        // The task parents its dialog to the window it is handed.
        auto *dialog = window->findChild<ProgressDialog *>();
        if (!dialog || !dialog->isVisible() || dialog->maximum() != 0)
            return;
        if (shownAfterMs < 0) {
            shownAfterMs = sinceStart.elapsed();
            applyToolWindowTheme(dialog, theme);
            // Let the window system expose the dialog and the bar draw a few busy frames.
            settle.setRemainingTime(300);
            return;
        }
        if (!settle.hasExpired())
            return;
        poll.stop();
        busyBar = dialog->minimum() == 0 && dialog->maximum() == 0;
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        cancelEnabled = !buttons.isEmpty() && buttons.first()->isEnabled();
        runningFlag = RecoveryManager::isTaskRunning();
        shot.image = GalleryPage::grabWithWindowsOver(*window, { dialog });
        release.release();
    });

    QString error;
    bool cancelled = false;
    sinceStart.start();
    poll.start();
    const bool ok = RecoveryManager::runTask(
        window.get(), QStringLiteral("Saving recovery snapshot..."),
        [&release](const RecoveryProgressCallback &progress) {
            while (!release.tryAcquire(1, 10))
                progress(-1);
        },
        &error, &cancelled);
    poll.stop();

    if (shot.image.isNull()) {
        shot.description = QStringLiteral("the recovery task's dialog never showed a busy bar");
        return shot;
    }
    shot.description
        = QStringLiteral("\"Saving recovery snapshot...\" over a stand-in main window "
                         "after %1 ms, %2, Cancel %3, task flag %4; the task %5")
              .arg(shownAfterMs)
              .arg(busyBar ? QStringLiteral("busy bar") : QStringLiteral("no busy bar"))
              .arg(cancelEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"))
              .arg(runningFlag ? QStringLiteral("set") : QStringLiteral("clear"))
              .arg(ok ? QStringLiteral("succeeded") : QStringLiteral("failed: ") + error);
    return shot;
}

const GalleryPage page(QStringLiteral("recoverytask"), &recoveryTaskPage);

} // namespace
