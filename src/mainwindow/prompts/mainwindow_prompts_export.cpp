/*
 * Leads the user from choosing tables to written JSON or XML files and a closing report. The
 * prompts ask which files, which format and where to; each receiver stores its answer in the
 * window's export members and opens the next prompt. exportToFiles then turns the chosen tables
 * into exportDestinations, settles clashes and existing files, and writes the entries one after
 * the other. The report runs later from a timer and reads that same list. An Excel answer leaves
 * the chain early for a window of its own.
 */
#include "mainwindow/mainwindow.h"

#include "core/filedialoghelper.h"
#include "core/utilities_desktop.h"
#include "io/conversion.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTimer>

#include <algorithm>

namespace {

// The answers are fixed words while the labels beside them go through tr(), so the receivers can
// compare them whatever the interface language.
const QLatin1String currentFileAnswer("Current File");
const QLatin1String jsonAnswer("JSON");
const QLatin1String excelAnswer("Excel");

QString tableFilePath(const TableView *view)
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->filePath() : QString();
}

// Lines the user did not write are escaped here, so the box never reads a file name as markup.
QString informativeLines(const QStringList &lines)
{
    // Escaping comes before the join, so a name like a&b.csv shows as it is while the breaks added
    // below still work as markup.
    QStringList escaped;
    escaped.reserve(lines.size());
    for (const QString &line : lines)
        escaped << line.toHtmlEscaped();
    return QStringLiteral("<p>") + escaped.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

// One line per entry from a text that ends in a line break, the last break left off.
QStringList chopLastBreak(QString joined)
{
    // Without this, split would add an empty last entry: "a\nb\n" would give a, b and an empty
    // line.
    if (joined.endsWith(QLatin1Char('\n')))
        joined.chop(1);
    return joined.split(QLatin1Char('\n'));
}

// Two destinations are one file when their cleaned absolute paths are the same text.
QString destinationKey(const QString &path)
{
    // Works on the text of the path alone, so it also serves for files that do not exist yet:
    // /out/x/../a.json and /out/a.json give the same key.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void MainWindow::presentExportLauncher(const QString &question, std::vector<OptionData> options,
                                       bool (MainWindow::*received)(const QString &))
{
    auto *launcher = newPromptLauncher(question, QString(), std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this, received);
    presentLauncher(launcher);
}

// Expanding the entry calls reopen, which asks the question again, so reopen must cope with the
// state that later steps have left.
void MainWindow::addExportBreadcrumb(const QString &question, const QString &answer,
                                     bool (MainWindow::*reopen)())
{
    auto *breadcrumb = new PrevOptionWidget(question, answer);
    connect(breadcrumb, &PrevOptionWidget::expandThisSignal, this, reopen);
    addLauncherPrevOption(breadcrumb);
}

// Starts the chain and restarts it from the first breadcrumb, hence the reset of the export
// members. With a single open table there is nothing to choose, so the question is skipped and
// leaves no breadcrumb.
bool MainWindow::onExportWhichFilesPrompt()
{
    exportTables.clear();
    exportToOriginatingFolder = false;
    exportSavedCount = 0;
    exportUnsavedCount = 0;
    const std::vector<TableView *> all = getAllTableViews();
    for (const TableView *view : all) {
        if (view->hasFilePath())
            ++exportSavedCount;
        else
            ++exportUnsavedCount;
    }
    if (all.empty())
        return false;
    if (all.size() == 1) {
        exportTables = all;
        return onExportWhichFormatPrompt();
    }
    presentExportLauncher(tr("Select Which File(s) to Export:"),
                          { { tr("Current File"), QString(), currentFileAnswer },
                            { tr("All Open Files"), QString(), QStringLiteral("All Open Files") } },
                          &MainWindow::onExportWhichFilesPromptReceived);
    return true;
}

bool MainWindow::onExportWhichFilesPromptReceived(const QString &response)
{
    // Any answer other than this exact word means all open files.
    const bool current = response == currentFileAnswer;
    if (current) {
        TableView *view = activePane ? activePane->currentTableView() : nullptr;
        if (!view)
            return false;
        exportTables = { view };
        exportSavedCount = view->hasFilePath() ? 1 : 0;
        exportUnsavedCount = 1 - exportSavedCount;
    } else {
        exportTables = getAllTableViews();
    }
    addExportBreadcrumb(tr("Select Which File(s) to Export:"),
                        current ? tr("Current File") : tr("All Open Files"),
                        &MainWindow::onExportWhichFilesPrompt);
    return onExportWhichFormatPrompt();
}

bool MainWindow::onExportWhichFormatPrompt()
{
    presentExportLauncher(tr("Select Which Format to Export to:"),
                          { { tr("JSON"), QString(), jsonAnswer },
                            { tr("XML"), QString(), QStringLiteral("XML") },
                            { tr("Excel"), QString(), excelAnswer } },
                          &MainWindow::onExportWhichFormatPromptReceived);
    return true;
}

// Keeps the order given. The stored pointers are only compared with the open ones and not
// followed, so an entry whose table has been closed simply drops out.
std::vector<TableView *> MainWindow::stillOpenTables(const std::vector<TableView *> &tables) const
{
    const std::vector<TableView *> open = getAllTableViews();
    std::vector<TableView *> kept;
    for (TableView *view : tables) {
        if (std::find(open.begin(), open.end(), view) != open.end())
            kept.push_back(view);
    }
    return kept;
}

bool MainWindow::onExportWhichFormatPromptReceived(const QString &response)
{
    // Tables can be closed while the prompt waits, so the list is filtered before the count below
    // follows its pointers. If two tables remain and one has a file path, the counts become 1 and
    // 1.
    exportTables = stillOpenTables(exportTables);
    exportSavedCount
        = int(std::count_if(exportTables.begin(), exportTables.end(),
                            [](const TableView *view) { return view->hasFilePath(); }));
    exportUnsavedCount = int(exportTables.size()) - exportSavedCount;
    if (exportTables.empty()) {
        if (activePane)
            activePane->clearPrevOptionList();
        closePresentedLauncher();
        return false;
    }
    if (response == excelAnswer) {
        if (activePane)
            activePane->clearPrevOptionList();
        closePresentedLauncher();
        openExcelExportWindow(exportTables);
        return true;
    }
    const bool json = response == jsonAnswer;
    // exportToFiles tests for the same 4 to pick the JSON suffix and filter, and hands the number
    // on to the conversion, so both places must agree. An answer other than JSON or Excel counts
    // as XML.
    exportFormat = json ? 4 : 8;
    addExportBreadcrumb(tr("Select Which Format to Export to:"), json ? tr("JSON") : tr("XML"),
                        &MainWindow::onExportWhichFormatPrompt);
    return onExportWherePrompt();
}

bool MainWindow::onExportWherePrompt()
{
    // Without a saved table there is no originating folder to offer, so the question is skipped
    // and exportToFiles asks for a path table by table.
    if (exportSavedCount == 0) {
        if (activePane)
            activePane->clearPrevOptionList();
        exportToFiles(exportTables, exportFormat, exportToOriginatingFolder);
        queueExportCompleteMessage();
        return true;
    }
    // The folder the choice names; an unsaved first table has none to show.
    QString firstFolder;
    for (const TableView *view : exportTables) {
        if (view->hasFilePath()) {
            firstFolder = QDir::toNativeSeparators(QFileInfo(tableFilePath(view)).absolutePath());
            break;
        }
    }
    // This counts saved tables only, while the question counts all of them. With three tables of
    // which one is saved, the user is asked about the files but offered a single Originating
    // Folder.
    const bool several = exportSavedCount > 1;
    const QString question = exportTables.size() == 1 ? tr("Select Where to Save the File:")
                                                      : tr("Select Where to Save the Files:");
    presentExportLauncher(
        question,
        { { several ? tr("Originating Folders") : tr("Originating Folder"), firstFolder,
            several ? QStringLiteral("originating_folders")
                    : QStringLiteral("originating_folder") },
          { tr("Another Folder"), QString(), QStringLiteral("another_folder") } },
        &MainWindow::onExportWherePromptReceived);
    return true;
}

bool MainWindow::onExportWherePromptReceived(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    // Singular and plural answers mean the same. Any other answer selects another folder, which
    // exportToFiles then asks for.
    exportToOriginatingFolder = response == QLatin1String("originating_folder")
        || response == QLatin1String("originating_folders");
    exportToFiles(exportTables, exportFormat, exportToOriginatingFolder);
    closePresentedLauncher();
    queueExportCompleteMessage();
    return true;
}

// Does nothing when the list is empty, as after a cancelled folder dialog or a clash of
// destinations. The timer does not fire if the window is destroyed first.
void MainWindow::queueExportCompleteMessage()
{
    // After the launcher has gone, so the box is not shown over a closing prompt.
    if (!exportDestinations.empty())
        QTimer::singleShot(20, this, &MainWindow::exportCompleteMessageBox);
}

// Plans the paths, restores the list's order, checks for clashes and then for existing files, and
// only after that writes. The questions asked here thus come before the first write. A table left
// out by cancelling its own save dialog does not make the result false; a cancelled folder dialog,
// a clash or a failed export does.
bool MainWindow::exportToFiles(const std::vector<TableView *> &requested, int format,
                               bool toOriginatingFolder)
{
    const std::vector<TableView *> tables = stillOpenTables(requested);
    if (tables.empty())
        return false;
    // Drops the results of the previous run, so that a cancel below leaves nothing to report.
    exportDestinations.clear();

    QString folder = QDir::currentPath();
    bool anySaved = false;
    for (const TableView *view : tables) {
        if (view->hasFilePath()) {
            folder = QFileInfo(tableFilePath(view)).absolutePath();
            anySaved = true;
            break;
        }
    }
    // Asked once for all saved tables; the folder chosen is also where the save dialogs of unsaved
    // tables start. With unsaved tables alone it is not needed, as each gets a dialog of its own.
    if (!toOriginatingFolder && anySaved) {
        folder = FileDialogHelper::getExistingDirectory(this, tr("Save to Folder"), folder,
                                                        QFileDialog::ShowDirsOnly
                                                            | QFileDialog::DontResolveSymlinks);
        if (folder.isEmpty())
            return false;
    }

    const bool json = format == 4;
    const QString suffix = json ? QStringLiteral(".json") : QStringLiteral(".xml");
    const QString filter = json ? tr("JSON File (*.json);;All Files (*.*)")
                                : tr("XML File (*.xml);;All Files (*.*)");
    const QString defaultName = QDir(folder).filePath(tr("untitled") + suffix);

    std::vector<ExportDestination> planned;
    for (TableView *view : tables) {
        if (view->hasFilePath())
            continue;
        setActiveTable(view, false);
        QString selected = filter.section(QStringLiteral(";;"), 0, 0);
        const QString path = FileDialogHelper::getSaveFileName(this, tr("Export Unsaved File"),
                                                               defaultName, filter, &selected);
        // A cancelled dialog leaves this table out; the others still go where they were meant.
        if (path.isEmpty())
            continue;
        planned.push_back(
            { view, view->tableModel()->getFileName(), QString(), path, false, {}, {} });
    }
    for (TableView *view : tables) {
        if (!view->hasFilePath())
            continue;
        const QFileInfo source(tableFilePath(view));
        // The complete base name: sales.2024.csv and sales.2025.csv must not both become
        // sales.json.
        const QString name = source.completeBaseName() + suffix;
        // For /data/sales.csv and JSON this gives /data/sales.json, or sales.json inside the
        // chosen folder.
        const QString target = toOriginatingFolder ? QDir(source.absolutePath()).filePath(name)
                                                   : QDir(folder).filePath(name);
        planned.push_back({ view, source.fileName(), source.fileName(), target, false, {}, {} });
    }
    // Back in the list's order, so that the conversions and the report follow it.
    std::vector<ExportDestination> ordered;
    // planned holds the unsaved tables first. With A saved and B unsaved it reads B, A, and the
    // loops bring it back to A, B. A view whose dialog was cancelled finds no entry and is passed
    // over.
    ordered.reserve(planned.size());
    for (TableView *view : tables) {
        for (ExportDestination &each : planned) {
            if (each.table == view)
                ordered.push_back(std::move(each));
        }
    }
    // Stored before the check because exportDestinationsDistinct reads the member. On a clash it
    // is emptied again, which also keeps the completion message away.
    exportDestinations = std::move(ordered);
    if (!exportDestinationsDistinct()) {
        exportDestinations.clear();
        return false;
    }

    QStringList existing;
    for (const ExportDestination &each : exportDestinations) {
        if (QFileInfo::exists(each.path))
            existing << QDir::toNativeSeparators(each.path);
    }
    if (!existing.isEmpty()) {
        MsgBox box(this);
        box.setStyledText(
            existing.size() == 1
                ? tr("The following file already exists. Do you want to overwrite it?")
                : tr("The following files already exist. Do you want to overwrite "
                     "them?"));
        box.setStyledInformativeText(informativeLines(existing));
        QPushButton *overwrite = box.addStyledButton(tr("&Overwrite"), QMessageBox::AcceptRole);
        box.addStyledButton(tr("Do&n't Overwrite"), QMessageBox::DestructiveRole);
        box.setDefaultButton(overwrite);
        box.styleButtons();
        box.exec();
        // Any result other than Overwrite counts as refusing, but only existing files are dropped:
        // with a.json present and b.json new, b.json is still written.
        if (box.clickedButton() != overwrite) {
            std::erase_if(exportDestinations, [](const ExportDestination &each) {
                return QFileInfo::exists(each.path);
            });
        }
    }

    // One object serves all tables, so its note and error are stored in the entry before the next
    // export.
    Conversion conversion;
    bool allWritten = true;
    for (std::size_t i = 0; i < exportDestinations.size(); ++i) {
        ExportDestination &each = exportDestinations[i];
        if (!each.table) {
            each.error = tr("The file was closed before it could be exported.");
            allWritten = false;
            continue;
        }
        each.written = conversion.exportTable(format, each.table, each.path);
        each.note = conversion.exportNote();
        if (each.written)
            continue;
        allWritten = false;
        each.error = conversion.errorString();
        // Only a cancel leaves no reason; the user asked to stop the whole run.
        if (each.error.isEmpty()) {
            each.error = tr("The export was cancelled.");
            // Later entries were never tried, so they leave the list and the report does not name
            // them. Erasing from i + 1 keeps the reference to entry i valid. With four entries and
            // a cancel at i = 1, entries 0 and 1 remain.
            exportDestinations.erase(exportDestinations.begin() + qsizetype(i) + 1,
                                     exportDestinations.end());
            break;
        }
    }
    return allWritten;
}

// Refuses the whole run if two entries lead to one file, since the later export would replace the
// earlier. For example, /a/data.csv and /b/data.csv sent as JSON to one folder both become
// data.json there.
bool MainWindow::exportDestinationsDistinct()
{
    QHash<QString, QStringList> sharers;
    // QHash keeps no order, so the keys are also listed as first seen and the message follows
    // that.
    QStringList order;
    for (const ExportDestination &each : exportDestinations) {
        const QString key = destinationKey(each.path);
        if (!sharers.contains(key))
            order << key;
        const QString source = tableFilePath(each.table);
        sharers[key] << (source.isEmpty() ? each.tableName : QDir::toNativeSeparators(source));
    }
    QStringList lines;
    for (const QString &key : order) {
        const QStringList &names = sharers.value(key);
        if (names.size() > 1)
            lines << tr("%1 -> %2")
                         .arg(names.join(QStringLiteral(", ")), QDir::toNativeSeparators(key));
    }
    if (lines.isEmpty())
        return true;
    MsgBox box(this);
    box.setWindowTitle(tr("Export"));
    box.setStyledText(tr("These files would be exported to the same file, so nothing was "
                         "exported:"));
    box.setStyledInformativeText(informativeLines(lines));
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
    return false;
}

// Gathers successes and failures separately, so that failures can come first. The list is tested
// again because this runs later than the test that queued it.
void MainWindow::exportCompleteMessageBox()
{
    if (exportDestinations.empty())
        return;
    QString written;
    QString failed;
    QStringList writtenPaths;
    for (const ExportDestination &each : exportDestinations) {
        const QString target = QFileInfo(each.path).fileName();
        if (each.written) {
            // Both values go into one arg call, so a file name that contains %2 is not itself
            // filled in.
            written += tr("%1 -> %2\n").arg(each.sourceFileName, target);
            if (!each.note.isEmpty())
                written += each.note + QLatin1Char('\n');
            writtenPaths << each.path;
        } else {
            failed += tr("%1 -> %2 failed: %3\n").arg(each.tableName, target, each.error);
        }
    }

    MsgBox box(this);
    QString informative;
    if (failed.isEmpty()) {
        box.setWindowTitle(tr("Export Completed"));
        box.setStyledText(tr("The following exports were successfully performed:"));
        informative = informativeLines(chopLastBreak(written));
    } else {
        box.setWindowTitle(tr("Export Incomplete"));
        box.setStyledText(tr("Not every export could be performed:"));
        informative = informativeLines(chopLastBreak(failed));
        if (!written.isEmpty())
            informative += QStringLiteral("<p>")
                + tr("The following exports were successfully performed:").toHtmlEscaped()
                + QStringLiteral("</p>") + informativeLines(chopLastBreak(written));
    }
    box.setStyledInformativeText(informative);
    box.addStyledStandardButton(QMessageBox::Ok);
    // Stays null when nothing was written, as there is then nothing to show. Otherwise it belongs
    // to the box and is read below while the box still exists.
    QCheckBox *show = nullptr;
    if (!writtenPaths.isEmpty()) {
        show = new QCheckBox(tr("Show exported files in file system."), &box);
        show->setChecked(true);
        box.setCheckBox(show);
    }
    box.styleButtons();
    box.exec();
    if (!show || !show->isChecked())
        return;
    writtenPaths.removeDuplicates();
    if (writtenPaths.size() == 1) {
        revealFileInFileSystem(writtenPaths.constFirst());
        return;
    }
    // Several files open their folders, each once: /a/x.json, /a/y.json and /b/z.json open /a and
    // /b.
    QStringList folders;
    for (const QString &path : writtenPaths)
        folders << QFileInfo(path).absolutePath();
    folders.removeDuplicates();
    for (const QString &each : folders)
        openFolderInFileSystem(each);
}
