#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// One look-up of the newest version, made on a thread of its own: it asks the version
// endpoint under the base address, compares the answer with the running version and reports
// through its signals.
class ExternalServer : public QObject
{
    Q_OBJECT

public:
    // A version is a few bytes: a longer reply is no version and is not read further.
    static constexpr qsizetype replyLimit = 4 * 1024;
    // A check that has not finished by then, however slowly data arrives, is a network error.
    static constexpr int defaultTransferTimeoutMs = 30000;

    ExternalServer(bool startup, const QString &ignoredVersion, const QUrl &base,
                   QObject *parent = nullptr);

    // For tests, which cannot wait the default; 0 restores it.
    static void setTransferTimeout(int milliseconds);

    // The address the check asks: the base's "/version" with the program's major number.
    static QUrl versionUrl(const QUrl &base);
    // A reply accepted as a version: trimmed, below 64 characters, digits first and then only
    // letters, digits, ".", "-" or "+". Empty for anything else.
    static QString versionFromReply(const QByteArray &body);
    // Whether remote names a later version than local, component by component.
    static bool isNewerVersion(const QString &remote, const QString &local);

public Q_SLOTS:
    void checkForUpdates();
    void onReplyFinished(QNetworkReply *reply);
    void onNetworkError(QNetworkReply::NetworkError error);
    void onSslErrors(const QList<QSslError> &errors);

public:
    void evaluateVersionReply(const QByteArray &body);

Q_SIGNALS:
    void sameVersionWindowSignal();
    void newVersionWindowSignal(QString version);
    void networkErrorSignal(QString message);

private:
    void reportNetworkError();
    // Takes what arrived so far; false once the reply has grown past replyLimit.
    bool takeReplyData(QNetworkReply *reply);

    bool startup = false;
    QString ignoredVersion;
    QUrl base;
    QNetworkAccessManager *network = nullptr;
    QNetworkReply *currentReply = nullptr;
    bool requestSent = false;
    QByteArray replyBody;
};
