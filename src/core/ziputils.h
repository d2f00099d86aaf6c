#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct zip;
struct zip_file;

// ZIP archives through libzip. Every operation reports failure by its result and leaves a
// translated message in error (when given): the first failure of the call.
namespace ZipUtils {

constexpr qint64 DefaultEntryLimit = 10000;
constexpr qint64 MaxEntryBytes = 536870912;  // per extracted file and per entry read; passes
constexpr qint64 MaxTotalBytes = 1073741824; // per extraction; passes
constexpr qint64 ChunkBytes = 65536;

using PackProgress = std::function<bool(float)>;
using ExtractProgress = std::function<bool(qint64 done, qint64 total)>;

// Handed to libzip's progress and cancel callbacks while an archive is written.
struct ZipProgressState
{
    const PackProgress *progress = nullptr;
    bool canceled = false;
};

// Packs files into a new archive at archivePath. Without baseDir each entry is the file's name;
// with it, the file's path relative to baseDir. Nothing is written unless every file is added.
// compressionLevel 1 (fastest) to 9 (smallest) deflates every entry at that level; 0 keeps the
// library's default, which is its slowest level.
bool createArchive(const QString &archivePath, const QStringList &files, const QString &baseDir,
                   QString *error = nullptr, const PackProgress &progress = PackProgress(),
                   int compressionLevel = 0);

// Extracts plain files and folders (never links) below outputDir. A negative entryLimit means
// DefaultEntryLimit. Entries extracted before a failure stay; the one being written is removed.
bool extractArchive(const QString &archivePath, const QString &outputDir, QString *error = nullptr,
                    const ExtractProgress &progress = ExtractProgress(), qint64 entryLimit = -1);

// Entry names as stored, in index order, folders with their trailing '/'.
QStringList listEntries(const QString &archivePath, QString *error = nullptr);

// Reads the first entry whose normalised name equals entryName's (case matters). A positive
// maxBytes lowers the read limit; overLimit (when given) tells an entry past it from other
// failures.
bool readEntry(const QString &archivePath, const QString &entryName, QByteArray *destination,
               QString *error = nullptr, qint64 maxBytes = -1, bool *overLimit = nullptr);

QString normalizeEntryPath(const QString &path);
bool isAbsoluteEntryPath(const QString &path);
// Tests a normalised path.
bool hasParentTraversal(const QString &path);
// Compared without regard to case.
bool isInsideDirectory(const QString &path, const QString &directory);

QString archiveErrorText(zip *archive, const QString &message);
QString entryErrorText(zip_file *file, const QString &message);
QString openErrorText(const QString &archivePath, int errorCode);

void onZipProgress(zip *archive, double fraction, void *state);
int isZipCanceled(zip *archive, void *state);

} // namespace ZipUtils
