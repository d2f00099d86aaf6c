#include "platform/platformshell.h"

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

} // namespace PlatformShell
