#pragma once

#include "core/extensiondata.h"
#include "settings/settings.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QTabWidget;

// The window that turns JSON, XML and workbook files into delimited tables: one page per file.
// For now it keeps the files and the options the window hands it; reading them arrives with
// the import itself.
class ImportWindow : public QWidget
{
    Q_OBJECT

public:
    ImportWindow(const Settings &settings, const QString &defaultFolder,
                 const ExtensionDataVec &extensionProfiles, QWidget *parent = nullptr);

    // A page for the file, or the page that already shows it made current.
    void addFile(const QString &path);
    QStringList files() const;
    QString currentFile() const;

    void setImportOptions(const ExtensionData &data, bool saveInOriginatingFolder,
                          bool openFilesAfterImport, bool preserveStructure);
    void setSettings(const Settings &newSettings);
    ExtensionData importOptions() const { return options; }
    bool saveLocalFilesInOriginatingFolder() const { return saveInOriginatingFolder; }
    bool openFilesAfterImporting() const { return openAfterImport; }
    bool preserveOriginalStructure() const { return preserveStructure; }
    const QString &defaultOpenFolder() const { return defaultFolder; }

Q_SIGNALS:
    void filesImportedSignal(QStringList paths, ExtensionData parameters);
    void importWindowClosingSignal();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Settings settings;
    QString defaultFolder;
    ExtensionDataVec extensionProfiles;
    ExtensionData options;
    bool saveInOriginatingFolder = false;
    bool openAfterImport = true;
    bool preserveStructure = false;
    QTabWidget *pages = nullptr;
};
