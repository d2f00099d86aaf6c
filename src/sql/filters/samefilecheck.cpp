#include "sql/filters/samefilecheck.h"

#include <QDir>

namespace {

std::optional<bool> &ignoresCaseOverride()
{
    static std::optional<bool> value;
    return value;
}

} // namespace

bool SameFileCheck::ignoresCase()
{
    if (ignoresCaseOverride())
        return *ignoresCaseOverride();
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

void SameFileCheck::overrideIgnoresCase(std::optional<bool> ignores)
{
    ignoresCaseOverride() = ignores;
}

QString SameFileCheck::key(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    return ignoresCase() ? cleaned.toCaseFolded() : cleaned;
}

bool SameFileCheck::same(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    return key(first) == key(second);
}
