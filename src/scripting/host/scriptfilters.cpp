/*
 * Reads filters and filter ranges from a script's JSON and merges filters into an existing list.
 * The readers build their result aside and hand it over at the end, so on failure the caller gets
 * false and keeps its own list unchanged. Given a model, filter locations are mapped through its
 * getRawRange before they are kept, and merging compares locations to find a filter already in the
 * same place.
 */
#include "scripting/host/scriptfilters.h"

#include "core/utilities_filters.h"
#include "scripting/host/scriptranges.h"
#include "table/model/tablemodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

#include <algorithm>
#include <utility>

namespace {

// A missing key or a value that is not a boolean counts as false.
bool flag(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toBool(false);
}

bool readScriptFilter(const QJsonObject &object, const TableModel *model, FilterData &out,
                      QString &error)
{
    const int kind = scriptFilterTypeFromText(object.value(QLatin1String("type")).toString());
    if (kind < 0) {
        error = QObject::tr("Invalid script filter type.");
        return false;
    }
    const Range range = readScriptRange(object.value(QLatin1String("range")).toObject(), &error);
    if (!range.isValid())
        return false;
    if (range.type != RangeType::Row && range.type != RangeType::Column) {
        error = QObject::tr("Script filters require row or column ranges.");
        return false;
    }
    FilterData filter;
    filter.kind = kind;
    filter.location = model ? model->getRawRange(range) : range;
    filter.pattern = object.value(QLatin1String(FilterData::PatternKey)).toString();
    filter.caseSensitive = flag(object, FilterData::CaseSensitiveKey);
    filter.wholeWord = flag(object, FilterData::WholeWordKey);
    filter.wholeCell = flag(object, FilterData::WholeCellKey);
    filter.partialCell = flag(object, FilterData::PartialCellKey);
    filter.regex = flag(object, FilterData::RegexKey);
    // Unlike the other switches, this one is on when the key is missing.
    filter.enabled = object.value(QLatin1String(FilterData::EnabledKey)).toBool(true);
    // Comes after the pattern and switches are set, so that it works on their final values.
    filter.compile();
    out = std::move(filter);
    return true;
}

} // namespace

int scriptFilterTypeFromText(const QString &text)
{
    const QString word = text.trimmed().toLower();
    // A filter object without a type is a pattern filter, since a missing key reads as empty text.
    if (word.isEmpty() || word == QLatin1String("phrase") || word == QLatin1String("phrase_filter"))
        return FilterData::Pattern;
    if (word == QLatin1String("explicit") || word == QLatin1String("explicit_index")
        || word == QLatin1String("explicit_indexes")
        || word == QLatin1String("explicit_index_filter"))
        return FilterData::ExplicitIndex;
    return -1;
}

bool readScriptFilterRanges(const QJsonValue &value, const TableModel *model, RangeVector &ranges,
                            QString &error)
{
    error.clear();
    if (!value.isArray()) {
        // Without an array the model's current selection is used, and without a model no ranges at
        // all; neither is an error.
        ranges = model ? model->selection : RangeVector();
        return true;
    }
    const QString key = QStringLiteral("ranges");
    RangeVector read;
    // The reader takes an object and a key, so the bare array is wrapped under one.
    readScriptRanges(model, error, QJsonObject { { key, value } }, key, true, &read);
    if (!error.isEmpty())
        return false;
    ranges = std::move(read);
    return true;
}

bool readScriptFilters(const QJsonValue &value, const TableModel *model,
                       std::vector<FilterData> &filters, QString &error)
{
    error.clear();
    QJsonArray objects;
    if (value.isObject())
        objects.append(value);
    else if (value.isArray())
        objects = value.toArray();
    std::vector<FilterData> read;
    read.reserve(objects.size());
    for (const QJsonValue &element : std::as_const(objects)) {
        // Elements that are not objects are passed over, but one object that fails to read refuses
        // the whole list.
        if (!element.isObject())
            continue;
        FilterData filter;
        if (!readScriptFilter(element.toObject(), model, filter, error))
            return false;
        read.push_back(std::move(filter));
    }
    filters = std::move(read);
    return true;
}

void mergeScriptFilters(std::vector<FilterData> &merged, const std::vector<FilterData> &added)
{
    for (const FilterData &filter : added) {
        const auto place = [&filter](const FilterData &existing) {
            return Utilities::sameFilterLocation(existing.location, filter.location);
        };
        const auto first = std::find_if(merged.begin(), merged.end(), place);
        if (first == merged.end()) {
            merged.push_back(filter);
            continue;
        }
        *first = filter;
        // The assignment copies the added filter's hidden rows too; they are dropped here.
        first->hiddenRows.clear();
        // The new filter keeps the place of the first match and later matches go: A, B, A merged
        // with a new A gives the new A, then B.
        merged.erase(std::remove_if(std::next(first), merged.end(), place), merged.end());
    }
}
