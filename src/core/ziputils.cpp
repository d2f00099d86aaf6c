/*
 * Creates, extracts, lists and reads ZIP archives through libzip, with Qt for paths and files.
 * Each archive operation opens its own handle and ends it in one of two ways: zip_close on
 * success, or a local discard lambda that abandons the handle and records the message. Entry names
 * pass through shared path checks before they are used to write or look up anything. Creation only
 * queues files until zip_close does the work, while extraction and reading copy data in chunks and
 * count the bytes against limits.
 */
#include "core/ziputils.h"

#include "core/utilities_writefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <cerrno>

namespace ZipUtils {

namespace {

constexpr qint64 ReadReserveBytes = 1048576;

// Integer division drops the remainder, so 1572864 bytes read as 1 MiB and 536870912 as 512 MiB.
QString mibText(qint64 bytes)
{
    return QStringLiteral("%1 MiB").arg(bytes / 1048576);
}

// Keeps the first message: text already in error is not replaced, which is why the archive
// operations clear it on entry. The result is false in every case, so that a caller can report and
// leave in one statement. error may be null.
bool fail(QString *error, const QString &message)
{
    if (error && error->isEmpty())
        *error = message;
    return false;
}

// Has to be asked of the raw entry name, because normalizeEntryPath strips the trailing slash that
// marks a directory.
bool endsWithSeparator(const QString &name)
{
    return name.endsWith(u'/') || name.endsWith(u'\\');
}

zip_t *openArchive(const QString &archivePath, int flags, QString *error)
{
    // A failed open leaves no handle to question, so the reason comes back through this integer.
    int errorCode = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), flags, &errorCode);
    if (!archive)
        fail(error, openErrorText(archivePath, errorCode));
    return archive;
}

QString zipErrorCodeText(int code)
{
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    // The string belongs to zipError, so it is copied into a QString before zip_error_fini
    // releases it.
    const QString text = QString::fromUtf8(zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
    return text;
}

// Closes an entry opened for reading; a failure libzip reports only here is still a failure.
bool closeEntry(zip_file_t *file, QString *failure, const QString &entryName)
{
    const int result = zip_fclose(file);
    // A failure recorded earlier wins over the close error. The return value covers both: it is
    // true only if neither the caller nor the close recorded anything.
    if (result != 0 && failure->isEmpty()) {
        *failure = QCoreApplication::translate("ZipUtils", "%1: %2")
                       .arg(QCoreApplication::translate("ZipUtils", "Failed to read entry '%1'")
                                .arg(entryName),
                            zipErrorCodeText(result));
    }
    return failure->isEmpty();
}

} // namespace

// Brings a name to one form so that different spellings compare equal: ".\a\\b" turns into
// "./a//b", then "a//b", then "a/b". cleanPath also resolves inner ".." parts, so "a/../b" gives
// "b", while "a/../../b" keeps a leading "../" for hasParentTraversal to find.
QString normalizeEntryPath(const QString &path)
{
    QString normalized = path;
    normalized.replace(u'\\', u'/');
    while (normalized.startsWith(u"./"))
        normalized.remove(0, 2);
    return QDir::cleanPath(normalized);
}

// Counts a drive prefix as absolute on every platform, with or without a slash after it: "C:/x"
// and "C:x" both match. The size test comes first to keep at(1) in range.
bool isAbsoluteEntryPath(const QString &path)
{
    if (path.startsWith(u'/') || path.startsWith(u'\\'))
        return true;
    return path.size() >= 2 && path.at(0).isLetter() && path.at(1) == u':';
}

// Expects the output of normalizeEntryPath: only forward slashes are looked for, and a closing
// ".." as in "a/.." has been resolved by then. A name such as "..a" does not match.
bool hasParentTraversal(const QString &path)
{
    return path == u".." || path.startsWith(u"../") || path.contains(u"/../");
}

// Compares cleaned text without regard to case, and counts the directory itself as inside.
bool isInsideDirectory(const QString &path, const QString &directory)
{
    const QString cleanPath = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QString cleanDirectory = QDir::cleanPath(QDir::fromNativeSeparators(directory));
    if (cleanPath.compare(cleanDirectory, Qt::CaseInsensitive) == 0)
        return true;
    // The slash keeps "/out2/a" from counting as inside "/out". A root such as "/" has one
    // already, and with a second it would no longer match "/a".
    const QString prefix
        = cleanDirectory.endsWith(u'/') ? cleanDirectory : cleanDirectory + QLatin1Char('/');
    return cleanPath.startsWith(prefix, Qt::CaseInsensitive);
}

QString archiveErrorText(zip *archive, const QString &message)
{
    return QCoreApplication::translate("ZipUtils", "%1: %2")
        .arg(message, QString::fromUtf8(zip_strerror(archive)));
}

QString entryErrorText(zip_file *file, const QString &message)
{
    return QCoreApplication::translate("ZipUtils", "%1: %2")
        .arg(message, QString::fromUtf8(zip_file_strerror(file)));
}

QString openErrorText(const QString &archivePath, int errorCode)
{
    return QCoreApplication::translate("ZipUtils", "Failed to open archive '%1': %2")
        .arg(archivePath, zipErrorCodeText(errorCode));
}

// libzip calls this while zip_close runs. It has no return value to stop the work with, so a
// refusal is kept in canceled for isZipCanceled to report. Nothing here resets the flag, so one
// refusal is final.
void onZipProgress(zip *, double fraction, void *state)
{
    auto *progressState = static_cast<ZipProgressState *>(state);
    // Three things may be missing: the state, its pointer to the function, and a target in the
    // function itself.
    if (!progressState || !progressState->progress || !*progressState->progress)
        return;
    const float clamped = float(std::clamp(fraction, 0.0, 1.0));
    if (!(*progressState->progress)(clamped))
        progressState->canceled = true;
}

// A nonzero result makes libzip abort, and zip_close then fails in createArchive.
int isZipCanceled(zip *, void *state)
{
    const auto *progressState = static_cast<const ZipProgressState *>(state);
    return progressState && progressState->canceled ? 1 : 0;
}

// Checks each file and queues it under a unique entry name, then lets zip_close read, compress and
// write them all. The first file to fail a check ends the whole run, and discarding the handle
// drops the queued work, since the archive is not written before zip_close. Without baseDir the
// entries are bare file names; with it they are paths relative to it.
bool createArchive(const QString &archivePath, const QStringList &files, const QString &baseDir,
                   QString *error, const PackProgress &progress, int compressionLevel)
{
    if (error)
        error->clear();
    if (archivePath.isEmpty())
        return fail(error, QCoreApplication::translate("ZipUtils", "ZIP path is empty."));
    if (files.isEmpty())
        return fail(error,
                    QCoreApplication::translate("ZipUtils", "No files were provided to archive."));

    const QString archiveDir = QFileInfo(archivePath).absolutePath();
    if (!QDir(archiveDir).exists() && !QDir().mkpath(archiveDir)) {
        return fail(
            error,
            QCoreApplication::translate("ZipUtils", "Failed to create archive directory '%1'")
                .arg(archiveDir));
    }
    QString base;
    if (!baseDir.isEmpty()) {
        const QFileInfo baseInfo(baseDir);
        if (!baseInfo.isDir()) {
            return fail(
                error,
                QCoreApplication::translate("ZipUtils", "Base directory '%1' does not exist.")
                    .arg(baseDir));
        }
        base = QDir::cleanPath(baseInfo.absoluteFilePath());
    }

    // ZIP_TRUNCATE disregards what an existing archive at this path holds, so the result has only
    // the files queued here.
    zip_t *archive = openArchive(archivePath, ZIP_CREATE | ZIP_TRUNCATE, error);
    if (!archive)
        return false;
    // The message is built before the handle goes away, so archiveErrorText can still read the
    // error from it. The handle must not be used after this has run.
    auto discard = [&](const QString &message) {
        zip_discard(archive);
        return fail(error, message);
    };

    // libzip keeps the address of this local, so it has to outlive the handle. Both ways out,
    // zip_close and discard, end the handle within this function.
    ZipProgressState state;
    state.progress = &progress;
    // An empty progress function registers nothing, so canceled stays false. The 0.001 asks for a
    // call about every tenth of a percent.
    if (progress) {
        if (zip_register_progress_callback_with_state(archive, 0.001, onZipProgress, nullptr,
                                                      &state)
                != 0
            || zip_register_cancel_callback_with_state(archive, isZipCanceled, nullptr, &state)
                != 0) {
            return discard(
                archiveErrorText(archive,
                                 QCoreApplication::translate(
                                     "ZipUtils", "Failed to register ZIP progress callbacks")));
        }
        // libzip has not begun its work yet, so a refusal at 0 is handled here directly and not
        // through the cancel flag.
        if (!progress(0.0f))
            return discard(QCoreApplication::translate("ZipUtils", "ZIP creation was canceled."));
    }

    QSet<QString> usedNames;
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (!info.exists() || !info.isFile()) {
            return discard(QCoreApplication::translate(
                               "ZipUtils", "File '%1' does not exist or is not a regular file.")
                               .arg(file));
        }
        const QString absolute = QDir::cleanPath(info.absoluteFilePath());
        QString entryName;
        if (base.isEmpty()) {
            // Two files named x.txt in different folders get the same entry name here, and the
            // second stops at the duplicate check below.
            entryName = info.fileName();
        } else {
            if (!isInsideDirectory(absolute, base)) {
                return discard(
                    QCoreApplication::translate("ZipUtils", "File '%1' is not inside baseDir '%2'.")
                        .arg(absolute, base));
            }
            // With base /data, the file /data/a/b.txt becomes a/b.txt.
            entryName = QDir::fromNativeSeparators(QDir(base).relativeFilePath(absolute));
        }
        entryName = normalizeEntryPath(entryName);
        if (entryName.isEmpty() || entryName == u".") {
            return discard(
                QCoreApplication::translate("ZipUtils", "File '%1' produced an empty archive path.")
                    .arg(absolute));
        }
        if (isAbsoluteEntryPath(entryName) || hasParentTraversal(entryName)) {
            return discard(QCoreApplication::translate(
                               "ZipUtils", "File '%1' maps to unsafe archive path '%2'.")
                               .arg(absolute, entryName));
        }
        // Looked up after normalising, so the name compared is exactly the one that will be
        // stored.
        if (usedNames.contains(entryName)) {
            return discard(QCoreApplication::translate("ZipUtils", "Duplicate archive entry '%1'.")
                               .arg(entryName));
        }
        usedNames.insert(entryName);

        // 0 and -1 select the whole file. Its data is read in zip_close, so the file has to stay
        // in place until then.
        zip_source_t *source
            = zip_source_file(archive, QFile::encodeName(absolute).constData(), 0, -1);
        if (!source) {
            return discard(archiveErrorText(
                archive,
                QCoreApplication::translate("ZipUtils", "Failed to open source file '%1'")
                    .arg(absolute)));
        }
        const zip_int64_t index
            = zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // The archive takes over the source only when the add succeeds. After a failure it has to
        // be freed here; after a success it must not be.
        if (index < 0) {
            zip_source_free(source);
            return discard(archiveErrorText(
                archive,
                QCoreApplication::translate("ZipUtils", "Failed to add archive entry '%1'")
                    .arg(entryName)));
        }
        // Zero or a negative level leaves libzip's own default in place. Anything above 9 is
        // lowered, so 12 acts as 9.
        if (compressionLevel > 0
            && zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE,
                                        zip_uint32_t(std::min(compressionLevel, 9)))
                != 0) {
            return discard(archiveErrorText(
                archive,
                QCoreApplication::translate("ZipUtils", "Failed to add archive entry '%1'")
                    .arg(entryName)));
        }
    }

    // A failed zip_close leaves the handle open, so discard still has to release it. A cancel also
    // arrives as a failure, and the flag tells the two apart.
    if (zip_close(archive) != 0) {
        const QString message = state.canceled
            ? QCoreApplication::translate("ZipUtils", "ZIP creation was canceled.")
            : archiveErrorText(
                archive, QCoreApplication::translate("ZipUtils", "Failed to finalize archive"));
        return discard(message);
    }
    // The archive is written: a cancel asked for now comes too late to undo it.
    if (progress)
        progress(1.0f);
    return true;
}

// Extracts the entries in archive order and stops at the first failure. Files finished before that
// stay on disk; only the one being written is removed. A first pass adds up declared sizes for
// progress, and the second checks each name, creates the directories it needs and copies the data.
bool extractArchive(const QString &archivePath, const QString &outputDir, QString *error,
                    const ExtractProgress &progress, qint64 entryLimit)
{
    if (error)
        error->clear();
    if (archivePath.isEmpty() || !QFileInfo(archivePath).isFile()) {
        return fail(
            error,
            QCoreApplication::translate("ZipUtils", "Archive '%1' does not exist or is not a file.")
                .arg(archivePath));
    }
    if (outputDir.isEmpty())
        return fail(error, QCoreApplication::translate("ZipUtils", "Output directory is empty."));
    // Made absolute once, so that every target is built from and compared with the same directory.
    const QString outDir = QDir::cleanPath(QFileInfo(outputDir).absoluteFilePath());
    if (!QDir().mkpath(outDir)) {
        return fail(
            error,
            QCoreApplication::translate("ZipUtils", "Failed to create output directory '%1'.")
                .arg(outDir));
    }

    zip_t *archive = openArchive(archivePath, ZIP_RDONLY, error);
    if (!archive)
        return false;
    auto discard = [&](const QString &message) {
        zip_discard(archive);
        return fail(error, message);
    };

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        return discard(archiveErrorText(
            archive,
            QCoreApplication::translate("ZipUtils", "Failed to enumerate archive entries")));
    }
    // A negative limit picks the default, while 0 is a real limit that admits only an archive with
    // no entries.
    const qint64 limit = entryLimit < 0 ? DefaultEntryLimit : entryLimit;
    if (count > limit) {
        return discard(QCoreApplication::translate(
                           "ZipUtils", "Archive has %1 entries, which exceeds the %2 entry limit.")
                           .arg(count)
                           .arg(limit));
    }

    // Declared sizes only feed progress; the limits below count the bytes really written.
    qint64 expected = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Passed over here because the second pass stats the same entry again and reports the
        // failure.
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0)
            continue;
        if (!(stat.valid & ZIP_STAT_NAME) || !stat.name)
            continue;
        if (endsWithSeparator(QString::fromUtf8(stat.name)) || !(stat.valid & ZIP_STAT_SIZE))
            continue;
        // The unsigned comparison comes first, so a size above MaxTotalBytes never reaches the
        // cast to qint64. The total is then capped, because extraction goes no further than that
        // bound.
        if (stat.size > zip_uint64_t(MaxTotalBytes)
            || expected + qint64(stat.size) > MaxTotalBytes) {
            expected = MaxTotalBytes;
            break;
        }
        expected += qint64(stat.size);
    }
    const QString canceledText
        = QCoreApplication::translate("ZipUtils", "Archive extraction canceled.");
    // If no size is declared, expected stays 0 and progress is not called at all, as there is no
    // total to measure against.
    if (progress && expected > 0 && !progress(0, expected))
        return discard(canceledText);

    QByteArray buffer(ChunkBytes, Qt::Uninitialized);
    // Runs on across all entries, unlike entryBytes, which starts again at 0 for each file.
    qint64 written = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0) {
            return discard(archiveErrorText(
                archive,
                QCoreApplication::translate("ZipUtils", "Failed to stat entry at index %1")
                    .arg(index)));
        }
        if (!(stat.valid & ZIP_STAT_NAME) || !stat.name) {
            return discard(
                QCoreApplication::translate("ZipUtils", "Archive entry at index %1 has no name.")
                    .arg(index));
        }
        const QString name = QString::fromUtf8(stat.name);
        if (name.isEmpty())
            continue;
        if (isAbsoluteEntryPath(name)) {
            return discard(
                QCoreApplication::translate("ZipUtils", "Blocked unsafe absolute entry path '%1'.")
                    .arg(name));
        }
        const QString normalized = normalizeEntryPath(name);
        // A name such as "./" stands for the output directory itself, which exists by now.
        if (normalized.isEmpty() || normalized == u".")
            continue;
        if (hasParentTraversal(normalized)) {
            return discard(
                QCoreApplication::translate("ZipUtils", "Blocked path traversal entry '%1'.")
                    .arg(name));
        }
        // The final path is tested as well as the name: with outDir /out, the entry "a/b" gives
        // /out/a/b, which begins with "/out/".
        const QString target = QDir::cleanPath(outDir + QLatin1Char('/') + normalized);
        if (!isInsideDirectory(target, outDir)) {
            return discard(QCoreApplication::translate(
                               "ZipUtils", "Blocked entry escaping output directory '%1'.")
                               .arg(name));
        }

        // Asked of name and not of target, which has lost its trailing slash in cleaning.
        if (endsWithSeparator(name)) {
            if (!QDir().mkpath(target)) {
                return discard(
                    QCoreApplication::translate("ZipUtils", "Failed to create directory '%1'.")
                        .arg(target));
            }
            continue;
        }

        // A declared size lets an entry be refused before its file is created. It is optional, and
        // the copy loop counts for itself either way. The per-file test also bounds the size
        // before the cast in the total test.
        if (stat.valid & ZIP_STAT_SIZE) {
            if (stat.size > zip_uint64_t(MaxEntryBytes)) {
                return discard(
                    QCoreApplication::translate(
                        "ZipUtils",
                        "Archive entry '%1' is %2 bytes, which exceeds the %3 "
                        "per-file extraction limit.")
                        .arg(name, QString::number(quint64(stat.size)), mibText(MaxEntryBytes)));
            }
            if (written + qint64(stat.size) > MaxTotalBytes) {
                return discard(
                    QCoreApplication::translate(
                        "ZipUtils", "Archive extraction would exceed the %1 total size limit.")
                        .arg(mibText(MaxTotalBytes)));
            }
        }

        // An archive need not list a directory ahead of the files in it, or list it at all.
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            return discard(QCoreApplication::translate(
                               "ZipUtils", "Failed to create parent directory for '%1'.")
                               .arg(target));
        }
        zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(index), 0);
        if (!entry) {
            return discard(archiveErrorText(
                archive,
                QCoreApplication::translate("ZipUtils", "Failed to open entry '%1'").arg(name)));
        }
        // Unbuffered, so that a failed write is seen at the write and not lost in a flush.
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            // Closed directly and not through closeEntry, since the error to report is the one
            // from opening the output file.
            zip_fclose(entry);
            return discard(
                QCoreApplication::translate("ZipUtils", "Failed to open output file '%1': %2")
                    .arg(target, out.errorString()));
        }

        QString failure;
        qint64 entryBytes = 0;
        while (true) {
            const zip_int64_t read = zip_fread(entry, buffer.data(), zip_uint64_t(ChunkBytes));
            if (read < 0) {
                failure = entryErrorText(
                    entry,
                    QCoreApplication::translate("ZipUtils", "Failed to read entry '%1'").arg(name));
                break;
            }
            if (read == 0)
                break;
            // Both limits are tested before the write, so not even part of a chunk goes past them
            // on disk. An entry that ends exactly on a limit is accepted.
            if (entryBytes + read > MaxEntryBytes) {
                failure = QCoreApplication::translate(
                              "ZipUtils",
                              "Archive entry '%1' exceeds the %2 per-file extraction limit.")
                              .arg(name, mibText(MaxEntryBytes));
                break;
            }
            if (written + read > MaxTotalBytes) {
                failure = QCoreApplication::translate(
                              "ZipUtils", "Archive extraction exceeds the %1 total size limit.")
                              .arg(mibText(MaxTotalBytes));
                break;
            }
            if (out.write(buffer.constData(), read) != read) {
                // Read at once: Qt gives no reason for a write that stopped part way, as on a
                // disk that filled up, while errno holds the system's.
                failure = QCoreApplication::translate("ZipUtils",
                                                      "Failed to write extracted file '%1': %2")
                              .arg(target, Utilities::writeFailureReason(out, errno));
                break;
            }
            entryBytes += read;
            written += read;
            // The bytes written can outgrow the declared sum: 150 written against 100 expected is
            // reported as 100.
            if (progress && expected > 0 && !progress(std::min(written, expected), expected)) {
                failure = canceledText;
                break;
            }
        }
        // Reached on success and failure alike, since the loop is left only by break. The file is
        // closed before it is removed, and the entry before discard ends the archive.
        out.close();
        closeEntry(entry, &failure, name);
        if (!failure.isEmpty()) {
            out.remove();
            return discard(failure);
        }
    }

    if (zip_close(archive) != 0) {
        return discard(archiveErrorText(
            archive, QCoreApplication::translate("ZipUtils", "Failed to close archive")));
    }
    return true;
}

// Returns the names as stored, not normalised, with directories included. An empty list stands
// both for an archive without entries and for a failure, so a caller has to look at error to tell
// them apart.
QStringList listEntries(const QString &archivePath, QString *error)
{
    if (error)
        error->clear();
    zip_t *archive = openArchive(archivePath, ZIP_RDONLY, error);
    if (!archive)
        return {};
    auto discard = [&](const QString &message) {
        zip_discard(archive);
        fail(error, message);
        return QStringList();
    };
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        return discard(archiveErrorText(
            archive,
            QCoreApplication::translate("ZipUtils", "Failed to enumerate archive entries")));
    }
    QStringList names;
    // The cap bounds only the memory reserved up front; a longer list still grows as names are
    // added.
    names.reserve(qsizetype(std::min<zip_int64_t>(count, DefaultEntryLimit)));
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *name = zip_get_name(archive, zip_uint64_t(index), 0);
        if (!name) {
            return discard(archiveErrorText(
                archive,
                QCoreApplication::translate("ZipUtils", "Failed to read entry at index %1")
                    .arg(index)));
        }
        names.append(QString::fromUtf8(name));
    }
    if (zip_close(archive) != 0) {
        return discard(archiveErrorText(
            archive, QCoreApplication::translate("ZipUtils", "Failed to close archive")));
    }
    return names;
}

// Finds one entry by its normalised name and reads it into memory whole or not at all: a failure
// after the destination check leaves the buffer empty. overLimit is set only when size was the
// reason, so that a caller can tell this from other errors.
bool readEntry(const QString &archivePath, const QString &entryName, QByteArray *destination,
               QString *error, qint64 maxBytes, bool *overLimit)
{
    if (error)
        error->clear();
    if (overLimit)
        *overLimit = false;
    // Zero or less means the full MaxEntryBytes, and a larger request is lowered to it: a caller
    // can narrow the limit but not widen it.
    const qint64 limit = maxBytes > 0 ? std::min(maxBytes, MaxEntryBytes) : MaxEntryBytes;
    if (!destination) {
        return fail(
            error,
            QCoreApplication::translate("ZipUtils", "readEntry requires a destination buffer."));
    }
    destination->clear();
    if (archivePath.isEmpty() || !QFileInfo(archivePath).isFile()) {
        return fail(
            error,
            QCoreApplication::translate("ZipUtils", "Archive '%1' does not exist or is not a file.")
                .arg(archivePath));
    }
    if (entryName.isEmpty())
        return fail(error, QCoreApplication::translate("ZipUtils", "Archive entry name is empty."));
    if (isAbsoluteEntryPath(entryName)) {
        return fail(
            error,
            QCoreApplication::translate("ZipUtils", "Blocked unsafe absolute entry path '%1'.")
                .arg(entryName));
    }
    const QString wanted = normalizeEntryPath(entryName);
    if (wanted.isEmpty() || wanted == u"." || hasParentTraversal(wanted)) {
        return fail(
            error,
            QCoreApplication::translate("ZipUtils", "Blocked unsafe archive entry path '%1'.")
                .arg(entryName));
    }

    zip_t *archive = openArchive(archivePath, ZIP_RDONLY, error);
    if (!archive)
        return false;
    auto discard = [&](const QString &message) {
        destination->clear();
        zip_discard(archive);
        return fail(error, message);
    };
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        return discard(archiveErrorText(
            archive,
            QCoreApplication::translate("ZipUtils", "Failed to enumerate archive entries")));
    }

    zip_stat_t stat;
    zip_int64_t found = -1;
    // The test on found ends the loop before zip_stat_init runs again, so stat still describes the
    // matching entry afterwards. If several names normalise alike, the first one wins.
    for (zip_int64_t index = 0; index < count && found < 0; ++index) {
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0) {
            return discard(archiveErrorText(
                archive,
                QCoreApplication::translate("ZipUtils", "Failed to stat entry at index %1")
                    .arg(index)));
        }
        // Both sides are normalised, so a request for "./a\b.txt" finds an entry stored as
        // "a/b.txt".
        if ((stat.valid & ZIP_STAT_NAME) && stat.name
            && normalizeEntryPath(QString::fromUtf8(stat.name)) == wanted) {
            found = index;
        }
    }
    if (found < 0) {
        return discard(QCoreApplication::translate("ZipUtils", "Archive entry '%1' was not found.")
                           .arg(entryName));
    }
    // The stored name is needed here: normalising drops the trailing slash, so a request for "dir"
    // also matches the entry "dir/".
    if (endsWithSeparator(QString::fromUtf8(stat.name))) {
        return discard(QCoreApplication::translate("ZipUtils", "Archive entry '%1' is a directory.")
                           .arg(entryName));
    }
    const bool sizeValid = stat.valid & ZIP_STAT_SIZE;
    if (sizeValid && stat.size > zip_uint64_t(limit)) {
        if (overLimit)
            *overLimit = true;
        return discard(
            QCoreApplication::translate(
                "ZipUtils", "Archive entry '%1' is %2 bytes, which exceeds the %3 read limit.")
                .arg(entryName, QString::number(quint64(stat.size)), mibText(limit)));
    }
    zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(found), 0);
    if (!entry) {
        return discard(archiveErrorText(
            archive,
            QCoreApplication::translate("ZipUtils", "Failed to open entry '%1'").arg(entryName)));
    }
    // The declared size comes from the archive: it may only hint, never size, the allocation.
    if (sizeValid)
        destination->reserve(qsizetype(std::min<zip_uint64_t>(stat.size, ReadReserveBytes)));

    QByteArray buffer(ChunkBytes, Qt::Uninitialized);
    QString failure;
    while (true) {
        const zip_int64_t read = zip_fread(entry, buffer.data(), zip_uint64_t(ChunkBytes));
        if (read < 0) {
            failure = entryErrorText(
                entry,
                QCoreApplication::translate("ZipUtils", "Failed to read entry '%1'")
                    .arg(entryName));
            break;
        }
        if (read == 0)
            break;
        // Counted before appending, as the declared size may be absent or differ from the data.
        // The buffer therefore never holds more than limit bytes.
        const qint64 needed = destination->size() + read;
        if (needed > limit) {
            if (overLimit)
                *overLimit = true;
            failure = QCoreApplication::translate("ZipUtils",
                                                  "Archive entry '%1' exceeds the %2 read limit.")
                          .arg(entryName, mibText(limit));
            break;
        }
        // Grow by doubling, but never past the limit: an entry of exactly 512 MiB fits.
        if (needed > destination->capacity()) {
            // With a limit of 10 MiB, a full 6 MiB buffer asks for 12 and gets 10. needed is at
            // most limit here, so the cap never leaves too little room.
            destination->reserve(
                qsizetype(std::min(std::max(needed, qint64(destination->capacity()) * 2), limit)));
        }
        destination->append(buffer.constData(), qsizetype(read));
    }
    // The entry is closed before discard can end the archive, and a read that seemed complete
    // still fails if the close reports an error.
    closeEntry(entry, &failure, entryName);
    if (!failure.isEmpty())
        return discard(failure);
    // The data is complete by now, yet a failed close still empties destination through discard,
    // in keeping with whole or not at all.
    if (zip_close(archive) != 0) {
        return discard(archiveErrorText(
            archive, QCoreApplication::translate("ZipUtils", "Failed to close archive")));
    }
    return true;
}

} // namespace ZipUtils
