#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The one exception type of recovery code. It carries the text shown to the user; what() gives
// the same text in UTF-8 for logs.
class RecoveryError : public std::exception
{
public:
    explicit RecoveryError(const QString &message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    // The messages that archive, file and container code share (context "Recovery").
    static RecoveryError canceled();
    static RecoveryError damaged();
    static RecoveryError writeIncomplete();

private:
    QString m_message;
    QByteArray m_utf8;
};
