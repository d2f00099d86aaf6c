#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringConverter>
#include <QStringList>

// How a typed line reaches the system's command interpreter (the typed line is the only shell
// text: folders and file names never enter it), and which Python interpreter runs where.
namespace PlatformShell {

enum class Flavor { Posix, Windows };

struct Invocation
{
    QString program;
    QStringList arguments;
    // Passed untouched after the program name (Windows only): cmd.exe reads its own quoting,
    // not the C runtime's, so the line must not be quoted as a list argument.
    QString nativeArguments;
};

// The flavor of the system this was built for.
Flavor nativeFlavor();

// POSIX: "sh" "-c" line; Windows: "cmd.exe" with the native arguments "/c " + line.
Invocation invocation(const QString &line, Flavor flavor = nativeFlavor());

// What ends a line written to a running command. On a terminal a CR would become a second
// line end, so POSIX sends a bare line feed.
QByteArray inputLineTerminator(Flavor flavor = nativeFlavor());

// The encoding of the command's pipes: the system's 8-bit codec.
QStringConverter::Encoding pipeEncoding();

// The Python interpreter to start when none is configured: "python", or on POSIX "python3"
// when PATH holds no "python" but that one (Debian installs only python3).
QString defaultPythonProgram(Flavor flavor = nativeFlavor());

// The interpreter's environment: the process environment with PYTHONIOENCODING=utf-8, so its
// standard streams are UTF-8 whatever the system's code page is.
QProcessEnvironment pythonEnvironment();

} // namespace PlatformShell
