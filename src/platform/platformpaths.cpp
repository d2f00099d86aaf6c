/*
 * Answers how path names compare: an override set at run time wins, and without one the platform
 * chosen at compile time decides.
 */
#include "platform/platformpaths.h"

namespace PlatformPaths {

namespace {

std::optional<Qt::CaseSensitivity> &caseOverride()
{
    static std::optional<Qt::CaseSensitivity> value;
    return value;
}

} // namespace

Qt::CaseSensitivity pathCaseSensitivity()
{
    if (caseOverride())
        return *caseOverride();
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

void setPathCaseSensitivityOverride(std::optional<Qt::CaseSensitivity> sensitivity)
{
    caseOverride() = sensitivity;
}

} // namespace PlatformPaths
