#include "fileops/mergefileswindow.h"

#include "table/model/tablemodel.h"
#include "ui/toolwindowtheme.h"

#include <QLabel>
#include <QVBoxLayout>

MergeFilesWindow::MergeFilesWindow(const Settings &settings, const QString &,
                                   const ExtensionDataVec &, const QStringList &,
                                   const QStringList &, const QStringList &, QWidget *parent)
    : QWidget(parent, Qt::Window), settings(settings)
{
    setWindowTitle(tr("Merge Files"));
    status = new QLabel;
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(status);
    setSettings(this->settings);
}

void MergeFilesWindow::setSettings(const Settings &newSettings)
{
    if (&newSettings != &settings)
        settings = newSettings;
    applyToolWindowTheme(this, settings.theme());
}

MergeFilesWindow::~MergeFilesWindow()
{
    // A result nobody took is the window's.
    if (pending)
        delete pending->model;
}

bool MergeFilesWindow::takeMergeResult(MergeFilesResult &result)
{
    if (!pending)
        return false;
    result = *pending;
    pending.reset();
    return true;
}

void MergeFilesWindow::setStatusText(const QString &text) { status->setText(text); }

QString MergeFilesWindow::statusText() const { return status->text(); }

void MergeFilesWindow::finishMerge(const MergeFilesResult &result)
{
    if (pending)
        delete pending->model;
    pending = result;
    if (!result.canceled && result.errorText.isEmpty())
        Q_EMIT mergeRequestedSignal();
}
