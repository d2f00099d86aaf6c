/*
 * Keeps a table's counts, hidden lists, file parameters and encoding in step with the storage
 * container that holds the cells. Counts and hidden lists stay in stored orientation, and the
 * getters swap the axes when transposed is set. Toggling the orientation, clearing, and changing
 * delimiters or encoding run inside a StatusBarStatsInvalidationGuard, so statistics jobs notice
 * them. Clearing and re-encoding are refused while loadRunning is set. A re-encoding collects the
 * new bytes through runCellOperation first and writes them only once every cell has fitted.
 */
#include "table/document/tabledata.h"
#include "core/celltext.h"

#include "core/threadhandoff.h"
#include "core/utilities_fileparams.h"
#include "table/document/tabledataworker.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/editabledatacontainer.h"

#include <QFile>
#include <QTextCodec>

namespace {

// Characters that end a word for whole-word matching; hyphen, underscore and carriage return
// are not among them.
const QString &defaultWordSeparators()
{
    static const QString separators = QStringLiteral("`~!@#$%^&*()+=\t[]{}\\|;:'\",\n./?<> ");
    return separators;
}

} // namespace

TableData::TableData(QObject *parent)
    : QObject(parent)
    , statusBarStatsState(std::make_shared<StatusBarStatsState>())
    , container(new EditableDataContainer())
    , wordSeparators(defaultWordSeparators())
{
    // Children, so that they move to another thread with the document.
    gate.setParent(this);
    // Find requests carry the query by value in queued signals, and Qt can only queue argument
    // types it knows at run time.
    qRegisterMetaType<FindReplaceQuery>("FindReplaceQuery");

    extension = QStringLiteral("csv");
    setDelimiters(QStringLiteral(","), QStringLiteral(","));
    // codec is null until this call, and decodeBytes answers an empty text without one.
    setEncoding(UTF8, false);
    writeBom = false;
    container->writeBom = false;

    for (const QChar ch : std::as_const(wordSeparators)) {
        // The table has 256 entries, so a separator with a higher code must not index it.
        if (ch.unicode() < 256)
            wordSeparatorTable[ch.unicode()] = true;
    }

    connectSaveProgress(container);

    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread; the destructor therefore deletes it by hand.
    worker = new TableDataWorker();
    setCancelFlag(cancelFlag, cancelMutex);
    worker->moveToThread(&workerThread);
    syncWorker = new TableDataWorker(this);

    connectJobFrame();
    ThreadHandoff::publishAtEnd(workerThread);
    // Started last, so the thread sees the worker and its connections complete.
    workerThread.start();
}

TableData::~TableData()
{
    // A guard entry with no exit: every statistics job still holding the state stops, and no
    // invalidation is announced for a document that is going away.
    statusBarStatsState->enterModification();

    // quit takes effect only when the call in progress returns to the event loop, so wait blocks
    // until a running job is over. Deleting the worker earlier would take it away from under that
    // job.
    workerThread.quit();
    workerThread.wait();
    ThreadHandoff::receive();
    // Deleted here rather than on its own thread as that ends, so its end is ordered before
    // everything below.
    delete worker;
    worker = nullptr;

    // Has to come before the container is deleted, since a running load still works on it.
    stopLoadThread(true);

    delete container;
    container = nullptr;
    delete syncWorker;
    syncWorker = nullptr;

    if (!gzipTempPath.isEmpty() && QFile::remove(gzipTempPath))
        gzipTempPath.clear();
    gzipSourcePath.clear();

    cancelMutex.reset();
    cancelFlag.reset();
    // Gives up only the document's share. A job holding its own keeps the state alive and goes on
    // seeing activeModifications above 0.
    statusBarStatsState.reset();
    // A member child leaves while this is still a whole document: its removal notice reaches
    // event(), which reads the gate.
    gate.setParent(nullptr);
}

void TableData::emitTableSize()
{
    Q_EMIT tableSizeChangedSignal(getDataRowCount(), getDataColCount(), getVisibleRowCount(),
                                  getVisibleColCount());
}

void TableData::connectSaveProgress(AbstractDataContainer *target)
{
    if (!target)
        return;
    // Signal to signal, so the container's progress leaves as the document's own. UniqueConnection
    // makes a second call for the same container harmless; otherwise each step would be reported
    // twice.
    connect(target, &AbstractDataContainer::startSaveProgressUpdateSignal, this,
            &TableData::startSaveProgressUpdateSignal, Qt::UniqueConnection);
    connect(target, &AbstractDataContainer::saveProgressUpdateSignal, this,
            &TableData::saveProgressUpdateSignal, Qt::UniqueConnection);
}

// With 10 stored rows and 3 stored columns, a transposed table answers 3 here, or 10 when
// ignoreTransposition is set.
int TableData::getDataRowCount(bool ignoreTransposition) const
{
    return transposed && !ignoreTransposition ? colCount : rowCount;
}

int TableData::getDataColCount(bool ignoreTransposition) const
{
    return transposed && !ignoreTransposition ? rowCount : colCount;
}

int TableData::getVisibleRowCount(bool ignoreTransposition) const
{
    // Displayed rows are stored columns here, so the hidden columns are what is subtracted: 4
    // stored columns with 1 hidden leave 3 visible rows. The result is right only while a hidden
    // list names no index twice and none outside the table.
    if (transposed && !ignoreTransposition)
        return colCount - int(hiddenCols.size());
    return rowCount - int(hiddenRows.size());
}

int TableData::getVisibleColCount(bool ignoreTransposition) const
{
    if (transposed && !ignoreTransposition)
        return rowCount - int(hiddenRows.size());
    return colCount - int(hiddenCols.size());
}

int TableData::getNumTrailingEmptyRows(bool ignoreTransposition) const
{
    // During an asynchronous load the storage belongs to the load thread.
    if (!container || loadRunning)
        return 0;
    return transposed && !ignoreTransposition ? container->trailingEmptyColCount()
                                              : container->trailingEmptyRowCount();
}

int TableData::getNumTrailingEmptyCols(bool ignoreTransposition) const
{
    // During an asynchronous load the storage belongs to the load thread.
    if (!container || loadRunning)
        return 0;
    return transposed && !ignoreTransposition ? container->trailingEmptyRowCount()
                                              : container->trailingEmptyColCount();
}

void TableData::toggleTranspose()
{
    // The guard ends after emitTableSize, so listeners learn the new size before the statistics
    // are announced as invalid.
    StatusBarStatsInvalidationGuard guard(this);
    transposed = !transposed;
    emitTableSize();
}

QString TableData::filePath() const
{
    return container ? container->filePath() : QString();
}

std::vector<int> TableData::getLineEndingsFound() const
{
    std::vector<int> found;
    if (!container || loadRunning)
        return found;
    for (const LineEndingType type : container->lineEndingsFound())
        found.push_back(int(type));
    return found;
}

void TableData::setDelimiters(const QString &open, const QString &save)
{
    // The storage rebuilds the encoded quote every cell read uses: a statistics job reading
    // meanwhile must see the change as a modification.
    StatusBarStatsInvalidationGuard guard(this);
    openDelimiter = open;
    saveDelimiter = save;
    if (container)
        container->setDelimiters(open, save);
}

CharVec TableData::encodeText(const QString &text, qsizetype &invalidChars) const
{
    if (!container) {
        // Without storage every character counts as invalid, so a caller that refuses counts above
        // 0 turns down any text but an empty one.
        invalidChars = text.size();
        return {};
    }
    return container->encodeTextAs(encoding, codec, text, invalidChars);
}

QString TableData::decodeBytes(const CharVec &bytes) const
{
    if (bytes.empty() || !codec)
        return QString();
    return Utilities::cellTextFromCodec(codec, bytes.data(), qsizetype(bytes.size()));
}

bool TableData::setEncoding(EncodingType newEncoding, bool convertData, bool async)
{
    encodingError.clear();
    if (loadRunning)
        return false;
    QTextCodec *newCodec = Utilities::codecForEncoding(newEncoding);
    if (!newCodec)
        return false;

    // Set up after the early refusals, which therefore announce nothing. A conversion that fails
    // or is cancelled later still ends the guard and triggers a recount.
    StatusBarStatsInvalidationGuard guard(this);
    QTextCodec *oldCodec = codec;
    // Rows whose bytes change, converted aside: the table stays as it was until every cell is
    // known to fit and the job was not cancelled.
    std::vector<std::pair<int, std::vector<CharVec>>> converted;
    // When this is skipped because convertData is false, the stored bytes stay as they are and are
    // merely read through the new codec from then on.
    if (convertData && container && oldCodec && newEncoding != encoding && rowCount > 0) {
        int badRow = -1;
        int badCol = -1;
        const bool completed = runCellOperation(
            [&](const Worker::ProgressCallback &progress) {
                std::vector<CharVec> cells;
                const std::vector<int> noCols;
                QString text;
                for (int r = 0; r < rowCount; ++r) {
                    // A false answer from the callback ends the job. The fraction counts finished
                    // rows: at row 50 of 200 it is 0.25.
                    if (!progress(float(r) / float(rowCount)))
                        return false;
                    container->rowData(cells, r, false, 2, noCols);
                    bool changed = false;
                    for (std::size_t c = 0; c < cells.size(); ++c) {
                        CharVec &cell = cells[c];
                        if (cell.empty())
                            continue;
                        text = Utilities::cellTextFromCodec(oldCodec, cell.data(),
                                                            qsizetype(cell.size()));
                        qsizetype invalid = 0;
                        CharVec bytes
                            = container->encodeTextAs(newEncoding, newCodec, text, invalid);
                        // The first cell that does not fit ends the whole job, and its stored
                        // indexes are kept for the message.
                        if (invalid > 0) {
                            badRow = r;
                            badCol = int(c);
                            return false;
                        }
                        // Only rows with a real difference are held in memory. Going from UTF-8 to
                        // Latin-1, "abc" keeps its three bytes and marks nothing, while "é"
                        // shrinks from two bytes to one and marks its row.
                        if (bytes != cell) {
                            cell = std::move(bytes);
                            changed = true;
                        }
                    }
                    if (changed)
                        converted.emplace_back(r, std::move(cells));
                    // The vector may just have been moved from, which leaves its content
                    // unspecified, so it is reset before the next row is read into it.
                    cells = {};
                }
                return true;
            },
            async);
        // Tested before completed, because both cases end the operation with false: a cell that
        // does not fit gets a message, while a cancelled job leaves encodingError empty.
        if (badRow >= 0) {
            encodingError = unrepresentableTextError(badRow, badCol, newEncoding, true);
            return false;
        }
        if (!completed)
            return false;
    }

    // Nothing below returns false, so the encoding, its codec and the converted rows change
    // together or not at all.
    encoding = newEncoding;
    codecName = Utilities::encodingTypeToCodecName(newEncoding).toUtf8();
    codec = newCodec;
    for (auto &[row, cells] : converted)
        container->setRowData(row, std::move(cells));
    if (container)
        container->setEncoding(newEncoding);
    return true;
}

QString TableData::unrepresentableTextError(int storedRow, int storedCol, EncodingType type,
                                            bool conversion) const
{
    // Stored indexes turned to the displayed orientation, named as the grid names them.
    const int row = transposed ? storedCol : storedRow;
    // In a transposed table the cell stored at row 5, column 2 is named as row 2, column 5.
    const int col = transposed ? storedRow : storedCol;
    const auto [rowLabel, colLabel]
        = cellLabels ? cellLabels(row, col) : std::pair(QString::number(row), QString::number(col));
    const QString name = Utilities::encodingTypeToCodecName(type);
    if (conversion)
        return tr("The cell in row %1, column %2 holds characters that the encoding %3 cannot "
                  "represent. The encoding was not changed.")
            .arg(rowLabel, colLabel, name);
    return tr("The text for the cell in row %1, column %2 holds characters that the encoding %3 "
              "cannot represent. The cell was not changed.")
        .arg(rowLabel, colLabel, name);
}

void TableData::setLineEnding(LineEndingType type)
{
    lineEnding = type;
    if (container)
        container->setLineEnding(type);
}

void TableData::setParsingStandard(ParsingStandard standard)
{
    parsingStandard = standard;
    if (container)
        container->setParsingStandard(standard);
}

void TableData::setSaveWithTrailingDelimiters(bool value)
{
    saveWithTrailingDelimiters = value;
    if (container)
        container->setSaveWithTrailingDelimiters(value);
}

void TableData::setWriteBom(bool value)
{
    writeBom = value;
    if (container)
        container->writeBom = value;
}

void TableData::setIgnoreTransposeWhenSaving(bool value)
{
    ignoreTransposeWhenSaving = value;
}

void TableData::setExtension(const QString &value)
{
    extension = value;
}

// Kept as plain pointers that the destructor does not delete, so both objects must outlive their
// use here.
void TableData::setLoadWaitObjects(QMutex *mutex, QWaitCondition *condition)
{
    loadMutex = mutex;
    loadWaitCondition = condition;
}

void TableData::setCancelFlag(std::shared_ptr<bool> flag, std::shared_ptr<QMutex> mutex)
{
    if (mutex)
        mutex->lock();
    cancelFlag = flag;
    cancelMutex = mutex;
    if (mutex)
        mutex->unlock();
    if (worker)
        worker->setSharedState(flag, mutex);
    // Still null when the constructor makes the first call, which comes before syncWorker is
    // created.
    if (syncWorker)
        syncWorker->setSharedState(flag, mutex);
}

void TableData::clear()
{
    if (loadRunning)
        return;
    StatusBarStatsInvalidationGuard guard(this);
    if (container) {
        // Copied out before the container is emptied and set again afterwards, so the path
        // survives whatever clear does to it.
        const QString path = container->filePath();
        container->clear();
        container->setFilePath(path);
    }
    // The counts drop to 0 without a tableSizeChangedSignal from here, and transposed keeps its
    // value. The hidden lists must be emptied along with the counts, or the visible counts would
    // turn negative.
    rowCount = 0;
    colCount = 0;
    hiddenRows.clear();
    hiddenCols.clear();
}
