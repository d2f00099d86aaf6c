#pragma once

#include <QJsonValue>

#include <optional>

// An integer of a script payload: a JSON number that is a whole number within the 32-bit signed
// range. Fractions, numbers beyond the range and values of other types read as missing, so no
// reader converts a double that an int cannot hold.
std::optional<int> scriptInteger(const QJsonValue &value);
int scriptInteger(const QJsonValue &value, int fallback);
