/*
 * Downloads an http or https address into memory and opens the decoded text as a source tab.
 * startUrlDownload resets the shared state, sends the request and connects the reply; the slots
 * then collect data in downloadBuffer until completeDownload or a stop ends the run.
 * downloadStopped marks a download as over, whether stopped or completed, and the data slots do
 * nothing once it is set. The size limit, the timeout and the manager factory are kept in static
 * variables, so all import windows share them.
 */
#include "io/importwindow.h"

#include "io/fileimportwidget.h"
#include "io/importfilekind.h"
#include "io/openurldialog.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>

namespace {

constexpr qint64 defaultDownloadLimit = 104'857'600;
constexpr int defaultDownloadTimeoutMs = 30'000;
constexpr qint64 chunkBytes = 65'536;

qint64 &limitSetting()
{
    static qint64 limit = defaultDownloadLimit;
    return limit;
}

int &timeoutSetting()
{
    static int timeout = defaultDownloadTimeoutMs;
    return timeout;
}

// Empty until setNetworkManagerFactory is called, in which case startUrlDownload makes a plain
// QNetworkAccessManager owned by the window.
ImportWindow::NetworkManagerFactory &factorySetting()
{
    static ImportWindow::NetworkManagerFactory factory;
    return factory;
}

} // namespace

void ImportWindow::setNetworkManagerFactory(const NetworkManagerFactory &factory)
{
    factorySetting() = factory;
}

qint64 ImportWindow::downloadSizeLimit()
{
    return limitSetting();
}

// Zero or a negative value restores the default of 100 * 1024 * 1024 bytes; it does not lift the
// limit. The value is read again at each check, so a change also affects a running download.
void ImportWindow::setDownloadSizeLimit(qint64 bytes)
{
    limitSetting() = bytes > 0 ? bytes : defaultDownloadLimit;
}

int ImportWindow::downloadTimeoutMs()
{
    return timeoutSetting();
}

// Zero or a negative value restores the default of 30 seconds. The timeout is put into the
// request, so a change counts for downloads started later.
void ImportWindow::setDownloadTimeoutMs(int milliseconds)
{
    timeoutSetting() = milliseconds > 0 ? milliseconds : defaultDownloadTimeoutMs;
}

void ImportWindow::onUrlButtonClicked()
{
    OpenUrlDialog dialog(settings, this);
    if (dialog.exec() == QDialog::Accepted)
        startUrlDownload(dialog.urlText());
}

void ImportWindow::startUrlDownload(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    // The network stack also serves file:, qrc: and data: addresses, which would read local
    // files and devices past the checks of the local-file route.
    const QString scheme = url.scheme().toLower();
    if (!scheme.isEmpty() && scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        showNetworkMessage(tr("Only http and https addresses can be imported."));
        return;
    }
    // The buffer and the flag serve one download at a time. Once reply is reassigned below, the
    // slots that compare it with sender() ignore data signals from an earlier reply.
    downloadBuffer.clear();
    downloadStopped = false;
    const NetworkManagerFactory &factory = factorySetting();
    QNetworkAccessManager *manager = factory ? factory(this) : new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // A server that goes silent would otherwise keep the download pending for ever; one that
    // trickles is stopped with the dialog's Cancel.
    request.setTransferTimeout(downloadTimeoutMs());
    // Must come before downloadDialog is overwritten, or the dialog of an earlier download would
    // be left open.
    closeDownloadProgress();
    reply = manager->get(request);
    // The window stays usable while the download runs.
    downloadDialog = new ProgressDialog(tr("Downloading..."), tr("Cancel"), 0, 0, false, this);
    downloadDialog->setWindowModality(Qt::NonModal);
    downloadDialog->setAutoClose(false);
    downloadDialog->setAutoReset(false);
    connect(downloadDialog, &QProgressDialog::canceled, this, &ImportWindow::onDownloadCanceled);
    downloadDialog->show();
    connect(reply, &QIODevice::readyRead, this, &ImportWindow::onReplyReadyRead);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ImportWindow::onReplyMetaDataChanged);
    connect(reply, &QNetworkReply::errorOccurred, this, &ImportWindow::onNetworkError);
    connect(reply, &QNetworkReply::sslErrors, this, &ImportWindow::onSslErrors);
    // The end of a reply can come after its last data, with no data of its own.
    connect(reply, &QNetworkReply::finished, this, &ImportWindow::onReplyFinished);
}

// Returns true when it has stopped the download, and the caller must then read no further. A size
// equal to the limit passes: with the default, 104857600 goes on and 104857601 stops. The size is
// either the announced length or the bytes counted so far.
bool ImportWindow::checkDownloadSize(qint64 size, const QString &urlText)
{
    if (size <= downloadSizeLimit())
        return false;
    // Set before abort(), which sends its error and finished signals during the call; the slots
    // see the flag and stay quiet. The message box runs an event loop of its own, so the flag also
    // covers signals that arrive while it is open.
    downloadStopped = true;
    downloadBuffer.clear();
    if (reply)
        reply->abort();
    closeDownloadProgress();
    MsgBox box(this);
    box.setWindowTitle(tr("URL import too large"));
    box.setStyledText(
        tr("The URL import was stopped because \"%1\" exceeds the %2 limit.")
            .arg(urlText.toHtmlEscaped(), tr("%1 MB").arg(downloadSizeLimit() / (1024 * 1024))));
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
    return true;
}

// Needs a reply that is not null. A missing or unreadable length leaves known false, and the
// download goes on under the count kept by readReplyData.
bool ImportWindow::contentLengthStops(const QString &urlText)
{
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    return known && checkDownloadSize(length, urlText);
}

void ImportWindow::onReplyMetaDataChanged()
{
    if (!reply || sender() != reply || downloadStopped)
        return;
    contentLengthStops(reply->url().toString());
}

// Callers check reply and downloadStopped before the call and downloadStopped again after it,
// since reading may stop the download. With a limit of 104857600 and 104857000 bytes buffered, 600
// remain and up to 601 are read. If all 601 arrive, the sum of 104857601 stops the download before
// the chunk is appended.
void ImportWindow::readReplyData()
{
    const QString urlText = reply->url().toString();
    if (contentLengthStops(urlText))
        return;
    while (reply->bytesAvailable() > 0) {
        const qint64 remaining = downloadSizeLimit() - downloadBuffer.size();
        if (remaining <= 0) {
            // The buffer is full and more bytes are waiting, so a size just over the limit is
            // passed to get the usual stop and message.
            checkDownloadSize(downloadSizeLimit() + 1, urlText);
            return;
        }
        // One byte past the room tells a body that is too large without a Content-Length.
        const qint64 limit = remaining + 1 < chunkBytes ? remaining + 1 : chunkBytes;
        const qint64 size = std::min(reply->bytesAvailable(), limit);
        if (size <= 0)
            break;
        const QByteArray chunk = reply->read(size);
        if (chunk.isEmpty())
            break;
        if (checkDownloadSize(downloadBuffer.size() + chunk.size(), urlText))
            return;
        downloadBuffer.append(chunk);
    }
}

// When the reply has already finished, the download is completed here. completeDownload sets
// downloadStopped, so a finished signal that follows does nothing and the tab is added once.
void ImportWindow::onReplyReadyRead()
{
    if (!reply || sender() != reply || downloadStopped)
        return;
    readReplyData();
    if (!downloadStopped && reply->isFinished())
        completeDownload();
}

// Reads what is left before completing, so the last bytes are not lost. It also runs after a
// failed request, which completeDownload recognises by the reply's error.
void ImportWindow::onReplyFinished()
{
    if (!reply || sender() != reply || downloadStopped)
        return;
    readReplyData();
    if (!downloadStopped)
        completeDownload();
}

void ImportWindow::completeDownload()
{
    // Set first, so that if closing the dialog sends canceled, onDownloadCanceled returns at once
    // and does not treat a completed download as canceled.
    downloadStopped = true;
    closeDownloadProgress();
    // An error page is no source: its error has been shown.
    if (reply->error() != QNetworkReply::NoError) {
        downloadBuffer.clear();
        return;
    }
    // After a redirect this is the final address and not the one typed; it names both the stored
    // text and the tab.
    const QString urlText = reply->url().toString();
    const QString text = decodeImportText(downloadBuffer);
    downloadBuffer.clear();
    // The whole text is kept here, while the tab gets at most maxPreviewLength characters and a
    // flag that tells whether the text was cut. A text of exactly that length is not flagged.
    sourceTexts.insert(urlText, text);
    addSourceTab(text.left(FileImportWidget::maxPreviewLength), 2, urlText,
                 text.size() > FileImportWidget::maxPreviewLength, urlText);
}

void ImportWindow::onNetworkError(QNetworkReply::NetworkError error)
{
    // The abort() calls in checkDownloadSize and onDownloadCanceled come back as this error with
    // the flag already set, and they are no failure to report.
    if (downloadStopped && error == QNetworkReply::OperationCanceledError)
        return;
    closeDownloadProgress();
    // Only the transfer timeout cancels a download that was not stopped here.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        showNetworkMessage(tr("The download was stopped because the server sent nothing for %1 "
                              "seconds.")
                               .arg(downloadTimeoutMs() / 1000.0));
        return;
    }
    // An HTTP failure is told by its status: the error's own number (401 for a status of 500)
    // would read as a status of its own. A failure after a good status keeps the number.
    const auto *failed = qobject_cast<QNetworkReply *>(sender());
    const QVariant status
        = failed ? failed->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
    QString cause = QString::number(int(error));
    // Without a status the empty QVariant converts to 0 and the error number stays as the cause. A
    // status of 400 or more also means that failed is not null, so it can be used below.
    if (status.toInt() >= 400) {
        const QString reason
            = failed->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // A status of 500 with its usual reason gives "HTTP 500 Internal Server Error". The reason
        // can be empty, as with HTTP/2, and trimmed() then removes the space left at the end. It
        // comes from the server, so it is escaped before it goes into marked-up text.
        cause = tr("HTTP %1 %2").arg(status.toInt()).arg(reason.toHtmlEscaped()).trimmed();
    }
    showNetworkMessage(tr("There was a network error:<br>")
                       + tr("%1: %2").arg(cause, networkErrorText(int(error))));
}

void ImportWindow::onDownloadCanceled()
{
    if (!reply || downloadStopped)
        return;
    // The flag goes first for the same reason as in checkDownloadSize: the signals sent by abort()
    // must find it set.
    downloadStopped = true;
    downloadBuffer.clear();
    reply->abort();
    closeDownloadProgress();
}

void ImportWindow::closeDownloadProgress()
{
    // Its own Cancel may be what closes it.
    closeProgressDialog(downloadDialog, true);
}

void ImportWindow::onSslErrors(const QList<QSslError> &errors)
{
    // Certificates are never ignored: the request fails and its error is reported.
    Q_UNUSED(errors);
}

// Blocks until the box is closed, while network signals go on arriving. The text may hold markup
// such as <br>, so callers escape what a server supplied.
void ImportWindow::showNetworkMessage(const QString &text)
{
    MsgBox box(this);
    box.setWindowTitle(tr("Network error"));
    box.setStyledText(text);
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
}

// The codes are values of QNetworkReply::NetworkError and not HTTP statuses: 203 stands for
// missing content, and 401 for an internal server error. A code without a case of its own gets the
// general text at the end.
QString ImportWindow::networkErrorText(int code)
{
    switch (code) {
    case 1:
        return tr("The remote server refused the connection (the server is not accepting "
                  "requests).");
    case 2:
        return tr("The remote server closed the connection prematurely, before the entire reply "
                  "was received and processed.");
    case 3:
        return tr("The remote host name was not found (invalid hostname).");
    case 4:
        return tr("The connection to the remote server timed out.");
    case 5:
        return tr("The operation was canceled before it was finished.");
    case 6:
        return tr("The SSL/TLS handshake failed and the encrypted channel could not be "
                  "established.");
    case 7:
        return tr("The connection was broken due to disconnection from the network. However, "
                  "the system has initiated roaming to another access point. The request should "
                  "be resubmitted and will be processed as soon as the connection is "
                  "re-established.");
    case 8:
        return tr("The connection was broken due to disconnection from the network or failure "
                  "to start the network.");
    case 9:
        return tr("The background request is not currently allowed due to platform policy.");
    case 10:
        return tr("While following redirects, the maximum limit was reached. The limit is by "
                  "default set to 50.");
    case 11:
        return tr("While following redirects, the network access API detected a redirect from a "
                  "encrypted protocol (https) to an unencrypted one (http)");
    case 101:
        return tr("The connection to the proxy server was refused (the proxy server is not "
                  "accepting requests).");
    case 102:
        return tr("The proxy server closed the connection prematurely, before the entire reply "
                  "was received and processed.");
    case 103:
        return tr("The proxy host name was not found (invalid proxy hostname).");
    case 104:
        return tr("The connection to the proxy timed out or the proxy did not reply in time to "
                  "the request sent.");
    case 105:
        return tr("The proxy requires authentication in order to honour the request but did not "
                  "accept any credentials offered (if any).");
    case 201:
        return tr("The access to the remote content was denied (similar to HTTP error 403).");
    case 202:
        return tr("The operation requested on the remote content is not permitted.");
    case 203:
        return tr("The remote content was not found at the server (similar to HTTP error 404).");
    case 204:
        return tr("The remote server requires authentication to serve the content but the "
                  "credentials provided were not accepted (if any).");
    case 205:
        return tr("The request needed to be sent again, but this failed for example because the "
                  "upload data could not be read a second time.");
    case 206:
        return tr("The request could not be completed due to a conflict with the current state "
                  "of the resource.");
    case 207:
        return tr("The requested resource is no longer available at the server.");
    case 301:
        return tr("The Network Access API cannot honor the request because the protocol is not "
                  "known.");
    case 302:
        return tr("The requested operation is invalid for this protocol.");
    case 401:
        return tr("The server encountered an unexpected condition which prevented it from "
                  "fulfilling the request.");
    case 402:
        return tr("The server does not support the functionality required to fulfill the "
                  "request.");
    case 403:
        return tr("The server is unable to handle the request at this time.");
    case 99:
        return tr("An unknown network-related error was detected.");
    case 199:
        return tr("An unknown proxy-related error was detected.");
    case 299:
        return tr("An unknown error related to the remote content was detected.");
    case 399:
        return tr("A breakdown in protocol was detected (parsing error, invalid or unexpected "
                  "responses, etc.).");
    case 499:
        return tr("An unknown error related to the server response was detected.");
    default:
        return tr("An unknown error occurred.");
    }
}
