#pragma once

#include <QLatin1String>
#include <QString>

class CommandTable;
class TableModel;

// The texts both kinds of "Shortcuts.csv" share.
namespace ShortcutsFileLayout {
inline constexpr QLatin1String stableIdHeader("Stable ID");
inline constexpr QLatin1String commandHeader("Command");
inline constexpr QLatin1String defaultShortcutHeader("Default Shortcut");
inline constexpr QLatin1String userShortcutHeader("User Shortcut");
// In a shortcut cell: no shortcut at all, where an empty cell means the default.
inline constexpr QLatin1String noneWord("(none)");
inline constexpr QLatin1String pluginShortcutsFileName("Shortcuts.csv");
} // namespace ShortcutsFileLayout

// The core "Shortcuts.csv". The writers report whether the file was saved; on failure the old
// file stays as it was and error (when given) says why.
void loadShortcutsFile(CommandTable &table);
void writeShortcutsTable(TableModel &model, const CommandTable &table);
bool writeShortcutsFile(const CommandTable &table, QString *error = nullptr);
bool upgradeShortcutsFile(CommandTable &table, QString *error = nullptr);

// A plug-in's "Shortcuts.csv": its path (empty when the owner names no safe folder) and its
// rows, every command of the owner.
QString pluginShortcutsFilePath(const QString &owner);
void writePluginShortcutsTable(TableModel &model, const CommandTable &table, const QString &owner);
