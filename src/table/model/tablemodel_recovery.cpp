/*
 * Passes load, save and path events to the recovery manager if there is one, and puts recovered
 * storage in place of the document's own. setRecoveredTableSize works on the storage the document
 * holds, so it belongs after the adoption.
 */
#include "table/model/tablemodel.h"

void TableModel::recoveryBeginNewLoad()
{
    if (recoveryManager)
        recoveryManager->beginNewLoad();
}

bool TableModel::recoveryBeforeSave(const QString &targetPath)
{
    // Without a manager nothing can object, so the answer is true.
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

// Takes ownership of restored even on refusal: during a running load it is deleted, so the caller
// must not touch it after false.
bool TableModel::adoptRecoveredContainer(AbstractDataContainer *restored)
{
    if (!restored)
        return false;
    if (tableData.loadRunning) {
        delete restored;
        return false;
    }
    beginResetModel();
    delete tableData.container;
    // A remaining QObject parent would delete the storage a second time.
    restored->setParent(nullptr);
    restored->progressMutex = &loadMutex;
    restored->progressCondition = &loadWaitCondition;
    // The document forwards save progress of the storage it made itself; a storage built
    // elsewhere has to be joined to the same two signals.
    connect(restored, &AbstractDataContainer::startSaveProgressUpdateSignal, &tableData,
            &TableData::startSaveProgressUpdateSignal, Qt::UniqueConnection);
    connect(restored, &AbstractDataContainer::saveProgressUpdateSignal, &tableData,
            &TableData::saveProgressUpdateSignal, Qt::UniqueConnection);
    tableData.container = restored;
    tableData.readOnly = 0;
    tableData.rowCount = restored->rowCount();
    tableData.colCount = restored->colCount();
    tableData.hadBom = restored->hasBom;
    tableData.bomBytes = restored->bomBytes;
    endResetModel();
    return true;
}

void TableModel::setRecoveredTableSize(int rows, int cols)
{
    AbstractDataContainer *storage = tableData.container;
    if (!storage || tableData.loadRunning)
        return;
    beginResetModel();
    storage->setRowCount(rows);
    storage->setColCount(cols);
    // Read back from the storage, so the document's counts match what it actually holds.
    tableData.rowCount = storage->rowCount();
    tableData.colCount = storage->colCount();
    endResetModel();
    enforceTableSize();
    notifyTableSizeChanged();
}
