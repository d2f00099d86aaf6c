/*
 * Decides before a load whether a file is fit to open as text, and sends importable files to the
 * import window. confirmOpenBinaryFile opens the file, lets known packed and workbook names
 * through, and hands the first block of others to sniffFileSignature. That one tries signatures,
 * then a byte-order mark, then the layout of zero bytes, and last counts control characters.
 * offerImportForFiles edits the given list in place, and the import window it fills is created on
 * first need and then reused.
 */
#include "mainwindow/mainwindow.h"

#include "core/pluginpackage.h"
#include "io/excelimport.h"
#include "io/importfilekind.h"
#include "io/importwindow.h"
#include "platform/platformregularfile.h"
#include "ui/msgbox.h"
#include "ui/windowtitlebarcolor.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <optional>

namespace {

// Bounds both the read and the block that is judged. It is a multiple of 4, so the cut does not
// split a two-byte or four-byte unit.
constexpr qint64 sniffedBytes = 65536;

// Leading bytes of formats that are never delimited text.
const std::array<QByteArray, 12> &binarySignatures()
{
    // The array's size must equal the number of entries: a slot left over would be an empty
    // QByteArray, which every block starts with, and every file would count as binary. The
    // explicit lengths keep zero bytes such as the one ending the SQLite entry. "\x7F" stands
    // apart from "ELF" because the E would otherwise be read as another hex digit.
    static const std::array<QByteArray, 12> signatures {
        QByteArray("\x89PNG\r\n\x1A\n", 8),
        QByteArray("\xFF\xD8\xFF", 3),
        QByteArray("GIF87a"),
        QByteArray("GIF89a"),
        QByteArray("%PDF-"),
        QByteArray("PK\x03\x04", 4),
        QByteArray("PK\x05\x06", 4),
        QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8),
        QByteArray("\x7F" "ELF", 4),
        QByteArray("SQLite format 3\0", 16),
        QByteArray("7z\xBC\xAF\x27\x1C", 6),
        QByteArray("Rar!\x1A\x07", 6),
    };
    return signatures;
}

std::optional<QStringConverter::Encoding> encodingFromBom(const QByteArray &bytes)
{
    // The four-byte marks first: the UTF-32 little-endian one begins with UTF-16's.
    if (bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4)))
        return QStringConverter::Utf32LE;
    if (bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        return QStringConverter::Utf32BE;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Only ASCII counts, so accented or non-Latin letters are no text units; hasWideLayout therefore
// asks for half of the units and not for all.
bool isTextByte(uchar byte)
{
    return byte == '\t' || byte == '\n' || byte == '\r' || (byte >= 32 && byte <= 126);
}

// Mostly plain characters with zero bytes beside them: a wide encoding without a mark. A
// block too short for one whole unit shows no layout.
bool hasWideLayout(const QByteArray &bytes, int unitSize, bool littleEndian)
{
    const qsizetype units = bytes.size() / unitSize;
    if (units == 0)
        return false;
    qsizetype textUnits = 0;
    for (qsizetype unit = 0; unit < units; ++unit) {
        const char *at = bytes.constData() + unit * unitSize;
        // The index of the byte that carries an ASCII character; the unit's other bytes must be
        // zero. For four-byte units, "A" is 41 00 00 00 in little-endian order and 00 00 00 41 in
        // big-endian.
        const int significant = littleEndian ? 0 : unitSize - 1;
        bool text = isTextByte(uchar(at[significant]));
        for (int i = 0; text && i < unitSize; ++i)
            text = i == significant || at[i] == '\0';
        textUnits += text;
    }
    // At least half of the units must be text: two of three pass (4 >= 3), one of three does not
    // (2 >= 3).
    return 2 * textUnits >= units;
}

std::optional<QStringConverter::Encoding> encodingFromLayout(const QByteArray &bytes)
{
    // Four-byte units must be tried first. UTF-32 "A" read in two-byte units is one text unit and
    // one zero unit, exactly half, so it would pass as UTF-16.
    if (hasWideLayout(bytes, 4, true))
        return QStringConverter::Utf32LE;
    if (hasWideLayout(bytes, 4, false))
        return QStringConverter::Utf32BE;
    if (hasWideLayout(bytes, 2, true))
        return QStringConverter::Utf16LE;
    if (hasWideLayout(bytes, 2, false))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Leaves out backspace, tab, line feed, form feed, carriage return and escape (8, 9, 10, 12, 13,
// 27), so these do not count against a text. Zero is judged by sniffFileSignature itself.
bool isCountedControl(char16_t code)
{
    return (code >= 1 && code <= 7) || code == 11 || (code >= 14 && code <= 26)
        || (code >= 28 && code <= 31) || code == 127;
}

} // namespace

// True means binary. An empty block is not.
bool MainWindow::sniffFileSignature(const QByteArray &given)
{
    const QByteArray bytes = given.left(sniffedBytes);
    if (bytes.isEmpty())
        return false;
    for (const QByteArray &signature : binarySignatures()) {
        if (bytes.startsWith(signature))
            return true;
    }
    std::optional<QStringConverter::Encoding> encoding = encodingFromBom(bytes);
    // The layout is guessed only when there is a zero byte to explain. If no layout fits, the
    // block is read as Latin-1 and its zero makes it binary below.
    if (!encoding && bytes.contains('\0'))
        encoding = encodingFromLayout(bytes);
    QString text;
    if (encoding) {
        // The decoder keeps state, so a UTF-8 character cut off at the end of the block waits for
        // more bytes and is not an error.
        QStringDecoder decoder(*encoding);
        text = decoder.decode(bytes);
        if (decoder.hasError())
            return true;
    } else {
        // Latin-1 maps each byte to one character and cannot fail, so UTF-8 without a mark is
        // judged here by its control characters alone.
        text = QString::fromLatin1(bytes);
    }
    // A file holding nothing but a byte-order mark ends here, since the decoder drops the mark.
    if (text.isEmpty())
        return false;
    qsizetype controls = 0;
    for (const QChar ch : std::as_const(text)) {
        if (ch.unicode() == 0)
            return true;
        controls += isCountedControl(ch.unicode());
    }
    // One control character in twenty is enough: 5 in 100 characters make the block binary (100 >=
    // 100), 4 do not (80 >= 100).
    return controls >= 1 && 20 * controls >= text.size();
}

// Only the part after the last dot counts, so "a.csv.gz" matches, and a file named just "gz" does
// not.
bool MainWindow::isGzipPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && path.mid(dot + 1).compare(QLatin1String("gz"), Qt::CaseInsensitive) == 0;
}

// True tells the caller to go on with the load, false to leave the file alone.
bool MainWindow::confirmOpenBinaryFile(const QString &path)
{
    // The kind comes first, for every name: a FIFO called "x.gz" would hold the load (and the
    // window) as long as one called "x.csv".
    QFile file;
    QString reason;
    switch (PlatformRegularFile::openForReading(file, path, {}, &reason)) {
    case PlatformRegularFile::Opened::Open:
        break;
    case PlatformRegularFile::Opened::NotRegular:
        MsgBox::showMessage(this, tr("Open File"), reason, QMessageBox::Ok, QMessageBox::Ok);
        return false;
    case PlatformRegularFile::Opened::Missing:
    case PlatformRegularFile::Opened::Failed:
        // The load says why it cannot read the file, in the table's own place.
        return true;
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot >= 0 ? path.mid(dot + 1).toLower() : QString();
    // Such files are binary by nature, and many would match a signature, as a zip-based workbook
    // does with "PK". Their names settle the matter before any byte is judged.
    if (isGzipPath(path) || isPluginPackagePath(path) || ExcelImport::isWorkbookSuffix(suffix)
        || suffix == QLatin1String("xls") || suffix == QLatin1String("xlsb"))
        return true;
    // A failed read gives an empty block, which counts as text, so no question is asked.
    if (!sniffFileSignature(file.read(sniffedBytes)))
        return true;
    MsgBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setStyledText(tr("This file appears to contain binary data."));
    box.setStyledInformativeText(
        tr("%1\n\nOpening it as CSV may display unreadable content. Saving it may change or "
           "corrupt the original file.\n\nWould you like to open it anyway?")
            .arg(path));
    QPushButton *open = box.addStyledButton(tr("&Open Anyway"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addStyledButton(tr("&Cancel"), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so a hasty Enter or Escape does not open
    // the file.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == open;
}

void MainWindow::offerImportForFiles(QStringList &paths)
{
    QList<QPair<QString, int>> importable;
    for (const QString &path : std::as_const(paths)) {
        const int kind = detectImportFileKind(path);
        // An empty kind name marks a file that is not importable; it stays in the list without
        // being mentioned.
        if (!importFileKindName(kind).isEmpty())
            importable.append({ path, kind });
    }
    if (importable.isEmpty())
        return;
    MsgBox box(this);
    box.setIcon(QMessageBox::Question);
    if (importable.size() == 1) {
        box.setStyledText(tr("This appears to be a %1 file.\n")
                              .arg(importFileKindName(importable.constFirst().second))
                          + tr("Would you like to import it?"));
    } else {
        box.setStyledText(tr("The following files are importable.\nWould you like to import them?"));
        QString list;
        for (const auto &[path, kind] : std::as_const(importable))
            list += tr("%1 (%2)\n").arg(path.toHtmlEscaped(), importFileKindName(kind));
        list.chop(1);
        box.setStyledInformativeText(list);
    }
    QPushButton *import = box.addStyledButton(tr("&Import"), QMessageBox::AcceptRole);
    box.addStyledButton(tr("Do&n't Import"), QMessageBox::AcceptRole);
    box.setDefaultButton(import);
    box.exec();
    // Every outcome but Import, closing the box included, leaves the list as it was.
    if (box.clickedButton() != import)
        return;
    // Runs over the separate list because paths shrinks meanwhile. removeOne takes out one equal
    // entry, and a path given twice stands twice in importable, so both go.
    for (const auto &entry : std::as_const(importable)) {
        paths.removeOne(entry.first);
        addFileToImportWindow(entry.first);
    }
}

void MainWindow::addFileToImportWindow(const QString &path)
{
    if (!importWindow)
        createImportWindow();
    importWindow->addLocalFile(path);
}

// Replaces the pointer without a look at the old window, so call it only while there is none, as
// addFileToImportWindow does.
void MainWindow::createImportWindow()
{
    importWindow = new ImportWindow(settings, config.defaultOpenFolderPath, fileExtensions, this);
    importWindow->setWindowModality(Qt::WindowModal);
    importWindow->resize(850, 600);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // Centres the window over this one, so 850 and 600 must match the resize above. A main window
    // 1200 wide puts it 175 to the right of its left edge; one 800 wide puts it 25 to the left.
    importWindow->move(origin.x() + (width() - 850) / 2, origin.y() + (height() - 600) / 2);
    importWindow->show();
    setWindowTitleBarColor(importWindow, theme.background1Color());
    ExtensionData options;
    options.extension = config.importExtension;
    options.delimiter = config.importDelimiter;
    options.saveDelimiter = config.importSaveDelimiter;
    options.lineEnding = LineEndingType(config.importLineEnding);
    options.encoding = EncodingType(config.importEncoding);
    options.parsingStandard = ParsingStandard(config.importParsingStandard);
    importWindow->setImportOptions(options, config.importSaveLocalInOriginatingDir,
                                   config.importOpenFilesAfterImport,
                                   config.importPreserveStructure);
    importWindow->setSettings(settings);
    // String-based connections are matched at run time: a renamed signal or slot still compiles
    // and leaves only a warning, so change these texts along with the declarations.
    connect(importWindow, SIGNAL(filesImportedSignal(QStringList,ExtensionData)), this,
            SLOT(onFilesImported(QStringList,ExtensionData)));
    connect(importWindow, SIGNAL(importWindowClosingSignal()), this,
            SLOT(onImportWindowClosing()));
    connect(importWindow, SIGNAL(destroyed()), this, SLOT(onImportWindowClosed()));
}

ImportWindow *MainWindow::currentImportWindow() const
{
    return importWindow;
}
