// Fuzz target: any byte string as the body of a recovery snapshot, read over a fixed baseline.
// Only a normal return or a RecoveryError is allowed; anything else aborts.

#include "recovery_body_fuzz.h"

#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "table/storage/editabledatacontainer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int baselineRows = 2100;
constexpr int baselineCols = 3;

// Plain, quoted and empty cells, so loaded cells read both as stored and unquoted.
QByteArray baselineCsv()
{
    QByteArray csv;
    for (int r = 0; r < baselineRows; ++r) {
        for (int c = 0; c < baselineCols; ++c) {
            if (c > 0)
                csv += ',';
            if ((r + c) % 7 == 0)
                csv += "\"q" + QByteArray::number(r) + ",\"\"" + QByteArray::number(c) + "\"";
            else if ((r * 3 + c) % 11 != 0)
                csv += 'r' + QByteArray::number(r) + 'c' + QByteArray::number(c);
        }
        csv += '\n';
    }
    return csv;
}

struct Baseline
{
    Baseline()
    {
        QFile file(dir.filePath(QStringLiteral("baseline.csv")));
        const QByteArray csv = baselineCsv();
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
            std::fprintf(stderr, "recovery_body_fuzz: cannot write the baseline\n");
            std::abort();
        }
        file.close();
        container.setFilePath(file.fileName());
        if (!container.loadCSV() || container.rowCount() != baselineRows
            || container.colCount() != baselineCols) {
            std::fprintf(stderr, "recovery_body_fuzz: cannot load the baseline\n");
            std::abort();
        }
    }

    QTemporaryDir dir;
    EditableDataContainer container;
};

// Reads a few cells at the corners of what was accepted, so that a body that passes the
// checks but leaves the container inconsistent shows up under the sanitizers.
void touchCells(const EditableDataContainer &c)
{
    const int rows = c.rowCount();
    const int cols = c.colCount();
    const auto touch = [&](int r0, int c0) {
        for (int r = std::max(r0, 0); r < std::min(rows, r0 + 8); ++r) {
            for (int col = std::max(c0, 0); col < std::min(cols, c0 + 8); ++col) {
                (void)c.cellBytes(r, col);
                (void)c.isCellNonEmpty(r, col);
            }
        }
    };
    touch(0, 0);
    touch(rows - 8, cols - 8);
    touch(1020, 0);
    touch(2096, 0);
}

} // namespace

const EditableDataContainer &recoveryFuzzBaseline()
{
    static Baseline baseline;
    return baseline.container;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const EditableDataContainer &baseline = recoveryFuzzBaseline();
    auto container = std::make_unique<EditableDataContainer>();
    if (!container->adoptState(baseline, EDIT))
        std::abort();

    // The body as it sits in an archive file: followed by the 32-byte trailer.
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    bytes.append(QByteArray(RecoveryArchive::trailerSize, '\0'));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    try {
        RecoveryArchive archive(&device, RecoveryArchive::Mode::Read);
        container->readRecoveryState(archive);
    } catch (const RecoveryError &) {
        return 0;
    } catch (...) {
        std::abort();
    }

    touchCells(*container);
    try {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        RecoveryArchive archive(&out, RecoveryArchive::Mode::Write);
        container->writeRecoveryState(archive);
    } catch (...) {
        // An accepted state must be writable again.
        std::abort();
    }
    return 0;
}
