#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class FindReplaceWidget;
class FindResultsWidget;
class PaneView;
class QSplitter;

// The window's panes side by side in one splitter, with the find bar above them and the
// find-all results below, both hidden until asked for.
class PaneContainer : public QWidget
{
    Q_OBJECT

public:
    explicit PaneContainer(QWidget *parent = nullptr);

    // The container takes the pane as a child, at the right end.
    void addPane(PaneView *pane);
    // The pane leaves the container and is not deleted.
    void removePane(PaneView *pane);
    QList<PaneView *> panes() const;
    int paneCount() const;

    FindReplaceWidget *findReplaceWidget() const { return findReplace; }
    FindResultsWidget *findResultsWidget() const { return findResults; }

Q_SIGNALS:
    void layoutChangedSignal();

private:
    QSplitter *splitter = nullptr;
    FindReplaceWidget *findReplace = nullptr;
    FindResultsWidget *findResults = nullptr;
};
