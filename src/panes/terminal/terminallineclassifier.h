#pragma once

#include <QString>
#include <QStringList>

// What the terminal does with an entered line before any process is started.
struct TerminalLine
{
    enum class Action { Exit, Clear, ChangeDirectory, RefusedInterpreter, Run };
    Action action = Action::Run;
    // ChangeDirectory: the folder, trimmed and unquoted; RefusedInterpreter: the program as
    // typed (trimmed, unquoted, case, path and extension unchanged).
    QString argument;

    static TerminalLine classify(const QString &line);
    // The interactive interpreters refused when typed without arguments.
    static const QStringList &interactiveInterpreters();
};
