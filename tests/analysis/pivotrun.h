#pragma once

#include "analysis/analysisworkerthread.h"
#include "analysis/pivotrecords.h"
#include "analysis/pivottablewidgetworker.h"
#include "core/threadhandoff.h"
#include "table/model/tablemodel.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <vector>

// What one request handed over; the models are the test's to delete.
struct Answer
{
    bool completed = false;
    std::unique_ptr<TableModel> relevant;
    std::unique_ptr<TableModel> headerSet;
    PivotTableStatsMap map;
    PivotTableTotals totals;
    PivotTableConfig config;
};

// The finished signal as it arrives on the test's thread. QSignalSpy would record it on the
// worker's thread while the test reads it on its own; this takes it queued, with the hand-off
// marked on both sides as the worker's callers mark theirs.
class FinishedSpy : public QObject
{
public:
    explicit FinishedSpy(const PivotTableWidgetWorker *worker)
    {
        ThreadHandoff::connectQueued(worker, &PivotTableWidgetWorker::finishedSignal, this,
                                     [this](bool completed, TableModel *relevant,
                                            TableModel *headerSet, const PivotTableStatsMap &map,
                                            const PivotTableTotals &totals,
                                            const PivotTableConfig &config) {
                                         ThreadHandoff::receive();
                                         Answer answer;
                                         answer.completed = completed;
                                         answer.relevant.reset(relevant);
                                         answer.headerSet.reset(headerSet);
                                         answer.map = map;
                                         answer.totals = totals;
                                         answer.config = config;
                                         answers.push_back(std::move(answer));
                                     });
    }

    int count() const { return int(answers.size()); }
    // The first answer, moved out: its models become the caller's.
    Answer take() { return std::move(answers.front()); }

private:
    std::vector<Answer> answers;
};

// The pivot tab's side of a request: its thread and cancel flag, the flag installed in the
// table's model as the tab installs it.
struct PivotRun
{
    AnalysisWorkerThread thread;
    PivotTableWidgetWorker *worker;
    std::chrono::nanoseconds now {};

    explicit PivotRun(TableModel &model, bool reportAtEveryCheck = false)
        : worker(new PivotTableWidgetWorker(thread.cancelFlag(), thread.cancelMutex()))
    {
        model.setCancelFlag(thread.cancelFlag(), thread.cancelMutex());
        if (reportAtEveryCheck)
            worker->setProgressClock([this] { return now += std::chrono::seconds(1); });
        thread.start(worker);
    }

    void send(TableModel *model, const PivotTableConfig &config)
    {
        PivotTableWidgetWorker *target = worker;
        ThreadHandoff::post(
            target, [target, model, config] { target->computePivotTableData(model, config); });
    }
};
