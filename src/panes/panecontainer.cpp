#include "panes/panecontainer.h"

#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "panes/paneview.h"

#include <QSplitter>
#include <QVBoxLayout>

PaneContainer::PaneContainer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pane_container"));
    setMinimumWidth(200);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    findReplace = new FindReplaceWidget;
    findReplace->hide();
    splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("pane_splitter"));
    splitter->setChildrenCollapsible(false);
    findResults = new FindResultsWidget;
    findResults->hide();
    layout->addWidget(findReplace);
    layout->addWidget(splitter, 1);
    layout->addWidget(findResults);
}

void PaneContainer::addPane(PaneView *pane)
{
    if (!pane || splitter->indexOf(pane) >= 0)
        return;
    splitter->addWidget(pane);
    Q_EMIT layoutChangedSignal();
}

void PaneContainer::removePane(PaneView *pane)
{
    if (!pane || splitter->indexOf(pane) < 0)
        return;
    pane->hide();
    pane->setParent(nullptr);
    Q_EMIT layoutChangedSignal();
}

QList<PaneView *> PaneContainer::panes() const
{
    QList<PaneView *> result;
    for (int i = 0; i < splitter->count(); ++i) {
        if (auto *pane = qobject_cast<PaneView *>(splitter->widget(i)))
            result.append(pane);
    }
    return result;
}

int PaneContainer::paneCount() const
{
    return int(panes().size());
}
