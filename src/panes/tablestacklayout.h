#pragma once

#include <QHash>
#include <QSize>
#include <QStackedLayout>

class QLayoutItem;
class QWidget;

// The stack of a pane's tables, one shown at a time. A pane may hold a thousand tables, and a
// plain stack walks all of them whenever the shown one changes: the switch turns updates off
// and on again over every widget of every table, and the sizes the stack reports ask each
// table for its hints, which asks the style about its scroll bars. Here a switch touches only
// the two tables it swaps, and a hidden table counts with the hints it gave while it showed.
class TableStackLayout : public QStackedLayout
{
    Q_OBJECT

public:
    explicit TableStackLayout(QWidget *parent);

    // The first page becomes current; a later one joins hidden.
    void addPage(QWidget *page);
    void setCurrentPage(QWidget *page);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    // Whoever takes a page out (its pane, or the page's own end), the next current one is
    // switched to as quietly as by setCurrentPage.
    QLayoutItem *takeAt(int index) override;

private:
    struct Hints
    {
        QSize minimum;
        QSize preferred;
    };
    Hints hintsAt(int index) const;

    // Each page's hints from the last time they were asked while it showed. Tables of a pane
    // share their look, so a hidden one's would hardly differ from the shown one's, which are
    // asked afresh each time; a page never shown yet counts with none.
    mutable QHash<const QWidget *, Hints> kept;
};
