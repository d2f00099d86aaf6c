#include "panes/tablestacklayout.h"

#include <QApplication>
#include <QLayoutItem>
#include <QPointer>
#include <QWidget>

namespace {

// A stack's switch turns its parent's updates off and on again, which walks every widget
// under the parent, unless they are off already. Only the parent's own mark is set here:
// hidden and shown within one turn of the loop, no page paints in between, and the area is
// painted afresh once the switch is done. No widget may join the parent meanwhile, as it
// would take the mark.
class QuietSwitch
{
public:
    explicit QuietSwitch(QWidget *parent)
        : area(parent && parent->updatesEnabled() ? parent : nullptr)
    {
        if (area)
            area->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    ~QuietSwitch()
    {
        if (!area)
            return;
        area->setAttribute(Qt::WA_UpdatesDisabled, false);
        area->update();
    }
    QuietSwitch(const QuietSwitch &) = delete;
    QuietSwitch &operator=(const QuietSwitch &) = delete;

private:
    QPointer<QWidget> area;
};

// Where a stack puts the focus on its incoming page: the page's last focus widget, or else
// the page's first widget, itself included, that takes the focus by Tab.
QWidget *focusTakerOf(QWidget *page)
{
    if (QWidget *last = page->focusWidget())
        return last;
    if (page->focusPolicy() & Qt::TabFocus)
        return page;
    // The page's own widgets follow it in the focus chain.
    for (QWidget *each = page->nextInFocusChain(); each && each != page && page->isAncestorOf(each);
         each = each->nextInFocusChain()) {
        if ((each->focusPolicy() & Qt::TabFocus) && !each->focusProxy() && each->isVisibleTo(page)
            && each->isEnabled())
            return each;
    }
    return page;
}

} // namespace

TableStackLayout::TableStackLayout(QWidget *parent)
    : QStackedLayout(parent)
{ }

void TableStackLayout::addPage(QWidget *page)
{
    // Not quietened: a page joins with its parent's updates, and the only switch an added page
    // brings about is to the first one, with no other page to walk.
    addWidget(page);
}

void TableStackLayout::setCurrentPage(QWidget *page)
{
    QWidget *shown = currentWidget();
    if (!page || page == shown || indexOf(page) < 0)
        return;
    // With the focus on the page that goes, a stack looks for the page that comes in for a
    // widget to take it, along the window's whole focus chain, and so does the hidden page
    // for the next one to pass it to: through every widget of every table. The focus goes to
    // the incoming page, looked for there only.
    QWidget *focused = QApplication::focusWidget();
    const bool focusLeaves = focused && shown && (focused == shown || shown->isAncestorOf(focused));
    // The page that goes keeps counting with what it answers now.
    hintsAt(currentIndex());
    // Held by the area meanwhile, so that the page keeps its own last focus widget.
    if (focusLeaves && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    {
        const QuietSwitch quiet(parentWidget());
        setCurrentWidget(page);
    }
    if (focusLeaves)
        focusTakerOf(page)->setFocus(Qt::OtherFocusReason);
}

QLayoutItem *TableStackLayout::takeAt(int index)
{
    QLayoutItem *item = nullptr;
    {
        const QuietSwitch quiet(parentWidget());
        item = QStackedLayout::takeAt(index);
    }
    if (item && item->widget())
        kept.remove(item->widget());
    return item;
}

TableStackLayout::Hints TableStackLayout::hintsAt(int index) const
{
    QLayoutItem *item = itemAt(index);
    const QWidget *page = item ? item->widget() : nullptr;
    if (!page)
        return {};
    // A shown page's item keeps its answers until the page says they changed.
    if (!page->isHidden()) {
        const Hints now { item->minimumSize(), item->sizeHint() };
        kept.insert(page, now);
        return now;
    }
    return kept.value(page);
}

QSize TableStackLayout::minimumSize() const
{
    QSize size(0, 0);
    for (int i = 0; i < count(); ++i)
        size = size.expandedTo(hintsAt(i).minimum);
    return size;
}

QSize TableStackLayout::sizeHint() const
{
    QSize size(0, 0);
    for (int i = 0; i < count(); ++i)
        size = size.expandedTo(hintsAt(i).preferred);
    return size;
}
