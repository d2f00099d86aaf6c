#pragma once

class QAction;
struct Command;

// Dynamic properties on command actions, read and written by parts that do not know each other:
// the command registry, the window's menus and the plug-in code. Each name is spelled here only.
namespace CommandActionProperty {

// Marks a window's proxy of a plug-in action, and nothing else: the registry deletes only the
// actions that carry it, never a plug-in's own.
inline constexpr char externalProxy[] = "zbrx_external_proxy_action";

// The untranslated texts of a command action, set once where absent; every retranslation starts
// again from them.
inline constexpr char originalText[] = "originalText";
inline constexpr char originalName[] = "originalName";
inline constexpr char originalCategory[] = "originalCategory";

// What a plug-in tells about its command on its own action.
inline constexpr char category[] = "zbrx_category";
inline constexpr char executionHost[] = "zbrx_execution_host";
inline constexpr char includeInLauncher[] = "zbrx_include_in_launcher";
inline constexpr char contextPos[] = "zbrx_context_pos";
inline constexpr char contextNeg[] = "zbrx_context_neg";
inline constexpr char shortcut[] = "zbrx_shortcut";
// Also written by the registry when it takes the keys off a plug-in action, so that collecting
// the commands again still finds the default the keys came from.
inline constexpr char defaultShortcut[] = "zbrx_default_shortcut";
inline constexpr char owner[] = "zbrx_owner";
inline constexpr char stableId[] = "zbrx_stable_id";
inline constexpr char shortcutScope[] = "zbrx_shortcut_scope";

// Stamps the three untranslated texts (the action's current text, the command's name and
// category), each only where the action does not carry it yet.
void stampUntranslatedTexts(QAction *action, const Command &command);

} // namespace CommandActionProperty
