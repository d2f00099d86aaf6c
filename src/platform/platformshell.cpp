/*
 * Turns a shell flavor into the program, arguments and line ending for a typed line, and chooses
 * the Python program and its environment. The flavor is a parameter, so either rule can be asked
 * for on any platform.
 */
#include "platform/platformshell.h"

#include <QStandardPaths>

namespace PlatformShell {

Flavor nativeFlavor()
{
#if defined(Q_OS_WIN)
    return Flavor::Windows;
#else
    return Flavor::Posix;
#endif
}

Invocation invocation(const QString &line, Flavor flavor)
{
    if (flavor == Flavor::Windows)
        return { QStringLiteral("cmd.exe"), {}, QStringLiteral("/c ") + line };
    return { QStringLiteral("sh"), { QStringLiteral("-c"), line }, {} };
}

QByteArray inputLineTerminator(Flavor flavor)
{
    return flavor == Flavor::Windows ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

QStringConverter::Encoding pipeEncoding()
{
    return QStringConverter::System;
}

QString defaultPythonProgram(Flavor flavor)
{
    const QString python = QStringLiteral("python");
    // "python" wins when both names are found, and stays the answer when neither is.
    if (flavor == Flavor::Posix && QStandardPaths::findExecutable(python).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        return QStringLiteral("python3");
    return python;
}

QProcessEnvironment pythonEnvironment()
{
    // A copy, so this process's own environment stays unchanged; insert() replaces an inherited
    // PYTHONIOENCODING.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    return environment;
}

} // namespace PlatformShell
