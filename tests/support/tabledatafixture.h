#pragma once

#include "support/testfiles.h"
#include "table/document/tabledata.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// One test case's folders: fixtures in files/, and tmp/ as the system temporary folder for as
// long as the fixture lives, so the document's temporary files can be counted and never
// reach the machine's own temporary folder.
class TableDataFixture
{
public:
    TableDataFixture()
        : oldTmpDir(qgetenv("TMPDIR"))
        , hadTmpDir(qEnvironmentVariableIsSet("TMPDIR"))
    {
        QDir(root.path()).mkpath(QStringLiteral("files"));
        QDir(root.path()).mkpath(QStringLiteral("tmp"));
        qputenv("TMPDIR", tempFolder().toLocal8Bit());
    }
    ~TableDataFixture()
    {
        if (hadTmpDir)
            qputenv("TMPDIR", oldTmpDir);
        else
            qunsetenv("TMPDIR");
    }
    TableDataFixture(const TableDataFixture &) = delete;
    TableDataFixture &operator=(const TableDataFixture &) = delete;

    bool isValid() const { return root.isValid(); }
    QString tempFolder() const { return root.filePath(QStringLiteral("tmp")); }
    QString filesFolder() const { return root.filePath(QStringLiteral("files")); }
    QString filePath(const QString &name) const { return QDir(filesFolder()).filePath(name); }

    // The path written, or empty when it could not be written.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }

    // The document's temporary files left in the temporary folder.
    QStringList gzipTempFiles() const
    {
        return QDir(tempFolder())
            .entryList({ QStringLiteral("zelbrix_gzip_*") }, QDir::Files | QDir::Hidden);
    }

    static void loadSync(TableData &data, const QString &path, FileHandlingModeType mode = EDIT,
                         EncodingType encoding = UTF8)
    {
        data.load(path, false, mode == READ_ONLY, QStringLiteral(","), QStringLiteral(","),
                  encoding, RFC_4180, 2147483647, false, mode);
    }
    static void loadAsync(TableData &data, const QString &path, FileHandlingModeType mode = EDIT,
                          EncodingType encoding = UTF8)
    {
        data.load(path, true, mode == READ_ONLY, QStringLiteral(","), QStringLiteral(","), encoding,
                  RFC_4180, 2147483647, false, mode);
    }

    // rows x cols cells "r<row>c<col>", one line per row.
    static QByteArray gridCsv(int rows, int cols)
    {
        QByteArray csv;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (c)
                    csv += ',';
                csv += 'r' + QByteArray::number(r) + 'c' + QByteArray::number(c);
            }
            csv += '\n';
        }
        return csv;
    }

    static QString text(const TableData &data, int rawRow, int rawCol)
    {
        return data.getRawCellData(rawRow, rawCol).toString();
    }

private:
    QTemporaryDir root;
    QByteArray oldTmpDir;
    bool hadTmpDir;
};
