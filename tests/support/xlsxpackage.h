/*
 * Builds the parts of a small xlsx package as a map from part name to bytes and packs that map
 * into an archive in a temporary folder. The part builders wrap XML fragments in their root
 * elements, and oneSheet and sheets join them into a linked workbook. The link holds only while
 * the r:id of a sheet, the Id of its relationship and the name of its worksheet part agree. A
 * caller may change the map before handing it to pack or packRaw, which return the path of the
 * archive. Fragments, names and texts go in unescaped, so the caller supplies them as valid XML.
 */
#pragma once

#include "core/ziputils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <zip.h>

// The parts of a small workbook package, written by the tests themselves. Parts can be
// replaced, removed or stored under names the program's own archive writer would clean up.
class XlsxPackage
{
public:
    using Parts = QMap<QString, QByteArray>;

    // The workbookPr fragment goes in front of the sheets element because the workbook schema
    // fixes that order; left out, it adds nothing.
    static QByteArray workbookPart(const QByteArray &sheets, const QByteArray &workbookPr = {})
    {
        return "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            + workbookPr + "<sheets>" + sheets + "</sheets></workbook>";
    }

    static QByteArray relationshipsPart(const QByteArray &relationships)
    {
        return "<Relationships "
               "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            + relationships + "</Relationships>";
    }

    static QByteArray worksheetPart(const QByteArray &sheetData)
    {
        return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
               "<sheetData>"
            + sheetData + "</sheetData></worksheet>";
    }

    // One sheet "One" whose part holds the given rows.
    static Parts oneSheet(const QByteArray &sheetData)
    {
        // The sheet is found in two steps: rId1 in the workbook part names the relationship, whose
        // target is relative to xl/, so worksheets/sheet1.xml means the part
        // xl/worksheets/sheet1.xml.
        return {
            { QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>") },
            { QStringLiteral("xl/workbook.xml"),
              workbookPart("<sheet name=\"One\" sheetId=\"1\" r:id=\"rId1\"/>") },
            { QStringLiteral("xl/_rels/workbook.xml.rels"),
              relationshipsPart("<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>") },
            { QStringLiteral("xl/worksheets/sheet1.xml"), worksheetPart(sheetData) },
        };
    }

    // One row of inline text cells, from column A on.
    static QByteArray textRow(int number, const QList<QByteArray> &texts)
    {
        QByteArray row = "<row r=\"" + QByteArray::number(number) + "\">";
        for (int i = 0; i < texts.size(); ++i) {
            // The column is a single letter, so a row takes at most 26 texts. With number 5, the
            // text at index 2 gets the reference C5.
            const QByteArray ref = QByteArray(1, char('A' + i)) + QByteArray::number(number);
            // An inline string keeps its text in the cell itself, so the package needs no shared
            // strings part.
            row += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + texts.at(i) + "</t></is></c>";
        }
        return row + "</row>";
    }

    struct SheetSpec
    {
        QByteArray name;
        QByteArray sheetData;
        QByteArray state = QByteArray(); // "hidden", "veryHidden" or empty
    };

    // A workbook of the sheets in their order, sheet i in worksheets/sheet<i+1>.xml.
    static Parts sheets(const QList<SheetSpec> &specs)
    {
        QByteArray entries;
        QByteArray relationships;
        Parts parts { { QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>") } };
        // One number ties the three places together: index 1 gives sheetId 2, rId2 and
        // worksheets/sheet2.xml. An empty state writes no attribute, which by the format means a
        // visible sheet.
        for (int i = 0; i < specs.size(); ++i) {
            const QByteArray number = QByteArray::number(i + 1);
            entries += "<sheet name=\"" + specs.at(i).name + "\" sheetId=\"" + number
                + "\" r:id=\"rId" + number + "\""
                + (specs.at(i).state.isEmpty() ? QByteArray()
                                               : " state=\"" + specs.at(i).state + "\"")
                + "/>";
            relationships += "<Relationship Id=\"rId" + number
                + "\" Target=\"worksheets/sheet" + number + ".xml\"/>";
            parts.insert(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                         worksheetPart(specs.at(i).sheetData));
        }
        parts.insert(QStringLiteral("xl/workbook.xml"), workbookPart(entries));
        parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
                     relationshipsPart(relationships));
        return parts;
    }

    // Packs the parts with the program's archive writer; empty on failure.
    static QString pack(const QTemporaryDir &dir, const QString &fileName, const Parts &parts)
    {
        const QString base = dir.filePath(fileName + QStringLiteral(".parts"));
        QStringList files;
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            const QString file = base + QLatin1Char('/') + it.key();
            // Part names contain slashes and QFile creates no folders, so the parent folder must
            // exist before the part is opened.
            QDir().mkpath(QFileInfo(file).absolutePath());
            // The file closes at the end of its turn of the loop, so its bytes are on disk before
            // the archive writer reads them.
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
                return QString();
            files.append(file);
        }
        const QString path = dir.filePath(fileName);
        const bool packed = ZipUtils::createArchive(path, files, base);
        QDir(base).removeRecursively();
        return packed ? path : QString();
    }

    // Packs the parts under their names exactly as given (backslashes, "./"), which the
    // archive writer would clean; empty on failure.
    static QString packRaw(const QTemporaryDir &dir, const QString &fileName, const Parts &parts)
    {
        const QString path = dir.filePath(fileName);
        if (parts.isEmpty()) {
            // libzip writes no file for an archive without entries; this is its end record.
            QFile empty(path);
            // The signature and 18 zero bytes make the 22 bytes of the smallest end record: no
            // entries, no sizes and no comment.
            const QByteArray endRecord = QByteArray("PK\x05\x06") + QByteArray(18, '\0');
            return empty.open(QIODevice::WriteOnly) && empty.write(endRecord) == endRecord.size()
                ? path
                : QString();
        }
        int code = 0;
        zip_t *archive
            = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!archive)
            return QString();
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            // The source only points at the bytes of the map and, with the last argument 0, does
            // not free them. libzip reads them in zip_close, so parts must stay unchanged until
            // then.
            zip_source_t *source = zip_source_buffer(archive, it.value().constData(),
                                                     zip_uint64_t(it.value().size()), 0);
            if (!source
                || zip_file_add(archive, it.key().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
                    < 0) {
                // Only a successful zip_file_add takes over the source, so a refused one is freed
                // here; for a null source the call does nothing. The discard then drops the
                // archive without writing it.
                zip_source_free(source);
                zip_discard(archive);
                return QString();
            }
        }
        return zip_close(archive) == 0 ? path : QString();
    }
};
