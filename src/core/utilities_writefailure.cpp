#include "core/utilities_writefailure.h"

#include <QFileDevice>

#include <cstring>

namespace Utilities {

QString writeFailureReason(const QFileDevice &file, int errorNumber)
{
    // Qt's own text when it has one; "Unknown error" is what it says when it has none.
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        if (!reason.isEmpty() && reason != QLatin1String("Unknown error"))
            return reason;
    }
    if (errorNumber == 0)
        return file.errorString();
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

} // namespace Utilities
