/*
 * Keeps each SQL filter or query as a UTF-8 .sql file, with the path as its id and the base name
 * as its name. readSqlFolder turns a folder into items. saveSqlItem chooses the target name,
 * refuses or replaces a file already there, writes through writeTextFile and only then removes the
 * item's former file. saveSqlItemUnique calls it with numbered names until one is free.
 */
#include "sql/filters/saveditemstore.h"

#include "sql/filters/samefilecheck.h"

#include "core/utilities_writefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace SavedItemStore {

namespace {

QString folderOf(SavedItemType type)
{
    return type == SavedItemType::SqlQuery ? sqlQueriesFolder() : sqlFiltersFolder();
}

// A name that isUntitledBaseName recognizes reads back as empty, so the next save builds a fresh
// one from the code as it is then.
QString nameFromFile(const QString &path)
{
    // Only the last suffix is cut: "a.b.sql" gives "a.b".
    const QString base = QFileInfo(path).completeBaseName();
    return isUntitledBaseName(base) ? QString() : base;
}

// A file at path that is not the item's own.
bool isTakenByAnother(const QString &path, const QString &id)
{
    return QFileInfo::exists(path) && !SameFileCheck::same(path, id);
}

} // namespace

QList<SavedItem> readSqlFolder(const QString &folder, SavedItemType type)
{
    QList<SavedItem> items;
    if (folder.isEmpty())
        return items;
    QDir dir(folder);
    dir.setNameFilters({ QStringLiteral("*.sql") });
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    const QFileInfoList entries = dir.entryInfoList();
    items.reserve(entries.size());
    QByteArray content;
    for (const QFileInfo &entry : entries) {
        // The name filter ignores letter case on every platform; the check says so for sure.
        if (!entry.fileName().endsWith(QLatin1String(".sql"), Qt::CaseInsensitive))
            continue;
        const QString path = entry.absoluteFilePath();
        if (readRegularFile(path, maxSqlFileBytes, content) != RegularFileRead::Read)
            continue;
        SavedItem item;
        // Trimming also takes off the newline that writeTextFile adds, so code does not grow with
        // each load and save.
        item.code = QString::fromUtf8(content).trimmed();
        if (item.code.isEmpty())
            continue;
        item.id = path;
        item.type = type;
        item.name = nameFromFile(path);
        items.append(std::move(item));
    }
    return items;
}

bool writeTextFile(const QString &path, const QString &text, QString *error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = StoreText::tr("The folder \"%1\" could not be created.")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Opening a FIFO or a device for writing could block or write into something else.
    const QFileInfo existing(path);
    if ((existing.exists() || existing.isSymLink()) && !existing.isFile()) {
        if (error)
            *error = StoreText::tr("\"%1\" is not a regular file.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray bytes = text.toUtf8();
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    errno = 0;
    // commit() is reached only after a complete write; leaving without it drops the temporary file
    // and keeps the old one.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = Utilities::writeFailureReason(file, errno);
        return false;
    }
    return true;
}

// Names an item after the first 20 characters of its code. "total is not null and paid" gives
// "total is not null an ...", provided sanitizeName leaves those words alone, and "total is not
// null an ... (2)" if another item has that file.
QString untitledName(const SavedItem &item)
{
    const QString code = item.code.simplified();
    QString base = sanitizeName(code.left(20));
    if (base.isEmpty())
        base = StoreText::tr("untitled");
    if (code.size() > 20)
        base += QLatin1String(" ...");
    const QString folder = folderOf(item.type);
    QString candidate = base;
    // Ends: every step passes one more existing file.
    for (int n = 2; isTakenByAnother(sqlFilePath(folder, candidate), item.id); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return candidate;
}

// Changes item.id and item.name only on success. alreadyExists is set for a name conflict alone,
// which is how saveSqlItemUnique tells it from a failed write.
bool saveSqlItem(SavedItem &item, QString *error, bool overwrite, bool *alreadyExists)
{
    if (alreadyExists)
        *alreadyExists = false;
    const QString folder = folderOf(item.type);
    QString name = sanitizeName(item.name);
    if (name.isEmpty())
        name = untitledName(item);
    // Only a file of the store is ever deleted as the item's old one.
    const bool hadFile = isSavedSqlPath(item.id) && QFileInfo::exists(item.id);
    const QString target = sqlFilePath(folder, name);
    // True when the target is the file the item came from, so saving under the same name is no
    // conflict even without overwrite.
    const bool ownFile = SameFileCheck::same(target, item.id);
    if (!ownFile && QFileInfo::exists(target) && !overwrite) {
        if (alreadyExists)
            *alreadyExists = true;
        if (error)
            *error = StoreText::tr("An item named \"%1\" already exists.").arg(name);
        return false;
    }
    if (!writeTextFile(target, item.code, error))
        return false;
    // Where letter case is ignored, "orders.sql" is the file just written as "Orders.sql".
    if (hadFile && !ownFile)
        QFile::remove(item.id);
    item.id = target;
    item.name = nameFromFile(target);
    return true;
}

// Only a name conflict leads to another try; a number would not help against any other failure.
// With "sales" and "sales-2" taken by other items, "sales" is saved as "sales-3".
bool saveSqlItemUnique(SavedItem &item, QString *error)
{
    bool exists = false;
    if (saveSqlItem(item, error, false, &exists))
        return true;
    if (!exists)
        return false;
    const QString base = sanitizeName(item.name);
    for (int n = 2; n <= 9999; ++n) {
        // Each try starts from the untouched item, so the old id stays known. If "sales-2" is the
        // item's own file, the loop stops there and writes it again.
        SavedItem copy = item;
        copy.name = QStringLiteral("%1-%2").arg(base).arg(n);
        if (saveSqlItem(copy, error, false, &exists)) {
            item = copy;
            return true;
        }
        if (!exists)
            return false;
    }
    return false;
}

} // namespace SavedItemStore
