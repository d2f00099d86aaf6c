/*
 * Builds the requests for plug-in downloads and reads their replies within a byte limit. Two
 * atomics hold the settings that tests may change, and requests read them when they are made. A
 * BoundedReplyReader is driven by the reply's data and progress signals; whichever finds a reason
 * to give up sets a flag and goes through stop(), and from then on the flags block further
 * reading. After the reply has finished, drain() collects the rest, and the flags have to be read
 * before the data.
 */
#include "plugins/pluginnetworkpolicy.h"

#include "core/utilities_appinfo.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkRequest>

#include <atomic>

namespace {

std::atomic<bool> loopbackHttpAllowed{ false };
std::atomic<int> transferTimeout{ PluginNetworkPolicy::defaultTransferTimeoutMs };

} // namespace

namespace PluginNetworkPolicy {

QByteArray userAgent()
{
    return QStringLiteral("Zelbrix/%1").arg(Utilities::applicationVersion()).toUtf8();
}

bool isAllowedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && loopbackHttpAllowed.load()
        && QHostAddress(url.host()) == QHostAddress(QHostAddress::LocalHost);
}

QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setTransferTimeout(transferTimeoutMs());
    return request;
}

int transferTimeoutMs()
{
    return transferTimeout.load();
}

void setTransferTimeoutMsForTests(int milliseconds)
{
    transferTimeout.store(milliseconds > 0 ? milliseconds : defaultTransferTimeoutMs);
}

void setLoopbackHttpAllowedForTests(bool allowed)
{
    loopbackHttpAllowed.store(allowed);
}

QString replyErrorText(const QNetworkReply &reply)
{
    // The transfer time-out aborts the reply, which then reports a cancel of its own.
    if (reply.error() == QNetworkReply::OperationCanceledError
        || reply.error() == QNetworkReply::TimeoutError)
        return QCoreApplication::translate("PluginNetworkPolicy",
                                           "No data arrived for %1 seconds.")
            .arg(transferTimeoutMs() / 1000.0);
    return reply.errorString();
}

} // namespace PluginNetworkPolicy

BoundedReplyReader::BoundedReplyReader(QNetworkReply *reply, qint64 maxBytes, Sink sink)
    : QObject(reply), reply(reply), limit(maxBytes), sink(std::move(sink))
{
    connect(reply, &QIODevice::readyRead, this, &BoundedReplyReader::readAvailable);
    connect(reply, &QNetworkReply::downloadProgress, this, &BoundedReplyReader::onProgress);
}

void BoundedReplyReader::drain()
{
    readAvailable();
}

void BoundedReplyReader::readAvailable()
{
    if (!reply || stoppedEarly())
        return;
    while (reply->bytesAvailable() > 0) {
        // One byte past the limit is enough to know the reply is too large.
        const qint64 room = limit < 0 ? (qint64(1) << 20) : limit - receivedBytes + 1;
        // With a limit of 10 and 8 bytes received, room is 3, and a full read brings the count to
        // 11, which trips the check below. The cap of 1 MiB keeps a single piece small, with or
        // without a limit.
        const QByteArray piece = reply->read(qMin<qint64>(room, qint64(1) << 20));
        if (piece.isEmpty())
            return;
        receivedBytes += piece.size();
        if (limit >= 0 && receivedBytes > limit) {
            exceeded = true;
            stop();
            return;
        }
        if (!sink) {
            bytes += piece;
        } else if (!sink(piece)) {
            refused = true;
            stop();
            return;
        }
    }
}

void BoundedReplyReader::onProgress(qint64 receivedSoFar, qint64)
{
    // The progress count can run ahead of what has been read here, so an oversized reply is caught
    // before its bytes are taken. Exactly the limit still passes.
    if (limit < 0 || stoppedEarly() || receivedSoFar <= limit)
        return;
    exceeded = true;
    stop();
}

void BoundedReplyReader::stop()
{
    // The caller has set its flag by now, so a slot that runs on the finished() signal raised by
    // abort() already sees why the reply ended. The partial data goes, since half a reply is of no
    // use.
    bytes.clear();
    if (exceeded)
        Q_EMIT tooLargeSignal();
    if (reply && reply->isRunning())
        reply->abort();
}
