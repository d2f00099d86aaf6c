/*
 * Registers the split request and result as meta types during static initialisation.
 */
#include "fileops/splitfileconfig.h"

namespace {

void registerSplitMetaTypes()
{
    qRegisterMetaType<SplitFileConfig>("SplitFileConfig");
    qRegisterMetaType<SplitFileResult>("SplitFileResult");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerSplitMetaTypes)
