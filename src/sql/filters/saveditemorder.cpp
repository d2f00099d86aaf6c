#include "sql/filters/saveditemorder.h"

#include "sql/filters/saveditemstore.h"

#include <QFileInfo>

namespace {

constexpr int displayNameLength = 60;

QString idFileName(const QString &id)
{
    const QString name = QFileInfo(id).fileName();
    return name.isEmpty() ? id : name;
}

} // namespace

QString savedItemDisplayName(const SavedItem &item)
{
    const QString name = item.name.trimmed();
    if (!name.isEmpty())
        return name;
    const QString base = QFileInfo(item.id).completeBaseName();
    if (!base.isEmpty())
        return base;
    return SavedItemStore::abbreviate(item.code, displayNameLength);
}

bool savedItemLess(const SavedItem &a, const SavedItem &b)
{
    const int byName
        = QString::compare(savedItemDisplayName(a), savedItemDisplayName(b), Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    return QString::compare(idFileName(a.id), idFileName(b.id), Qt::CaseInsensitive) < 0;
}
