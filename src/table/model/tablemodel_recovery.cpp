#include "table/model/tablemodel.h"

void TableModel::recoveryBeginNewLoad()
{
    if (recoveryManager)
        recoveryManager->beginNewLoad();
}

bool TableModel::recoveryBeforeSave(const QString &targetPath)
{
    return !recoveryManager || recoveryManager->beforeSave(targetPath);
}

void TableModel::recoveryAfterSave(bool saved, bool visibleOnly)
{
    if (recoveryManager)
        recoveryManager->afterSave(saved, visibleOnly);
}

void TableModel::recoveryFilepathChanged()
{
    if (recoveryManager)
        recoveryManager->filepathChanged();
}
