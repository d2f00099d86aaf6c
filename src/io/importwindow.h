#pragma once

#include "core/extensiondata.h"
#include "io/excelimport.h"
#include "io/nontablefile.h"
#include "settings/settings.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class ConversionWorker;
class ExcelImportWidget;
class FileImportWidget;
class ProgressDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QMutex;
class QNetworkAccessManager;
class QSslError;
class QPushButton;
class QRubberBand;
class QTabWidget;
class QThread;
class ToggleButton;

// The window that turns JSON, XML and workbook sources into delimited table files: one tab per
// source, the table parameters, the output folder and the import options above them. It
// deletes itself when closed.
class ImportWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    ImportWindow(const Settings &settings, const QString &startFolder,
                 const ExtensionDataVec &extensions, QWidget *parent = nullptr);
    ~ImportWindow() override;

    // The kind of a local file as the main window asks it before opening files.
    static int detectLocalFileType(const QString &path);
    static int detectTextType(const QString &text);
    // The extension choices: every extension of the list, "(none)" as the user reads it.
    static QStringList extensionComboItems(const ExtensionDataVec &extensions);

    // Every download gets its own manager, owned by the window; tests hand in their own.
    using NetworkManagerFactory = std::function<QNetworkAccessManager *(QObject *parent)>;
    static void setNetworkManagerFactory(const NetworkManagerFactory &factory);
    // The largest body a download may have; a value of 0 or less restores 104,857,600 bytes.
    static qint64 downloadSizeLimit();
    static void setDownloadSizeLimit(qint64 bytes);
    // How long a download may go without receiving a byte; 0 or less restores 30 seconds.
    static int downloadTimeoutMs();
    static void setDownloadTimeoutMs(int milliseconds);

    void startUrlDownload(const QString &text);
    bool checkDownloadSize(qint64 size, const QString &urlText);

    void addLocalFile(const QString &path);
    void addLocalFiles(const QStringList &paths);

    void setSettings(const Settings &newSettings);
    void setImportOptions(const ExtensionData &data, bool saveLocalInOriginatingDir,
                          bool openFilesAfterImport, bool preserveStructure);
    ExtensionData currentExtensionData() const;
    ExtensionData importOptions() const { return currentExtensionData(); }
    bool saveLocalInOriginatingDir() const;
    bool openFilesAfterImport() const;
    bool preserveStructure() const;
    const ExtensionDataVec &extensions() const { return extensionList; }

    QString defaultOutputPath(const NonTableFile &source) const;
    void refreshSaveDirField();

    int tabCount() const;
    NonTableFile tabSource(int index) const;
    QStringList tabOutputPaths(int index) const;
    // The whole text of the tab's source, under the tab's own key: every clipboard capture
    // keeps its own text.
    QString tabSourceText(int index) const;

    // "Importing JSON...", "Importing XML...", "Importing Excel..." or "Importing...", with
    // " (n of total)" when more than one file is planned.
    static QString progressLabelText(int type, int index, int total);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

Q_SIGNALS:
    void filesImportedSignal(QStringList paths, ExtensionData parameters);
    void importWindowClosingSignal();
    void convertToTableSignal(NonTableFile source, QString target, ExtensionData parameters,
                              bool preserveStructure);
    void importConversionCompleteSignal();
    void readWorkbookSignal(QString path);

public Q_SLOTS:
    void onLocalFilesButtonClicked();
    void onClipboardContentsButtonClicked();
    void onTabCloseButtonClicked();
    void onTabChanged(int index);
    void onCloseCurrentTab();
    void onExtensionComboChanged();
    void onSaveDirChanged();
    void onCustomDirEdited(const QString &folder);
    void onCustomDirBrowseButtonClicked();
    void onCancelClicked();
    void onIncludeHiddenExcelSheetsChanged();
    void onUrlButtonClicked();
    void onReplyReadyRead();
    void onReplyMetaDataChanged();
    void onReplyFinished();
    void onNetworkError(QNetworkReply::NetworkError error);
    void onSslErrors(const QList<QSslError> &errors);
    void onImportClicked();
    void onImportProgressCanceled();
    void updateImportProgress(float proportion);
    void onImportConversionFinished(bool completed, const QString &error);
    void onWorkbookRead(bool completed, const ExcelImport::Workbook &workbook,
                        const QString &error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setupUi();
    QWidget *setupHeader();
    void completeExtensionList();
    void addSourceTab(const QString &preview, int sourceKind, const QString &path, bool truncated,
                      const QString &textKey);
    void appendTab(QWidget *tab, const QString &title, const QString &toolTip);
    void addTabCloseButton(int index);
    void removeTab(int index);
    void showDropHint();
    void addExcelTab(const QString &path);
    FileImportWidget *fileTab(int index) const;
    ExcelImportWidget *excelTab(int index) const;
    // Where a source's files go: beside a local source while the toggle says so, else the
    // custom folder.
    QString effectiveSaveFolder(const NonTableFile &source) const;
    void selectExtensionProfile(const ExtensionData &profile);
    void setOriginatingToggleQuietly(bool on);

    // The reply's Content-Length, checked against the limit; true when it stopped the download.
    bool contentLengthStops(const QString &urlText);
    void readReplyData();
    void completeDownload();
    void showNetworkMessage(const QString &text);
    static QString networkErrorText(int code);
    void onDownloadCanceled();
    void closeDownloadProgress();

    bool runConversion(const NonTableFile &source, const QString &path,
                       const ExtensionData &parameters, bool preserve, int index, int total);
    // Shows the progress dialog, has start hand the job to the conversion worker and waits
    // for its answer in a local event loop; the answer's success.
    bool runOnWorker(const QString &label, const std::function<void()> &start);
    // Reads on the conversion worker behind the progress dialog; false on failure (error says
    // why) or on cancel (error empty).
    bool readWorkbookWithProgress(const QString &path, ExcelImport::Workbook *workbook,
                                  QString *error);
    bool saveExcelSheetWithProgress(const ExcelImport::Sheet &sheet, const QString &path,
                                    const ExtensionData &parameters, int index, int total,
                                    QString *error);
    void showImportProgress(const QString &label);
    void closeImportProgress();
    // Closes the tracked dialog without a cancel signal; later defers its deletion, for a
    // dialog whose own signal is being handled.
    static void closeProgressDialog(QPointer<ProgressDialog> &tracked, bool later);
    void resetCancel();
    bool isCancelRequested() const;
    // Tabs whose outputs share a path; a message naming them, empty when there are none.
    QString sharedOutputPaths() const;
    void reportFailedStep(int tab, const QString &error, const QString &path);

    Settings settings;
    QString startDir;
    QString customSaveDir;
    ExtensionDataVec extensionList;
    QHash<QString, QString> sourceTexts;
    int clipboardCaptures = 0;
    int pressedTabIndex = -1;
    QColor m_textColor;

    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    QThread *conversionThread = nullptr;
    ConversionWorker *conversionWorker = nullptr;
    QByteArray downloadBuffer;
    QPointer<QNetworkReply> reply;
    bool downloadStopped = false;
    QPointer<ProgressDialog> progressDialog;
    QPointer<ProgressDialog> downloadDialog;
    bool conversionCompleted = false;
    QString conversionError;
    ExcelImport::Workbook readWorkbookResult;

    QWidget *header = nullptr;
    QComboBox *extensionCombo = nullptr;
    QComboBox *delimiterCombo = nullptr;
    QComboBox *lineEndingCombo = nullptr;
    QComboBox *encodingCombo = nullptr;
    QComboBox *parsingStandardCombo = nullptr;
    QLineEdit *saveDirEdit = nullptr;
    ToggleButton *originatingDirToggle = nullptr;
    ToggleButton *openFilesToggle = nullptr;
    ToggleButton *preserveStructureToggle = nullptr;
    ToggleButton *includeHiddenSheetsToggle = nullptr;
    QTabWidget *tabWidget = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *importButton = nullptr;
    QRubberBand *dropOverlay = nullptr;
    QLabel *dropHint = nullptr;
};
