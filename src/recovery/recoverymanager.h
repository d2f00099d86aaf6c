#pragma once

#include "table/model/tablemodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// Keeps the crash-recovery snapshots of one table view's table. It registers itself with the
// view's model for its whole life, and the model tells it about loads, saves and path changes.
// The four notification calls are virtual so that the model, which sits below this library,
// needs nothing but this header to make them.
class RecoveryManager : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryManager(TableModel *model, QObject *parent = nullptr);
    ~RecoveryManager() override;

    // A new document is about to be loaded into the model: the previous document's snapshot
    // state is finished with.
    virtual void beginNewLoad();
    // False stops the save. An empty target path means the model's current file.
    virtual bool beforeSave(const QString &targetPath);
    virtual void afterSave(bool saved, bool visibleOnly);
    virtual void filepathChanged();

    TableModel *model() const { return tableModel.data(); }
    int loadCount() const { return loads; }
    const QStringList &snapshotPaths() const { return snapshots; }

private:
    QPointer<TableModel> tableModel;
    int loads = 0;
    QStringList snapshots;
};
