// A very long cell put into a pane's cell editor panel: the wall time of the whole load and
// the longest single event-loop turn meanwhile; then the time of one rebuild of a full grid of
// 8 columns of 6 panes. Everything runs on the GUI thread.

#include "core/range.h"
#include "panes/panels/celleditorpanel.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Builds filler of exactly length characters. The line is 50 characters long with its line feed,
// so 10,000,000 characters make 200,000 whole lines.
QString cellText(qsizetype length)
{
    const QString line = QStringLiteral("a line of text in a very long cell, number nnnnnn\n");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += line;
    // The loop can overshoot by up to 49 characters when length is no multiple of 50, so the tail
    // is cut off here.
    text.truncate(length);
    return text;
}

void benchLoad(qsizetype length)
{
    PaneView pane;
    pane.resize(900, 600);
    pane.show();
    // Lets the show events and first layout run before the clock starts, so they don't count as
    // load time.
    QCoreApplication::processEvents();
    pane.showCellEditorPanel(true);
    Range cell;
    cell.value = cellText(length);

    QElapsedTimer wall;
    wall.start();
    // This call counts in the wall time but not in the longest turn, which covers processEvents
    // alone.
    pane.onMainCellChanged(cell);
    qint64 longest = 0;
    int turns = 0;
    QElapsedTimer turn;
    do {
        turn.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, turn.nsecsElapsed());
        // At least two turns run even if no chunked load is active, so work posted by the first
        // turn is still counted.
        ++turns;
    } while (pane.isChunkedCellEditorPanelLoadActive() || turns < 2);
    const qint64 total = wall.nsecsElapsed();
    // QTextDocument counts one final paragraph separator beyond the text, hence the minus one: a
    // complete load prints 10000000.
    std::printf("cell editor load of %lld characters: %.1f ms wall, longest turn %.2f ms, %d "
                "turns, panel holds %lld\n",
                qlonglong(length), total / 1e6, longest / 1e6, turns,
                qlonglong(pane.cellEditorPanel()->document()->characterCount() - 1));
}

void benchGridRebuild()
{
    // The pool owns the panes through the whole test; the container only borrows them.
    std::vector<std::unique_ptr<PaneView>> pool;
    for (int i = 0; i < PaneContainer::maxColumns * PaneContainer::maxPanesPerColumn; ++i)
        pool.push_back(std::make_unique<PaneView>());
    auto container = std::make_unique<PaneContainer>();
    container->resize(1600, 1000);
    container->show();
    QList<QList<PaneView *>> forward;
    QList<QList<PaneView *>> backward;
    for (int c = 0; c < PaneContainer::maxColumns; ++c) {
        QList<PaneView *> column;
        for (int r = 0; r < PaneContainer::maxPanesPerColumn; ++r)
            column.append(pool.at(c * PaneContainer::maxPanesPerColumn + r).get());
        forward.append(column);
        // Prepending mirrors the column order. Round 0 uses backward after the forward set-up, so
        // each round really changes the arrangement.
        backward.prepend(column);
    }
    container->setColumns(forward);
    QCoreApplication::processEvents();
    const int rounds = 20;
    qint64 best = -1;
    qint64 sum = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        container->setColumns(i % 2 ? forward : backward);
        QCoreApplication::processEvents();
        const qint64 spent = timer.nsecsElapsed();
        sum += spent;
        best = best < 0 ? spent : std::min(best, spent);
    }
    std::printf("rebuild of a 48-pane grid (with its deferred restore and layout): %.2f ms mean, "
                "%.2f ms best of %d\n",
                sum / 1e6 / rounds, best / 1e6, rounds);
    // A QObject deletes its children, so panes still parented to the container would be deleted
    // twice, by it and by the pool.
    for (PaneView *pane : container->panes())
        pane->setParent(nullptr);
    container.reset();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    benchLoad(10'000'000);
    benchGridRebuild();
    return 0;
}
