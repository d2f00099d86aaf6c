/*
 * Asks the user in a launcher which debug backend a plugin should use and replies with a status,
 * the backend and the listen address. The passed values are settled first, the plugin's debug
 * configuration is read next, and a choice made in the launcher is written back before the reply
 * is built. Each return goes through debugSetupReply, so a cancel carries the same parts as a
 * choice.
 */
#include "mainwindow/mainwindow.h"

#include "scripting/host/debugsetup.h"

namespace {

const QString debugStatus = QStringLiteral("debug");
const QString cancelStatus = QStringLiteral("cancel");

} // namespace

QString MainWindow::pluginDebugSetupLauncher(const QString &plugin_id, const QString &backend,
                                             const QString &listen)
{
    QString chosen = normalizeDebugBackend(backend);
    QString address;
    if (!parseDebugListenAddress(listen, address))
        address = defaultDebugListenAddress();
    // The id is tested before any configuration is read or written under it, so a refused id ends
    // as a cancel and touches no stored choice.
    if (!isSafeDebugConfigId(plugin_id))
        return debugSetupReply(cancelStatus, chosen, address);
    readDebugConfig(plugin_id, chosen, address);
    // No option attaches to a process, so a stored attach is offered as the debug server.
    if (chosen == QLatin1String("attach_process")) {
        chosen = QStringLiteral("pycharm");
        writeDebugConfig(plugin_id, chosen, address);
    }

    const QStringList options { tr("Use DAP"), tr("Use PyCharm Debug Server"),
                                tr("Set Up Debugging") };
    const QStringList descriptions { QStringLiteral("debugpy"), QStringLiteral("pycharm"),
                                     QString() };
    for (;;) {
        const QString answer = launcherSelectOption(tr("Debug Setup:"), options, descriptions);
        bool isNumber = false;
        const int choice = answer.trimmed().toInt(&isNumber, 10);
        // An answer that is not a decimal number, an empty one included, counts as a cancel, while
        // " 1 " is trimmed and picks the second option.
        if (!isNumber)
            return debugSetupReply(cancelStatus, chosen, address);
        switch (choice) {
        case 0:
            chosen = QStringLiteral("debugpy");
            break;
        case 1:
            chosen = QStringLiteral("pycharm");
            break;
        case -1:
            chosen = QStringLiteral("attach_process");
            break;
        case 2:
            // This continues the for loop, not the switch, so the third option shows the launcher
            // again and writes nothing.
            continue;
        default:
            return debugSetupReply(cancelStatus, chosen, address);
        }
        // A file that cannot be written costs only the memory of the choice, not the choice.
        writeDebugConfig(plugin_id, chosen, address);
        return debugSetupReply(debugStatus, chosen, address);
    }
}
