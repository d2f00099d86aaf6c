#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>

class SingleApplicationPrivate;

// One primary process per user, executable and run root: the first start listens for the
// command lines of later starts, which hand theirs over and end.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    // options: the bits of SingleInstance::InstanceOption; keyData is mixed into the key.
    SingleApplication(int &argc, char **argv, bool allowSecondary, int options, int timeoutMs,
                      const QString &keyData);
    ~SingleApplication() override;

    bool isPrimary() const;
    bool isSecondary() const;
    // 0 in the primary, else this secondary's number.
    quint32 instanceId() const;

    // Whether the primary acknowledged the message; a non-empty prefix goes in front with "<".
    bool sendMessage(const QByteArray &message, const QString &prefix, int timeoutMs, int sendMode);

Q_SIGNALS:
    void instanceStartedSignal();
    void receivedMessageSignal(quint32 instanceId, const QByteArray &message);

private:
    friend class SingleApplicationPrivate;
    [[noreturn]] void abortStartup();

    SingleApplicationPrivate *d;
};
