// Bringing restored tables back into windows.

#include "recovery/recoverymanager.h"

#include "core/extensiondata.h"
#include "core/recoveryerror.h"
#include "recovery/recoveryrestore.h"
#include "recovery/recoveryviewinterface.h"
#include "recovery/recoverywindowhostinterface.h"
#include "table/storage/editabledatacontainer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryFile>
#include <QThread>
#include <QWidget>

#include <memory>

namespace {

// Brings recovered tables back into a window by two routes. An unsaved document is rebuilt into a
// storage by a task on a worker thread, and the GUI thread then gives that storage to a new
// untitled table. A file on disk goes through the window's own loading, and the recovered state is
// applied once the load has ended. Both routes take their parameters from the snapshot's JSON
// header. The path functions find the tables that show a given file by comparing pathKey values,
// and can close the clean ones.
int intOf(const QJsonObject &object, const char *key, int fallback)
{
    // toInt gives the fallback for a missing key, for a value of another type and for a number
    // with a fraction: 2.5 with fallback 1 reads as 1.
    return object.value(QLatin1String(key)).toInt(fallback);
}

// Only a JSON true reads as true; a missing key, the number 1 or the text "true" reads as false.
bool boolOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toBool(false);
}

// Restored parameters are the table's own choice: a later save under another name keeps them.
void markParametersChosen(TableModel *model)
{
    model->delimiterSetExplicitly = true;
    model->encodingSetExplicitly = true;
    model->lineEndingSetExplicitly = true;
    model->parsingStandardSetExplicitly = true;
    model->writeBomSetExplicitly = true;
}

// Empty when the model is gone as well as when the table has no path, so callers skip an empty
// result before comparing.
QString containerPath(RecoveryManager *manager)
{
    TableModel *model = manager->model();
    return model ? model->filePath() : QString();
}

} // namespace

bool RecoveryManager::openUnsaved(RecoveryWindowHostInterface *window, const RecoveryRecord &record,
                                  QString *error, bool *cancelled)
{
    if (error)
        error->clear();
    if (cancelled)
        *cancelled = false;
    const QString notOpened = tr("The recovered document could not be opened.");
    if (!window) {
        if (error)
            *error = notOpened;
        return false;
    }

    std::unique_ptr<EditableDataContainer> restored;
    QJsonObject header;
    QThread *guiThread = QCoreApplication::instance()->thread();
    // Capturing by reference works because runTask returns only after the task has ended; header
    // and restored are written on the worker and read here afterwards.
    const RecoveryTask task = [&](const RecoveryProgressCallback &progress) {
        auto container = std::make_unique<EditableDataContainer>();
        container->fileHandlingMode = EDIT;
        QTemporaryFile unpacked;
        header = restoreSnapshot(record, *container, unpacked, progress);
        container->setFilePath(QString());
        // A QObject can only be moved away by the thread it lives in, so the worker must do this
        // itself. It is handed to restored last: an exception before that leaves restored null.
        container->moveToThread(guiThread);
        restored = std::move(container);
    };
    if (!runTask(window->recoveryDialogParent(), tr("Recovering document..."), task, error,
                 cancelled))
        return false;

    // The table is added only after the restore succeeded, so a failed or cancelled task leaves
    // the window as it was.
    RecoveryViewInterface *view = window->recoveryAddNewFile();
    TableModel *model = view ? view->recoveryModel() : nullptr;
    if (!model) {
        if (error)
            *error = notOpened;
        return false;
    }
    view->setFileHandlingMode(EDIT);

    const QJsonObject format = header.value(QLatin1String("format")).toObject();
    markParametersChosen(model);
    ExtensionData data;
    data.extension.clear();
    data.delimiter = format.value(QLatin1String("delimiter_open")).toString();
    data.saveDelimiter = format.value(QLatin1String("delimiter_save")).toString();
    data.lineEnding = LineEndingType(intOf(format, "line_ending", 0));
    data.encoding = EncodingType(intOf(format, "encoding", 0));
    data.parsingStandard = ParsingStandard(intOf(format, "parsing_standard", 0));
    view->setExtensionData(data);
    view->setWriteBom(boolOf(format, "write_bom"));
    view->setSaveWithTrailingDelimiters(boolOf(format, "save_with_trailing_delimiters"));

    // The format is set on the view before this call, while the transposing and size updates below
    // need the adopted storage. release() ends the ownership held here.
    if (!model->adoptRecoveredContainer(restored.release())) {
        if (error)
            *error = notOpened;
        return false;
    }
    // The standalone copy holds the storage's orientation; the table is shown as it was.
    if (header.value(QLatin1String("table"))
            .toObject()
            .value(QLatin1String("transpose"))
            .toBool(false))
        model->transposeTable();
    model->enforceTableSize();
    model->notifyTableSizeChanged();
    view->setUnsaved();
    window->recoverySetActiveTable(view);
    model->enforceAutoFitAll();
    view->scrollToTopLeft();
    return true;
}

void RecoveryManager::openRecoveredFile(RecoveryWindowHostInterface *window, const QString &path,
                                        const QJsonObject &header, bool recovered)
{
    if (!window)
        return;
    if (RecoveryViewInterface *open = window->recoveryFindTableViewByFilePath(path)) {
        window->recoverySetActiveTable(open);
        return;
    }
    QJsonObject parameters;
    if (recovered) {
        parameters = header.value(QLatin1String("format")).toObject();
    } else {
        // A header without a filled last_saved_format, as when no such entry was written, falls
        // back to source_format.
        parameters = header.value(QLatin1String("last_saved_format")).toObject();
        if (parameters.isEmpty())
            parameters = header.value(QLatin1String("source_format")).toObject();
    }
    // With ";" as delimiter_open and a tab as delimiter_save, a recovered file is read with the
    // tab and a last saved one with ";". The chosen delimiter then serves for both reading and
    // saving.
    QString delimiter
        = parameters.value(QLatin1String(recovered ? "delimiter_save" : "delimiter_open"))
              .toString();
    if (delimiter.isEmpty())
        delimiter = QStringLiteral(",");
    ExtensionData data;
    data.extension.clear();
    data.delimiter = delimiter;
    data.saveDelimiter = delimiter;
    data.lineEnding = LineEndingType(intOf(parameters, "line_ending", 1));
    data.encoding = EncodingType(intOf(parameters, "encoding", 0));
    data.parsingStandard = ParsingStandard(intOf(parameters, "parsing_standard", 0));

    RecoveryViewInterface *view
        = window->recoveryOpenFileWithParameters(path, window->recoveryFileHandlingMode(), data);
    TableModel *model = view ? view->recoveryModel() : nullptr;
    if (!model)
        return;
    window->recoverySetActiveTable(view);
    // A load that has already ended will not send its signal again, so the state is applied
    // directly instead of waiting for it.
    if (!model->tableData.loadRunning) {
        applyRecoveredViewState(view, parameters, header, recovered);
        return;
    }
    // The view may be closed before its load ends.
    const QPointer<QObject> viewObject = dynamic_cast<QObject *>(view);
    // The lambda needs its own connection to disconnect itself, but the handle exists only once
    // connect returns; the shared holder bridges that. Disconnecting keeps a later reload from
    // applying the old state again. The queued call runs after directly connected slots such as
    // the manager's onLoadFinished, which would otherwise record its parameters later than this.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        model, &TableModel::loadFinishedSignal, model,
        [view, viewObject, parameters, header, recovered, connection] {
            QObject::disconnect(*connection);
            if (viewObject)
                applyRecoveredViewState(view, parameters, header, recovered);
        },
        Qt::QueuedConnection);
}

void RecoveryManager::applyRecoveredViewState(RecoveryViewInterface *view,
                                              const QJsonObject &parameters,
                                              const QJsonObject &header, bool recovered)
{
    TableModel *model = view ? view->recoveryModel() : nullptr;
    if (!model)
        return;
    const bool transposed = recoveredTableIsTransposed(header);
    if (recovered && header.contains(QLatin1String("rows"))
        && header.contains(QLatin1String("cols"))) {
        const int rows = intOf(header, "rows", 0);
        const int cols = intOf(header, "cols", 0);
        // Rows and columns swap for a transposed table: a header with 100 rows and 5 cols gives a
        // size of 5 by 100.
        model->setRecoveredTableSize(transposed ? cols : rows, transposed ? rows : cols);
    }
    markParametersChosen(model);
    model->setLineEnding(LineEndingType(intOf(parameters, "line_ending", 1)));
    model->setWriteBom(boolOf(parameters, "write_bom"));
    model->setSaveWithTrailingDelimiters(boolOf(parameters, "save_with_trailing_delimiters"));
    // Follows the setters, so that the state they leave is the one marked as synced.
    view->setSynced();
    // Parameters that onLoadFinished stored predate the setters above, so they are taken again
    // here.
    if (RecoveryManager *manager = view->recoveryViewManager())
        manager->setLastSavedFileParameters(manager->currentFileParameters());
}

bool RecoveryManager::isOpenWithUnsavedChanges(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString key = pathKey(path);
    for (RecoveryManager *manager : managedViews()) {
        const QString open = containerPath(manager);
        RecoveryViewInterface *v = manager->view();
        // A clean table does not end the search, since another view may show the same file with
        // changes.
        if (!open.isEmpty() && pathKey(open) == key && v && !v->isUndoStackClean())
            return true;
    }
    return false;
}

bool RecoveryManager::closeFileForRecovery(const QString &path, QString *error)
{
    const QString key = pathKey(path);
    // Closing a table can destroy its manager, which removes itself from the live list. The loop
    // therefore walks a copy, and the check against the live list compares pointers without
    // touching a manager that is gone.
    const QList<RecoveryManager *> managers = managedViews();
    for (RecoveryManager *manager : managers) {
        // An earlier close may have taken this one with it.
        if (!managedViews().contains(manager))
            continue;
        const QString open = containerPath(manager);
        if (open.isEmpty() || pathKey(open) != key)
            continue;
        RecoveryViewInterface *v = manager->view();
        if (!v)
            continue;
        // Tables are handled one by one, so clean ones met before this one are already closed when
        // false is returned.
        if (!v->isUndoStackClean()) {
            if (error)
                *error = tr("Close %1 before replacing it.").arg(path);
            return false;
        }
        RecoveryWindowHostInterface *host
            = RecoveryWindowHostInterface::of(qobject_cast<QWidget *>(manager->parent()));
        if (!host)
            continue;
        if (!host->recoveryCloseFile(v))
            return false;
    }
    return true;
}
