#include "core/runroot.h"

#include <QDir>

QString runRootPath()
{
    const QString root = qEnvironmentVariable("ZBRX_RUN_ROOT");
    if (root.isEmpty())
        return QString();
    return QDir::cleanPath(root);
}
