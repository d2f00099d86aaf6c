#include "table/view/sectionfeed.h"

#include "core/loopturns.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>

#include <algorithm>
#include <utility>

namespace {

qint64 feedLateFrom = SectionFeed::defaultLateFrom;

// Past this many resized sections a late header copies all of its leader's.
constexpr std::size_t feedTouchedBound = 1 << 16;

// The header's own insertion and sizing passes, which only a header may call.
struct FedHeaderAccess : QHeaderView
{
    using QHeaderView::initializeSections;
    using QHeaderView::sectionsInserted;
};

void insertFedSections(QHeaderView *header, const QModelIndex &parent, int first, int last)
{
    void (QHeaderView::*insert)(const QModelIndex &, int, int) = &FedHeaderAccess::sectionsInserted;
    (header->*insert)(parent, first, last);
}

void sizeFedToModel(QHeaderView *header)
{
    void (QHeaderView::*initialize)() = &FedHeaderAccess::initializeSections;
    (header->*initialize)();
}

bool fedRowsOf(const QHeaderView *header)
{
    return header->orientation() == Qt::Vertical;
}

int fedModelLines(const QHeaderView *header, const QAbstractItemModel *model)
{
    return fedRowsOf(header) ? model->rowCount(header->rootIndex())
                             : model->columnCount(header->rootIndex());
}

} // namespace

SectionFeed::SectionFeed(QObject *parent, std::function<bool()> mayRun)
    : QObject(parent)
    , mayRun(std::move(mayRun))
{ }

SectionFeed::~SectionFeed()
{
    for (Fed &each : fed)
        release(each);
}

qint64 SectionFeed::setLateFrom(qint64 lines)
{
    return std::exchange(feedLateFrom, std::max<qint64>(1, lines));
}

void SectionFeed::feed(QHeaderView *header)
{
    attach(header, nullptr, nullptr, {}, false);
}

void SectionFeed::feedFollower(QHeaderView *header, QHeaderView *leader, QAbstractItemView *view,
                               std::function<int()> followedLines)
{
    attach(header, leader, view, std::move(followedLines), true);
}

SectionFeed::Fed *SectionFeed::find(const QHeaderView *header)
{
    const auto it = std::find_if(fed.begin(), fed.end(),
                                 [header](const Fed &each) { return each.header == header; });
    return it == fed.end() ? nullptr : &*it;
}

bool SectionFeed::isLagging(const QHeaderView *header) const
{
    return std::any_of(fed.begin(), fed.end(), [this, header](const Fed &each) {
        return each.header == header && each.lagging && holdsModel(each);
    });
}

bool SectionFeed::holdsModel(const Fed &fed) const
{
    return fed.header && fed.model && fed.header->model() == fed.model;
}

void SectionFeed::release(Fed &each)
{
    if (each.lagging)
        setLagging(each, false);
    for (const QMetaObject::Connection &connection : each.connections)
        disconnect(connection);
    each.connections.clear();
}

void SectionFeed::attach(QHeaderView *header, QHeaderView *leader, QAbstractItemView *view,
                         std::function<int()> followedLines, bool follower)
{
    if (!header)
        return;
    std::erase_if(fed, [this](Fed &each) {
        if (each.header)
            return false;
        release(each);
        return true;
    });
    QAbstractItemModel *model = header->model();
    const bool rows = fedRowsOf(header);
    // The header connects its slot by name in the Qt this builds against, again whenever it
    // takes a model; where it does not, its own slot takes the lines first and the feed finds
    // nothing left to do.
    if (model && rows)
        disconnect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), header,
                   SLOT(sectionsInserted(QModelIndex, int, int)));
    else if (model)
        disconnect(model, SIGNAL(columnsInserted(QModelIndex, int, int)), header,
                   SLOT(sectionsInserted(QModelIndex, int, int)));
    Fed *existing = find(header);
    if (existing && existing->model == model)
        return;
    if (existing) {
        // Lines the old model added late are gone with it.
        release(*existing);
        existing->touched.clear();
        existing->touchedAll = false;
    } else {
        fed.push_back({});
        existing = &fed.back();
        existing->header = header;
    }
    Fed &each = *existing;
    each.model = model;
    each.leader = leader;
    each.view = view;
    each.followedLines = std::move(followedLines);
    each.follower = follower;
    if (!model)
        return;
    const QPointer<QHeaderView> guarded(header);
    const auto inserted = [this, guarded](const QModelIndex &parent, int first, int last) {
        if (guarded)
            linesInserted(guarded, parent, first, last);
    };
    const auto aboutToInsert = [this, guarded](const QModelIndex &parent, int first, int last) {
        if (guarded)
            linesAboutToBeInserted(guarded, parent, first, last);
    };
    // Whatever moves or drops lines finds a late header holding all of them.
    const auto beforeChange = [this, guarded] {
        if (Fed *found = guarded ? find(guarded) : nullptr; found && found->lagging)
            catchUp(*found);
    };
    std::vector<QMetaObject::Connection> &links = each.connections;
    links.push_back(
        rows ? connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, aboutToInsert)
             : connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, aboutToInsert));
    links.push_back(rows ? connect(model, &QAbstractItemModel::rowsInserted, this, inserted)
                         : connect(model, &QAbstractItemModel::columnsInserted, this, inserted));
    links.push_back(
        rows ? connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, beforeChange)
             : connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, beforeChange));
    links.push_back(
        rows ? connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, beforeChange)
             : connect(model, &QAbstractItemModel::columnsAboutToBeMoved, this, beforeChange));
    links.push_back(
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, beforeChange));
    links.push_back(connect(model, &QAbstractItemModel::modelAboutToBeReset, this, beforeChange));
}

void SectionFeed::linesAboutToBeInserted(QHeaderView *header, const QModelIndex &parent, int first,
                                         int last)
{
    // Decided before the lines come: whatever the grid's header does with them may have a pane
    // header lay itself out before the feed hears of the lines.
    Fed *each = find(header);
    if (!each || !each->follower || each->lagging || !holdsModel(*each)
        || parent != header->rootIndex() || qint64(last) - first + 1 < feedLateFrom
        || (mayRun && !mayRun()))
        return;
    const int held = header->count();
    if (first < held || held != fedModelLines(header, each->model))
        return;
    setLagging(*each, true);
    turns().schedule();
}

void SectionFeed::linesInserted(QHeaderView *header, const QModelIndex &parent, int first, int last)
{
    Fed *each = find(header);
    if (!each || !holdsModel(*each) || parent != header->rootIndex())
        return;
    const int held = header->count();
    const int lines = fedModelLines(header, each->model);
    if (each->lagging) {
        // The lines the header lacks stay default ones wherever new lines go among them.
        const int added = last - first + 1;
        std::set<int> shifted;
        for (int logical : each->touched)
            shifted.insert(logical >= first ? logical + added : logical);
        each->touched = std::move(shifted);
        if (first < held)
            insertFedSections(header, parent, first, last);
        // Something had the header size itself to the model meanwhile.
        if (header->count() >= lines)
            catchUp(*each);
        return;
    }
    if (held >= lines)
        return;
    if (first < held)
        insertFedSections(header, parent, first, last);
    else
        sizeFedToModel(header);
}

void SectionFeed::leaderResized(QHeaderView *leader, int logical)
{
    for (Fed &each : fed) {
        if (each.leader != leader || !each.lagging || each.touchedAll || !each.header
            || logical < each.header->count())
            continue;
        each.touched.insert(logical);
        if (each.touched.size() > feedTouchedBound) {
            each.touched.clear();
            each.touchedAll = true;
        }
    }
}

void SectionFeed::setLagging(Fed &each, bool lagging)
{
    each.lagging = lagging;
    // The leader's resizes matter only while the header lags; it sends one per section when
    // its default size changes.
    disconnect(each.leaderLink);
    each.leaderLink = {};
    if (lagging && each.leader) {
        QHeaderView *leader = each.leader;
        each.leaderLink = connect(leader, &QHeaderView::sectionResized, this,
                                  [this, leader](int logical) { leaderResized(leader, logical); });
    }
    // A late view is not painted: it would show lines it does not hold yet. Only a view the
    // feed held back is let go again.
    QAbstractItemView *view = each.view;
    if (!view)
        return;
    const bool anyLate = std::any_of(fed.begin(), fed.end(), [view](const Fed &other) {
        return other.lagging && other.view == view;
    });
    std::erase_if(pausedViews, [](const QPointer<QAbstractItemView> &paused) { return !paused; });
    const auto paused = std::find(pausedViews.begin(), pausedViews.end(), view);
    if (anyLate && paused == pausedViews.end() && view->updatesEnabled()) {
        view->setUpdatesEnabled(false);
        pausedViews.push_back(view);
    } else if (!anyLate && paused != pausedViews.end()) {
        pausedViews.erase(paused);
        view->setUpdatesEnabled(true);
    }
}

void SectionFeed::catchUp(Fed &each)
{
    if (!each.lagging)
        return;
    QHeaderView *header = each.header;
    const bool holds = holdsModel(each);
    // Counted while the header still lags: a layout it has pending would size it otherwise.
    const int from = holds ? header->count() : 0;
    setLagging(each, false);
    std::set<int> touched = std::move(each.touched);
    const bool all = std::exchange(each.touchedAll, false);
    each.touched.clear();
    if (!holds)
        return;
    sizeFedToModel(header);
    QHeaderView *leader = each.leader;
    if (leader) {
        const int end = std::min({ header->count(), leader->count(),
                                   each.followedLines ? each.followedLines() : header->count() });
        const auto copy = [header, leader](int logical) {
            const bool hidden = leader->isSectionHidden(logical);
            if (!hidden)
                header->resizeSection(logical, leader->sectionSize(logical));
            if (header->isSectionHidden(logical) != hidden)
                header->setSectionHidden(logical, hidden);
        };
        // Lines a header makes take its own default size, which need not be its leader's.
        if (all || header->defaultSectionSize() != leader->defaultSectionSize()) {
            for (int logical = from; logical < end; ++logical)
                copy(logical);
        } else {
            for (int logical : touched) {
                if (logical < end)
                    copy(logical);
            }
        }
    }
    Q_EMIT caughtUpSignal(header);
}

LoopTurns &SectionFeed::turns()
{
    if (!lateTurns)
        lateTurns = new LoopTurns(
            this, [this] { return lateStep() ? LoopTurns::Step::More : LoopTurns::Step::Done; });
    return *lateTurns;
}

bool SectionFeed::lateStep()
{
    const auto late
        = std::find_if(fed.begin(), fed.end(), [](const Fed &each) { return each.lagging; });
    if (late == fed.end())
        return false;
    if (mayRun && !mayRun()) {
        // The view lets go of its model for good: the lines are never needed.
        for (Fed &each : fed) {
            if (each.lagging)
                setLagging(each, false);
            each.touched.clear();
            each.touchedAll = false;
        }
        return false;
    }
    catchUp(*late);
    return std::any_of(fed.begin(), fed.end(), [](const Fed &each) { return each.lagging; });
}
