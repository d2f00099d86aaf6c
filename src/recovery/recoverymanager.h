#pragma once

#include "table/model/tablemodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// Keeps the crash-recovery snapshots of one table view's table. It registers itself with the
// view's model for its whole life, and the model tells it about loads, saves and path changes.
class RecoveryManager : public QObject, public TableRecoveryHooks
{
    Q_OBJECT

public:
    explicit RecoveryManager(TableModel *model, QObject *parent = nullptr);
    ~RecoveryManager() override;

    void beginNewLoad() override;
    bool beforeSave(const QString &targetPath) override;
    void afterSave(bool saved, bool visibleOnly) override;
    void filepathChanged() override;

    TableModel *model() const { return tableModel.data(); }
    int loadCount() const { return loads; }
    const QStringList &snapshotPaths() const { return snapshots; }

private:
    QPointer<TableModel> tableModel;
    int loads = 0;
    QStringList snapshots;
};
