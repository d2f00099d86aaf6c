#pragma once

#include <QString>

// A column's header text as a plug-in reads it: trimmed, and without the space and sort arrow
// that a sorted column's header ends in. A text that is only an arrow is kept.
QString scriptColumnLabel(const QString &headerText);
