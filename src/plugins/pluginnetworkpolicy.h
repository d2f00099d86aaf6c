#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkRequest;

// What every request for the plug-in catalog and its packages shares: which addresses may be
// fetched at all, the headers and the time-out a request carries, and how much of a reply is
// read before it is given up.
namespace PluginNetworkPolicy {

// A catalog is a list of a few dozen entries; anything larger is no catalog.
constexpr qint64 maxCatalogBytes = 4 * 1024 * 1024;
// A transfer during which no byte arrives for this long is given up.
constexpr int defaultTransferTimeoutMs = 30'000;

// "Zelbrix/" and the program's version.
QByteArray userAgent();

// Only https, with a host: a plain-http catalog or package could be changed on its way, and a
// "file:" or "ftp:" address names nothing the catalog server vouches for. While the seam below
// is on, plain http to 127.0.0.1 passes too.
bool isAllowedUrl(const QUrl &url);

// A GET for the address with the User-Agent as its only header and the transfer time-out.
// Qt's default redirect policy stays, which never follows https to http.
QNetworkRequest request(const QUrl &url);

int transferTimeoutMs();
// Tests serve from a loopback server and cannot wait the default time-out; the program never
// calls these. 0 or less restores the default.
void setTransferTimeoutMsForTests(int milliseconds);
void setLoopbackHttpAllowedForTests(bool allowed);

// The reason a reply failed, for a reply that the caller itself neither cancelled nor cut off:
// a transfer time-out reads as one instead of as "Operation canceled".
QString replyErrorText(const QNetworkReply &reply);

} // namespace PluginNetworkPolicy

// Reads a reply as its data arrives and aborts it as soon as more than the limit came, so a
// server that sends more than it should never fills memory or disk. Without a sink the bytes
// gather in data(); with one each piece goes to the sink as it arrives.
class BoundedReplyReader : public QObject
{
    Q_OBJECT

public:
    // Answers false when the bytes could not be kept (a full disk); the reply is then aborted.
    using Sink = std::function<bool(QByteArrayView bytes)>;

    // A limit below 0 reads the whole reply. The reader is a child of the reply.
    BoundedReplyReader(QNetworkReply *reply, qint64 maxBytes, Sink sink = {});

    // Reads what is still waiting; call it once the reply finished, before judging it.
    void drain();

    const QByteArray &data() const { return bytes; }
    qint64 received() const { return receivedBytes; }
    // More than the limit arrived and the reply was aborted.
    bool tooLarge() const { return exceeded; }
    // The sink refused bytes and the reply was aborted.
    bool sinkFailed() const { return refused; }
    // Either of the two: the reply's own error says nothing about why it ended.
    bool stoppedEarly() const { return exceeded || refused; }

Q_SIGNALS:
    void tooLargeSignal();

private:
    void readAvailable();
    void onProgress(qint64 receivedSoFar, qint64 total);
    void stop();

    QPointer<QNetworkReply> reply;
    qint64 limit = -1;
    Sink sink;
    QByteArray bytes;
    qint64 receivedBytes = 0;
    bool exceeded = false;
    bool refused = false;
};
