/*
 * Moves a file by steps that are undone in reverse when a later one fails: the old target steps
 * aside, the source takes its name, and the old file is deleted last. The renames, copies and
 * removals go through one replaceable set of operations, while existence checks ask the file
 * system directly.
 */
#include "core/filemove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

// A name in the target's folder that no file has; hidden on systems that hide dot files.
QString unusedNameBeside(const QString &target, const char *purpose)
{
    const QFileInfo info(target);
    for (;;) {
        // For "a.csv" and "moving" this gives a name like ".a.csv.moving-" plus eight hex digits.
        // One arg() call fills all markers, so a "%2" inside the file name stays as it is.
        const QString candidate = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2-%3")
                .arg(info.fileName(), QLatin1String(purpose),
                     QUuid::createUuid().toString(QUuid::Id128).left(8)));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

FileMoveOperations FileMoveOperations::system()
{
    return { [](const QString &from, const QString &to) { return QFile::rename(from, to); },
             [](const QString &from, const QString &to) { return QFile::copy(from, to); },
             [](const QString &path) { return QFile::remove(path); } };
}

FileMoveOperations &fileMoveOperations()
{
    static FileMoveOperations operations = FileMoveOperations::system();
    return operations;
}

bool moveFileSafely(const QString &source, const QString &target, bool replaceExisting)
{
    const FileMoveOperations &ops = fileMoveOperations();
    if (!QFileInfo(source).isFile())
        return false;
    QString setAside;
    if (QFileInfo::exists(target)) {
        if (!replaceExisting)
            return false;
        // QFile::rename does not overwrite, so the target's name must be free first.
        setAside = unusedNameBeside(target, "replaced");
        if (!ops.rename(target, setAside))
            return false;
    }
    const auto restoreTarget = [&] {
        if (!setAside.isEmpty())
            ops.rename(setAside, target);
    };
    if (!ops.rename(source, target)) {
        // Another volume: the copy must be whole before it takes the target's name.
        const QString partial = unusedNameBeside(target, "moving");
        if (!ops.copy(source, partial)) {
            ops.remove(partial);
            restoreTarget();
            return false;
        }
        if (!ops.rename(partial, target)) {
            ops.remove(partial);
            restoreTarget();
            return false;
        }
        // The source still exists here, so the new copy is withdrawn; it must go before the old
        // target can take its name back.
        if (!ops.remove(source)) {
            ops.remove(target);
            restoreTarget();
            return false;
        }
    }
    if (!setAside.isEmpty())
        ops.remove(setAside);
    return true;
}
