/*
 * Sends file dialogs through one interception point: each of the four wrappers first asks
 * scriptedAnswer and opens the QFileDialog only when that gives no value. With the seam on, the
 * request is recorded and the answer comes from a queue in process-wide state.
 * getOpenFilesForExtensions builds its filters with extensionFilters and then calls the wrappers,
 * so it is intercepted too. A test enables the seam, runs the code and takes the requests before
 * disabling it, since disabling discards them.
 */
#include "core/filedialoghelper.h"

#include <optional>
#include <utility>

namespace {

// Dialogs run on the GUI thread only, so the seam needs no lock.
struct TestSeam
{
    bool enabled = false;
    QList<QStringList> answers;
    QList<FileDialogHelper::DialogRequest> requests;
};

TestSeam &testSeam()
{
    static TestSeam seam;
    return seam;
}

// No value means the seam is off and a real dialog must open; an empty list is an answer in
// itself, a cancelled dialog. Callers therefore test the optional, not the list, or a script that
// ran out would open a real dialog.
std::optional<QStringList> scriptedAnswer(FileDialogHelper::DialogKind kind, const QString &caption,
                                          const QString &directory, const QString &filter,
                                          const QString *selectedFilter)
{
    TestSeam &seam = testSeam();
    if (!seam.enabled)
        return std::nullopt;
    // Recorded before an answer is taken, so a request that finds the queue empty is kept too. A
    // null selectedFilter is recorded as an empty string, and the caller's filter is only read,
    // never changed.
    seam.requests.append(
        { kind, caption, directory, filter, selectedFilter ? *selectedFilter : QString() });
    return seam.answers.isEmpty() ? QStringList() : seam.answers.takeFirst();
}

// Cancelling gives an empty string, as it does with QFileDialog; first() must not be called on an
// empty list.
QString firstOf(const QStringList &paths)
{
    return paths.isEmpty() ? QString() : paths.first();
}

} // namespace

QString FileDialogHelper::getExistingDirectory(QWidget *parent, const QString &caption,
                                               const QString &directory,
                                               QFileDialog::Options options)
{
    if (const auto answer
        = scriptedAnswer(DialogKind::ExistingDirectory, caption, directory, QString(), nullptr))
        return firstOf(*answer);
    return QFileDialog::getExistingDirectory(parent, caption, directory, options);
}

QString FileDialogHelper::getOpenFileName(QWidget *parent, const QString &caption,
                                          const QString &directory, const QString &filter,
                                          QString *selectedFilter, QFileDialog::Options options)
{
    if (const auto answer
        = scriptedAnswer(DialogKind::OpenFileName, caption, directory, filter, selectedFilter))
        return firstOf(*answer);
    return QFileDialog::getOpenFileName(parent, caption, directory, filter, selectedFilter,
                                        options);
}

QStringList FileDialogHelper::getOpenFileNames(QWidget *parent, const QString &caption,
                                               const QString &directory, const QString &filter,
                                               QString *selectedFilter,
                                               QFileDialog::Options options)
{
    if (const auto answer
        = scriptedAnswer(DialogKind::OpenFileNames, caption, directory, filter, selectedFilter))
        return *answer;
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter,
                                         options);
}

QString FileDialogHelper::getSaveFileName(QWidget *parent, const QString &caption,
                                          const QString &directory, const QString &filter,
                                          QString *selectedFilter, QFileDialog::Options options)
{
    if (const auto answer
        = scriptedAnswer(DialogKind::SaveFileName, caption, directory, filter, selectedFilter))
        return firstOf(*answer);
    return QFileDialog::getSaveFileName(parent, caption, directory, filter, selectedFilter,
                                        options);
}

FileDialogHelper::ExtensionFilters
FileDialogHelper::extensionFilters(const QList<ExtensionData> &extensions,
                                   const QString &filterTemplate, bool offerGzip)
{
    // Example: records "csv" and "(none)" with the template "Tables (%1)" and offerGzip give
    // "Tables (*.csv *.csv.gz)" and "All Files (*)", with the second one selected.
    QStringList patterns;
    bool wantsFilesWithoutExtension = false;
    // Keeps the order of first appearance and drops repeats, such as records "CSV" and "csv",
    // which are equal once lower-cased.
    auto addPattern = [&patterns](const QString &pattern) {
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    };
    for (const ExtensionData &record : extensions) {
        const QString extension = record.extension.toLower();
        // No "*." pattern matches a name without an extension, so this record adds none and makes
        // the all-files filter the selected one instead.
        if (extension == QLatin1String("(none)")) {
            wantsFilesWithoutExtension = true;
            continue;
        }
        if (extension.isEmpty())
            continue;
        addPattern(QStringLiteral("*.") + extension);
        if (offerGzip)
            addPattern(QStringLiteral("*.") + extension + QStringLiteral(".gz"));
    }

    ExtensionFilters result;
    // With no patterns the template is left out, as its parentheses would be empty.
    if (!patterns.isEmpty()) {
        QString filter = filterTemplate;
        filter.replace(QLatin1String("%1"), patterns.join(u' '));
        result.filters.append(filter);
    }
    // Appended in every case, so first() below always has an element, even for an empty record
    // list.
    const QString allFiles = tr("All Files (*)");
    result.filters.append(allFiles);
    result.selectedFilter = wantsFilesWithoutExtension ? allFiles : result.filters.first();
    return result;
}

QStringList FileDialogHelper::getOpenFilesForExtensions(QWidget *parent, const QString &caption,
                                                        const QString &startFolder,
                                                        const QList<ExtensionData> &extensions,
                                                        const QString &filterTemplate,
                                                        QFileDialog::FileMode fileMode,
                                                        bool offerGzip)
{
    const ExtensionFilters built = extensionFilters(extensions, filterTemplate, offerGzip);
    const QString filter = built.filters.join(QStringLiteral(";;"));
    // A local copy: it preselects a filter, and the choice the dialog writes back ends here.
    QString selectedFilter = built.selectedFilter;
    if (fileMode == QFileDialog::ExistingFiles)
        return getOpenFileNames(parent, caption, startFolder, filter, &selectedFilter,
                                QFileDialog::Options());
    const QString path = getOpenFileName(parent, caption, startFolder, filter, &selectedFilter,
                                         QFileDialog::Options());
    // A cancelled dialog must give an empty list, not a list holding one empty path.
    return path.isEmpty() ? QStringList() : QStringList { path };
}

void FileDialogHelper::enableTestSeam(const QList<QStringList> &answers)
{
    TestSeam &seam = testSeam();
    seam.enabled = true;
    // Enabling again replaces answers left from an earlier script, and the recorded requests start
    // afresh.
    seam.answers = answers;
    seam.requests.clear();
}

void FileDialogHelper::disableTestSeam()
{
    testSeam() = TestSeam();
}

QList<FileDialogHelper::DialogRequest> FileDialogHelper::takeTestRequests()
{
    // Empties the record while returning it, so a second call gives only the requests made since.
    return std::exchange(testSeam().requests, {});
}
