/*
 * Runs the import window: local files, drops and the clipboard become tabs, one for each source.
 * Text sources pass through addSourceTab() and workbooks through addExcelTab(), and both end in
 * appendTab(). A text tab holds only a preview; the full text stays in sourceTexts under the tab's
 * key until removeTab() finds no tab using it. The tab widget is the only list of sources, so
 * methods ask each page which of the two kinds it is. Conversion and workbook reading belong to a
 * worker on its own thread, reached by queued signals and stopped in the destructor.
 */
#include "io/importwindow.h"

#include "core/filedialoghelper.h"
#include "core/regularfileread.h"
#include "core/threadhandoff.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fonts.h"
#include "io/conversionworker.h"
#include "io/excelimport.h"
#include "io/excelimportwidget.h"
#include "io/fileimportwidget.h"
#include "io/importfilekind.h"
#include "ui/closebutton.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QMutex>
#include <QPushButton>
#include <QRubberBand>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

// A source is read whole into memory for its conversion, so a file past this is refused
// rather than allowed to exhaust it.
constexpr qint64 maxLocalSourceBytes = qint64(1) << 30;

// Clipboard texts share sourceTexts with files, which are keyed by path. The prefix and a running
// number give keys such as "__clipboard__#1", which no absolute path equals.
const QString clipboardKeyPrefix = QStringLiteral("__clipboard__#");

bool hasLocalFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    // One local file among the addresses is enough to accept a drag; dropEvent() leaves out the
    // others.
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

// The type a source's name decides, or -1 when its content has to. Only a local file can be
// a workbook: an address or the clipboard that names one is refused later.
int typeByName(const QString &path, int sourceKind)
{
    if (path.isEmpty())
        return -1;
    const QString suffix = QFileInfo(path).suffix();
    // Without a local file there is nothing to validate. The Excel answer leads addSourceTab() to
    // its refusal message.
    if (sourceKind != 0 && ExcelImport::isSupportedExtension(suffix))
        return EXCEL_IMPORT_FILE;
    // A missing file or a folder with a workbook suffix is settled here, before the validation
    // would look for a package.
    if (sourceKind == 0 && ExcelImport::isSupportedExtension(suffix) && !QFileInfo(path).isFile())
        return NOT_IMPORTABLE_FILE;
    return importKindBySuffix(suffix, path);
}

} // namespace

// A start folder that is empty or no longer there gives way to the home folder. customSaveDir
// copies startDir, and members are initialised in the order the class declares them, so startDir
// has to be declared before it.
ImportWindow::ImportWindow(const Settings &settings, const QString &startFolder,
                           const ExtensionDataVec &extensions, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , settings(settings)
    , startDir(!startFolder.isEmpty() && QFileInfo(startFolder).isDir() ? startFolder
                                                                        : QDir::homePath())
    , customSaveDir(startDir)
    , extensionList(extensions)
    , cancelFlag(std::make_shared<bool>(false))
    , cancelMutex(std::make_shared<QMutex>())
{
    completeExtensionList();
    setupUi();

    // A queued signal stores its arguments as meta types until the other thread takes them, so the
    // types are registered before anything is connected.
    NonTableFile::registerMetaType();
    qRegisterMetaType<ExtensionData>();
    qRegisterMetaType<ExcelImport::Workbook>();
    conversionThread = new QThread(this);
    // The worker has no parent because Qt does not move an object with a parent to another thread.
    // It is deleted through the thread's finished signal instead. The cancel flag and its mutex
    // are held by shared pointers, so neither side depends on the other's lifetime for them.
    conversionWorker = new ConversionWorker();
    conversionWorker->setSharedState(cancelFlag, cancelMutex);
    conversionWorker->moveToThread(conversionThread);
    connect(conversionThread, &QThread::finished, conversionWorker, &QObject::deleteLater);
    ThreadHandoff::connectQueued(this, &ImportWindow::convertToTableSignal, conversionWorker,
                                 &ConversionWorker::convertToTable);
    ThreadHandoff::connectQueued(conversionWorker, &ConversionWorker::finishedSignal, this,
                                 &ImportWindow::onImportConversionFinished);
    ThreadHandoff::connectQueued(this, &ImportWindow::readWorkbookSignal, conversionWorker,
                                 &ConversionWorker::readWorkbook);
    ThreadHandoff::connectQueued(conversionWorker, &ConversionWorker::workbookReadSignal, this,
                                 &ImportWindow::onWorkbookRead);
    ThreadHandoff::connectQueued(conversionWorker, &Worker::updateProgressSignal, this,
                                 &ImportWindow::updateImportProgress);
    conversionThread->start();
}

ImportWindow::~ImportWindow()
{
    closeImportProgress();
    // quit() takes effect once the slot that is running returns, and wait() blocks until the
    // thread has ended. Both are needed here: the thread is a child of this window, and destroying
    // a QThread that still runs aborts the program.
    conversionThread->quit();
    conversionThread->wait();
}

int ImportWindow::detectLocalFileType(const QString &path)
{
    return detectImportFileKind(path);
}

int ImportWindow::detectTextType(const QString &text)
{
    return detectImportTextType(text);
}

void ImportWindow::completeExtensionList()
{
    struct Default
    {
        const char *extension;
        QString delimiter;
    };
    const Default defaults[] = { { "csv", QStringLiteral(",") },
                                 { "tsv", QStringLiteral("\t") },
                                 { "tab", QStringLiteral("\t") },
                                 { "dsv", QStringLiteral(";") },
                                 { "psv", QStringLiteral("|") } };
    // Adds only the extensions the list lacks, so an entry that came with the settings keeps its
    // own delimiter, encoding and line ending. The comparison is exact, case included.
    for (const Default &entry : defaults) {
        const QString extension = QString::fromLatin1(entry.extension);
        const bool present
            = std::any_of(extensionList.cbegin(), extensionList.cend(),
                          [&](const ExtensionData &data) { return data.extension == extension; });
        if (present)
            continue;
        ExtensionData data;
        data.extension = extension;
        data.delimiter = entry.delimiter;
        data.saveDelimiter = entry.delimiter;
        data.lineEnding = WINDOWS;
        data.encoding = UTF8;
        data.parsingStandard = RFC_4180;
        extensionList.append(data);
    }
    // Replaces the "(auto)" placeholder in both delimiters, so that users of this list find a real
    // delimiter there.
    const QString autoText = QStringLiteral("(auto)");
    for (ExtensionData &data : extensionList) {
        if (data.delimiter == autoText)
            data.delimiter = Utilities::defaultDelimiterForExtension(data.extension);
        if (data.saveDelimiter == autoText)
            data.saveDelimiter = Utilities::defaultDelimiterForExtension(data.extension);
    }
}

void ImportWindow::addLocalFile(const QString &path)
{
    const int type = detectLocalFileType(path);
    // A file that is open already, as text or as a workbook, has its tab brought forward instead
    // of a second one. The paths are compared as written.
    for (int i = 0; i < tabCount(); ++i) {
        if (tabSource(i).source == path) {
            tabWidget->setCurrentIndex(i);
            return;
        }
    }
    if (type == EXCEL_IMPORT_FILE) {
        addExcelTab(path);
        return;
    }
    QByteArray bytes;
    const RegularFileRead read = readRegularFile(path, maxLocalSourceBytes, bytes);
    if (read == RegularFileRead::TooLarge) {
        // The limit is 2^30 bytes, and shifting it right by 30 gives the 1 of "1 GB". The path is
        // escaped so that a "<" or "&" in a file name is not taken for markup.
        MsgBox::showMessage(this, tr("Import"),
                            tr("%1 is larger than the %2 an import can read.")
                                .arg(QDir::toNativeSeparators(path).toHtmlEscaped(),
                                     tr("%1 GB").arg(maxLocalSourceBytes >> 30)),
                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (read != RegularFileRead::Read)
        return;
    // Read as a text file would be: line ends become LF, once the bytes are characters.
    QString text = decodeImportText(bytes);
    // The raw bytes can be close to the size limit, so they are released before the replacement
    // works on the decoded text.
    bytes.clear();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The whole text is stored under the path first, and the tab gets the path as its key. A text
    // of exactly 512,000 characters is shown complete; one more character and the tab is marked as
    // truncated.
    sourceTexts.insert(path, text);
    addSourceTab(text.left(FileImportWidget::maxPreviewLength), 0, path,
                 text.size() > FileImportWidget::maxPreviewLength, path);
}

void ImportWindow::addLocalFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        addLocalFile(path);
}

void ImportWindow::onLocalFilesButtonClicked()
{
    // The folder may have been removed since the window was opened, so it is tested again before
    // each dialog.
    if (!QFileInfo(startDir).isDir())
        startDir = QDir::homePath();
    QString selected = QStringLiteral("Any files(*)");
    const QStringList paths = FileDialogHelper::getOpenFileNames(
        this, tr("Select one or more files to open."), startDir,
        QStringLiteral("JSON files (*.json);;XML files (*.xml);;"
                       "Excel files (*.xlsx *.xlsm *.xltx *.xltm);;Any files(*)"),
        &selected);
    addLocalFiles(paths);
}

void ImportWindow::onClipboardContentsButtonClicked()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? clipboard->text() : QString();
    // Every capture keeps its own text, so two clipboard tabs import what each one shows.
    const QString key = clipboardKeyPrefix + QString::number(++clipboardCaptures);
    sourceTexts.insert(key, text);
    addSourceTab(text.left(FileImportWidget::maxPreviewLength), 1, QString(),
                 text.size() > FileImportWidget::maxPreviewLength, key);
}

void ImportWindow::addSourceTab(const QString &preview, int sourceKind, const QString &path,
                                bool truncated, const QString &textKey)
{
    // A clipboard source has no path, so its name decides nothing and the content does. The
    // preview is enough for that, as only the start of the text matters.
    int type = typeByName(path, sourceKind);
    if (type < 0)
        type = detectTextType(preview);
    if (type == EXCEL_IMPORT_FILE) {
        if (sourceKind == 0) {
            addExcelTab(path);
        } else {
            // The caller stored the text before this call. No tab will carry its key, so
            // removeTab() would never come to drop it.
            sourceTexts.remove(textKey);
            MsgBox::showMessage(this, tr("Excel Import"),
                                tr("Excel imports are supported from local files only."),
                                QMessageBox::Ok, QMessageBox::Ok);
        }
        return;
    }
    NonTableFile source;
    source.type = type;
    source.sourceKind = sourceKind;
    source.source = path;
    source.contents = preview;
    // The page is made without a parent; the tab widget takes it over in appendTab().
    auto *tab
        = new FileImportWidget(defaultOutputPath(source), settings, source, truncated, textKey);
    QString title = tr("Clipboard");
    if (sourceKind == 0)
        title = QFileInfo(path).fileName();
    else if (sourceKind == 2)
        title = path;
    appendTab(tab, title, path);
    tab->selectBaseName();
}

void ImportWindow::appendTab(QWidget *tab, const QString &title, const QString &toolTip)
{
    dropOverlay->hide();
    dropHint->hide();
    const int index = tabWidget->addTab(tab, title);
    tabWidget->setCurrentIndex(index);
    tabWidget->setTabToolTip(index, toolTip);
    addTabCloseButton(index);
}

void ImportWindow::addTabCloseButton(int index)
{
    auto *button = new CloseButton(tabWidget);
    button->setFixedSize(17, 17);
    button->setFlat(true);
    button->setProperty("fullSizeCloseSymbol", true);
    button->setFocusPolicy(Qt::ClickFocus);
    connect(button, &QPushButton::clicked, this, &ImportWindow::onTabCloseButtonClicked);
    // setTextColor() runs this again for tabs that have a button. The tab bar only hides a button
    // it is given a replacement for, so the old one is deleted here.
    QWidget *old = tabWidget->tabBar()->tabButton(index, QTabBar::RightSide);
    tabWidget->tabBar()->setTabButton(index, QTabBar::RightSide, button);
    if (old)
        old->deleteLater();
}

void ImportWindow::setTextColor(const QColor &color)
{
    m_textColor = color;
    for (int i = 0; i < tabCount(); ++i)
        addTabCloseButton(i);
}

void ImportWindow::onTabCloseButtonClicked()
{
    // The button is looked up among the tabs because a stored index would go stale as soon as an
    // earlier tab closes. The loop ends with the removal, which shifts the indexes behind it.
    const QObject *button = sender();
    for (int i = 0; i < tabCount(); ++i) {
        if (tabWidget->tabBar()->tabButton(i, QTabBar::RightSide) == button) {
            removeTab(i);
            return;
        }
    }
}

void ImportWindow::onCloseCurrentTab()
{
    if (tabWidget->currentIndex() >= 0)
        removeTab(tabWidget->currentIndex());
}

void ImportWindow::removeTab(int index)
{
    QWidget *page = tabWidget->widget(index);
    // The key is copied before the tab goes, since the same index may name the next page
    // afterwards. A workbook tab has no key, which skips the search and the removal of a text
    // below. QTabWidget::removeTab() does not delete the page, so that is done here, deferred
    // until control is back in the event loop.
    const FileImportWidget *file = fileTab(index);
    const QString key = file ? file->textKey() : QString();
    tabWidget->removeTab(index);
    if (page)
        page->deleteLater();
    // A text no remaining tab shows is of no further use; a local file read again is stored
    // afresh.
    bool stillUsed = false;
    for (int i = 0; i < tabCount() && !key.isEmpty(); ++i)
        stillUsed = stillUsed || (fileTab(i) && fileTab(i)->textKey() == key);
    if (!key.isEmpty() && !stillUsed)
        sourceTexts.remove(key);
    if (tabCount() == 0)
        showDropHint();
}

void ImportWindow::showDropHint()
{
    dropHint->show();
    dropHint->raise();
}

int ImportWindow::tabCount() const
{
    return tabWidget->count();
}

FileImportWidget *ImportWindow::fileTab(int index) const
{
    // Null for a page of the other kind and for an index without a page, so callers may pass -1
    // and test only the result.
    return qobject_cast<FileImportWidget *>(tabWidget->widget(index));
}

ExcelImportWidget *ImportWindow::excelTab(int index) const
{
    return qobject_cast<ExcelImportWidget *>(tabWidget->widget(index));
}

void ImportWindow::addExcelTab(const QString &path)
{
    ExcelImport::Workbook workbook;
    QString error;
    // A failure with an empty error ends quietly, while one with a text is shown; in both cases no
    // tab is added.
    if (!readWorkbookWithProgress(path, &workbook, &error)) {
        // A cancel is the user's own choice.
        if (error.isEmpty())
            return;
        MsgBox::showMessage(this, tr("Excel Import Failed"), error.toHtmlEscaped(), QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    // This source serves only to ask for the save folder. The tab keeps the workbook itself, and
    // tabSource() builds an equal source again from its path.
    NonTableFile source;
    source.type = EXCEL_IMPORT_FILE;
    source.sourceKind = 0;
    source.source = path;
    auto *tab = new ExcelImportWidget(workbook, settings, effectiveSaveFolder(source),
                                      currentExtensionData().extension,
                                      includeHiddenSheetsToggle->isChecked());
    appendTab(tab, QFileInfo(path).fileName(), path);
    tab->focusNameField();
}

void ImportWindow::onIncludeHiddenExcelSheetsChanged()
{
    for (int i = 0; i < tabCount(); ++i) {
        if (ExcelImportWidget *excel = excelTab(i))
            excel->setIncludeHiddenSheets(includeHiddenSheetsToggle->isChecked());
    }
}

NonTableFile ImportWindow::tabSource(int index) const
{
    if (const FileImportWidget *file = fileTab(index))
        return file->source();
    // A workbook tab has no stored source, so one is put together without contents. The path is
    // what addLocalFile() needs to recognise an open workbook.
    if (const ExcelImportWidget *excel = excelTab(index)) {
        NonTableFile source;
        source.type = EXCEL_IMPORT_FILE;
        source.sourceKind = 0;
        source.source = excel->workbookPath();
        return source;
    }
    return NonTableFile();
}

QStringList ImportWindow::tabOutputPaths(int index) const
{
    // An empty path means that the type cannot be imported, and becomes an empty list rather than
    // a list holding an empty name.
    if (const FileImportWidget *file = fileTab(index)) {
        const QString path = file->currentOutputPath();
        return path.isEmpty() ? QStringList() : QStringList { path };
    }
    if (const ExcelImportWidget *excel = excelTab(index))
        return excel->outputPaths();
    return QStringList();
}

QString ImportWindow::tabSourceText(int index) const
{
    // The full text, not the preview the tab shows; empty for a workbook tab.
    const FileImportWidget *file = fileTab(index);
    return file ? sourceTexts.value(file->textKey()) : QString();
}

void ImportWindow::onTabChanged(int index)
{
    // With no tab left the index is -1: both lookups give null, the toggle is disabled and no
    // field takes the focus.
    includeHiddenSheetsToggle->setEnabled(excelTab(index) != nullptr);
    if (FileImportWidget *file = fileTab(index))
        file->selectBaseName();
    else if (ExcelImportWidget *excel = excelTab(index))
        excel->focusNameField();
    refreshSaveDirField();
}

void ImportWindow::onCancelClicked()
{
    // The signal goes out before the window closes.
    Q_EMIT importWindowClosingSignal();
    close();
}

void ImportWindow::setSettings(const Settings &newSettings)
{
    settings = newSettings;
    for (int i = 0; i < tabCount(); ++i) {
        if (FileImportWidget *file = fileTab(i))
            file->applySettings(settings);
        else if (ExcelImportWidget *excel = excelTab(i))
            excel->setSettings(settings);
    }
}

bool ImportWindow::eventFilter(QObject *watched, QEvent *event)
{
    QTabBar *bar = tabWidget->tabBar();
    if (watched == bar
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonRelease)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A middle click closes a tab only when press and release hit the same one: pressed on tab
        // 2 and released on tab 1, both stay. Beside the tabs tabAt() gives -1, which the test for
        // pressed >= 0 keeps from matching. The remembered index is reset before the removal, so
        // it cannot serve a second release. The event still goes on to the tab bar.
        if (mouse->button() == Qt::MiddleButton && mouse->modifiers() == Qt::NoModifier) {
            const int tab = bar->tabAt(mouse->position().toPoint());
            if (event->type() == QEvent::MouseButtonPress) {
                pressedTabIndex = tab;
            } else {
                const int pressed = pressedTabIndex;
                pressedTabIndex = -1;
                if (pressed >= 0 && tab == pressed)
                    removeTab(pressed);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ImportWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The overlay and the hint are not in a layout and are placed by hand between header and
    // buttons. In a window of 800 by 600 with the header's bottom at 99 and a button 30 high, the
    // height is 600 - 70 - 99 - 10 = 421 and the area starts at (20, 109), 760 wide. The lower
    // bound of 0 keeps a very low window from giving a negative height.
    const int headerBottom = header->geometry().bottom();
    const int height
        = std::max(0, this->height() - (cancelButton->height() + 40) - headerBottom - 10);
    const QRect area(20, headerBottom + 10, width() - 40, height);
    dropOverlay->setGeometry(area);
    dropHint->setGeometry(area);
}

void ImportWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag left unaccepted here is refused as a whole, and the overlay stays hidden.
    if (!hasLocalFile(event->mimeData()))
        return;
    event->acceptProposedAction();
    dropOverlay->show();
    dropOverlay->raise();
}

void ImportWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (hasLocalFile(event->mimeData()))
        event->acceptProposedAction();
}

void ImportWindow::dragLeaveEvent(QDragLeaveEvent *event)
{
    dropOverlay->hide();
    QWidget::dragLeaveEvent(event);
}

void ImportWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    // The paths are copied out first, since the mime data belongs to the drag and not to this
    // window.
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    addLocalFiles(paths);
    // Qt sends no leave event after a drop, and appendTab() hides the overlay only when a tab is
    // added, so a drop that adds none relies on this line.
    dropOverlay->hide();
    activateWindow();
}
