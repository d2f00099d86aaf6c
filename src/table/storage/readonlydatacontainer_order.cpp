#include "table/storage/readonlydatacontainer.h"

#include "core/threadpool.h"

#include <atomic>

namespace {

// Calls body(from, to) for blocks of the n entries of a permutation over the pool.
template<typename Body> void forPermutationBlocks(std::size_t n, Body body)
{
    const int blocks = ThreadPool::blockCount(n, std::size_t(1) << 16);
    ThreadPool::runBlocks(blocks, [&](int block) {
        body(n * std::size_t(block) / std::size_t(blocks),
             n * (std::size_t(block) + 1) / std::size_t(blocks));
    });
}

// L'[p[i]] = L[i], with positions past the old list standing for themselves.
void composeOrder(std::vector<qint32> &order, bool &active, const std::vector<int> &permutation)
{
    std::vector<qint32> next(permutation.size());
    // A permutation writes each entry of next once, so that blocks never share one.
    forPermutationBlocks(permutation.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const qint32 fileIndex = active && i < order.size() ? order[i] : qint32(i);
            next[std::size_t(permutation[i])] = fileIndex;
        }
    });
    order = std::move(next);
    active = true;
}

// Takes one permutation back: L[i] = L'[p[i]]. The store reads in file order again only when
// nothing of an earlier sort is left. An order that came back to the file's own is no sign
// that nothing is left to take back (a second sort may have undone the first, a third been
// taken back since), so an inactive order is taken back as the file's own.
void revertOrder(std::vector<qint32> &order, bool &active, const std::vector<int> &permutation)
{
    std::vector<qint32> previous(permutation.size());
    std::atomic_bool identity { true };
    forPermutationBlocks(permutation.size(), [&](std::size_t from, std::size_t to) {
        bool own = true;
        for (std::size_t i = from; i < to; ++i) {
            const std::size_t at = std::size_t(permutation[i]);
            previous[i] = active && at < order.size() ? order[at] : qint32(at);
            own = own && previous[i] == qint32(i);
        }
        if (!own)
            identity.store(false, std::memory_order_relaxed);
    });
    if (identity.load()) {
        order.clear();
        active = false;
    } else {
        order = std::move(previous);
        active = true;
    }
}

} // namespace

bool ReadOnlyDataContainer::reorderLines(Axis axis, const std::vector<int> &permutation,
                                         bool revert)
{
    // The order lists would be written out of range before a check while filling them found
    // the fault.
    if (!isLinePermutation(axis, permutation))
        return false;
    const bool rows = axis == Axis::Row;
    std::vector<qint32> &order = rows ? rowOrder : colOrder;
    bool &active = rows ? rowOrderActive : colOrderActive;
    if (revert)
        revertOrder(order, active, permutation);
    else
        composeOrder(order, active, permutation);
    return true;
}
