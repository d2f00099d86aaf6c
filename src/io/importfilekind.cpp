/*
 * Decides whether a source is a workbook, JSON, XML or none of them, and turns its bytes into
 * text. A file is judged by its suffix first; only when that says nothing are its first bytes
 * decoded and examined as text. Decoding tries the evidence in a fixed order and ends at UTF-8, so
 * it gives a text for every input.
 */
#include "io/importfilekind.h"

#include "core/jsonitemtree.h"
#include "core/regularfileread.h"
#include "io/excelimport.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

constexpr qint64 sniffedBytes = 200;

} // namespace

// A workbook suffix is settled here either way: a file that fails the validation is not importable
// and its content is not tried as text.
int importKindBySuffix(const QString &suffix, const QString &path)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("json"))
        return JSON_IMPORT_FILE;
    if (lower == QLatin1String("xml"))
        return XML_IMPORT_FILE;
    if (ExcelImport::isSupportedExtension(lower))
        return ExcelImport::validateWorkbookFile(path, nullptr) ? EXCEL_IMPORT_FILE
                                                                : NOT_IMPORTABLE_FILE;
    return -1;
}

int detectImportTextType(const QString &text)
{
    // A lone number or string is no document to import, so only an object or array counts as JSON.
    // The "<" has to be the very first character.
    JsonItemTree tree(text);
    if (tree.parse(1) && tree.itemCount() > 0) {
        const JsonItemType kind = tree.itemAt(0)->kind();
        if (kind == JsonObject || kind == JsonArray)
            return JSON_IMPORT_FILE;
    }
    return text.startsWith(QLatin1Char('<')) ? XML_IMPORT_FILE : NOT_IMPORTABLE_FILE;
}

int detectImportFileKind(const QString &path)
{
    const int bySuffix = importKindBySuffix(QFileInfo(path).suffix(), path);
    if (bySuffix >= 0)
        return bySuffix;
    QByteArray head;
    if (readRegularFileHead(path, sniffedBytes, head) != RegularFileRead::Read)
        return NOT_IMPORTABLE_FILE;
    return detectImportTextType(decodeImportText(head));
}

namespace {

// Both sources begin with an ASCII character ('{', '[', '<' or white space), which leaves
// its zero bytes where the encoding puts them.
std::optional<QStringConverter::Encoding> encodingByZeroBytes(const QByteArray &bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    const auto zero = [&bytes](int i) { return bytes.at(i) == '\0'; };
    // "{" is 00 00 00 7B in UTF-32BE and 7B 00 00 00 in UTF-32LE; the two characters {" are 7B 00
    // 22 00 in UTF-16LE. No two of the four patterns can match the same bytes.
    if (zero(0) && zero(1) && zero(2) && !zero(3))
        return QStringConverter::Utf32BE;
    if (!zero(0) && zero(1) && zero(2) && zero(3))
        return QStringConverter::Utf32LE;
    if (zero(0) && !zero(1) && zero(2) && !zero(3))
        return QStringConverter::Utf16BE;
    if (!zero(0) && zero(1) && !zero(2) && zero(3))
        return QStringConverter::Utf16LE;
    return std::nullopt;
}

// The encoding name of an XML declaration at the start of the bytes; empty without one.
QByteArray declaredXmlEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return QByteArray();
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return QByteArray();
    // The search stays inside the declaration, so the word "encoding" further down the document is
    // not found.
    const QByteArray declaration = bytes.left(end);
    const qsizetype key = declaration.indexOf("encoding");
    if (key < 0)
        return QByteArray();
    // Steps over the 8 letters of "encoding", then over "=" and blanks to the quote. The same
    // quote character has to close the name: encoding='latin1' gives latin1.
    qsizetype at = key + 8;
    while (
        at < declaration.size()
        && (declaration.at(at) == ' ' || declaration.at(at) == '=' || declaration.at(at) == '\t'))
        ++at;
    if (at >= declaration.size() || (declaration.at(at) != '"' && declaration.at(at) != '\''))
        return QByteArray();
    const qsizetype close = declaration.indexOf(declaration.at(at), at + 1);
    return close < 0 ? QByteArray() : declaration.mid(at + 1, close - at - 1);
}

} // namespace

QString decodeImportText(const QByteArray &bytes)
{
    std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    if (!encoding)
        encoding = encodingByZeroBytes(bytes);
    // A UTF-8 mark falls through on purpose: the bytes then begin with the mark and not with
    // "<?xml", so no declaration is read and the UTF-8 decoder at the end drops the mark.
    if (encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        return decoder(bytes);
    }
    const QByteArray declared = declaredXmlEncoding(bytes);
    if (!declared.isEmpty()) {
        QStringDecoder decoder(declared.constData());
        if (decoder.isValid())
            return decoder(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    return utf8(bytes);
}

QString importFileKindName(int kind)
{
    switch (kind) {
    case EXCEL_IMPORT_FILE:
        return QStringLiteral("Excel");
    case JSON_IMPORT_FILE:
        return QStringLiteral("JSON");
    case XML_IMPORT_FILE:
        return QStringLiteral("XML");
    default:
        return QString();
    }
}
