#pragma once

#include "core/fileparams.h"
#include "core/filterdata.h"
#include "core/range.h"
#include "table/document/sortkey.h"
#include "table/storage/celloverlay.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TableModel;

// One undoable change of a table. Commands run on the GUI thread; each redo and undo body opens
// a TableUndoCommandScope first. A command tells its pusher two things only: `valid` (false:
// delete it instead of pushing or keeping it), `cancelled` (the last run was cancelled and
// must be taken back by the opposite run) and `refused` (the first run was refused and changed
// nothing, so it is no step).
class TableUndoCommand : public QUndoCommand
{
public:
    explicit TableUndoCommand(TableModel *model, QUndoCommand *parent = nullptr);
    TableUndoCommand(TableModel *model, RangeVector ranges, const RangeVector &selectionBefore,
                     bool changeSelection, QUndoCommand *parent = nullptr);
    TableUndoCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                     QUndoCommand *parent = nullptr);
    TableUndoCommand(TableModel *model, bool changeSelection, QUndoCommand *parent = nullptr);
    ~TableUndoCommand() override;

    virtual bool changesData() const { return true; }
    // The command's part of the table's modification signature.
    virtual QString stateId() const;
    // The operation record; an empty object records nothing.
    virtual QJsonObject toJson() const;
    // The bytes this command keeps for its runs; the history's memory budget adds them up.
    virtual qint64 storedDataSize() const;
    // Frees what storedDataSize counts and leaves a command whose runs do nothing: the history
    // calls it on the oldest steps it gives up, whose changes stay in the table.
    virtual void releaseStoredData();

    void setSelection(const RangeVector &ranges);
    void setSelections(const RangeVector &after, const RangeVector &before);

    void clearSortIndicators();
    void restoreColumnSortIndicator();
    void restoreRowSortIndicator();

    // The next number a constructor draws; numbers are never reused in a process.
    static qint64 peekSequenceCounter();

    // Operation records
    QJsonObject makeRecord(const QString &op, const RangeVector &ranges) const;
    QJsonArray rangesToJson(const RangeVector &ranges) const;
    QJsonObject rangeToJson(Range range) const;
    QJsonObject cellsRecord(const RangeVector &ranges) const;
    QJsonArray filtersToJson(const std::vector<FilterData> &filters) const;
    QJsonObject sortDataToJson(const SortKey &sortData) const;
    static QJsonArray intsToJson(const std::vector<int> &values);
    static QJsonArray intPairsToJson(const std::vector<std::pair<int, int>> &pairs);
    static QJsonValue variantToJson(const QVariant &value);
    // {"op": "compound"} of the commands' records that are not empty; empty when none is.
    static QJsonObject compoundRecord(const std::vector<const TableUndoCommand *> &commands);
    static QString directionName(int direction);
    static QString lineEndingName(LineEndingType lineEnding);
    static QString parsingStandardName(ParsingStandard standard);
    static QString encodingName(EncodingType encoding);
    // End of operation records

    // A cell operation this command opened and left open for its rollback; it is closed when
    // the command goes without having closed it, since an open operation holds all input.
    void noteOperationLeftOpen();
    void noteOperationClosed();
    // The end of a run that opened the cell operation: a cancelled run keeps it open for its
    // rollback, any other closes it.
    void endCellOperationRun();

    TableModel *model = nullptr;
    RangeVector ranges;
    bool changeSelection = true;
    bool valid = true;
    SortKey columnSortBefore;
    SortKey rowSortBefore;
    int rowsAdded = 0;
    int colsAdded = 0;
    RangeVector selectionAfter;
    RangeVector selectionBefore;
    bool cancelled = false;
    bool refused = false;
    OverlayJournal slotLayoutBefore;
    OverlayJournal slotLayoutAfter;
    quint64 layoutResetCount = 0;
    qint64 sequenceId = 0;

protected:
    // The shared frame of a data-changing redo or undo: scope, counts, the change, removal of
    // appended rows and columns (undo), table size, auto-fit, selection, growth (redo), sort
    // indicators, find/replace refresh and auto-save.
    struct ChangeFrame
    {
        bool countGrowth = true;
        const RangeVector *autoFit = nullptr;
        const RangeVector *selection = nullptr;
    };
    void runDataChange(bool undo, const std::function<void()> &change, const ChangeFrame &frame);
    // Takes back the rows and columns the last redo appended at the end of the data.
    void removeAddedRowsAndCols();
    // Every range in visible indexes.
    void makeRangesVisible(RangeVector &list) const;
    // The part of storedDataSize that ranges keep.
    virtual qint64 rangesDataSize() const;

    // Lets go of what the command keeps, with the derived command's lists, in one go.
    void releaseHeldData(std::initializer_list<RangeVector *> alsoHeld = {});

private:
    void initialise();

    QPointer<QObject> operationLeftOpen;
};
