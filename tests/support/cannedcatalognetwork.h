/*
 * Answers network requests from memory with one fixed body. The manager's createRequest() logs the
 * request and returns a reply that already holds the content, and the reply's constructor arms a
 * zero-delay timer. Callers can therefore connect to the reply's signals until control returns to
 * the event loop, when the data is announced and the reply finishes.
 */
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <cstring>

// A reply that hands over a fixed body on the next turn of the event loop, as a quick server
// would, without any socket.
class CannedReply : public QNetworkReply
{
public:
    CannedReply(const QNetworkRequest &request, const QByteArray &body, QObject *parent)
        : QNetworkReply(parent)
        , content(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setHeader(QNetworkRequest::ContentLengthHeader, content.size());
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // Whichever comes first, this turn or abort(), sets the finished flag and the other then
        // does nothing, so finished() is emitted once. Having the reply as context drops the call
        // if it is deleted earlier.
        QTimer::singleShot(0, this, [this] {
            if (isFinished())
                return;
            Q_EMIT metaDataChanged();
            Q_EMIT readyRead();
            Q_EMIT downloadProgress(content.size(), content.size());
            setFinished(true);
            Q_EMIT finished();
        });
    }

    void abort() override
    {
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        setFinished(true);
        Q_EMIT errorOccurred(OperationCanceledError);
        Q_EMIT finished();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return content.size() - offset + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, content.size() - offset);
        // With nothing left, 0 means no data for now and -1, once finished, the end.
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, content.constData() + offset, size_t(count));
        offset += count;
        return count;
    }

private:
    QByteArray content;
    qint64 offset = 0;
};

// Answers every request with the same body and keeps the requests it was given.
class CannedCatalogNetwork : public QNetworkAccessManager
{
public:
    explicit CannedCatalogNetwork(const QByteArray &body)
        : body(body)
    { }

    QList<QNetworkRequest> requests;

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        requests.append(request);
        // The manager is the parent, so replies the caller never deletes are destroyed with it.
        return new CannedReply(request, body, this);
    }

private:
    QByteArray body;
};
