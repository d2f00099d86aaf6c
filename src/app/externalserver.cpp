#include "app/externalserver.h"

#include "core/utilities_appinfo.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <atomic>

namespace {

std::atomic<int> transferTimeoutMs { ExternalServer::defaultTransferTimeoutMs };

} // namespace

ExternalServer::ExternalServer(bool startup, const QString &ignoredVersion, const QUrl &base,
                               QObject *parent)
    : QObject(parent)
    , startup(startup)
    , ignoredVersion(ignoredVersion)
    , base(base)
    , network(new QNetworkAccessManager(this))
{
    connect(network, &QNetworkAccessManager::finished, this, &ExternalServer::onReplyFinished);
}

QUrl ExternalServer::versionUrl(const QUrl &base)
{
    QUrl url = base;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/version"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("major"), QString::number(Utilities::majorVersion()));
    url.setQuery(query);
    return url;
}

void ExternalServer::setTransferTimeout(int milliseconds)
{
    transferTimeoutMs = milliseconds > 0 ? milliseconds : defaultTransferTimeoutMs;
}

void ExternalServer::checkForUpdates()
{
    requestSent = true;
    replyBody.clear();
    const int timeout = transferTimeoutMs;
    QNetworkRequest request(versionUrl(base));
    request.setTransferTimeout(timeout);
    QNetworkReply *reply = network->get(request);
    currentReply = reply;
    // Without a limit the reply buffers whatever the server sends, however much that is.
    reply->setReadBufferSize(replyLimit + 1);
    connect(reply, &QNetworkReply::errorOccurred, this, &ExternalServer::onNetworkError);
    connect(reply, &QNetworkReply::sslErrors, this, &ExternalServer::onSslErrors);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == currentReply && !takeReplyData(reply))
            reply->abort();
    });
    // The transfer timeout only counts silence; a server that trickles bytes is ended here.
    // An abort reports itself through errorOccurred as every other network error does.
    QTimer::singleShot(timeout, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
}

bool ExternalServer::takeReplyData(QNetworkReply *reply)
{
    replyBody.append(reply->read(replyLimit + 1 - replyBody.size()));
    return replyBody.size() <= replyLimit;
}

void ExternalServer::reportNetworkError()
{
    Q_EMIT networkErrorSignal(tr("There was a network error.<br>")
                              + tr("Click the <b>Download</b> button to check the Download "
                                   "page."));
}

void ExternalServer::onNetworkError(QNetworkReply::NetworkError)
{
    reportNetworkError();
}

void ExternalServer::onSslErrors(const QList<QSslError> &)
{
    reportNetworkError();
}

void ExternalServer::onReplyFinished(QNetworkReply *reply)
{
    if (reply == currentReply && requestSent && reply->error() == QNetworkReply::NoError) {
        if (takeReplyData(reply))
            evaluateVersionReply(replyBody);
        else
            reportNetworkError();
    }
    if (reply == currentReply)
        currentReply = nullptr;
    reply->deleteLater();
    // A server living on the GUI thread (a test's) has no thread of its own to end.
    QThread *own = thread();
    if (own && own != QCoreApplication::instance()->thread())
        own->quit();
}

QString ExternalServer::versionFromReply(const QByteArray &body)
{
    static const QRegularExpression versionText(QStringLiteral("^[0-9][A-Za-z0-9.+\\-]*$"));
    const QString text = QString::fromUtf8(body).trimmed();
    if (text.size() >= 64 || !versionText.match(text).hasMatch())
        return QString();
    return text;
}

bool ExternalServer::isNewerVersion(const QString &remote, const QString &local)
{
    const QStringList r = remote.split(QLatin1Char('.'));
    const QStringList l = local.split(QLatin1Char('.'));
    for (qsizetype i = 0;; ++i) {
        if (i >= r.size())
            return false;
        if (i >= l.size())
            return true;
        if (r[i] == l[i])
            continue;
        bool remoteNumber = false;
        bool localNumber = false;
        const qlonglong rn = r[i].toLongLong(&remoteNumber);
        const qlonglong ln = l[i].toLongLong(&localNumber);
        if (remoteNumber && localNumber)
            return rn > ln;
        return l[i] < r[i];
    }
}

void ExternalServer::evaluateVersionReply(const QByteArray &body)
{
    // A reply that is no version text (an error page, a stray line end left in) is a failed
    // request, not news.
    const QString remote = versionFromReply(body);
    if (remote.isEmpty()) {
        reportNetworkError();
        return;
    }
    const bool newer = isNewerVersion(remote, Utilities::applicationVersion());
    if (!startup) {
        if (newer)
            Q_EMIT newVersionWindowSignal(remote);
        else
            Q_EMIT sameVersionWindowSignal();
        return;
    }
    if (newer && remote != ignoredVersion)
        Q_EMIT newVersionWindowSignal(remote);
}
