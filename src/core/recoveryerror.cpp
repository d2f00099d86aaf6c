/*
 * Builds the exceptions recovery code throws, converting each message to UTF-8 once in the
 * constructor, so the pointer what() returns stays valid as long as the exception object does.
 */
#include "core/recoveryerror.h"

#include <QCoreApplication>

RecoveryError::RecoveryError(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{ }

RecoveryError RecoveryError::canceled()
{
    return RecoveryError(QCoreApplication::translate("Recovery", "Recovery operation canceled."));
}

RecoveryError RecoveryError::damaged()
{
    return RecoveryError(QCoreApplication::translate(
        "Recovery", "The recovery snapshot is damaged or uses an unsupported format."));
}

RecoveryError RecoveryError::writeIncomplete()
{
    return RecoveryError(QCoreApplication::translate(
        "Recovery", "The recovery file could not be written completely."));
}
