/*
 * Lists the commands named by the menu layout or by mainWindowOnlyCommands for which commandTable
 * holds no action, skipping layout lines that are no command names.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/window/mainwindowmenulayout.h"

namespace {

bool namesCommand(const char *line)
{
    switch (line[0]) {
    case '#':
    case '@':
    case '>':
    case '<':
        return false;
    // A lone "-" names nothing; with text after it, the line is looked up whole, dash included.
    case '-':
        return line[1] != '\0';
    default:
        return true;
    }
}

} // namespace

QStringList MainWindow::missingMenuCommands() const
{
    QStringList missing;
    const auto check = [&](const char *name) {
        const QString key = QString::fromLatin1(name);
        if (!commandTable.action(key))
            missing.append(key);
    };
    for (const char *line : mainWindowMenuLayout()) {
        if (namesCommand(line))
            check(line);
    }
    for (const char *name : mainWindowOnlyCommands())
        check(name);
    return missing;
}
