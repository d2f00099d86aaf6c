#pragma once

#include <QAction>
#include <QPointer>
#include <QString>

// One command of the command table: what the shortcut files read and write of it, and the
// fields its lookup key is made of.
struct Command
{
    QString name;
    // Alternatives separated by "|", each a key-sequence text; empty means no shortcut.
    QString shortcut;
    QString defaultShortcut;
    // The menu and keyboard action; absent until a window has created it.
    QPointer<QAction> action;
    bool external = false;
    // "core", or "plugin." and the plug-in id.
    QString source = QStringLiteral("core");
    QString stableId;
    // The user's file or the preferences window chose this shortcut (or "(none)") explicitly.
    bool userShortcutSet = false;
    // Where the command applies; empty and "main_window" mean the main window.
    QString scope;

    // The command table's lookup key: "<source>|<name>" for a plug-in command, else
    // "<scope>|<name>" outside the main window, else the name.
    QString key() const;
    bool isCore() const;
    bool isFromPlugin(const QString &owner) const;
    // The key of its row in a plug-in's "Shortcuts.csv".
    QString fileKey() const;

    // Gives the action the key sequences of the shortcut text; nothing without an action.
    void applyShortcutToAction() const;
};
