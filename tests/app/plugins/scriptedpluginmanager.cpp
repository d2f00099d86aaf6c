/*
 * Plays out installs, removals and retries from data the test filled in beforehand, and keeps a
 * record the test compares afterwards. Installs may overlap on several threads, so the event log
 * and the fractions sit behind one mutex and the two counters are atomic. The other members are
 * used without a lock. An install whose script has a GUI hook must run outside the manager's own
 * thread, or the blocking call waits for itself.
 */
#include "scriptedpluginmanager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMutexLocker>
#include <QThread>

QStringList ScriptedPluginManager::events() const
{
    QMutexLocker lock(&mutex);
    return eventLog;
}

QList<double> ScriptedPluginManager::reportedFractions() const
{
    QMutexLocker lock(&mutex);
    return fractions;
}

void ScriptedPluginManager::record(const QString &event)
{
    qInfo().noquote() << "scripted install:" << event;
    QMutexLocker lock(&mutex);
    eventLog.append(event);
}

bool ScriptedPluginManager::installPlugin(const QString &path, QString *error,
                                          ProgressCallback progress)
{
    const QString name = QFileInfo(path).fileName();
    const InstallScript script = installs.value(name);
    const int now = running.fetchAndAddRelaxed(1) + 1;
    if (now > peak.loadRelaxed())
        peak.storeRelaxed(now);
    record(QStringLiteral("start ") + name);
    QElapsedTimer clock;
    clock.start();
    bool calledGui = false;
    // A step reports before it sleeps, so 100 ms gives fractions of roughly 0.0 and 0.5. A
    // duration of 0 skips the loop and with it a division by zero.
    while (clock.elapsed() < script.durationMs) {
        if (!calledGui && script.callGuiAfterMs >= 0 && clock.elapsed() >= script.callGuiAfterMs) {
            calledGui = true;
            if (script.onGuiThread)
                QMetaObject::invokeMethod(this, script.onGuiThread, Qt::BlockingQueuedConnection);
        }
        const double fraction = double(clock.elapsed()) / script.durationMs;
        {
            QMutexLocker lock(&mutex);
            fractions.append(fraction);
        }
        progress(float(fraction));
        QThread::msleep(50);
    }
    // Catches a hook that has not run yet, whether its delay is negative or the loop ended first;
    // calledGui keeps it to one call per install.
    if (!calledGui && script.onGuiThread)
        QMetaObject::invokeMethod(this, script.onGuiThread, Qt::BlockingQueuedConnection);
    // The final 1.0 goes to the callback only and is not added to fractions.
    progress(1.0);
    record(QStringLiteral("end ") + name);
    running.fetchAndAddRelaxed(-1);
    if (!script.succeeds && error)
        *error = script.error;
    return script.succeeds;
}

bool ScriptedPluginManager::uninstallPlugin(const QString &id, QString &error)
{
    // A listed row counts as removed yet stays in rows; other ids get the base class's answer.
    for (const PluginInfo &row : std::as_const(rows)) {
        if (row.id == id)
            return true;
    }
    return PluginManager::uninstallPlugin(id, error);
}

bool ScriptedPluginManager::retryPlugin(const QString &id, QString &error)
{
    ++retryCalls;
    if (!retryErrors.contains(id))
        return true;
    error = retryErrors.value(id);
    return false;
}

QVector<Command> ScriptedPluginManager::registerPluginCommands()
{
    ++registerCalls;
    if (onRegister)
        onRegister();
    return commands;
}

QVector<PluginUtilitiesTab> UtilitiesPanelPlugin::utilitiesTabs(MainWindow *)
{
    ++calls;
    QVector<PluginUtilitiesTab> tabs;
    for (const QString &id : std::as_const(tabIds)) {
        // The page has no parent here; the QPointer in pages turns null once it is deleted.
        auto *page = new QLabel(id);
        pages.append(page);
        tabs.append({ id, id + QStringLiteral(" tip"), QStringLiteral("plugin"), page });
    }
    return tabs;
}

QVector<PluginTextEditorTab> TextEditorPanelPlugin::textEditorTabs(MainWindow *)
{
    QVector<PluginTextEditorTab> tabs;
    for (const QString &id : std::as_const(tabIds)) {
        auto *page = new QLabel(id);
        pages.append(page);
        tabs.append({ id, id.toUpper(), page });
    }
    return tabs;
}

bool ShortcutPersistencePlugin::persistShortcut(const QString &stableId, const QString &shortcut)
{
    log->append(QStringLiteral("%1:%2=%3").arg(name, stableId, shortcut));
    return stores;
}
