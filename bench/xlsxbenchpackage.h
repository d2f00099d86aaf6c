/*
 * Writes the fixed parts of a workbook as loose files below a base folder and collects their paths
 * in the caller's list. writeWorkbookParts sends each part through writePart and stops at the
 * first that fails. The sheet's own XML and the packing into one archive are left to the caller.
 */
#pragma once

// The parts every generated benchmark workbook shares: the content types, and a workbook of
// one sheet "Data" whose part is xl/worksheets/sheet1.xml.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace XlsxBenchPackage {

inline const QByteArray mainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

inline bool writePart(const QString &base, const QString &name, const QByteArray &bytes,
                      QStringList &files)
{
    // section(0, -2) drops the file name: base/xl/workbook.xml gives the folder base/xl. A folder
    // that could not be made shows up as a failed open.
    const QString path = base + QLatin1Char('/') + name;
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Reached only when write took all the bytes, so a failed part stays out of the list while
    // those before it remain.
    files.append(path);
    return true;
}

inline bool writeWorkbookParts(const QString &base, QStringList &files)
{
    // The sheet's r:id must equal the relationship's Id, here rId1, and the Target is relative to
    // xl/.
    return writePart(base, QStringLiteral("[Content_Types].xml"), "<Types/>", files)
        && writePart(base, QStringLiteral("xl/workbook.xml"),
                     "<workbook xmlns=\"" + mainNamespace
                         + "\" xmlns:r=\"http://schemas.openxmlformats.org/"
                           "officeDocument/2006/relationships\"><sheets><sheet name=\"Data\" "
                           "r:id=\"rId1\"/></sheets></workbook>",
                     files)
        && writePart(base, QStringLiteral("xl/_rels/workbook.xml.rels"),
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                     "relationships\"><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                     "</Relationships>",
                     files);
}

} // namespace XlsxBenchPackage
