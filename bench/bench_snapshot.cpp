// Snapshot benchmark: the snapshot of a generated table with a source file after scattered
// edits (header and body of changes; the source file is its own baseline), and the standalone
// copy of a document without a file (header plus every cell written quoted, the lines built on
// the pool, with every thread and with one). Both run through a table view's recovery manager,
// as the policy writes them.
// Then the table with a source is restored from its snapshot as after an improper end (source
// loaded, hashed against the snapshot, the body's changes applied) and written out as the
// recovery window writes a recovered file, once with every thread of the pool and once with one.
// Usage: zbrx_bench_snapshot [--mib N] [--unsaved-mib N] [--edits N]

#include "benchsupport.h"
#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "recovery/recoverymanager.h"
#include "recovery/recoveryrestore.h"
#include "table/model/tablemodel.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/streameditdatacontainer.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <climits>
#include <cstdio>
#include <memory>

namespace {

void report(const char *what, qint64 bytes, qint64 ms)
{
    const double seconds = std::max<qint64>(ms, 1) / 1000.0;
    std::printf("%s: %.2f s, %.1f MB/s (%lld bytes)\n", what, seconds,
                double(bytes) / 1e6 / seconds, static_cast<long long>(bytes));
}

bool generate(const QString &path, qint64 mib)
{
    CsvGeneratorOptions options;
    options.targetBytes = mib << 20;
    options.columns = 12;
    CsvGenerator generator(options);
    QString error;
    if (!generator.writeToFile(path, &error)) {
        std::fprintf(stderr, "generating %s failed: %s\n", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}

// A view over the file, loaded in Edit mode, with snapshots on.
std::unique_ptr<TableView> openView(const QString &path)
{
    auto view = std::make_unique<TableView>();
    auto *model = new TableModel(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    view->setModel(model);
    view->recovery()->setEnabled(true);
    return view;
}

// What the recovery window does with the snapshot of a table with a source: the restore into
// the Stream Edit storage it writes from, then the recovered file itself.
bool restoreAndWrite(const RecoveryRecord &record, const QString &target, int threads)
{
    BenchSupport::limitThreads(threads);
    try {
        QElapsedTimer timer;
        timer.start();
        {
            StreamEditDataContainer container;
            container.fileHandlingMode = STREAM_EDIT;
            QTemporaryFile unpacked;
            restoreSnapshot(record, container, unpacked, {});
        }
        report("  restore (load, hash, body)", QFileInfo(record.source).size(), timer.elapsed());
        timer.restart();
        RecoveryManager::writeRecoveredFile(record, target, {});
        report("  writeRecoveredFile (restore and write)", QFileInfo(target).size(),
               timer.elapsed());
    } catch (const RecoveryError &error) {
        std::fprintf(stderr, "restore failed: %s\n", qPrintable(error.message()));
        return false;
    }
    QFile::remove(target);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 mib = 1024;
    qint64 unsavedMib = 100;
    int edits = 10000;
    if (!BenchSupport::Options("zbrx_bench_snapshot")
             .number("--mib", mib)
             .number("--unsaved-mib", unsavedMib, 0)
             .number("--edits", edits, 0)
             .read(app.arguments().mid(1)))
        return 2;
    QTemporaryDir folder;
    qputenv("ZBRX_RUN_ROOT", folder.path().toUtf8());

    {
        const QString source = folder.path() + QLatin1String("/source.csv");
        if (!generate(source, mib))
            return 1;
        std::unique_ptr<TableView> view = openView(source);
        TableModel *model = view->tableModel();
        EditableDataContainer *storage = model->tableData.editableContainer();
        if (!storage)
            return 1;
        QRandomGenerator random(7);
        const int rows = storage->rowCount();
        const int cols = storage->colCount();
        for (int i = 0; i < edits; ++i) {
            const QByteArray text = "edit" + QByteArray::number(i);
            storage->setCellBytes(int(random.bounded(rows)), int(random.bounded(cols)),
                                  CharVec(text.begin(), text.end()));
        }
        std::printf("table with a source: %d rows, %d columns, %d scattered edits\n", rows, cols,
                    edits);
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!view->recovery()->snapshotNow(&error)) {
            std::fprintf(stderr, "snapshot failed: %s\n", qPrintable(error));
            return 1;
        }
        const qint64 ms = timer.elapsed();
        report("snapshot of the table with a source (source bytes hashed)",
               QFileInfo(source).size(), ms);
        std::printf("  snapshot file: %lld bytes\n",
                    static_cast<long long>(QFileInfo(view->recovery()->record().snapshot).size()));
        timer.restart();
        if (!view->recovery()->snapshotNow(&error))
            return 1;
        report("second snapshot (source digest known)",
               QFileInfo(view->recovery()->record().snapshot).size(), timer.elapsed());

        // The program ends improperly: the snapshot outlives the table, which a normal close
        // would discard with it.
        RecoveryRecord record = view->recovery()->record();
        const QString kept = folder.path() + QLatin1String("/kept.zbrx-recovery");
        if (!QFile::copy(record.snapshot, kept))
            return 1;
        view.reset();
        record.snapshot = kept;
        std::printf("restoring the table with a source\n");
        const QString target = folder.path() + QLatin1String("/recovered.csv");
        if (!restoreAndWrite(record, target, 0) || !restoreAndWrite(record, target, 1))
            return 1;
        ThreadPool::setThreadLimit(0);
    }

    {
        const QString source = folder.path() + QLatin1String("/unsaved.csv");
        if (!generate(source, unsavedMib))
            return 1;
        for (const int threads : { 0, 1 }) {
            std::unique_ptr<TableView> view = openView(source);
            // The table forgets its file and so becomes a document without one.
            view->tableModel()->setFilePath(QString());
            BenchSupport::limitThreads(threads);
            QElapsedTimer timer;
            timer.start();
            QString error;
            if (!view->recovery()->snapshotNow(&error)) {
                std::fprintf(stderr, "standalone snapshot failed: %s\n", qPrintable(error));
                return 1;
            }
            const qint64 ms = timer.elapsed();
            const QString standalone = readSnapshotHeader(view->recovery()->record().snapshot)
                                           .value(QLatin1String("standalone_file"))
                                           .toString();
            report("  standalone copy of the unsaved table", QFileInfo(standalone).size(), ms);
        }
        ThreadPool::setThreadLimit(0);
    }
    return 0;
}
