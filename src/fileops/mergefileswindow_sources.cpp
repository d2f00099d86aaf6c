/*
 * Maintains the list of files to merge. Files from the dialog, from drops and from the launcher
 * all end in addSource, which refuses unsupported types and duplicates before appending. Adding,
 * moving and removing each finish through rebuildSourceRows, which refills the table, selects the
 * row of selectedSourceIndex again and updates the config. While a group is added, addingSources
 * holds back the output preview so that it is computed once at the end; moves and removals use
 * HeldPreviewRefresh for the same purpose.
 */
#include "fileops/mergefileswindow.h"

#include "core/fileextension.h"
#include "core/filedialoghelper.h"
#include "core/pathcompare.h"
#include "core/utilities_detection.h"
#include "fileops/highlightdelegate.h"
#include "fileops/mergesourcetablewidget.h"
#include "launcher/launcher.h"
#include "ui/deletebutton.h"
#include "ui/textfit.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QString fileNameOf(const QString &path) { return QFileInfo(path).fileName(); }

} // namespace

QGroupBox *MergeFilesWindow::buildFilesGroup()
{
    auto *group = new QGroupBox(tr("Files"));
    if (isEnglishUiLanguage())
        group->setMaximumWidth(210);
    else
        group->setMinimumWidth(210);
    auto *layout = new QVBoxLayout(group);
    layout->setSpacing(6);

    sourceTable = new MergeSourceTableWidget;
    sourceTable->setColumnCount(2);
    sourceTable->horizontalHeader()->hide();
    sourceTable->verticalHeader()->hide();
    sourceTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    sourceTable->setSelectionMode(QAbstractItemView::SingleSelection);
    sourceTable->setShowGrid(false);
    sourceTable->setFocusPolicy(Qt::StrongFocus);
    sourceTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sourceTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    sourceTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    sourceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *columns = sourceTable->horizontalHeader();
    // The file name takes the spare width and the second column shrinks to its remove button. With
    // the horizontal scroll bar off, a long name can be read from the tooltip that
    // rebuildSourceRows sets.
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    columns->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    columns->setStretchLastSection(false);
    columns->setMinimumSectionSize(20);
    QHeaderView *rows = sourceTable->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(std::max(QFontMetrics(sourceTable->font()).height() + 4, 18));
    sourceTable->setWordWrap(false);
    // The application style sheet gives tables so marked their compact cell spacing.
    sourceTable->setProperty("compactTable", true);
    sourceDelegate = new HighlightDelegate(sourceTable);
    sourceTable->setItemDelegate(sourceDelegate);
    layout->addWidget(sourceTable, 1);

    connect(sourceTable, &QTableWidget::itemSelectionChanged, this,
            &MergeFilesWindow::onSourcesSelectionChanged);
    connect(sourceTable, &MergeSourceTableWidget::urlsDroppedSignal, this,
            &MergeFilesWindow::onSourceFilesDropped);
    connect(sourceTable, &MergeSourceTableWidget::sourceRowMovedSignal, this,
            &MergeFilesWindow::onSourceRowMoved);

    auto *browse = new QPushButton(tr("Browse…"));
    auto *launch = new QPushButton(tr("Launcher"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : { browse, launch }) {
        button->setFlat(true);
        button->setFixedSize(90, 26);
        fitButtonWidthToText(button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(browse, &QPushButton::clicked, this, &MergeFilesWindow::onBrowseForFiles);
    connect(launch, &QPushButton::clicked, this, &MergeFilesWindow::onAddSourcesFromLauncher);
    return group;
}

// Entries with an empty path are not counted, so this can be smaller than the size of sources. The
// limit of two files for previewing and merging is tested against this number.
int MergeFilesWindow::sourceCount() const
{
    return int(std::count_if(sources.cbegin(), sources.cend(),
                             [](const MergeSource &source) { return !source.path.isEmpty(); }));
}

bool MergeFilesWindow::isSupportedFile(const QString &path) const
{
    // Without an extension table no file is refused. Otherwise the lookup uses the same key as
    // extensionDataForFile, so a file accepted here finds its entry there.
    if (extensionTable.isEmpty())
        return true;
    return extensionsByKey.contains(effectiveFileExtension(path, QStringLiteral("csv")));
}

ExtensionData MergeFilesWindow::extensionDataForFile(const QString &path) const
{
    const QString extension = effectiveFileExtension(path, QStringLiteral("csv"));
    // An extension missing from the table would give default-constructed data; addSource avoids
    // that by asking isSupportedFile first. The values below apply only when there is no table.
    if (!extensionTable.isEmpty())
        return extensionsByKey.value(extension);
    ExtensionData data;
    data.extension = extension;
    data.delimiter = QStringLiteral(",");
    data.saveDelimiter = QStringLiteral(",");
    data.lineEnding = WINDOWS;
    data.encoding = UTF8;
    data.parsingStandard = RFC_4180;
    return data;
}

// Compares identity keys, not the paths as written. A path without a key matches nothing and gives
// -1, so entries with an empty key are never reported as duplicates of it.
int MergeFilesWindow::findSource(const QString &path) const
{
    const QString key = pathIdentityKey(path);
    if (key.isEmpty())
        return -1;
    for (int i = 0; i < sources.size(); ++i) {
        if (pathIdentityKey(sources.at(i).path) == key)
            return i;
    }
    return -1;
}

void MergeFilesWindow::addSource(const QString &path)
{
    if (path.isEmpty())
        return;
    // The previous state is restored on every way out. Called alone, the function ends with its
    // own refresh; called from addSources, the flag stays set and the refresh is left to that
    // function.
    const bool wasAdding = addingSources;
    addingSources = true;
    const QString name = fileNameOf(path);
    if (!isSupportedFile(path)) {
        setStatusText(tr("%1 is not a supported file type.").arg(name));
        // Kept for addSources, whose closing refresh replaces the status text. A file accepted
        // later clears it, so only a refusal at the end of a group survives.
        refusedAddition = statusText();
        addingSources = wasAdding;
        return;
    }
    const int listed = findSource(path);
    if (listed >= 0) {
        // A file already listed is not added twice; its existing row is selected instead.
        selectedSourceIndex = listed;
        rebuildSourceRows();
        setStatusText(tr("%1 is already in the list.").arg(name));
        refusedAddition = statusText();
        addingSources = wasAdding;
        return;
    }
    refusedAddition.clear();
    MergeSource source;
    source.path = path;
    source.fileParams = extensionDataForFile(path);
    source.headerRows = 1;
    // Detection runs once, when the file is added, and the source carries its result from then on.
    if (source.fileParams.encoding == AUTO)
        source.fileParams.encoding = Utilities::detectFileEncoding(path);
    sources.append(source);
    // Must come before rebuildSourceRows, whose selection handling looks at keyListStale to decide
    // whether to rebuild the key column list.
    invalidateSourceCaches();
    selectedSourceIndex = int(sources.size()) - 1;
    rebuildSourceRows();
    updateConfigSources();
    setStatusText(tr("Added %1").arg(name));
    addingSources = wasAdding;
    if (!addingSources)
        refreshOutputPreview();
}

// Adds a group with a single refresh of the output preview at the end. For three files of which
// the last is refused, two are added, the preview is computed once and the refusal is then shown.
void MergeFilesWindow::addSources(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const bool wasAdding = addingSources;
    addingSources = true;
    for (const QString &path : paths)
        addSource(path);
    addingSources = wasAdding;
    // In a nested call the outer one does the refresh and reports the refusal.
    if (addingSources)
        return;
    // Taking the text also empties it, so it cannot turn up after a later group. If the refresh
    // ends in another message, such as a preview error, that message is left standing.
    const QString refused = std::exchange(refusedAddition, QString());
    refreshOutputPreview();
    // A group that ended with a refused file says so rather than that the preview followed.
    if (!refused.isEmpty() && statusText().startsWith(tr("Preview updated.")))
        setStatusText(refused);
}

void MergeFilesWindow::onBrowseForFiles()
{
    const QStringList chosen = FileDialogHelper::getOpenFilesForExtensions(
        this, tr("Select Files to Merge"), dialogFolder, extensionTable,
        tr("Supported Files (%1)"), QFileDialog::ExistingFiles, false);
    if (chosen.isEmpty())
        return;
    // The next dialog opens in the folder of the first chosen file.
    dialogFolder = QFileInfo(chosen.constFirst()).absolutePath();
    addSources(chosen);
}

// Turns URLs into supported files in the order met, each path once. A folder contributes the files
// directly inside it but not those in its subfolders, and URLs that are not local are skipped.
QStringList MergeFilesWindow::localFilesFromUrls(const QList<QUrl> &urls) const
{
    QStringList files;
    QSet<QString> seen;
    const auto take = [&](const QString &file) {
        if (!seen.contains(file)) {
            seen.insert(file);
            files.append(file);
        }
    };
    for (const QUrl &url : urls) {
        const QString local = url.toLocalFile();
        if (local.isEmpty())
            continue;
        const QFileInfo info(local);
        if (info.isDir()) {
            const QFileInfoList entries = QDir(local).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
            for (const QFileInfo &entry : entries) {
                if (isSupportedFile(entry.absoluteFilePath()))
                    take(entry.absoluteFilePath());
            }
        } else if (info.isFile() && isSupportedFile(info.absoluteFilePath())) {
            take(info.absoluteFilePath());
        }
    }
    return files;
}

// The row of the drop is ignored; new files go to the end of the list.
void MergeFilesWindow::onSourceFilesDropped(const QList<QUrl> &urls, int)
{
    const QStringList files = localFilesFromUrls(urls);
    if (!files.isEmpty())
        addSources(files);
}

void MergeFilesWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Applies the same filter as dropEvent, so a drag holding no usable file is not accepted here.
    if (event->mimeData() && event->mimeData()->hasUrls()
        && !localFilesFromUrls(event->mimeData()->urls()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QWidget::dragEnterEvent(event);
}

void MergeFilesWindow::dropEvent(QDropEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        addSources(localFilesFromUrls(event->mimeData()->urls()));
        event->acceptProposedAction();
        return;
    }
    QWidget::dropEvent(event);
}

// Offers open tabs first, then recent files, then sidebar files. The set starts with the files
// already in the list and grows with each option, so a file found in several places is offered
// once, from the first of them.
std::vector<OptionData> MergeFilesWindow::launcherCandidates() const
{
    QSet<QString> taken;
    for (const MergeSource &source : sources)
        taken.insert(pathIdentityKey(source.path));
    std::vector<OptionData> options;
    for (const QStringList *list : { &openTabFiles, &recentFiles, &sideBarFiles }) {
        for (const QString &path : *list) {
            const QString resolved = normalizePathForCompare(path);
            const QString key = pathIdentityKey(path);
            if (resolved.isEmpty() || taken.contains(key))
                continue;
            taken.insert(key);
            options.emplace_back(fileNameOf(path), resolved, resolved);
        }
    }
    return options;
}

void MergeFilesWindow::onAddSourcesFromLauncher()
{
    // A launcher still open is closed first, so the pointer refers to one at a time. The new one
    // can go by destruction or by its closed signal; both lead to onLauncherClosed, which only
    // clears the pointer.
    closeLauncher();
    auto *opened = new Launcher(settings, this);
    opened->setPromptText(tr("Add Files to Merge"));
    opened->setPromptDescription(tr("Choose from open tabs, recents, or sidebar folders."));
    opened->setOptions(launcherCandidates());
    opened->reapplyHeight();
    opened->show();
    opened->raise();
    opened->putFocusInPromptEditor();
    launcher = opened;
    positionLauncher();
    connect(opened, &Launcher::launcherResponseSignal, this,
            &MergeFilesWindow::onLauncherFileSelected);
    connect(opened, &QObject::destroyed, this, &MergeFilesWindow::onLauncherClosed);
    connect(opened, &Launcher::launcherClosedSignal, this, &MergeFilesWindow::onLauncherClosed);
}

void MergeFilesWindow::onLauncherFileSelected(const QString &filepath)
{
    if (!filepath.isEmpty())
        addSource(filepath);
    closeLauncher();
}

Launcher *MergeFilesWindow::openLauncher() const { return launcher; }

void MergeFilesWindow::onLauncherClosed() { launcher = nullptr; }

void MergeFilesWindow::closeLauncher()
{
    if (Launcher *open = launcher) {
        // The pointer is cleared and the signals disconnected before closing. Otherwise a late
        // signal from this launcher could also clear the pointer to a newer one.
        launcher = nullptr;
        // Forgotten here already; its later destruction must not reach a window going away.
        disconnect(open, nullptr, this, nullptr);
        open->closeLauncher();
    }
}

void MergeFilesWindow::onSourceRowMoved(int from_row, int to_row)
{
    const int count = int(sources.size());
    if (from_row < 0 || from_row >= count)
        return;
    // to_row is a gap between rows, counted before the row is taken out, so it may equal the row
    // count. The gaps just before and just after the row leave it where it is.
    const int to = std::clamp(to_row, 0, count);
    if (to == from_row || to == from_row + 1)
        return;
    const QString name = fileNameOf(sources.at(from_row).path);
    {
        const HeldPreviewRefresh held(this);
        // Stores pending edits while selectedSourceIndex still names the entry they belong to.
        applyParamsToSelectedSource();
        const MergeSource moved = sources.takeAt(from_row);
        // Taking the row out shifts the later gaps up by one. Moving row 0 to gap 3 inserts at 2,
        // while moving row 3 to gap 1 inserts at 1.
        const int d = from_row < to ? to - 1 : to;
        sources.insert(d, moved);
        const int s = selectedSourceIndex;
        // The selection follows its file, not its position. With row 1 selected, moving row 0 to
        // index 2 makes it 0, and moving row 3 to index 1 makes it 2.
        if (s == from_row)
            selectedSourceIndex = d;
        else if (s >= 0 && from_row < s)
            selectedSourceIndex = d < s ? s : s - 1;
        else if (s >= 0 && from_row > s)
            selectedSourceIndex = d > s ? s : s + 1;
        invalidateSourceCaches();
        rebuildSourceRows();
    }
    // Set after the hold has ended, because the refresh it may run writes its own status text.
    setStatusText(tr("Moved %1").arg(name));
}

void MergeFilesWindow::removeSource(int index)
{
    if (index < 0 || index >= sources.size())
        return;
    const QString name = fileNameOf(sources.at(index).path);
    {
        const HeldPreviewRefresh held(this);
        sources.removeAt(index);
        invalidateSourceCaches();
        // The file that moves up into the gap becomes selected, or the new last one if the end was
        // removed. Removing index 2 of three selects 1, and removing the only file gives -1.
        selectedSourceIndex = std::min(index, int(sources.size()) - 1);
        rebuildSourceRows();
        updateConfigSources();
    }
    setStatusText(tr("Removed %1").arg(name));
}

void MergeFilesWindow::rebuildSourceRows()
{
    clearRelatedSources();
    {
        // Changing the number of rows can alter the selection. Blocking keeps
        // onSourcesSelectionChanged from running on a half-filled table.
        const QSignalBlocker blocker(sourceTable);
        sourceTable->setRowCount(int(sources.size()));
        for (int row = 0; row < sources.size(); ++row) {
            const QString &path = sources.at(row).path;
            QTableWidgetItem *item = sourceTable->item(row, 0);
            if (!item) {
                item = new QTableWidgetItem;
                item->setData(Qt::UserRole, false);
                sourceTable->setItem(row, 0, item);
            }
            item->setText(fileNameOf(path));
            item->setToolTip(path);
            item->setForeground(QBrush());
            auto *remove = new DeleteButton;
            remove->setFixedSize(22, 20);
            remove->setCursor(Qt::PointingHandCursor);
            remove->setToolTip(tr("Remove this file"));
            // The button remembers its row number, which holds only until the list changes. That
            // is why each rebuild makes new buttons; setCellWidget disposes of the one it
            // replaces.
            connect(remove, &QPushButton::clicked, this, [this, row] { removeSource(row); });
            sourceTable->setCellWidget(row, 1, remove);
        }
    }
    if (selectedSourceIndex >= 0 && selectedSourceIndex < sources.size())
        sourceTable->selectRow(selectedSourceIndex);
    else
        sourceTable->clearSelection();
    updateMergeButton();
    // Called directly because selecting a row that is already selected emits no signal, although
    // another file may now stand in that row.
    onSourcesSelectionChanged();
    updatePreferredFileCombo();
    updateConfigSources();
}

void MergeFilesWindow::updateMergeButton()
{
    // Needs at least two files with a path and no merge in progress, so a change to the list
    // during a run cannot enable the button early.
    if (mergeButton)
        mergeButton->setEnabled(!mergeRunning && sourceCount() >= 2);
}
