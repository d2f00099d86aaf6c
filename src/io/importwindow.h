#pragma once

#include "core/extensiondata.h"
#include "settings/settings.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QTabWidget;

// The window that turns JSON, XML and workbook files into delimited tables: one page per file.
// For now it keeps the files, the parameters the window hands it and the three toggles the
// user sets; reading the files arrives with the import itself. It deletes itself when closed.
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
    bool saveLocalFilesInOriginatingFolder() const;
    bool openFilesAfterImporting() const;
    bool preserveOriginalStructure() const;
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
    QTabWidget *pages = nullptr;
    QCheckBox *saveInOriginatingFolder = nullptr;
    QCheckBox *openAfterImport = nullptr;
    QCheckBox *preserveStructure = nullptr;
};
