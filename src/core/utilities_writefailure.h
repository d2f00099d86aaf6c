#pragma once

#include <QString>

class QFileDevice;

namespace Utilities {

// Why a write or a flush of file came up short, as the system says it ("No space left on
// device"); the file's own error string when neither Qt nor the system gives a reason. Qt reports a
// write that stopped part way through a chunk (a disk that filled up inside it) without a reason
// while errno still holds the system's, so callers pass errno as read right after the failing call.
QString writeFailureReason(const QFileDevice &file, int errorNumber);

} // namespace Utilities
