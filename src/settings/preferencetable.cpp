#include "settings/preferencetable.h"

#include "core/filedigest.h"
#include "core/regularfileread.h"
#include "core/utilities_detection.h"
#include "core/utilities_folders.h"
#include "platform/platformregularfile.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <climits>

namespace {

constexpr int headerSearchBound = 100;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

struct PreferenceFilesText
{
    Q_DECLARE_TR_FUNCTIONS(PreferenceFiles)
};

// A file the user saved from another editor may be UTF-16 or UTF-32 with its mark; read as
// UTF-8 it has no header, and the next write would replace every user value by the defaults.
EncodingType preferenceFileEncoding(const QString &path)
{
    // The byte order is the mark's, so the loader never has to guess it.
    QByteArray head;
    EncodingType marked = UTF8;
    if (readRegularFileHead(path, 4, head) == RegularFileRead::Read)
        Utilities::byteOrderMarkEncoding(head, marked);
    return marked;
}

} // namespace

void loadPreferenceTable(TableModel &model, const QString &path)
{
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","),
                   preferenceFileEncoding(path), RFC_4180, INT_MAX);
}

bool savePreferenceTable(TableModel &model, const QString &path, QString *error)
{
    if (path.isEmpty()) {
        setError(error, PreferenceFilesText::tr("The configuration folder is unknown."));
        return false;
    }
    if (model.save(path, false, false))
        return true;
    QString reason = model.tableData.saveError;
    if (reason.isEmpty())
        reason = PreferenceFilesText::tr("The file could not be written.");
    setError(error, reason);
    return false;
}

void setPreferenceCell(TableModel &model, int row, int col, const QString &text)
{
    // Preference files are written in UTF-8, and the table refuses a text its encoding cannot
    // hold: an unpaired surrogate read from a UTF-16 file would drop the whole value silently.
    // It is written as UTF-8 writes it, as reading such a file as UTF-8 would have shown it.
    model.setData(model.index(row, col), QString::fromUtf8(text.toUtf8()), Qt::EditRole);
}

QString preferenceCellText(const TableModel &model, int row, int col)
{
    // The document's own counts: a cell written beyond the table grows it before the display
    // size follows.
    if (row < 0 || col < 0 || row >= model.getVisibleRowCount()
        || col >= model.getVisibleColCount())
        return QString();
    return model.getDisplayedCellData(row, col).toString();
}

void setPreferenceRow(TableModel &model, int row, const QStringList &texts)
{
    for (int col = 0; col < texts.size(); ++col)
        setPreferenceCell(model, row, col, texts.at(col));
}

int findPreferenceHeader(const TableModel &model, const QStringList &names, int minMatches,
                         std::vector<int> &columns)
{
    int headerRow = -1;
    TableModel::findHeaderColumns(&model, headerRow, columns, names, minMatches, headerSearchBound,
                                  headerSearchBound);
    return headerRow;
}

bool preferenceKeyValueMap(const TableModel &model, const QString &keyName,
                           const QString &valueName, QHash<QString, QString> &map)
{
    std::vector<int> columns;
    const int headerRow = findPreferenceHeader(model, { keyName, valueName }, -1, columns);
    if (headerRow < 0)
        return false;
    map = TableModel::getKeyValueMap(&model, columns[0], columns[1], headerRow, false);
    return true;
}

QByteArray fileSha256(const QString &path)
{
    QByteArray digest;
    return fileSha256Digest(path, digest) ? digest : QByteArray();
}

QString fileSha256Hex(const QString &path)
{
    return QString::fromLatin1(fileSha256(path).toHex());
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file;
    if (!PlatformRegularFile::openForWriting(file, path, error))
        return false;
    if (file.write(bytes) != bytes.size()) {
        setError(error, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

int removeStalePreferenceTemporaries()
{
    const QString config = Utilities::appConfigLocation();
    if (config.isEmpty())
        return 0;
    QStringList folders { config };
    const QDir plugins(QDir(config).absoluteFilePath(QStringLiteral("plugins")));
    for (const QString &name : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        folders << plugins.absoluteFilePath(name);
    const QStringList names { QFileInfo(Utilities::settingsFilePath()).fileName(),
                              QFileInfo(Utilities::shortcutsFilePath()).fileName(),
                              QFileInfo(Utilities::fileExtensionsFilePath()).fileName() };
    QStringList escaped;
    for (const QString &name : names)
        escaped << QRegularExpression::escape(name);
    // The suffix the atomic save gives its temporary: a dot and six letters or digits.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:%1)\\.[A-Za-z0-9]{6}$").arg(escaped.join(QLatin1Char('|'))));
    int removed = 0;
    for (const QString &folder : std::as_const(folders)) {
        const QFileInfoList entries
            = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &entry : entries) {
            if (entry.isSymLink() || !entry.isFile() || !pattern.match(entry.fileName()).hasMatch())
                continue;
            removed += QFile::remove(entry.absoluteFilePath()) ? 1 : 0;
        }
    }
    return removed;
}

bool backupPreferenceFile(const QString &path, QString *error)
{
    const QString config = Utilities::appConfigLocation();
    if (config.isEmpty()) {
        setError(error, PreferenceFilesText::tr("The configuration folder is unknown."));
        return false;
    }
    QFile source;
    if (PlatformRegularFile::openForReading(source, path, {}, error)
        != PlatformRegularFile::Opened::Open)
        return false;
    const QByteArray bytes = source.readAll();
    const QString hash
        = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    const QString folder
        = QDir(config).absoluteFilePath(QStringLiteral(".migration-backups/") + hash);
    const QString target = folder + QLatin1Char('/') + QFileInfo(path).fileName();
    if (QFileInfo::exists(target)) {
        if (fileSha256Hex(target) == hash)
            return true;
        setError(
            error,
            PreferenceFilesText::tr("A different backup already exists at \"%1\".").arg(target));
        return false;
    }
    if (!QDir().mkpath(folder)) {
        setError(error,
                 PreferenceFilesText::tr("The folder \"%1\" could not be created.").arg(folder));
        return false;
    }
    return writeFileAtomically(target, bytes, error);
}
