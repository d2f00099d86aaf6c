#include "recoveryhoststandin.h"
#include "recoveryviewfixture.h"

#include "core/gziputils.h"
#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "recovery/recoveryrestore.h"
#include "table/storage/editabledatacontainer.h"
#include "table/undo/transposetablecommand.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTemporaryFile>

using Grid = QList<QList<QByteArray>>;

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in _data
// fills the table for the test of the same name, which then runs once for each row, with init()
// and cleanup() around each run.
class TestRecoveryRestore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void restoresEditedTable_data();
    void restoresEditedTable();
    void changedSourceIsRefused();
    void sourceChangedOutsideBeforeSnapshot_data();
    void sourceChangedOutsideBeforeSnapshot();
    void transposedTableComesBackCellForCell_data();
    void transposedTableComesBackCellForCell();
    void snapshotOfAnEarlierBuildIsRestored_data();
    void snapshotOfAnEarlierBuildIsRestored();
    void unsavedDocumentNeedsDimensions();
    void unsavedDocumentStillDetectingItsDelimiter();
    void gzipSourceAndCompressedTarget();
    void writesSavedOrientation_data();
    void writesSavedOrientation();
    void adoptionTakesTheRestoredStorage();
    void unsavedDocumentOpensInNewTable();
    void openFileAlreadyOpenIsActivated();
    void openedFileTakesRecordedParameters_data();
    void openedFileTakesRecordedParameters();
    void closeFileForRecovery_data();
    void closeFileForRecovery();
};

namespace {

// The fixture's table as shown after its first edit.
Grid expectedGrid(bool transposed)
{
    // Transposing swaps the dimensions, so the loops below run over the shown shape.
    const int rows = transposed ? RecoveryViewFixture::cols : RecoveryViewFixture::rows;
    const int cols = transposed ? RecoveryViewFixture::rows : RecoveryViewFixture::cols;
    Grid grid;
    for (int r = 0; r < rows; ++r) {
        QList<QByteArray> line;
        for (int c = 0; c < cols; ++c) {
            // Each cell is named after its place in the loaded table. Shown transposed, the cell
            // at row 2, column 0 therefore reads "r0c2".
            const int sr = transposed ? c : r;
            const int sc = transposed ? r : c;
            line << "r" + QByteArray::number(sr) + "c" + QByteArray::number(sc);
        }
        grid << line;
    }
    // Set after the fill and in shown coordinates: it replaces "r1c0" in the plain grid but "r0c1"
    // in the transposed one.
    grid[1][0] = "e1";
    return grid;
}

// Reads straight from the storage, so the result is in stored orientation whatever the view shows;
// shownGrid() goes through the model's table data instead.
Grid gridOf(const AbstractDataContainer &container)
{
    Grid grid;
    for (int r = 0; r < container.rowCount(); ++r) {
        QList<QByteArray> line;
        for (int c = 0; c < container.colCount(); ++c) {
            const CharVec cell = container.cellBytes(r, c);
            // The explicit length keeps cells with embedded zero bytes whole, and the copy lets
            // the grid outlive the container.
            line << QByteArray(cell.data(), qsizetype(cell.size()));
        }
        grid << line;
    }
    return grid;
}

// The table as its view shows it.
Grid shownGrid(const TableModel &model)
{
    Grid grid;
    for (int r = 0; r < model.getDataRowCount(); ++r) {
        QList<QByteArray> line;
        for (int c = 0; c < model.getDataColCount(); ++c)
            line << model.tableData.getRawCellData(r, c).toString().toUtf8();
        grid << line;
    }
    return grid;
}

// Edits through the undo stack, as the view's own changes do. The result is handed back because
// QVERIFY can only end the test from within the test function itself.
bool setCell(RecoveryViewFixture &f, int row, int col, const QString &value)
{
    Range cell(row, col, 1);
    cell.value = value;
    return f.view->pushUndoCommand(
        new SetModelDataCommand(f.model, RangeVector { cell }, false, true));
}

// A plain split without any quoting rules, so it suits only files whose cells hold no quotes,
// commas or line breaks. "a,b\r\nc,d\r\n" becomes two rows of two cells.
Grid gridOfCsv(QByteArray bytes)
{
    bytes.replace("\r\n", "\n");
    // Without this the split would yield one more row, holding a single empty cell, after the last
    // line end.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    Grid grid;
    for (const QByteArray &line : bytes.split('\n'))
        grid << line.split(',');
    return grid;
}

// Restores into throwaway storage and reports only the outcome: an empty string means that no
// RecoveryError was thrown. Exceptions of other types pass through to the caller.
QString restoreError(const RecoveryRecord &record)
{
    EditableDataContainer container;
    QTemporaryFile unpacked;
    try {
        restoreSnapshot(record, container, unpacked, {});
    } catch (const RecoveryError &error) {
        return error.message();
    }
    return QString();
}

// The order is fixed and empty or missing paths are left out, so two lists taken at different
// times compare equal exactly when the same files are present. Contents are not compared.
QStringList existingFiles(const RecoveryRecord &record)
{
    QStringList files;
    for (const QString &file : { record.snapshot, record.baseline, record.source }) {
        if (!file.isEmpty() && QFileInfo::exists(file))
            files << file;
    }
    return files;
}

} // namespace

void TestRecoveryRestore::init()
{
    MsgBox::enableTestSeam({});
}

// Requests still queued are taken and dropped here, so they do not carry over into the next test
// or data row.
void TestRecoveryRestore::cleanup()
{
    MsgBox::disableTestSeam();
    MsgBox::takeTestRequests();
}

void TestRecoveryRestore::restoresEditedTable_data()
{
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("over its source") << false;
    QTest::newRow("over its baseline after a save") << true;
}

void TestRecoveryRestore::restoresEditedTable()
{
    QFETCH(bool, savedFirst);
    RecoveryViewFixture f;
    if (savedFirst) {
        // The saved file holds the first edit; the snapshot's changes are over the loaded bytes.
        QVERIFY(f.edit());
        QVERIFY(f.save());
        // expectedGrid() knows only the value "e1". Resetting the counter makes this edit write
        // the first value again, so one reference serves both data rows.
        f.edits = 0;
        QVERIFY(f.edit());
    } else {
        QVERIFY(f.edit());
    }
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();
    // A baseline is expected only after a save: until then the source still holds the bytes that
    // the changes are based on.
    QCOMPARE(QFileInfo::exists(record.baseline), savedFirst);
    if (savedFirst) {
        // A baseline that exists is read in place of the source, which no longer matches.
        QFile source(record.source);
        // The QFile goes out of scope at the closing brace, which flushes the line to disk before
        // the restore reads the file.
        QVERIFY(source.open(QIODevice::Append));
        source.write("changed,after,the,save\n");
    }

    EditableDataContainer container;
    QTemporaryFile unpacked;
    const QJsonObject header = restoreSnapshot(record, container, unpacked, {});
    QCOMPARE(header.value("id").toString(), record.id);
    QCOMPARE(gridOf(container), expectedGrid(false));
}

// Covers both ways out of a snapshot, into a container and into a file. Each has to fail once the
// source differs, and neither may touch the recovery files.
void TestRecoveryRestore::changedSourceIsRefused()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();
    const QStringList before = existingFiles(record);
    // existingFiles() tells only whether a file is there, so the snapshot's bytes are kept as well
    // to show that the refusal did not rewrite it.
    const QByteArray snapshotBytes = RecoveryViewFixture::bytesOf(record.snapshot);
    QFile source(record.source);
    QVERIFY(source.open(QIODevice::Append));
    source.write("edited,outside,the,program\n");
    // The object lives to the end of the test, so the close is needed to get the buffered line
    // onto the disk before the restore.
    source.close();

    QCOMPARE(restoreError(record),
             QStringLiteral("The source data has changed since this recovery snapshot was "
                            "created. The recovery files have been retained."));
    const QString target = f.folder + QStringLiteral("/out.csv");
    QVERIFY_THROWS_EXCEPTION(RecoveryError,
                             RecoveryManager::writeRecoveredFile(record, target, {}));
    // The refusal must not leave an empty or partial target behind.
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(existingFiles(record), before);
    QCOMPARE(RecoveryViewFixture::bytesOf(record.snapshot), snapshotBytes);
}

void TestRecoveryRestore::sourceChangedOutsideBeforeSnapshot_data()
{
    QTest::addColumn<bool>("snapshotBefore");
    QTest::newRow("first snapshot after the change") << false;
    QTest::newRow("snapshots before and after the change") << true;
}

// The counterpart of changedSourceIsRefused(): there the source changes after the last snapshot
// and the restore is refused, here a snapshot follows the change and has to be restorable. The
// second data row also has an earlier snapshot, taken while the source still matched.
void TestRecoveryRestore::sourceChangedOutsideBeforeSnapshot()
{
    QFETCH(bool, snapshotBefore);
    RecoveryViewFixture f;
    QVERIFY(f.edit(3));
    if (snapshotBefore)
        QVERIFY(f.manager().snapshotNow());
    // Changed outside and kept open with the data the table holds (the user chose to ignore it).
    {
        QFile source(f.path);
        QVERIFY(source.open(QIODevice::Append));
        source.write("edited,outside,the,program\n");
    }
    QVERIFY(f.edit(3));
    QString error;
    QVERIFY2(f.manager().snapshotNow(&error), qPrintable(error));
    // Taken as a copy before crash(), so the comparison does not depend on the model afterwards.
    const Grid held = gridOf(*f.model->tableData.container);
    const RecoveryRecord record = f.record();
    f.crash();

    EditableDataContainer container;
    QTemporaryFile unpacked;
    // Caught so that a failure shows the message of the RecoveryError and not just an unexpected
    // exception.
    try {
        restoreSnapshot(record, container, unpacked, {});
    } catch (const RecoveryError &failure) {
        QFAIL(qPrintable(failure.message()));
    }
    QCOMPARE(gridOf(container), held);
}

void TestRecoveryRestore::transposedTableComesBackCellForCell_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("ignoreWhenSaving");
    QTest::newRow("file, saved transposed") << true << false;
    QTest::newRow("file, saved as loaded") << true << true;
    QTest::newRow("unsaved document") << false << false;
}

void TestRecoveryRestore::transposedTableComesBackCellForCell()
{
    QFETCH(bool, withFile);
    QFETCH(bool, ignoreWhenSaving);
    RecoveryViewFixture f(EDIT, withFile ? QStringLiteral("table.csv") : QString());
    if (!withFile) {
        // Typed from nothing: three rows of five cells.
        for (int r = 0; r < 3; ++r) {
            // The values are unique, "u00" to "u24", and three by five is not square, so swapped
            // rows and columns cannot go unnoticed.
            for (int c = 0; c < 5; ++c)
                QVERIFY(setCell(f, r, c, QStringLiteral("u%1%2").arg(r).arg(c)));
        }
    }
    f.model->setIgnoreTransposeWhenSaving(ignoreWhenSaving);
    QVERIFY(f.view->pushUndoCommand(new TransposeTableCommand(f.model, f.model->selection, false)));
    // The edit follows the transposition, so the snapshot has to bring back both. The expected
    // grid is read only after this step and includes the typed value.
    QVERIFY(setCell(f, 1, 0, QStringLiteral("typed")));
    // A file comes back in the orientation it is saved in, an unsaved document as shown.
    const Grid expected = withFile && ignoreWhenSaving ? gridOf(*f.model->tableData.container)
                                                       : shownGrid(*f.model);
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();
    // The header is needed after the crash to open the written file with its recorded parameters.
    const QJsonObject header = readSnapshotHeader(record.snapshot);
    f.crash();

    RecoveryHostStandIn host;
    TableModel *model = nullptr;
    if (withFile) {
        const QString target = f.folder + QStringLiteral("/recovered.csv");
        RecoveryManager::writeRecoveredFile(record, target, {});
        RecoveryManager::openRecoveredFile(&host, target, header, true);
        QCOMPARE(host.views.size(), size_t(1));
        model = host.views.front()->tableModel();
        // The flag may be set only after the call has returned, so this runs the event loop until
        // it is or the wait times out. The unsaved document below is checked at once.
        QTRY_VERIFY(model->delimiterSetExplicitly);
    } else {
        QString error;
        QVERIFY2(RecoveryManager::openUnsaved(&host, record, &error), qPrintable(error));
        model = host.views.front()->tableModel();
        // The document comes back with its transposed state, not as a table rewritten in the shown
        // orientation; shownGrid() then has to give the same cells as before.
        QVERIFY(model->tableData.transposed);
    }
    QCOMPARE(shownGrid(*model), expected);
}

void TestRecoveryRestore::snapshotOfAnEarlierBuildIsRestored_data()
{
    QTest::addColumn<bool>("sourceChanged");
    QTest::newRow("source as it was") << false;
    QTest::newRow("source changed since") << true;
}

// Earlier builds recorded SHA-256 of the source's bytes where a snapshot now records the block
// digest: their unsaved edits must stay restorable, and a changed source still refused.
void TestRecoveryRestore::snapshotOfAnEarlierBuildIsRestored()
{
    QFETCH(bool, sourceChanged);
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();
    // The digest has to be that of the file the restore will read, and an existing baseline is
    // read in place of the source.
    const QString dataFile = QFileInfo::exists(record.baseline) ? record.baseline : record.source;
    const QByteArray plainDigest = QCryptographicHash::hash(RecoveryViewFixture::bytesOf(dataFile),
                                                            QCryptographicHash::Sha256);

    // The same archive with the older digest in its header: header rewritten, body kept,
    // trailer recomputed over both.
    const QByteArray old = RecoveryViewFixture::bytesOf(record.snapshot);
    QBuffer in;
    in.setData(old);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QJsonObject header;
    qint64 bodyStart = 0;
    {
        RecoveryArchive reader(&in, RecoveryArchive::Mode::Read);
        header = reader.readHeader();
        // Once the header is read, the buffer's position marks the first byte of the body. This
        // holds because the reader takes no more than the header from the device.
        bodyStart = in.pos();
    }
    const QString key = QStringLiteral("baseline_hash");
    QVERIFY(header.contains(key));
    // Guards the test itself: if the recorded digest already were the plain SHA-256, the rewrite
    // below would change nothing and the test would prove nothing.
    QVERIFY(header.value(key).toString() != QString::fromLatin1(plainDigest.toHex()));
    header.insert(key, QString::fromLatin1(plainDigest.toHex()));
    QByteArray rewritten;
    {
        QBuffer out(&rewritten);
        QVERIFY(out.open(QIODevice::WriteOnly));
        RecoveryArchive writer(&out, RecoveryArchive::Mode::Write);
        // Only the header is written. finish() is left out because the body and the trailer are
        // appended by hand below, once the writer and its buffer are gone.
        writer.writeHeader(header);
    }
    // Copies what lies between header and trailer. With 1000 bytes in all, a body starting at 200
    // and a trailer of 32, that is 768 bytes from offset 200.
    rewritten += old.mid(bodyStart, old.size() - RecoveryArchive::trailerSize - bodyStart);
    // The hash is computed over header and body before it is appended, so the trailer does not
    // cover itself. Without a matching trailer the archive would no longer be consistent with its
    // new header.
    rewritten += QCryptographicHash::hash(rewritten, QCryptographicHash::Sha256);
    QFile file(record.snapshot);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(rewritten), rewritten.size());
    file.close();
    if (sourceChanged) {
        QFile source(dataFile);
        QVERIFY(source.open(QIODevice::Append));
        source.write("edited,outside,the,program\n");
    }

    if (sourceChanged) {
        QCOMPARE(restoreError(record),
                 QStringLiteral("The source data has changed since this recovery snapshot was "
                                "created. The recovery files have been retained."));
        // A refused restore leaves no cells to compare.
        return;
    }
    EditableDataContainer container;
    QTemporaryFile unpacked;
    restoreSnapshot(record, container, unpacked, {});
    QCOMPARE(gridOf(container), expectedGrid(false));
}

void TestRecoveryRestore::unsavedDocumentNeedsDimensions()
{
    RecoveryViewFixture f(EDIT, QString());
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();
    // Shows that the intact snapshot restores, so the failure further down can only come from the
    // rewritten archive.
    QVERIFY(restoreError(record).isEmpty());

    QJsonObject header = readSnapshotHeader(record.snapshot);
    header.remove(QLatin1String("rows"));
    QFile file(record.snapshot);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    {
        // The new archive has a header without "rows" and no body. The error expected is the one
        // about dimensions, so they have to be checked before any changes are read. The block ends
        // the archive's life before the file is closed.
        RecoveryArchive archive(&file, RecoveryArchive::Mode::Write);
        archive.writeHeader(header);
        archive.finish();
    }
    file.close();
    QCOMPARE(restoreError(record),
             QStringLiteral("The recovery snapshot contains invalid table dimensions."));
    // The refusal has to keep the document's own data file too, not only the snapshot.
    QVERIFY(QFileInfo::exists(standaloneFilePath(header)));
}

void TestRecoveryRestore::unsavedDocumentStillDetectingItsDelimiter()
{
    RecoveryViewFixture f(EDIT, QString());
    // A new document keeps the placeholder until a delimiter is chosen or detected.
    f.model->tableData.setDelimiters(QStringLiteral("(auto)"), QStringLiteral("(auto)"));
    QVERIFY(setCell(f, 0, 0, QStringLiteral("a")));
    QVERIFY(setCell(f, 0, 1, QStringLiteral("b")));
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();
    const QJsonObject header = readSnapshotHeader(record.snapshot);
    // The placeholder must not end up as a separator in the file: the two cells are written quoted
    // with a comma between them, and the recorded format names the comma as well.
    QCOMPARE(RecoveryViewFixture::bytesOf(standaloneFilePath(header)), QByteArray("\"a\",\"b\"\n"));
    const QJsonObject format = header.value("standalone_format").toObject();
    QCOMPARE(format.value("delimiter_open").toString(), QStringLiteral(","));
    QCOMPARE(format.value("delimiter_save").toString(), QStringLiteral(","));
    const Grid held = gridOf(*f.model->tableData.container);
    f.crash();

    RecoveryHostStandIn host;
    QString error;
    QVERIFY2(RecoveryManager::openUnsaved(&host, record, &error), qPrintable(error));
    QCOMPARE(gridOf(*host.views.front()->tableModel()->tableData.container), held);
}

void TestRecoveryRestore::gzipSourceAndCompressedTarget()
{
    RecoveryViewFixture f(EDIT, QStringLiteral("plain.csv"));
    f.close();
    const QString gz = f.folder + QStringLiteral("/table.csv.gz");
    QVERIFY(GzipUtils::compressFile(f.path, gz));
    // The fixture was created with the plain file, so it is closed, pointed at the compressed copy
    // and opened again; the edit and the snapshot then belong to the gzip source.
    f.path = gz;
    f.open(EDIT);
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();
    // Without a baseline the source itself is unpacked and checked.
    QFile::remove(record.baseline);

    // The upper-case suffix checks that compression is chosen without regard to case. The result
    // is judged by the file's content, not by its name.
    const QString target = f.folder + QStringLiteral("/out.CSV.GZ");
    RecoveryManager::writeRecoveredFile(record, target, {});
    QVERIFY(GzipUtils::isGzipFile(target));
    const QString unpacked = f.folder + QStringLiteral("/unpacked.csv");
    QVERIFY(GzipUtils::decompressFile(target, unpacked));
    QCOMPARE(gridOfCsv(RecoveryViewFixture::bytesOf(unpacked)), expectedGrid(false));
}

void TestRecoveryRestore::writesSavedOrientation_data()
{
    QTest::addColumn<bool>("transpose");
    QTest::addColumn<bool>("ignoreWhenSaving");
    QTest::addColumn<bool>("writtenTransposed");
    QTest::newRow("not transposed") << false << false << false;
    QTest::newRow("transposed, saved transposed") << true << false << true;
    QTest::newRow("transposed, saved as loaded") << true << true << false;
}

void TestRecoveryRestore::writesSavedOrientation()
{
    QFETCH(bool, transpose);
    QFETCH(bool, ignoreWhenSaving);
    QFETCH(bool, writtenTransposed);
    RecoveryViewFixture f;
    if (transpose)
        f.model->transposeTable();
    f.model->setIgnoreTransposeWhenSaving(ignoreWhenSaving);
    // The edit goes to the shown cell (1, 0); say it in storage terms for the reference.
    Range cell(transpose ? 0 : 1, transpose ? 1 : 0, 1);
    cell.value = QStringLiteral("e1");
    QVERIFY(f.view->pushUndoCommand(
        new SetModelDataCommand(f.model, RangeVector { cell }, false, true)));
    QVERIFY(f.manager().snapshotNow());

    const QString target = f.folder + QStringLiteral("/out.csv");
    RecoveryManager::writeRecoveredFile(f.record(), target, {});
    // Starts in loaded orientation, with "e1" at row 1, column 0. When the file is written
    // transposed, the loops turn each column into a row, which puts "e1" at row 0, column 1.
    Grid expected = expectedGrid(false);
    if (writtenTransposed) {
        Grid shown;
        for (int c = 0; c < RecoveryViewFixture::cols; ++c) {
            QList<QByteArray> line;
            for (int r = 0; r < RecoveryViewFixture::rows; ++r)
                line << expected[r][c];
            shown << line;
        }
        expected = shown;
    }
    QCOMPARE(gridOfCsv(RecoveryViewFixture::bytesOf(target)), expected);
}

void TestRecoveryRestore::adoptionTakesTheRestoredStorage()
{
    RecoveryViewFixture f(EDIT, QString());
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();

    // Allocated on the heap because the model goes on using this very object after the adoption,
    // as the pointer comparison below confirms. It is not deleted here.
    auto *restored = new EditableDataContainer();
    QTemporaryFile unpacked;
    const QJsonObject header = restoreSnapshot(record, *restored, unpacked, {});
    restored->setFilePath(QString());

    TableModel model(true);
    // The tester and the spies have to be attached before the adoption, or they would miss the
    // signals it sends.
    QAbstractItemModelTester tester(&model);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy saveStarts(&model, &TableModel::startSaveProgressUpdateSignal);
    QVERIFY(model.adoptRecoveredContainer(restored));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.tableData.container, restored);
    // The container now points at members of the model, so it must not use them once the model is
    // gone.
    QCOMPARE(restored->progressMutex, &model.loadMutex);
    QCOMPARE(restored->progressCondition, &model.loadWaitCondition);
    QCOMPARE(model.tableData.rowCount, header.value("rows").toInt());
    QCOMPARE(model.tableData.colCount, header.value("cols").toInt());
    QCOMPARE(model.tableData.getDataRowCount(), restored->rowCount());
    // Emitted by hand to show that the adoption connected the container's signal to the model's:
    // one emission here, one arrival there.
    Q_EMIT restored->startSaveProgressUpdateSignal();
    QCOMPARE(saveStarts.count(), 1);
}

void TestRecoveryRestore::unsavedDocumentOpensInNewTable()
{
    RecoveryViewFixture f(EDIT, QString());
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();

    QString error;
    // Without a host there is nowhere to open the document; the call has to return false with a
    // message and leave the record usable for the next attempt.
    QVERIFY(!RecoveryManager::openUnsaved(nullptr, record, &error));
    QCOMPARE(error, QStringLiteral("The recovered document could not be opened."));

    RecoveryHostStandIn host;
    // Starts as true so that finding false afterwards proves the call has set it.
    bool cancelled = true;
    QVERIFY2(RecoveryManager::openUnsaved(&host, record, &error, &cancelled), qPrintable(error));
    QVERIFY(!cancelled);
    QCOMPARE(host.views.size(), size_t(1));
    TableView *view = host.views.front();
    QCOMPARE(host.active, view);
    TableModel *model = view->tableModel();
    QVERIFY(model->filePath().isEmpty());
    QCOMPARE(view->fileHandlingMode, EDIT);
    // The recorded parameters count as chosen, so all five flags are expected to be set.
    QVERIFY(model->delimiterSetExplicitly && model->encodingSetExplicitly
            && model->lineEndingSetExplicitly && model->parsingStandardSetExplicitly
            && model->writeBomSetExplicitly);
    QCOMPARE(gridOf(*model->tableData.container), gridOf(*f.model->tableData.container));
    // The recovered content is in no file of the user's yet, so the new table must show as
    // modified.
    QVERIFY(!view->isUndoStackClean());
    // Nothing of the record goes until the window discards it.
    QVERIFY(QFileInfo::exists(record.snapshot));
}

void TestRecoveryRestore::openFileAlreadyOpenIsActivated()
{
    RecoveryViewFixture f;
    RecoveryHostStandIn host;
    TableView *open = host.openTable(f.path);
    // An empty header is enough, since a file that is already open is only brought to the front.
    // The host's counter stays at 0 although openTable() made a view.
    RecoveryManager::openRecoveredFile(&host, f.path, QJsonObject(), true);
    QCOMPARE(host.opened, 0);
    QCOMPARE(host.active, open);
    QCOMPARE(host.views.size(), size_t(1));
}

void TestRecoveryRestore::openedFileTakesRecordedParameters_data()
{
    QTest::addColumn<bool>("recovered");
    QTest::addColumn<bool>("withLastSaved");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("lineEnding");
    QTest::newRow("recovered version: the format's save delimiter") << true << false << ";" << 1;
    QTest::newRow("last saved version: source_format") << false << false << ":" << 0;
    QTest::newRow("last saved version: last_saved_format") << false << true << "|" << 2;
}

void TestRecoveryRestore::openedFileTakesRecordedParameters()
{
    QFETCH(bool, recovered);
    QFETCH(bool, withLastSaved);
    QFETCH(QString, delimiter);
    QFETCH(int, lineEnding);
    RecoveryViewFixture f;
    // Each entry uses its own delimiter, so the result shows which one was read. The recovered
    // version takes ";" from "format", the last saved one ":" from "source_format", unless
    // "last_saved_format" is present, whose "|" and 2 then win. "format" has no line ending, so
    // the 1 expected for the recovered version is not read from there.
    QJsonObject header {
        { "format", QJsonObject { { "delimiter_save", ";" }, { "delimiter_open", "," } } },
        { "source_format",
          QJsonObject {
              { "delimiter_open", ":" }, { "delimiter_save", ";" }, { "line_ending", 0 } } },
    };
    if (withLastSaved)
        header.insert("last_saved_format",
                      QJsonObject { { "delimiter_open", "|" }, { "line_ending", 2 } });
    // A copy under another name is not open in any view, so the host really has to open it.
    const QString other = f.folder + QStringLiteral("/other.csv");
    QVERIFY(QFile::copy(f.path, other));

    RecoveryHostStandIn host;
    RecoveryManager::openRecoveredFile(&host, other, header, recovered);
    QCOMPARE(host.opened, 1);
    QCOMPARE(host.openedMode, STREAM_EDIT);
    QCOMPARE(host.openedData.delimiter, delimiter);
    // The delimiter for saving follows the one for reading, even where "source_format" records a
    // different "delimiter_save": ":" is expected here, not ";".
    QCOMPARE(host.openedData.saveDelimiter, delimiter);
    QCOMPARE(int(host.openedData.lineEnding), lineEnding);
    QVERIFY(host.openedData.extension.isEmpty());
    TableView *view = host.views.front();
    QCOMPARE(host.active, view);
    QTRY_VERIFY(view->tableModel()->delimiterSetExplicitly);
    // Here the file on disk already holds the content, so unlike an unsaved document the table
    // starts out unmodified.
    QVERIFY(view->isUndoStackClean());
}

void TestRecoveryRestore::closeFileForRecovery_data()
{
    QTest::addColumn<bool>("oneModified");
    QTest::newRow("both clean: both close") << false;
    QTest::newRow("one modified copy: refused") << true;
}

void TestRecoveryRestore::closeFileForRecovery()
{
    QFETCH(bool, oneModified);
    RecoveryViewFixture f;
    // The fixture's own view is closed first, so the two hosts below hold the only views of the
    // file.
    f.close();
    RecoveryHostStandIn first;
    RecoveryHostStandIn second;
    first.openTable(f.path);
    TableView *modified = second.openTable(f.path);
    if (oneModified) {
        Range cell(0, 0, 1);
        cell.value = QStringLiteral("changed");
        QVERIFY(modified->pushUndoCommand(
            new SetModelDataCommand(modified->tableModel(), RangeVector { cell }, false, true)));
    }
    // One modified copy among several views is enough for the file to count as having unsaved
    // changes.
    QCOMPARE(RecoveryManager::isOpenWithUnsavedChanges(f.path), oneModified);

    QString error;
    QCOMPARE(RecoveryManager::closeFileForRecovery(f.path, &error), !oneModified);
    if (oneModified) {
        QCOMPARE(error, QStringLiteral("Close %1 before replacing it.").arg(f.path));
        // The refusal has to leave the modified copy open, or its edit would be lost.
        QCOMPARE(second.views.size(), size_t(1));
    } else {
        QVERIFY(error.isEmpty());
        QVERIFY(first.views.empty());
        QVERIFY(second.views.empty());
    }
}

// The class is declared in a source file and uses Q_OBJECT, so its moc output has to be included
// below, after the declaration.
QTEST_MAIN(TestRecoveryRestore)
#include "tst_recovery_restore.moc"
