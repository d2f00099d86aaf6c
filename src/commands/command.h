#pragma once

#include "core/context.h"
#include "settings/settingtype.h"

#include <QAction>
#include <QMetaType>
#include <QPointer>
#include <QString>

// One command of the program: a menu item, shortcut or launcher entry of the main window, a
// command of a text or SQL editor, or one a plug-in adds. A plain value; copies share the
// action, which the record never owns. No field is trimmed or case-folded on storage: that
// happens only where a field is compared (the key, the shortcut parser).
struct Command
{
    // English display name ("New File").
    QString name;
    // Menu path, "/" between a menu and its submenu ("File/Reload"); "-" for no menu.
    QString category;
    // 0 a plain command, 1 bound to a global setting, 2 bound to a default table setting.
    int kind = 0;
    bool inLauncher = true;
    // Context bits that must all be present; -1 for no requirement.
    qint32 requiredContext = -1;
    // Context bits of which none may be present.
    qint32 excludedContext = 0;
    // Alternatives separated by "|", each a key-sequence text; empty means no shortcut.
    QString shortcut;
    QString defaultShortcut;
    // At most one "&" before the mnemonic letter.
    QString menuText;
    SettingType settingId = NO_SETTING;
    // A window owns its actions and a plug-in its own; the guard keeps copies that outlive the
    // action (a view's table after its window went, a row after its plug-in unloaded) from
    // pointing at a deleted object.
    QPointer<QAction> action;
    // Added by a plug-in.
    bool external = false;
    // "core", or the plug-in's owner text ("plugin." and its id when it names itself so).
    QString source = QStringLiteral("core");
    // What "Shortcuts.csv" names the command by; it does not change with language or wording.
    QString stableId;
    // "main_window", or an editor class name in lower case with "_" between its words.
    QString scope = QStringLiteral("main_window");
    // "global" for main-window commands, else the editor scope the shortcut acts in.
    QString shortcutContext = QStringLiteral("global");
    // Empty until the first retranslation.
    QString translatedName;
    QString translatedCategory;
    // A built-in command's 1-based rank among the built-in stable ids; 0 for plug-in commands.
    int id = 0;
    // The user's file or the preferences window chose this shortcut (or "(none)") explicitly.
    bool userShortcutSet = false;

    // The command table's lookup key, commandKey of source, scope and name. Everything that finds
    // a row by key uses it, the numbering of plug-in rows included, so that a plug-in command of
    // an editor scope never lands on the built-in editor command of its name.
    QString key() const;
    bool isCore() const;
    bool isFromPlugin(const QString &owner) const;
    // The key of its row in a plug-in's "Shortcuts.csv".
    QString fileKey() const;

    // A window walks every row on each change of its word, so this stays two bit tests.
    bool isEnabledIn(Context word) const noexcept
    {
        if (word & static_cast<Context>(excludedContext))
            return false;
        const Context required = static_cast<Context>(requiredContext);
        return requiredContext == -1 || (word & required) == required;
    }

    // The category in the user-interface language: the "Commands" translation, else the
    // general one, else the category itself.
    QString translateCategory() const;

    // A plug-in command whose proxy the window adds to itself: the proxy alone carries its keys.
    // The same keys on the plug-in's own action, which acts in the plug-in's widget, would match
    // there as well, and Qt fires neither of two matching shortcuts.
    bool keysOnProxyOnly() const;

    // Gives the action the key sequences of the shortcut text. Nothing without an action, nor
    // for a plug-in's own action whose keys the windows' proxies carry (keysOnProxyOnly).
    void applyShortcutToAction() const;
};

Q_DECLARE_METATYPE(Command)

// A context mask as the definitions write it: "0", hex in small letters ("0x80000"), and for a
// required mask -1 as "always".
QString contextMaskText(qint32 mask, bool required);

// The lookup key of a command: "<source>|<name>" for a source starting with "plugin."
// (case-sensitive, untrimmed), else "<scope>|<name>" for a scope that is, trimmed and in small
// letters, neither empty nor "main_window", else the name. Name and source are used as given.
QString commandKey(const QString &source, const QString &scope, const QString &name);

// Whether a window adds the proxy of a plug-in command of this scope to itself: the scope,
// trimmed, in small letters and with "-" and blanks read as "_", is empty, "main_window" or
// "mainwindow".
bool isWindowProxyScope(const QString &scope);

// Registers the name "Command" with the meta-type system; safe to call any number of times.
int registerCommandMetaType();
