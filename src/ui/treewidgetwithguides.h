#pragma once

#include <QColor>
#include <QTreeWidget>

// A tree widget with indentation guides in a colour the style sheet sets, drawn over Qt's own
// branch indicators.
class TreeWidgetWithGuides : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor treeGuideColor READ treeGuideColor WRITE setTreeGuideColor)

public:
    explicit TreeWidgetWithGuides(QWidget *parent = nullptr);

    // Invalid: the palette's mid colour.
    QColor treeGuideColor() const { return guideColor; }
    void setTreeGuideColor(const QColor &color);

protected:
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;

private:
    QColor guideColor;
};
