#pragma once

#include <QString>

// A filter option answers "__SQL_FILTER__|" and the SQL filter's (negative) number; out, when
// given, receives the number.
bool parseSqlFilterResponse(const QString &response, int *out);
