#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

// Reads of a storage's source file served from one window read ahead of them, while a walk
// over a whole column or table reads the file front to back in small pieces: one read of up
// to a MiB stands for thousands of single-cell reads. The window is active on the thread that
// made it, for the storage it was made for, until it is destroyed; reads elsewhere, and reads
// while none is active, go to the file as before.
class SourceWindow
{
public:
    using Fill = std::function<qint64(qint64 position, char *data, qint64 length)>;

    explicit SourceWindow(const void *source);
    ~SourceWindow();
    SourceWindow(const SourceWindow &) = delete;
    SourceWindow &operator=(const SourceWindow &) = delete;

    // The window this thread reads source through, or null.
    static SourceWindow *activeFor(const void *source);

    // Copies the length bytes at position into data, from the window or from a new window
    // that fill reads at position (at most end - position bytes: end is where the source's
    // bytes stop). generation names the source's state; another one drops the window. False,
    // with data unwritten, when the bytes could not be had that way: the caller reads them
    // itself.
    bool read(qint64 position, char *data, qint64 length, quint64 generation, qint64 end,
              const Fill &fill);

private:
    static constexpr qint64 smallestRead = 4096;
    static constexpr qint64 largestRead = 1048576;

    const void *source;
    SourceWindow *previous;
    std::unique_ptr<char[]> buffer;
    qint64 capacity = 0;
    qint64 start = 0;
    qint64 stop = 0;
    // The next read's size: it doubles while the reads go forward past the window and falls
    // back after a jump, so that a walk in row order after a sort reads little it does not use.
    qint64 span = smallestRead;
    quint64 sourceGeneration = 0;
};
