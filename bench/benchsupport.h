#pragma once

// Helpers shared by the benchmarks: peak resident memory, plain file reads and timed runs.

#include "core/threadpool.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace BenchSupport {

inline constexpr qint64 pieceBytes = qint64(64) << 20;

// The run's settings, recovery files and logs in a folder of its own, never the user's; made
// before the application starts, which reads the folder once.
struct RunRoot
{
    RunRoot() { qputenv("ZBRX_RUN_ROOT", folder.path().toUtf8()); }
    QTemporaryDir folder;
};

// Limits the pool to threads (0 is every core) and prints the count the run uses.
inline void limitThreads(int threads)
{
    ThreadPool::setThreadLimit(threads);
    std::printf("threads %d\n", ThreadPool::threadCount());
}

// Peak resident memory in bytes (VmHWM), or -1 when /proc gives none.
inline qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            const QByteArray kb = line.mid(6).trimmed().split(' ').value(0);
            return kb.toLongLong() * 1024;
        }
    }
    return -1;
}

// Writing "5" to clear_refs sets the peak back to the memory in use now (Linux 4.0 and later).
inline bool resetPeakResident()
{
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, "5", 1) == 1;
    ::close(fd);
    return ok;
}

// Reads the whole file with read(2) in 64 MiB pieces into one buffer of the file's size: the
// same work a loader's own read does, without its parsing. buffer == nullptr reads every
// piece into one reused 64 MiB buffer instead (warming the page cache costs no memory).
inline bool readWhole(const QString &path, qint64 size, char *buffer)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    std::unique_ptr<char[]> piece;
    if (!buffer)
        piece.reset(new char[pieceBytes]);
    qint64 done = 0;
    bool ok = true;
    while (done < size) {
        const size_t want = size_t(qMin(pieceBytes, size - done));
        const ssize_t got = ::read(fd, buffer ? buffer + done : piece.get(), want);
        if (got <= 0) {
            ok = false;
            break;
        }
        done += got;
    }
    ::close(fd);
    return ok;
}

// The "--name VALUE" options a benchmark takes after its program's name, each number bounded,
// and the usage line they make.
class Options
{
public:
    explicit Options(const char *program) : programName(program) {}

    Options &number(const char *name, int &value, qint64 min = 1, qint64 max = INT_MAX)
    {
        return add(name, "N", [&value, min, max](const QString &text) {
            bool ok = false;
            const qint64 read = text.toLongLong(&ok);
            if (ok && read >= min && read <= max)
                value = int(read);
            return ok && read >= min && read <= max;
        });
    }
    Options &number(const char *name, qint64 &value, qint64 min = 1,
                    qint64 max = std::numeric_limits<qint64>::max())
    {
        return add(name, "N", [&value, min, max](const QString &text) {
            bool ok = false;
            const qint64 read = text.toLongLong(&ok);
            if (ok && read >= min && read <= max)
                value = read;
            return ok && read >= min && read <= max;
        });
    }
    // 0 is every core.
    Options &threads(int &value) { return number("--threads", value, 0, 4096); }
    Options &text(const char *name, QString &value, const char *placeholder = "TEXT")
    {
        return add(name, placeholder, [&value](const QString &text) {
            value = text;
            return true;
        });
    }
    // Printed after the options in the usage line: bounds that tie two options together.
    Options &note(const char *text)
    {
        usageNote = text;
        return *this;
    }

    // False, with the usage line printed, for an unknown option, one without its value, or a
    // value that does not read or is out of bounds.
    bool read(const QStringList &args) const
    {
        for (int i = 0; i < args.size(); ++i) {
            const auto known = std::find_if(entries.begin(), entries.end(), [&](const Entry &e) {
                return args[i] == QLatin1String(e.name);
            });
            if (known == entries.end() || i + 1 >= args.size() || !known->set(args[++i]))
                return printUsage();
        }
        return true;
    }

    bool printUsage() const
    {
        std::string line = std::string("usage: ") + programName;
        for (const Entry &each : entries)
            line += std::string(" [") + each.name + " " + each.placeholder + "]";
        if (usageNote)
            line += std::string(" (") + usageNote + ")";
        std::fprintf(stderr, "%s\n", line.c_str());
        return false;
    }

private:
    struct Entry
    {
        const char *name;
        const char *placeholder;
        std::function<bool(const QString &)> set;
    };
    Options &add(const char *name, const char *placeholder,
                 std::function<bool(const QString &)> set)
    {
        entries.push_back({ name, placeholder, std::move(set) });
        return *this;
    }

    const char *programName;
    const char *usageNote = nullptr;
    std::vector<Entry> entries;
};

// Reads "[--rows N] [--threads N]" into rows and threads; false, with the usage line printed,
// for anything else or rows outside 1 .. maxRows.
inline bool parseRowsAndThreads(const QStringList &args, qint64 maxRows, const char *program,
                                qint64 &rows, int &threads)
{
    return Options(program).number("--rows", rows, 1, maxRows).threads(threads).read(args);
}

// parseRowsAndThreads, then the pool limited to the threads asked for, and the count printed.
inline bool startWithRowsAndThreads(const QStringList &args, qint64 maxRows, const char *program,
                                    qint64 &rows)
{
    int threads = 0;
    if (!parseRowsAndThreads(args, maxRows, program, rows, threads))
        return false;
    limitThreads(threads);
    return true;
}

// The number after the option name, clamped to [low, high]; the fallback when it is not given.
inline int intOption(const QStringList &args, const QString &name, int fallback, int low, int high)
{
    const qsizetype at = args.indexOf(name);
    if (at > 0 && at + 1 < args.size())
        return std::clamp(args.at(at + 1).toInt(), low, high);
    return fallback;
}

inline double mib(double bytes)
{
    return bytes / 1048576.0;
}

// Runs work once and prints its time and the peak resident memory it reached; runPeak keeps
// the peak of the whole run across the resets that give each step its own.
inline void timedStep(const char *name, const std::function<void()> &work, qint64 &runPeak)
{
    runPeak = std::max(runPeak, peakResidentBytes());
    resetPeakResident();
    QElapsedTimer timer;
    timer.start();
    work();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const qint64 peak = peakResidentBytes();
    runPeak = std::max(runPeak, peak);
    std::printf("%-48s %9.3f s   peak %8.1f MiB\n", name, seconds, mib(double(peak)));
    std::fflush(stdout);
}

// splitmix64: the same sequence on every run, so runs pick the same cells.
inline quint64 nextRandom(quint64 &state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Median and 95th percentile of count runs of step; false when a run fails.
inline bool timedRuns(const char *name, int count, const std::function<bool()> &step)
{
    std::vector<double> times;
    times.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        const bool ok = step();
        times.push_back(milliseconds(timer));
        if (!ok) {
            std::printf("%s: the run failed\n", name);
            return false;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p95 = times[std::min(times.size() - 1, std::size_t(times.size() * 95 / 100))];
    std::printf("%s: median %.2f ms, p95 %.2f ms over %d runs\n", name, median, p95, count);
    std::fflush(stdout);
    return true;
}

} // namespace BenchSupport
