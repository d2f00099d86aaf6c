#include "io/importwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char *const pagePathProperty = "zbrx_import_path";

QString absolutePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QCheckBox *toggle(const QString &text, const char *name, bool on, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(on);
    return box;
}

} // namespace

ImportWindow::ImportWindow(const Settings &settings, const QString &defaultFolder,
                           const ExtensionDataVec &extensionProfiles, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , settings(settings)
    , defaultFolder(defaultFolder)
    , extensionProfiles(extensionProfiles)
    , pages(new QTabWidget(this))
    , saveInOriginatingFolder(toggle(tr("Save Local Files to Originating Directory"),
                                     "saveInOriginatingFolder", false, this))
    , openAfterImport(toggle(tr("Open Files After Importing"), "openFilesAfterImport", true, this))
    , preserveStructure(toggle(tr("Preserve Original File Structure"), "preserveStructure",
                               false, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Import"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(saveInOriginatingFolder);
    layout->addWidget(openAfterImport);
    layout->addWidget(preserveStructure);
}

void ImportWindow::addFile(const QString &path)
{
    const QString key = absolutePath(path);
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->property(pagePathProperty).toString() == key) {
            pages->setCurrentIndex(i);
            return;
        }
    }
    auto *page = new QLabel(QDir::toNativeSeparators(key));
    page->setProperty(pagePathProperty, key);
    pages->setCurrentIndex(pages->addTab(page, QFileInfo(key).fileName()));
}

QStringList ImportWindow::files() const
{
    QStringList paths;
    for (int i = 0; i < pages->count(); ++i)
        paths.append(pages->widget(i)->property(pagePathProperty).toString());
    return paths;
}

QString ImportWindow::currentFile() const
{
    const QWidget *page = pages->currentWidget();
    return page ? page->property(pagePathProperty).toString() : QString();
}

void ImportWindow::setImportOptions(const ExtensionData &data, bool saveInOriginatingFolder,
                                    bool openFilesAfterImport, bool preserveStructure)
{
    options = data;
    this->saveInOriginatingFolder->setChecked(saveInOriginatingFolder);
    openAfterImport->setChecked(openFilesAfterImport);
    this->preserveStructure->setChecked(preserveStructure);
}

bool ImportWindow::saveLocalFilesInOriginatingFolder() const
{
    return saveInOriginatingFolder->isChecked();
}

bool ImportWindow::openFilesAfterImporting() const { return openAfterImport->isChecked(); }

bool ImportWindow::preserveOriginalStructure() const { return preserveStructure->isChecked(); }

void ImportWindow::setSettings(const Settings &newSettings)
{
    settings = newSettings;
}

void ImportWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT importWindowClosingSignal();
    QWidget::closeEvent(event);
}
