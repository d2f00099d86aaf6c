#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The fixtures folder is found at run time, not compiled in: a test object that carries no path
// of its checkout is the same object in every clone, so the compiler cache serves a fresh clone
// in any folder. CTest passes the folder in ZBRX_FIXTURES_DIR; a suite started by hand finds it
// through the build tree it lies in (the source folder CMake recorded in CMakeCache.txt).
inline QString fixturesFolderFromBuildTree()
{
    QDir dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).dir();
    do {
        QFile cache(dir.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    return QString::fromUtf8(line.mid(key.size())) + QStringLiteral("/tests/fixtures");
            }
            return {};
        }
    } while (dir.cdUp());
    return {};
}

inline const QString &fixturesFolder()
{
    static const QString folder = [] {
        const QString fromEnvironment = qEnvironmentVariable("ZBRX_FIXTURES_DIR");
        const QString found = fromEnvironment.isEmpty() ? fixturesFolderFromBuildTree() : fromEnvironment;
        if (found.isEmpty())
            qFatal("No fixtures folder: set ZBRX_FIXTURES_DIR or run the suite from its build tree");
        return found;
    }();
    return folder;
}

// The path of a fixture, relative given as "/folder/file".
inline QString fixturePath(const char *relative)
{
    return fixturesFolder() + QString::fromUtf8(relative);
}
