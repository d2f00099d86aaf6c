#pragma once

#include "mainwindow/mainwindow.h"
#include "support/emptycommandtable.h"

#include <memory>

// A command row as the shortcut preferences hand it on: a name and its shortcut text.
inline Command namedCommand(const QString &name, const QString &shortcut = QString())
{
    Command result;
    result.name = name;
    result.menuText = name;
    result.shortcut = shortcut;
    return result;
}

// A window whose only commands are "Toggle Show Side Bar" (ctrl+b) and "New File" (ctrl+n).
inline std::unique_ptr<MainWindow> makeTwoCommandWindow()
{
    CommandTable commands = emptyCommandTable();
    commands.commands.push_back(
        namedCommand(QStringLiteral("Toggle Show Side Bar"), QStringLiteral("ctrl+b")));
    commands.commands.push_back(namedCommand(QStringLiteral("New File"), QStringLiteral("ctrl+n")));
    auto window = std::make_unique<MainWindow>(Settings(), commands, ExtensionDataVec(),
                                               MainWindowConfig());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}
