#pragma once

#include <QColor>
#include <QTreeView>

// The tree of the side bar's open files and of each open folder, with indentation guides in a
// colour the style sheet sets.
class SideBarTreeView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QColor treeGuideColor READ treeGuideColor WRITE setTreeGuideColor)

public:
    using QTreeView::QTreeView;

    QColor treeGuideColor() const { return guideColor; }
    void setTreeGuideColor(const QColor &color);

protected:
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;

private:
    QColor guideColor;
};
