/*
 * Notices when files shown in an editor change on disk, and reloads, asks or ignores according to
 * the user's setting. Watcher signals only start a timer; when it fires, the check compares
 * content hashes with the remembered ones, so a touched but unchanged file causes nothing. The map
 * of hashes is the shared state: refreshing keeps it in step with the paths the subclass reports,
 * and saving or reloading must update it. The commands for choosing the setting and for opening an
 * external editor are here too.
 */
#include "texteditor/abstracttexteditorwidget.h"

#include "core/regularfileread.h"
#include "core/sha256.h"
#include "settings/settingtype.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int changeDebounceMs = 250;
// The editors hold their files whole in memory; anything larger is not one of theirs, and
// reading it whole for a hash would cost more than the check is worth.
constexpr qint64 maxHashedFileBytes = 64LL * 1024 * 1024;
// The first byte keeps the states apart: a missing file is the single byte 0x00, a file that was
// read is 0x01 followed by its digest, and an empty array means that nothing could be learned.
constexpr char missingFileMark = 0x00;
constexpr char contentsMark = 0x01;

AbstractTextEditorWidget::ExternalEditorLauncher &externalEditorLauncher()
{
    // One launcher serves all editors, and it is empty until setExternalEditorLauncher is called.
    static AbstractTextEditorWidget::ExternalEditorLauncher launcher;
    return launcher;
}

// Restores the flag a check found, also when a prompt's nested loop ends the check early.
class CheckingGuard
{
public:
    // The old value is read in the initialiser list, before the body sets the flag.
    explicit CheckingGuard(bool &flag)
        : flag(flag)
        , previous(flag)
    {
        flag = true;
    }
    ~CheckingGuard() { flag = previous; }
    CheckingGuard(const CheckingGuard &) = delete;
    CheckingGuard &operator=(const CheckingGuard &) = delete;

private:
    bool &flag;
    bool previous;
};

} // namespace

void AbstractTextEditorWidget::setExternalEditorLauncher(ExternalEditorLauncher launcher)
{
    externalEditorLauncher() = std::move(launcher);
}

QByteArray AbstractTextEditorWidget::fileContentHash(const QString &path)
{
    QByteArray content;
    switch (readRegularFile(path, maxHashedFileBytes, content)) {
    case RegularFileRead::Missing:
        return QByteArray(1, missingFileMark);
    case RegularFileRead::Read:
        break;
    // Any other outcome gives an empty array, which the check skips, so a file that cannot be read
    // for the moment counts neither as changed nor as removed.
    default:
        return {};
    }
    Sha256 hash;
    hash.addData(content);
    return QByteArray(1, contentsMark) + hash.result();
}

// Has to run before refreshWatchedFiles or checkWatchedFiles, which use the watcher and the timer
// without testing them.
void AbstractTextEditorWidget::setUpFileWatching()
{
    fileWatcher = new QFileSystemWatcher(this);
    changeTimer = new QTimer(this);
    changeTimer->setObjectName(QStringLiteral("abstract_text_editor_change_timer"));
    changeTimer->setSingleShot(true);
    changeTimer->setInterval(changeDebounceMs);
    // Starting a running timer begins its interval again, so a burst of signals ends in a single
    // check 250 ms after the last one.
    const auto restart = [this] { changeTimer->start(); };
    connect(fileWatcher, &QFileSystemWatcher::fileChanged, this, restart);
    connect(fileWatcher, &QFileSystemWatcher::directoryChanged, this, restart);
    connect(changeTimer, &QTimer::timeout, this, &AbstractTextEditorWidget::checkWatchedFiles);
}

// Brings the hashes and the watcher in line with watchedFilePaths(): new paths are added first,
// then whatever is no longer listed is dropped.
void AbstractTextEditorWidget::refreshWatchedFiles()
{
    const QStringList files = watchedFilePaths();
    QStringList folders;
    const QStringList watchedFiles = fileWatcher->files();
    const QStringList watchedFolders = fileWatcher->directories();
    for (const QString &path : files) {
        if (path.isEmpty())
            continue;
        // Only a path without an entry is hashed. Overwriting a known hash here would hide a
        // change from checkWatchedFiles, which calls this just before it compares.
        if (!fileHashes.contains(path))
            fileHashes.insert(path, fileContentHash(path));
        const QFileInfo info(path);
        // QFileSystemWatcher stops watching a file that is deleted or replaced by renaming, so a
        // file that is back is added again here.
        if (!watchedFiles.contains(path) && info.exists())
            fileWatcher->addPath(path);
        const QString folder = info.absolutePath();
        if (folders.contains(folder))
            continue;
        // The folder is watched as well, since only its signal can tell that a missing file has
        // appeared. Two files in the same folder need one entry.
        folders.append(folder);
        if (!watchedFolders.contains(folder) && QFileInfo::exists(folder))
            fileWatcher->addPath(folder);
    }

    for (auto it = fileHashes.begin(); it != fileHashes.end();) {
        if (files.contains(it.key()))
            ++it;
        else
            it = fileHashes.erase(it);
    }
    QStringList stale;
    for (const QString &path : fileWatcher->files()) {
        if (!files.contains(path))
            stale.append(path);
    }
    for (const QString &folder : fileWatcher->directories()) {
        if (!folders.contains(folder))
            stale.append(folder);
    }
    if (!stale.isEmpty())
        fileWatcher->removePaths(stale);
}

// Accepts what is on disk now as known, so that the editor's own writing is not taken for an
// external change. Paths outside the watched list are left alone.
void AbstractTextEditorWidget::updateWatchedFileHash(const QString &path)
{
    refreshWatchedFiles();
    if (fileHashes.contains(path))
        fileHashes.insert(path, fileContentHash(path));
}

void AbstractTextEditorWidget::checkWatchedFiles()
{
    // A check that comes during another check or an open modal dialog is put off, not dropped: the
    // timer tries again every 250 ms until the way is free.
    if (checkingWatchedFiles || QApplication::activeModalWidget()) {
        changeTimer->start();
        return;
    }
    const CheckingGuard guard(checkingWatchedFiles);
    refreshWatchedFiles();

    // Works on a copy of the keys, because a prompt or a reload inside the loop can change the
    // map. For the same reason each path is looked up again below.
    const QStringList paths = fileHashes.keys();
    for (const QString &path : paths) {
        const QByteArray hash = fileContentHash(path);
        const auto known = fileHashes.constFind(path);
        if (hash.isEmpty() || known == fileHashes.constEnd() || *known == hash)
            continue;
        // Stored before anything is decided, so a change that is ignored or declined is not
        // reported again until the contents differ once more.
        fileHashes.insert(path, hash);

        const FileChangeBehavior behavior
            = settings.refreshBehavior(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING);
        if (behavior == IGNORE)
            continue;
        if (hash.size() == 1 && hash.at(0) == missingFileMark) {
            // Asked before the subclass detaches the file, which clears its unsaved state.
            const bool unsaved = hasUnsavedChangesFor(path);
            fileRemoved(path);
            if (unsaved)
                setStatusMessage(tr("The file \"%1\" was removed.").arg(path));
            continue;
        }
        const bool unsaved = hasUnsavedChangesFor(path);
        // Automatic refresh asks only when there are unsaved changes; the ask setting always asks.
        if ((behavior == ASK || unsaved) && !askToReload(path, behavior, unsaved))
            continue;
        // The prompt's loop may have seen another change or a closed tab.
        if (fileHashes.value(path) != hash || !watchedFilePaths().contains(path))
            continue;
        reloadKeepingView(path);
    }
}

bool AbstractTextEditorWidget::askToReload(const QString &path, FileChangeBehavior behavior,
                                           bool unsaved)
{
    MsgBox box(this);
    // Styled informative text is markup; a file name must not become any.
    box.setStyledInformativeText(path.toHtmlEscaped());
    box.setStyledText(unsaved ? tr("This file has been changed externally, but you have unsaved "
                                   "changes.\n\nWould you like to reload the file or ignore the "
                                   "external changes?")
                              : tr("This file has been changed externally.\n\nWould you like to "
                                   "reload it?"));
    QPushButton *reload = box.addStyledButton(tr("&Reload"), QMessageBox::AcceptRole);
    box.addStyledButton(behavior == ASK ? tr("Do&n't Reload") : tr("&Ignore"),
                        QMessageBox::RejectRole);
    box.setDefaultButton(reload);
    box.styleButtons();
    box.exec();
    // Closing the box without pressing Reload counts as a refusal.
    return box.clickedButton() == reload;
}

// Keeps the selection and scroll position as plain numbers, since a cursor would move with the
// text while the reload replaces it. Needs a non-null editor.
void AbstractTextEditorWidget::reloadKeepingView(const QString &path)
{
    const QTextCursor before = editor->textCursor();
    const int position = before.position();
    const int anchor = before.anchor();
    const int vertical = editor->verticalScrollBar()->value();
    const int horizontal = editor->horizontalScrollBar()->value();

    reloadFile(path);
    // The reload may have changed which paths are watched, and the file may have changed again
    // since the check hashed it, so both are brought up to date.
    refreshWatchedFiles();
    if (fileHashes.contains(path))
        fileHashes.insert(path, fileContentHash(path));

    // characterCount() includes the final paragraph separator, so an empty document gives 0. If
    // the new text has 50 characters, the count is 51 and an old position of 120 becomes 50.
    const int last = std::max(0, editor->document()->characterCount() - 1);
    QTextCursor cursor(editor->document());
    // Setting the anchor first and then moving with KeepAnchor restores the selection in its
    // original direction.
    cursor.setPosition(std::min(anchor, last));
    cursor.setPosition(std::min(position, last), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    // The scroll bars come last because setTextCursor may scroll to bring the cursor into view.
    editor->verticalScrollBar()->setValue(vertical);
    editor->horizontalScrollBar()->setValue(horizontal);
}

// Only opens the list of choices; true does not mean that one was made. The response strings must
// match those onBehaviorLauncherResponse compares with.
bool AbstractTextEditorWidget::commandSetBehaviorWhenFileIsChangedExternally()
{
    closeLauncher();
    auto *launcher = new Launcher(settings, this);
    launcher->setPromptText(tr("Behavior When File Is Changed Externally:"));
    std::vector<OptionData> options;
    const std::pair<QString, QString> choices[] = {
        { tr("Refresh automatically."), QStringLiteral("refresh") },
        { tr("Ask me what to do."), QStringLiteral("ask") },
        { tr("Ignore it (do nothing)."), QStringLiteral("ignore") },
    };
    for (const auto &[text, response] : choices) {
        OptionData option;
        option.text = text;
        option.response = response;
        options.push_back(std::move(option));
    }
    launcher->setOptions(std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this, [this](const QString &response) {
        // Once the launcher has closed: the application hands the new value to every window,
        // this editor included.
        QTimer::singleShot(0, this, [this, response] { onBehaviorLauncherResponse(response); });
    });
    setLauncher(launcher);
    return true;
}

void AbstractTextEditorWidget::onBehaviorLauncherResponse(const QString &response)
{
    // An unknown response returns before the setting is touched, so behavior is never used without
    // a value.
    FileChangeBehavior behavior;
    if (response == QLatin1String("ask"))
        behavior = ASK;
    else if (response == QLatin1String("ignore"))
        behavior = IGNORE;
    else if (response == QLatin1String("refresh"))
        behavior = AUTO_REFRESH;
    else
        return;
    settings.setIntValue(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING, behavior);

    QCoreApplication *application = QCoreApplication::instance();
    const auto record = settings.settingsById.find(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING);
    if (!application || record == settings.settingsById.end() || !record->second)
        return;
    const QMetaObject *meta = application->metaObject();
    // The slot is called by name, so this code needs no knowledge of the application's class. An
    // application without that slot is left alone; the setting is stored either way.
    if (meta->indexOfMethod("onSettingUpdated(Setting)") < 0)
        return;
    // A direct connection runs the slot before this call returns, while the record it is given is
    // still at hand.
    QMetaObject::invokeMethod(application, "onSettingUpdated", Qt::DirectConnection,
                              Q_ARG(Setting, *record->second));
}

bool AbstractTextEditorWidget::commandOpenInExternalTextEditor()
{
    const ExternalEditorTarget target = externalEditorTarget();
    if (target.file.isEmpty() && target.folder.isEmpty()) {
        setStatusMessage(tr("There is no file to open."));
        return false;
    }
    // mkpath creates missing parent folders too and accepts a folder that already exists.
    if (!target.folder.isEmpty())
        QDir().mkpath(target.folder);
    const QString commandTemplate = settings.stringValue(EXTERNAL_TEXT_EDITOR_SETTING);
    const ExternalEditorLauncher &launch = externalEditorLauncher();
    // An unset launcher is tested before it is called, and ends in the same message as a launch
    // that fails.
    if (!launch || !launch(commandTemplate, target)) {
        setStatusMessage(tr("The external text editor could not be opened."));
        return false;
    }
    return true;
}
