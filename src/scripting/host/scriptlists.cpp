/*
 * Reads script lists of indexes and of start/stop pairs into vectors. The two kinds treat bad
 * elements differently: one bad index rejects its whole list, while a bad interval bound becomes 0
 * and the pair stays. The record overload wraps the value reader and adds the error text.
 */
#include "scripting/host/scriptlists.h"

#include "scripting/host/scriptinteger.h"
#include "scripting/host/scriptranges.h"

#include <QJsonArray>

std::optional<std::vector<int>> readScriptIndexList(const QJsonValue &value)
{
    std::vector<int> indexes;
    if (!value.isArray())
        return indexes;
    const QJsonArray elements = value.toArray();
    indexes.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        const std::optional<int> index = scriptInteger(element);
        // [0, 2, 2] is kept, duplicate included; [0, -1] or [0, 1.5] rejects the whole list.
        if (!index || *index < 0)
            return std::nullopt;
        indexes.push_back(*index);
    }
    return indexes;
}

bool readScriptIndexList(const QJsonObject &record, const QString &key, std::vector<int> &out,
                         QString &reply)
{
    std::optional<std::vector<int>> indexes = readScriptIndexList(record.value(key));
    if (!indexes) {
        reply = scriptInvalidPayloadMessage(record, key);
        return false;
    }
    // Reached only on success, so a failed read leaves the caller's list untouched.
    out = std::move(*indexes);
    return true;
}

std::vector<std::pair<int, int>> readScriptIntervalList(const QJsonValue &value)
{
    std::vector<std::pair<int, int>> intervals;
    if (!value.isArray())
        return intervals;
    const QJsonArray elements = value.toArray();
    intervals.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        if (element.isArray()) {
            const QJsonArray pair = element.toArray();
            // [4] is skipped and [4, 9, 1] gives (4, 9); bounds are passed on in the order
            // written.
            if (pair.size() >= 2)
                intervals.emplace_back(scriptInteger(pair.at(0), 0), scriptInteger(pair.at(1), 0));
        } else if (element.isObject()) {
            const QJsonObject pair = element.toObject();
            intervals.emplace_back(scriptInteger(pair.value(QLatin1String("start")), 0),
                                   scriptInteger(pair.value(QLatin1String("stop")), 0));
        }
    }
    return intervals;
}
