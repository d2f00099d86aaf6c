/*
 * Builds the merge window, starts its worker thread and takes both down again. The constructor
 * creates the widgets first and the worker after them, then links the two by queued connections:
 * runMergeSignal goes out to the worker, progress and the result come back. A cancel flag and its
 * mutex are shared with the worker, which is how the destructor asks a running merge to stop
 * before it waits for the thread. Closing is refused while a merge runs, and an accepted close
 * deletes the window.
 */
#include "fileops/mergefileswindow.h"

#include "core/threadhandoff.h"
#include "fileops/clicktodeselecttablewidget.h"
#include "fileops/highlightdelegate.h"
#include "fileops/mergefilesworker.h"
#include "fileops/mergesourcetablewidget.h"
#include "launcher/launcher.h"
#include "table/model/tablemodel.h"
#include "ui/progressdialog.h"
#include "ui/toolwindowtheme.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

MergeFilesWindow::MergeFilesWindow(const Settings &settings, const QString &dialogFolder,
                                   ExtensionDataVec extensions, const QStringList &openTabFiles,
                                   const QStringList &recentFiles,
                                   const QStringList &sideBarFiles, QWidget *parent)
    : QWidget(parent, Qt::Window),
      settings(settings),
      theme(settings.theme()),
      dialogFolder(dialogFolder),
      extensionTable(std::move(extensions)),
      openTabFiles(openTabFiles),
      recentFiles(recentFiles),
      sideBarFiles(sideBarFiles),
      workerThread(new QThread(this))
{
    setWindowTitle(tr("Merge Files - %1").arg(QStringLiteral("Zelbrix")));
    setAcceptDrops(true);
    // An accepted close destroys the window, so an owner must not rely on a plain pointer to it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    // Lookup ignores case, and the first row wins when an extension is listed twice. Rows without
    // an extension are left out.
    for (const ExtensionData &row : std::as_const(extensionTable)) {
        const QString key = row.extension.toLower();
        if (!key.isEmpty() && !extensionsByKey.contains(key))
            extensionsByKey.insert(key, row);
    }

    setTheme(theme);
    setupUi();
    // Needs this-> because the parameter hides the member. Passing the member itself skips the
    // copy in setSettings and applies the theme again, now that the widgets exist.
    setSettings(this->settings);
    resize(1250, 860);

    auto *launcherShortcut = new QShortcut(QKeySequence(tr("Ctrl+P")), this);
    launcherShortcut->setContext(Qt::WindowShortcut);
    connect(launcherShortcut, &QShortcut::activated, this,
            &MergeFilesWindow::onAddSourcesFromLauncher);

    // Queued signals carry copies of their arguments through Qt's meta-type system, so the types
    // are registered before the connections are made.
    registerMergeMetaTypes();

    // The flag, mutex and worker are still null while setupUi runs, so nothing called from there
    // may depend on them.
    cancelFlag = std::make_shared<bool>(false);
    cancelMutex = std::make_shared<QMutex>();
    worker = new MergeFilesWorker(cancelFlag, cancelMutex);
    // Moving the worker makes its queued slots run on workerThread. Qt allows this only for an
    // object without a parent, which is why the destructor has to delete it by hand.
    worker->moveToThread(workerThread);
    ThreadHandoff::publishAtEnd(*workerThread);
    workerThread->start();
    ThreadHandoff::connectQueued(this, &MergeFilesWindow::runMergeSignal, worker,
                                 &MergeFilesWorker::executeMerge);
    ThreadHandoff::connectQueued(worker, &Worker::updateProgressSignal, this,
                                 &MergeFilesWindow::onMergeProgress);
    ThreadHandoff::connectQueued(worker, &MergeFilesWorker::finishedSignal, this,
                                 &MergeFilesWindow::onMergeWorkerFinished);
}

MergeFilesWindow::~MergeFilesWindow()
{
    // The flag is set before the wait below, since quit() cannot interrupt a slot that is already
    // running. The lock ends with this block; held any longer, it could block a worker asking for
    // the mutex while this thread waits for it.
    if (mergeRunning && cancelFlag && cancelMutex) {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    closeProgressDialog();
    workerThread->quit();
    // The thread is a child of the window and is destroyed with it, and Qt aborts the program when
    // a QThread is destroyed while still running.
    workerThread->wait();
    ThreadHandoff::receive();
    // Deleted here rather than on its own thread as that ends, so its end is ordered before the
    // window's.
    delete worker;
    worker = nullptr;
    closeLauncher();
    // A result nobody took is the window's.
    delete storedResult.model;
}

void MergeFilesWindow::setupUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);

    sourcesRow = new QHBoxLayout;
    sourcesRow->setSpacing(10);
    // The last numbers share out spare width as 2:2:3:5, so the source preview gains the most when
    // the window widens.
    sourcesRow->addWidget(buildFilesGroup(), 2);
    sourcesRow->addWidget(buildKeyColumnsGroup(), 2);
    sourcesRow->addWidget(buildParamsGroup(), 3);
    sourcesRow->addWidget(buildSourcePreviewGroup(), 5);
    auto *sourcesArea = new QWidget;
    sourcesArea->setLayout(sourcesRow);

    optionsRow = new QHBoxLayout;
    optionsRow->setContentsMargins(0, 0, 0, 0);
    optionsRow->setSpacing(10);
    QGroupBox *recordSelection = buildRecordSelectionGroup();
    QGroupBox *rowOrder = buildRowOrderGroup();
    QGroupBox *columnConflicts = buildColumnConflictsGroup();
    // These two groups stay at their preferred width, which leaves the remaining width to the
    // column conflicts group.
    for (QGroupBox *group : { recordSelection, rowOrder })
        group->setFixedWidth(group->sizeHint().width());
    optionsRow->addWidget(recordSelection, 0);
    optionsRow->addWidget(rowOrder, 0);
    optionsRow->addWidget(columnConflicts, 1);
    auto *optionsArea = new QWidget;
    optionsArea->setLayout(optionsRow);
    // With a fixed height this section does not move the ones below when its contents change.
    // Extra height goes to the output preview, the only section added with a stretch.
    optionsArea->setFixedHeight(180);

    // The returned group is not used; it is read from outputPreviewGroup further down, so this
    // call has to come before that.
    buildOutputPreviewGroup();

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(8, 8, 8, 8);
    contentLayout->setSpacing(10);
    contentLayout->addWidget(buildSection(tr("Files to Merge"), sourcesArea));
    contentLayout->addWidget(buildSection(tr("Merge Options"), optionsArea));
    contentLayout->addWidget(buildSection(tr("Output Preview"), outputPreviewGroup), 1);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // The content follows the width of the viewport. With no horizontal bar, anything that cannot
    // shrink enough is cut off at the side.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(content);

    status = new QLabel(tr("Add at least two files to begin configuring the merge."));
    status->setMinimumHeight(24);
    cancelButton = new QPushButton(tr("Cancel"));
    mergeButton = new QPushButton(tr("Merge"));
    for (QPushButton *button : { cancelButton, mergeButton }) {
        button->setFlat(true);
        button->setMinimumSize(100, 30);
    }
    mergeButton->setEnabled(false);
    // Cancel takes the same path as closing the window, so during a merge it ends up in the
    // running branch of closeEvent and stops the merge rather than closing.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(mergeButton, &QPushButton::clicked, this, &MergeFilesWindow::onMergeButtonClicked);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->setSpacing(8);
    bottom->addWidget(status);
    bottom->addStretch();
    bottom->addWidget(cancelButton);
    bottom->addWidget(mergeButton);

    layout->addWidget(scroll, 1);
    layout->addLayout(bottom, 0);

    // Run last, when the status line and the buttons exist along with the groups.
    rebuildSourceRows();
    clearKeyColumnList();
    updateConfigFromOptions();
}

QWidget *MergeFilesWindow::buildSection(const QString &title, QWidget *content)
{
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *label = new QLabel(title);
    // A dynamic property that a style sheet can select on. It is set before the label is first
    // shown, because a later change would need the style applied again.
    label->setProperty("sectionTitle", true);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    return section;
}

void MergeFilesWindow::setSettings(const Settings &newSettings)
{
    // The constructor passes the member itself, which needs no copy. The theme always follows the
    // settings here, so one set through setTheme alone lasts until the next call.
    if (&newSettings != &settings)
        settings = newSettings;
    setTheme(settings.theme());
}

void MergeFilesWindow::setTheme(const Theme &newTheme)
{
    if (&newTheme != &theme)
        theme = newTheme;
    applyToolWindowTheme(this, theme);
}

void MergeFilesWindow::setRelatedHighlightColor(const QColor &color)
{
    // Leaving early for an equal colour keeps the notify signal to real changes.
    if (color == highlightColor)
        return;
    highlightColor = color;
    // The delegates are null until setupUi has built the lists; before that only the stored colour
    // changes. The viewport update repaints cells already on screen.
    if (sourceDelegate) {
        sourceDelegate->setColor(color);
        sourceTable->viewport()->update();
    }
    if (keyDelegate) {
        keyDelegate->setColor(color);
        keyColumnList->viewport()->update();
    }
    Q_EMIT relatedHighlightColorChangedSignal();
}

// Valid only once setupUi has created the label.
void MergeFilesWindow::setStatusText(const QString &text) { status->setText(text); }

QString MergeFilesWindow::statusText() const { return status->text(); }

void MergeFilesWindow::positionLauncher()
{
    if (!launcher)
        return;
    // Seventy percent of the window, held between 420 and 750: a width of 1250 gives 875, cut to
    // 750 and placed at x = 250, while 800 gives 560 at x = 120.
    const int w = std::clamp(int(width() * 0.7), 420, 750);
    launcher->setGeometry((width() - w) / 2, 40, w, launcher->height());
}

void MergeFilesWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The launcher is placed by hand rather than by a layout, so it has to be centred again after
    // each resize.
    positionLauncher();
}

void MergeFilesWindow::closeEvent(QCloseEvent *event)
{
    // The worker may still be busy, so the window stays open and only the cancel is started. This
    // event does not close it later.
    if (mergeRunning) {
        event->ignore();
        onMergeProgressCanceled();
        setStatusText(tr("Cancelling merge..."));
        return;
    }
    // Past this point the window is deleted, and a stored result that nobody took goes with it.
    closeLauncher();
    event->accept();
}
