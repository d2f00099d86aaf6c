#include "core/utilities_filters.h"

#include "core/filterdata.h"

namespace Utilities {

QString escapeFilterPattern(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() * 2 + 1);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
        case u'|':
        case u'&':
        case u'*':
        case u'>':
        case u'<':
        case u'+':
        case u'-':
        case u'!':
        case u'#':
            escaped += u'\\';
            break;
        default:
            break;
        }
        escaped += c;
    }
    // A leading slash stays as it is, unless the text would then read as an option prefix
    // ("/c abc"): "\/" is the pattern's way to start with a literal slash.
    if (FilterData::optionPrefixLength(escaped) > 0)
        escaped.prepend(u'\\');
    return escaped;
}

bool sameFilterLocation(const Range &a, const Range &b)
{
    if (a.type != b.type)
        return false;
    if (a.type == RangeType::Row)
        return a.startRow == b.startRow;
    if (a.type == RangeType::Column)
        return a.startCol == b.startCol;
    return a == b;
}

} // namespace Utilities
