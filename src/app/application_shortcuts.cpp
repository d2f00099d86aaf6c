/*
 * Takes a changed shortcut for a command and passes it to the command table, the live windows, the
 * owning plug-in and the file that stores it, then refreshes what displays it. A plug-in's report
 * of its own change is matched to a table entry and goes down the same path; a report about a
 * command the table does not hold changes nothing. The other methods test a proposed plug-in
 * shortcut against the table, word the clash as HTML and turn the user's answer into a number for
 * the caller.
 */
#include "app/application.h"

#include "commands/commanddisplayname.h"
#include "mainwindow/mainwindow.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "preferences/shortcutconflicts.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "ui/msgbox.h"

#include <algorithm>

namespace {

// Supplies a static tr() whose translation context is the literal name Application, for the texts
// of the conflict prompt.
struct ShortcutsText
{
    Q_DECLARE_TR_FUNCTIONS(Application)
};

} // namespace

void Application::onShortcutUpdated(const Command &command)
{
    // A key missing from the index skips only the table update; the windows, the plug-in and the
    // file are still handled below.
    const auto found = commandTable.keyIndex.constFind(command.key());
    if (found != commandTable.keyIndex.constEnd()) {
        Command &own = commandTable.commands[std::size_t(found.value())];
        own.shortcut = command.shortcut;
        own.userShortcutSet = command.userShortcutSet;
        // In this table a plug-in command's action is the plug-in's own, whose keys the
        // windows' proxies carry: the same keys on both would silence them in its widget.
        own.applyShortcutToAction();
    }
    // The loop walks a copy, so a window added or removed meanwhile cannot upset it, and a
    // QPointer reads as null once its window is destroyed.
    const QList<QPointer<MainWindow>> windows = mainWindows;
    for (const QPointer<MainWindow> &window : windows) {
        if (window)
            window->setCommandShortcut(command);
    }
    if (command.source.startsWith(QLatin1String("plugin."))) {
        if (pluginManager) {
            const QList<PluginInterface *> loaded = pluginManager->loadedPlugins();
            for (PluginInterface *plugin : loaded) {
                auto *persistence = pluginInterfaceCast<PluginShortcutPersistenceInterface>(plugin);
                // The first plug-in that returns true ends the search; the ones after it are not
                // asked.
                if (persistence && persistence->persistShortcut(command.stableId, command.shortcut))
                    break;
            }
        }
        // The plug-in's own file holds its shortcuts whatever the plug-in did with them.
        commandTable.writePluginShortcutsFile(command.source);
    } else {
        requestShortcutsFileWrite();
    }
    AbstractTextEditorWidget::retranslateCommandActions();
    syncPluginShortcutDisplays();
}

void Application::onPluginCommandShortcutUpdated(const QString &owner, const QString &stableId,
                                                 const QString &shortcut)
{
    // Both sides are trimmed and lowered before comparing, so " Plugin.Demo" matches an entry
    // whose source is "plugin.demo".
    const QString source = owner.trimmed().toLower();
    const QString id = stableId.trimmed().toLower();
    if (!source.startsWith(QLatin1String("plugin.")) || id.isEmpty())
        return;
    for (const Command &command : commandTable.commands) {
        if (command.source.trimmed().toLower() == source
            && command.stableId.trimmed().toLower() == id) {
            // A copy is changed because onShortcutUpdated writes to the table this loop is
            // walking. It keeps the entry's userShortcutSet, so a change reported by the plug-in
            // leaves that flag alone.
            Command changed = command;
            changed.shortcut = shortcut;
            onShortcutUpdated(changed);
            return;
        }
    }
}

void Application::syncPluginShortcutDisplays()
{
    if (!pluginManager)
        return;
    const QList<PluginInterface *> loaded = pluginManager->loadedPlugins();
    for (PluginInterface *plugin : loaded) {
        if (auto *display = pluginInterfaceCast<PluginShortcutDisplaySyncInterface>(plugin))
            display->syncShortcutDisplay();
    }
}

QString Application::shortcutConflictText(const Command &candidate,
                                          const QString &previousStableId) const
{
    // The group indexes refer to this list, which the search fills, and not to
    // commandTable.commands; index receives the candidate's own place in it.
    std::vector<Command> commands;
    int index = -1;
    const ShortcutConflicts conflicts = findShortcutConflictsWithCommand(
        commandTable.commands, candidate, previousStableId, &commands, &index);
    QString text;
    for (const ShortcutConflictGroup &group : conflicts.groups) {
        const auto &members = group.commandIndexes;
        // A group without the candidate is a clash among other commands and is left out of the
        // text.
        if (std::find(members.cbegin(), members.cend(), index) == members.cend())
            continue;
        // The result is shown as HTML, so keys and names are escaped: a name such as "A<B" would
        // otherwise be read as markup.
        QString block = QStringLiteral("<b>%1</b>:").arg(group.shortcut.toHtmlEscaped());
        for (int member : members) {
            if (member != index)
                block += QStringLiteral("<br>%1").arg(
                    commandDisplayName(commands[std::size_t(member)]).toHtmlEscaped());
        }
        text += block + QStringLiteral("<br><br>");
    }
    return text;
}

// Returns 0 to go ahead with the shortcut (no keys, no clash, or Save Anyway), 1 to go back and
// edit, and 2 to open the shortcut editor. Closing the box without choosing counts as 1.
int Application::promptShortcutConflictAction(const QString &owner, const QString &stableId,
                                              const QString &commandName, const QString &shortcut,
                                              int requiredContext, const QString &executionHost,
                                              const QString &previousStableId)
{
    const QString keys = shortcut.trimmed().toLower();
    // The text is already lowered here, so "(None)" also counts as no shortcut.
    if (keys.isEmpty() || keys == QLatin1String("(none)"))
        return 0;
    // This command exists only for the comparison and is not added to the table.
    Command candidate;
    candidate.name = commandName.trimmed();
    if (candidate.name.isEmpty())
        candidate.name = ShortcutsText::tr("Plugin Command");
    candidate.category = ShortcutsText::tr("Plugins");
    candidate.kind = 0;
    candidate.inLauncher = false;
    candidate.requiredContext = requiredContext;
    candidate.excludedContext = 0;
    candidate.shortcut = keys;
    candidate.defaultShortcut = keys;
    candidate.menuText = candidate.name;
    candidate.source = owner.trimmed().toLower();
    candidate.stableId = stableId.trimmed();
    candidate.scope = executionHost.trimmed();
    candidate.shortcutContext = QStringLiteral("global");
    const QString conflicts = shortcutConflictText(candidate, previousStableId);
    if (conflicts.trimmed().isEmpty())
        return 0;

    // activeWindow() is null while no window of the program has the focus.
    QWidget *parent = activeWindow();
    if (!parent)
        parent = currentMainWindow;
    MsgBox box(parent);
    box.setStyledText(ShortcutsText::tr("This shortcut conflicts with the following command(s):")
                      + QStringLiteral("<br><br>") + conflicts
                      + ShortcutsText::tr("If left unresolved, the shortcut won't work on any "
                                          "conflicting command."));
    QPushButton *goBack
        = box.addStyledButton(ShortcutsText::tr("&Go Back and Edit"), QMessageBox::RejectRole);
    QPushButton *edit
        = box.addStyledButton(ShortcutsText::tr("Edit in &Shortcuts"), QMessageBox::ActionRole);
    QPushButton *save
        = box.addStyledButton(ShortcutsText::tr("&Save Anyway"), QMessageBox::DestructiveRole);
    box.setDefaultButton(goBack);
    box.styleButtons();
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    if (clicked == edit)
        return 2;
    if (clicked == save)
        return 0;
    return 1;
}

void Application::openShortcutConflictEditor(const QString &owner, const QString &stableId,
                                             const QString &commandName)
{
    syncPluginCommands(false);
    if (currentMainWindow)
        currentMainWindow->openShortcutConflictEditor(owner, stableId, commandName);
}
