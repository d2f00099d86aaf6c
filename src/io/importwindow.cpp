#include "io/importwindow.h"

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

} // namespace

ImportWindow::ImportWindow(const Settings &settings, const QString &defaultFolder,
                           const ExtensionDataVec &extensionProfiles, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , settings(settings)
    , defaultFolder(defaultFolder)
    , extensionProfiles(extensionProfiles)
    , pages(new QTabWidget(this))
{
    setWindowTitle(tr("Import"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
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
    this->saveInOriginatingFolder = saveInOriginatingFolder;
    openAfterImport = openFilesAfterImport;
    this->preserveStructure = preserveStructure;
}

void ImportWindow::setSettings(const Settings &newSettings)
{
    settings = newSettings;
}

void ImportWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT importWindowClosingSignal();
    QWidget::closeEvent(event);
}
