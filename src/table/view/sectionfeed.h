#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QMetaObject>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

#include <functional>
#include <set>
#include <vector>

class LoopTurns;

// Gives the headers of a table's views the lines their model adds, in place of each header's
// own insertion slot. Qt's slot places the added lines one at a time; lines appended at a
// header's end are the same default sections whichever way they come, and the header makes them
// in one quicker pass when it sizes itself to the model. A follower, a pane's header, may take a
// large append later, a loop turn of its own per header, so that no turn makes a section for
// every line in every view: until then its view is not painted, and what its leader (the grid's
// header of the same orientation) resizes among the lines it still lacks is copied once it has
// them. Anything that would move or drop the lines a lagging header holds has it catch up first.
class SectionFeed : public QObject
{
    Q_OBJECT

public:
    // mayRun is asked before every late catch-up: an ending table's views take nothing more.
    SectionFeed(QObject *parent, std::function<bool()> mayRun);
    ~SectionFeed() override;

    // Feeds header with the lines its present model adds; again after the header took another
    // model. A follower copies the sizes of its leader's sections below followedLines().
    void feed(QHeaderView *header);
    void feedFollower(QHeaderView *header, QHeaderView *leader, QAbstractItemView *view,
                      std::function<int()> followedLines);
    // Whether header still lacks lines its model appended.
    bool isLagging(const QHeaderView *header) const;

    // Appends of at least this many lines reach the followers late; returns the old bound.
    static qint64 setLateFrom(qint64 lines);
    static constexpr qint64 defaultLateFrom = qint64(1) << 20;

Q_SIGNALS:
    // header took the lines it lacked; its view may need to scroll back in step.
    void caughtUpSignal(QHeaderView *header);

private:
    struct Fed
    {
        QPointer<QHeaderView> header;
        QPointer<QAbstractItemModel> model;
        QPointer<QHeaderView> leader;
        QPointer<QAbstractItemView> view;
        std::function<int()> followedLines;
        bool follower = false;
        bool lagging = false;
        // The leader's sections the header lacked when they were resized; all of them past
        // the bound.
        std::set<int> touched;
        bool touchedAll = false;
        std::vector<QMetaObject::Connection> connections;
        QMetaObject::Connection leaderLink;
    };

    void attach(QHeaderView *header, QHeaderView *leader, QAbstractItemView *view,
                std::function<int()> followedLines, bool follower);
    void release(Fed &fed);
    Fed *find(const QHeaderView *header);
    bool holdsModel(const Fed &fed) const;
    void linesAboutToBeInserted(QHeaderView *header, const QModelIndex &parent, int first,
                                int last);
    void linesInserted(QHeaderView *header, const QModelIndex &parent, int first, int last);
    void leaderResized(QHeaderView *leader, int logical);
    // The header takes the lines it lacks and the sizes its leader gave them meanwhile.
    void catchUp(Fed &fed);
    void setLagging(Fed &fed, bool lagging);
    LoopTurns &turns();
    bool lateStep();

    std::vector<Fed> fed;
    std::vector<QPointer<QAbstractItemView>> pausedViews;
    std::function<bool()> mayRun;
    LoopTurns *lateTurns = nullptr;
};
