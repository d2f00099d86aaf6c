#pragma once

#include "table/view/headerview.h"
#include "table/view/sectionfeed.h"

#include <QPointer>

// The header of a frozen pane. While its section feed holds back lines the model appended, for
// a loop turn of their own, a reset or a layout pass rereads the header's data but leaves the
// lines to the feed.
class PaneHeaderView : public HeaderView
{
    Q_OBJECT

public:
    using HeaderView::HeaderView;

    void setSectionFeed(SectionFeed *sectionFeed) { feed = sectionFeed; }
    void reset() override;
    void doItemsLayout() override;

private:
    bool linesHeldBack() const;

    QPointer<SectionFeed> feed;
};
