#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The indexes of a list such as "rows" or "cols", in the order given. A value that is no array
// is an empty list; an element that is not a whole number from 0 within the 32-bit range makes
// the whole list unreadable, so a typo never names row or column 0.
std::optional<std::vector<int>> readScriptIndexList(const QJsonValue &value);
// The same under the record's key; false with the invalid-payload message naming the key.
bool readScriptIndexList(const QJsonObject &record, const QString &key, std::vector<int> &out,
                         QString &reply);

// [start, stop] pairs from arrays of two or more numbers or from {"start", "stop"} objects,
// a number that is no integer reading as 0; other elements are skipped.
std::vector<std::pair<int, int>> readScriptIntervalList(const QJsonValue &value);
