#include "commands/legacycommandnames.h"

#include "commands/commanddefinitions_gen.h"
#include "commands/commandstableids.h"

namespace {

// The generated pairs name commands by stable id rather than by number, so an id is always the
// command's rank; an empty stable id gives 0, a command without successor.
QHash<QString, int> buildLegacyNames()
{
    QHash<QString, int> ids;
#define ZBRX_COUNT_LEGACY_NAME(name, stableId) +1
    ids.reserve(0 ZBRX_LEGACY_COMMAND_NAMES(ZBRX_COUNT_LEGACY_NAME));
#undef ZBRX_COUNT_LEGACY_NAME
#define ZBRX_INSERT_LEGACY_NAME(name, stableId) \
    ids.insert(QStringLiteral(name), commandIdOfStableId(QStringLiteral(stableId)));
    ZBRX_LEGACY_COMMAND_NAMES(ZBRX_INSERT_LEGACY_NAME)
#undef ZBRX_INSERT_LEGACY_NAME
    return ids;
}

} // namespace

const QHash<QString, int> &legacyCommandNameIds()
{
    static const QHash<QString, int> ids = buildLegacyNames();
    return ids;
}
