#pragma once

#include <QString>

#include <functional>

// The file-system steps a move is made of; tests replace them to make one step fail.
struct FileMoveOperations
{
    std::function<bool(const QString &from, const QString &to)> rename;
    std::function<bool(const QString &from, const QString &to)> copy;
    std::function<bool(const QString &path)> remove;

    static FileMoveOperations system();
};

// The operations every move of the process uses.
FileMoveOperations &fileMoveOperations();

// Moves source to target: a rename where the file system allows it, else a copy under a
// temporary name beside the target that takes the target's name only once it is complete. An
// existing target is kept under a temporary name until the move has completed, and only
// replaced when replaceExisting is set. On any failure, a source that cannot be removed
// included, everything is as before: the copy is gone and the old target is back.
bool moveFileSafely(const QString &source, const QString &target, bool replaceExisting);
