#pragma once

#include <QString>

// The file a save's commit is about to replace, held open over the commit. Renaming over the
// last name of a large file frees all of its pages and blocks inside the rename, on the saving
// thread (about 0.1 s a GiB here); with a handle still open they are freed when it closes,
// which release() leaves to another thread. Only a regular file of at least a mebibyte is
// held: a smaller one is freed in no time.
class ReplacedFileHold
{
public:
    explicit ReplacedFileHold(const QString &path);
    ~ReplacedFileHold();
    ReplacedFileHold(const ReplacedFileHold &) = delete;
    ReplacedFileHold &operator=(const ReplacedFileHold &) = delete;

    bool holds() const { return handle >= 0; }
    // After the commit: the held handle is closed on another thread.
    void release();

private:
    int handle = -1;
};
