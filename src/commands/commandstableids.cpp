/*
 * Converts between ids and stable ids over one constant array, by index one way and by binary
 * search the other, so the generated list must stay sorted by code unit.
 */
#include "commands/commandstableids.h"

#include "commands/commanddefinitions_gen.h"

#include <QLatin1String>

#include <algorithm>
#include <iterator>

namespace {

// Sorted by code unit: the position in this list plus one is the command's id.
#define ZBRX_STABLE_ID_TEXT(stableId) stableId,
constexpr const char *stableIds[] = { ZBRX_COMMAND_STABLE_IDS(ZBRX_STABLE_ID_TEXT) };
#undef ZBRX_STABLE_ID_TEXT

bool lessThan(const char *a, const char *b)
{
    return QLatin1String(a) < QLatin1String(b);
}

} // namespace

int builtInCommandIdCount()
{
    return int(std::size(stableIds));
}

QString commandStableId(int id)
{
    if (id < 1 || id > builtInCommandIdCount())
        return QString();
    return QString::fromLatin1(stableIds[std::size_t(id - 1)]);
}

int commandIdOfStableId(const QString &stableId)
{
    const QByteArray wanted = stableId.toLatin1();
    const auto found = std::lower_bound(std::begin(stableIds), std::end(stableIds),
                                        wanted.constData(), lessThan);
    // The search yields the first entry not below the wanted one, so equality is still to be
    // checked. Comparing with the original text also rejects one that lost characters in the
    // Latin-1 conversion.
    if (found == std::end(stableIds) || QLatin1String(*found) != stableId)
        return 0;
    return int(found - std::begin(stableIds)) + 1;
}
