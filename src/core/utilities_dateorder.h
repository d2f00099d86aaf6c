#pragma once

#include "core/settingenums.h"

#include <QStringView>

namespace Utilities {

// The order of day, month and year in a locale's short date format: quoted text is skipped
// ('' is a quote), a day is a run of one or two "d" (longer runs name the weekday), and only the
// first run of each letter counts. A format that lacks one of the three gives MDY.
DateOrderingType dateOrderingOfFormat(QStringView format);

} // namespace Utilities
