/*
 * Checks how a RecoveryManager and its TableModel stay linked: constructing a manager stores it in
 * the model's recoveryManager pointer, destroying it clears that pointer, and destroying the model
 * leaves the manager with a null model. Each test builds its own model, so no state passes from
 * one test to the next.
 */
#include "recovery/recoverymanager.h"
#include "table/model/tablemodel.h"

#include <QtTest>

#include <memory>

class TestRecoveryManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registersWithItsModel();
    void laterManagerKeepsTheModel();
    void countsLoads();
    void defaultsLetSavesThrough();
    void outlivesItsModel();
};

void TestRecoveryManager::registersWithItsModel()
{
    TableModel model(true);
    QCOMPARE(model.recoveryManager, nullptr);
    {
        RecoveryManager manager(&model);
        QCOMPARE(model.recoveryManager, &manager);
        QCOMPARE(manager.model(), &model);
    }
    QCOMPARE(model.recoveryManager, nullptr);

    RecoveryManager detached(nullptr);
    QCOMPARE(detached.model(), nullptr);
}

void TestRecoveryManager::laterManagerKeepsTheModel()
{
    TableModel model(true);
    // The first manager lives on the heap so that it can go away before the second; with two
    // locals the second would be destroyed first.
    auto first = std::make_unique<RecoveryManager>(&model);
    RecoveryManager second(&model);
    QCOMPARE(model.recoveryManager, &second);
    // The first one going away must not unhook the one that took over.
    first.reset();
    QCOMPARE(model.recoveryManager, &second);
}

void TestRecoveryManager::countsLoads()
{
    TableModel model(true);
    RecoveryManager manager(&model);
    QCOMPARE(manager.loadCount(), 0);
    for (int i = 0; i < 3; ++i)
        model.loadFile(QString(), false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                       RFC_4180, INT_MAX);
    // The count rises once per loadFile call, even though the path is empty each time.
    QCOMPARE(manager.loadCount(), 3);
    QVERIFY(manager.snapshotPaths().isEmpty());
}

void TestRecoveryManager::defaultsLetSavesThrough()
{
    TableModel model(true);
    RecoveryManager manager(&model);
    QVERIFY(manager.beforeSave(QString()));
    QVERIFY(manager.beforeSave(QStringLiteral("/somewhere/else.csv")));
    manager.afterSave(false, true);
    manager.filepathChanged();
    QCOMPARE(model.recoveryManager, &manager);
}

void TestRecoveryManager::outlivesItsModel()
{
    auto model = std::make_unique<TableModel>(true);
    // The manager is destroyed at the end of the scope, after its model, so its destructor also
    // runs here with no model left.
    RecoveryManager manager(model.get());
    model.reset();
    QCOMPARE(manager.model(), nullptr);
}

QTEST_MAIN(TestRecoveryManager)
#include "tst_recoverymanager.moc"
