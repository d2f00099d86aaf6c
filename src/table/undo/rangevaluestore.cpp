#include "table/undo/rangevaluestore.h"

#include <QString>

#include <limits>

namespace {

std::vector<QVariant> &listOf(Range &range, bool previous)
{
    return previous ? range.previousValues : range.values;
}

std::vector<std::vector<QVariant>> &gridOf(Range &range, bool previous)
{
    return previous ? range.previousBlockValues : range.blockValues;
}

} // namespace

bool RangeValueStore::pack(const std::vector<const std::vector<QVariant> *> &lines, TextList &list)
{
    for (const std::vector<QVariant> *line : lines) {
        if (list.grid && line->size() > std::numeric_limits<quint32>::max())
            return false;
        for (const QVariant &value : *line) {
            if (value.typeId() != QMetaType::QString)
                return false;
            if (!static_cast<const QString *>(value.constData())->isValidUtf16())
                return false;
        }
    }
    QByteArray bytes;
    for (const std::vector<QVariant> *line : lines) {
        for (const QVariant &value : *line) {
            const QByteArray text = static_cast<const QString *>(value.constData())->toUtf8();
            for (quint64 length = quint64(text.size());; length >>= 7) {
                if (length < 0x80) {
                    bytes += char(length);
                    break;
                }
                bytes += char((length & 0x7f) | 0x80);
            }
            bytes += text;
        }
        list.cells += line->size();
        if (list.grid)
            list.lineLengths.push_back(quint32(line->size()));
    }
    bytes.squeeze();
    list.bytes = std::move(bytes);
    return true;
}

void RangeValueStore::unpack(const TextList &list, qsizetype &at, std::size_t count,
                             std::vector<QVariant> &out)
{
    out.reserve(count);
    const char *data = list.bytes.constData();
    for (std::size_t i = 0; i < count; ++i) {
        quint64 length = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = quint8(data[at++]);
            length |= quint64(byte & 0x7f) << shift;
            if (byte < 0x80)
                break;
        }
        out.emplace_back(QString::fromUtf8(data + at, qsizetype(length)));
        at += qsizetype(length);
    }
}

void RangeValueStore::take(RangeVector &ranges)
{
    for (std::size_t at = 0; at < ranges.size(); ++at) {
        Range &range = ranges[at];
        for (const bool previous : { false, true }) {
            TextList list;
            list.range = at;
            list.previous = previous;
            if (!listOf(range, previous).empty()) {
                if (!pack({ &listOf(range, previous) }, list))
                    continue;
                std::vector<QVariant>().swap(listOf(range, previous));
                lists.push_back(std::move(list));
            } else if (!gridOf(range, previous).empty()) {
                list.grid = true;
                std::vector<const std::vector<QVariant> *> lines;
                for (const std::vector<QVariant> &line : gridOf(range, previous))
                    lines.push_back(&line);
                if (!pack(lines, list))
                    continue;
                std::vector<std::vector<QVariant>>().swap(gridOf(range, previous));
                lists.push_back(std::move(list));
            }
        }
    }
}

RangeVector RangeValueStore::withValues(const RangeVector &ranges, int valueSet) const
{
    RangeVector out = ranges;
    const bool previous = valueSet == 1;
    for (const TextList &list : lists) {
        if (list.previous != previous || list.range >= out.size())
            continue;
        Range &range = out[list.range];
        qsizetype at = 0;
        if (!list.grid) {
            unpack(list, at, list.cells, listOf(range, previous));
            continue;
        }
        std::vector<std::vector<QVariant>> &grid = gridOf(range, previous);
        grid.resize(list.lineLengths.size());
        for (std::size_t line = 0; line < list.lineLengths.size(); ++line)
            unpack(list, at, list.lineLengths[line], grid[line]);
    }
    return out;
}

qint64 RangeValueStore::byteSize() const
{
    qint64 total = qint64(sizeof(*this)) + qint64(lists.capacity() * sizeof(TextList));
    for (const TextList &list : lists)
        total += qint64(list.bytes.capacity())
            + qint64(list.lineLengths.capacity() * sizeof(quint32));
    return total;
}
