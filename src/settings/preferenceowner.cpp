#include "settings/preferenceowner.h"

QString preferenceOwner(const QString &source)
{
    return source.trimmed().toLower();
}

bool isCoreSource(const QString &source, bool external)
{
    const QString owner = preferenceOwner(source);
    const bool coreSource = owner.isEmpty() || owner == QLatin1String("core");
    return coreSource && (!external || owner == QLatin1String("core"));
}

bool isPluginSource(const QString &source, bool external, const QString &owner)
{
    const QString mine = preferenceOwner(source);
    return external && !mine.isEmpty() && mine == preferenceOwner(owner);
}

QString firstTrimmedKey(std::initializer_list<QString> candidates, const QString &fallback)
{
    for (const QString &candidate : candidates) {
        const QString key = candidate.trimmed();
        if (!key.isEmpty())
            return key;
    }
    return fallback;
}
