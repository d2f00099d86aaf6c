#pragma once

#include "mainwindow/mainwindow.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

// "Editor Session.json" read into what a restore opens. The file is outside input: whatever it
// holds, the description has at most maxWindows windows and at most maxTabsPerPane files in a
// pane, and says how many of each were left out.
namespace EditorSessionFile {

inline constexpr int version = 1;
inline constexpr int maxWindows = 64;
inline constexpr int maxTabsPerPane = MainWindow::maxSessionTabsPerPane;
// Far above what the bounds let a restore open; a larger file is not read at all.
inline constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

struct Session
{
    // Index into windows of the window that was current, clamped to them (0 when empty).
    int activeWindow = 0;
    // The window objects to restore, in order, each pane's "files" cut to maxTabsPerPane.
    QList<QJsonObject> windows;
    int skippedWindows = 0;
    int skippedTabs = 0;
};

// A text that is not a JSON object, or one of another version, describes no window.
Session parse(const QByteArray &bytes);

} // namespace EditorSessionFile
