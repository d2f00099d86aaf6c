#include "recovery/recoverymanager.h"
#include "table/model/tablemodel.h"

// The recovery library sits above this one, so its manager is reached through virtual calls
// made on its header alone. The undefined-behaviour sanitizer's dynamic-type check of such a
// call needs the manager's type information, which only that library holds; these four calls
// go without the check so that an instrumented build links the same libraries as any other.
#if defined(__clang__) || defined(__GNUC__)
#define ZBRX_NO_VPTR_CHECK __attribute__((no_sanitize("vptr")))
#else
#define ZBRX_NO_VPTR_CHECK
#endif

ZBRX_NO_VPTR_CHECK void TableModel::recoveryBeginNewLoad()
{
    if (recoveryManager)
        recoveryManager->beginNewLoad();
}

ZBRX_NO_VPTR_CHECK bool TableModel::recoveryBeforeSave(const QString &targetPath)
{
    return !recoveryManager || recoveryManager->beforeSave(targetPath);
}

ZBRX_NO_VPTR_CHECK void TableModel::recoveryAfterSave(bool saved, bool visibleOnly)
{
    if (recoveryManager)
        recoveryManager->afterSave(saved, visibleOnly);
}

ZBRX_NO_VPTR_CHECK void TableModel::recoveryFilepathChanged()
{
    if (recoveryManager)
        recoveryManager->filepathChanged();
}
