/*
 * Asks a configured server for a newer version and shows the user the outcome. The address comes
 * from the ini file and has to pass acceptedUpdateBase; otherwise updateBase stays empty, which
 * turns off both the check and the download page. Each check runs an ExternalServer on a thread of
 * its own, and its signals lead to the message boxes here. The new version box also settles which
 * version to ignore.
 */
#include "app/application.h"

#include "app/configini.h"
#include "app/externalserver.h"
#include "core/utilities_appinfo.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformdesktop.h"
#include "settings/stagedinifile.h"
#include "ui/msgbox.h"

#include <QCheckBox>
#include <QHostAddress>
#include <QPushButton>
#include <QSettings>
#include <QThread>

namespace {

constexpr char updateServerUrlKey[] = "main/update_server_url";

// Takes the name localhost in any case, or a literal IPv4 or IPv6 loopback address. No lookup is
// made, so other names that resolve to loopback do not count.
bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QUrl Application::acceptedUpdateBase(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // A query or fragment would survive into the page that onDownloadButtonClicked builds, since
    // that changes only the path.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery()
        || url.hasFragment())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    // Plain http only where nothing on the way can read or change the answer.
    if (scheme == QLatin1String("https")
        || (scheme == QLatin1String("http") && isLoopbackHost(url.host())))
        return url;
    return QUrl();
}

void Application::readUpdateServerAddress()
{
    // Each call replaces updateBase, so an address taken out of the file also turns the check off
    // again.
    configIni->reread();
    updateBase = acceptedUpdateBase(configIni->settings().value(updateServerUrlKey).toString());
    MainWindow::setUpdateCheckAvailable(updateBase.isValid());
}

void Application::checkForUpdates(bool startup, const QString &ignoredVersion)
{
    if (!updateBase.isValid())
        return;
    // Neither object has a parent: Qt does not move an object with a parent to another thread, and
    // both are deleted through the thread's finished signal instead.
    auto *thread = new QThread;
    auto *server = new ExternalServer(startup, ignoredVersion, updateBase);
    server->moveToThread(thread);
    updateCheckThreads.append(thread);
    connect(thread, &QThread::started, server, &ExternalServer::checkForUpdates);
    // Qt still carries out deferred deletes for a thread's objects as it finishes, so the server
    // is destroyed although its event loop has ended.
    connect(thread, &QThread::finished, server, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, thread] {
        updateCheckThreads.removeAll(thread);
        thread->deleteLater();
    });
    connect(server, &ExternalServer::sameVersionWindowSignal, this,
            &Application::sameVersionWindow);
    connect(server, &ExternalServer::newVersionWindowSignal, this, &Application::newVersionWindow);
    // A failed check at startup shows no box; only a check the user asked for reports the error.
    if (!startup)
        connect(server, &ExternalServer::networkErrorSignal, this, &Application::onNetworkError);
    thread->start(QThread::InheritPriority);
}

void Application::newVersionWindow(const QString &version)
{
    // A version text of 64 characters or more is dropped before anything is shown or stored.
    if (version.size() >= 64)
        return;
    announcedUpdateVersion = version;
    QString text = tr("Version %1 is available for download.\n").arg(version.toHtmlEscaped());
    // Only a rise in the major number adds this part: going from 1 to 2 does, a step within 2 does
    // not.
    if (Utilities::majorVersion() < Utilities::majorVersionOf(version)) {
        text += QStringLiteral("\n")
            + tr("This is a new major version. It comes with significant improvements in the "
                 "following areas:\n\n")
            + tr("- Performance\n") + tr("- Data analysis\n") + tr("- Editing features\n")
            + tr("- Appearance\n") + tr("- All the little things to make your experience better\n")
            + QStringLiteral("\n") + tr("To learn more, click on the download button.");
    }
    MsgBox box(currentMainWindow);
    box.setWindowTitle(tr("Check for Updates"));
    box.setStyledText(text);
    QPushButton *download = box.addStyledButton(tr("Download"), QMessageBox::AcceptRole);
    box.addStyledStandardButton(QMessageBox::Ok);
    auto *ignore = new QCheckBox(tr("Don't alert me again at startup about this version."));
    ignore->setChecked(true);
    box.setCheckBox(ignore);
    box.styleButtons();
    box.exec();
    if (box.clickedButton() == download)
        onDownloadButtonClicked();
    // Stored whichever button closed the box. Unticking stores the running version, so that a
    // version ignored earlier does not stay in force.
    updateIgnoreVersion
        = ignore->isChecked() ? announcedUpdateVersion : Utilities::applicationVersion();
    if (currentMainWindow)
        storedConfig = currentMainWindow->getMainWindowConfig();
    configDirty = true;
}

void Application::sameVersionWindow()
{
    MsgBox::showMessage(currentMainWindow, QString(),
                        tr("There are no updates available right now."), QMessageBox::Ok);
}

void Application::onNetworkError(const QString &message)
{
    MsgBox box(currentMainWindow);
    box.setWindowTitle(tr("Check for Updates- Network error"));
    box.setStyledText(message);
    QPushButton *download = box.addStyledButton(tr("Download"), QMessageBox::AcceptRole);
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
    if (box.clickedButton() == download)
        onDownloadButtonClicked();
}

void Application::onDownloadButtonClicked()
{
    if (!updateBase.isValid())
        return;
    QUrl page = updateBase;
    QString path = page.path();
    // Trailing slashes go first, so "/app" and "/app/" both become "/app/download/", and an empty
    // path becomes "/download/".
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    page.setPath(path + QStringLiteral("/download/"));
    PlatformDesktop::openUrl(page);
}
