#include "table/undo/tableundocommandscope.h"

#include "core/threadpool.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/undo/tableundocommand.h"

#include <QTimer>

namespace {

// Nesting of scopes over storage without an overlay (read-only tables). GUI thread only.
int scopesWithoutOverlay = 0;

TableData *tableDataOf(TableUndoCommand *command)
{
    return command && command->model ? &command->model->tableData : nullptr;
}

} // namespace

TableUndoCommandScope::TableUndoCommandScope(TableUndoCommand *command, bool undo)
    : statsGuard(tableDataOf(command))
    , command(command)
    , undo(undo)
{
    TableModel *model = command ? command->model : nullptr;
    if (!model)
        return;
    container = model->tableData.editableContainer();
    cancelledAtBegin = command->cancelled;
    if (container) {
        resetCountAtBegin = container->resetCount();
        outermost = container->overlay.batchDepth() <= 0;
    } else {
        outermost = scopesWithoutOverlay <= 0;
        ++scopesWithoutOverlay;
        countedWithoutOverlay = true;
    }
    // A body may not start inside a job's nested loop; the pusher defers until the gate opens.
    Q_ASSERT(!model->tableData.jobGate().isActive());
    if (outermost)
        model->drainWorker();
    if (container) {
        container->overlay.beginBatch();
        if (replaysLayout()) {
            container->beginSlotReuse(undo ? command->slotLayoutBefore : command->slotLayoutAfter);
            reusingSlots = true;
        }
    }
}

bool TableUndoCommandScope::replaysLayout() const
{
    return outermost && command->layoutResetCount != 0
        && command->layoutResetCount == resetCountAtBegin && !command->cancelled;
}

TableUndoCommandScope::~TableUndoCommandScope()
{
    TableModel *model = command ? command->model : nullptr;
    if (!model)
        return;
    if (countedWithoutOverlay)
        --scopesWithoutOverlay;
    if (reusingSlots && container)
        container->endSlotReuse();
    // A reset during the body has closed every batch and made the slots meaningless.
    if (container && container->resetCount() == resetCountAtBegin) {
        bool closed = false;
        const auto close = [&] {
            closed = true;
            const bool replay = replaysLayout();
            const OverlayJournal &layout
                = undo ? command->slotLayoutBefore : command->slotLayoutAfter;
            OverlayJournal batch = replay && !layout.isEmpty()
                ? container->applyOverlayJournal(layout)
                : container->overlay.endBatch();
            if (outermost && !undo && !cancelledAtBegin
                && command->layoutResetCount != resetCountAtBegin && resetCountAtBegin != 0) {
                command->slotLayoutAfter = currentSlotLayout(container->overlay, batch);
                command->slotLayoutBefore = std::move(batch);
                // Kept as long as the step: without the room the journal grew into. Millions
                // of entries are copied for it, so on the pool.
                std::vector<OverlayJournal::Record> &records = command->slotLayoutBefore.records;
                ThreadPool::runBlocks(int(records.size()), [&records](int at) {
                    records[std::size_t(at)].entries.shrink_to_fit();
                });
                command->layoutResetCount = resetCountAtBegin;
            }
        };
        // Closing the batch of an operation behind the progress display walks every cell it
        // changed; on the worker, the window keeps painting meanwhile.
        if (outermost && model->progressDialog && !model->tableData.jobGate().isActive())
            model->tableData.runCellOperation(
                [&close](const Worker::ProgressCallback &) {
                    close();
                    return true;
                },
                true);
        if (!closed)
            close();
    }
    if (outermost && !model->progressDialog) {
        QPointer<TableModel> target(model);
        QTimer::singleShot(0, model, [target] {
            if (target)
                Q_EMIT target->updateStatusBarSignal();
        });
    }
}

OverlayJournal TableUndoCommandScope::currentSlotLayout(const CellOverlay &overlay,
                                                        const OverlayJournal &journal)
{
    // Blocks are independent and the overlay only read: a step of millions of cells spreads
    // its records, and the copy of their cells, over the pool.
    OverlayJournal layout;
    layout.records.resize(journal.records.size());
    ThreadPool::runBlocks(int(layout.records.size()), [&](int at) {
        OverlayJournal::Record &record = layout.records[std::size_t(at)];
        record.blockKey = journal.records[std::size_t(at)].blockKey;
        record.entries = journal.records[std::size_t(at)].entries;
        const CellOverlay::BlockState state = overlay.blockState(record.blockKey);
        record.rowExtent = state.exists ? state.rowExtent : 0;
        record.colExtent = state.exists ? state.colExtent : 0;
        record.thin = state.exists && state.thin;
        CellOverlay::Cursor cursor;
        for (OverlayJournal::Entry &entry : record.entries) {
            const quint32 cellKey = quint32(entry.cellKey);
            entry.previousIndex
                = overlay.lookup(CellOverlay::rowOf(record.blockKey, cellKey),
                                 CellOverlay::colOf(record.blockKey, cellKey), cursor);
        }
    });
    return layout;
}
