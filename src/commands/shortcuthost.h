#pragma once

#include <QString>

// The canonical name of the host a command's shortcut acts in, so that "MainWindow",
// "main-window" and an empty scope compare equal, and an editor class name turns into the
// scope its commands are filed under ("SqlFilterEditorWidget" is "sql_filter_editor_widget").
// Runs of capitals stay one word ("HTMLView" is "htmlview").
QString normalizeShortcutHost(const QString &host);
