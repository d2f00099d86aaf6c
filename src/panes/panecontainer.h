#pragma once

#include "panes/panedirection.h"
#include "panes/panesizes.h"

#include <QList>
#include <QWidget>

class FindReplaceWidget;
class FindResultsWidget;
class PaneView;
class QSplitter;

// The window's panes as a grid of columns: the columns side by side in one splitter, a column
// of several panes stacked in a splitter of its own. Under the grid sit the find bar and the
// find-all results, both hidden until the window shows them.
class PaneContainer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxColumns = 8;
    static constexpr int maxPanesPerColumn = 6;

    explicit PaneContainer(QWidget *parent = nullptr);

    // A new rightmost column; false when the grid already has its most columns.
    bool addPane(PaneView *pane);
    // Next to the reference pane in the direction (PaneDirection); a reference outside the
    // grid appends a column as addPane does.
    bool splitPane(PaneView *newPane, PaneView *besidePane, int direction);
    // The pane leaves the grid without a parent and belongs to the caller.
    bool removePane(PaneView *pane);
    // The pane beside the given one in the direction, by position in the columns: the
    // neighbour column's pane whose centre is nearest in height. Null at the grid's edge.
    PaneView *neighbourPane(PaneView *pane, int direction) const;
    QList<PaneView *> panes() const;
    int paneCount() const;

    PaneSizes sizes() const;
    // Applied now and again once the splitters have their real geometry.
    void setSizes(const PaneSizes &wanted);

    // Whole arrangements, each with equal weights; a refused one changes nothing.
    bool setColumns(const QList<QList<PaneView *>> &newColumns);
    bool arrangeInColumns(const QList<PaneView *> &list);
    bool arrangeInRows(const QList<PaneView *> &list);

    FindReplaceWidget *findReplaceWidget() const { return findReplace; }
    FindResultsWidget *findResultsWidget() const { return findResults; }

Q_SIGNALS:
    void layoutChangedSignal();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Where the pane sits; false when it is not in the grid.
    bool locate(const PaneView *pane, int &column, int &row) const;
    PaneSizes normalised(PaneSizes wanted) const;
    void applySizes(const PaneSizes &normal);
    void rebuildLayout(const PaneSizes &wanted);
    // The end of an arrangement, new or the same again: every pane shown at the sizes wanted,
    // and the change announced.
    void showArrangement(const PaneSizes &wanted);
    void restoreSizesLater(const PaneSizes &normal);

    QSplitter *splitter = nullptr;
    FindReplaceWidget *findReplace = nullptr;
    FindResultsWidget *findResults = nullptr;
    QList<QList<PaneView *>> columns;
    // Null for a column of one pane, which sits directly in the outer splitter.
    QList<QSplitter *> columnSplitters;
    // Lets a deferred size restore know that a later change replaced it.
    int layoutGeneration = 0;
};
