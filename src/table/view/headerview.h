#pragma once

#include "commands/commandtable.h"
#include "core/sortkeytypes.h"
#include "table/view/headergeometry.h"

#include <QColor>
#include <QHeaderView>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

class QAction;
class QMenu;

// The row or column header of a grid and of its frozen panes. Clicks, drags and menu choices
// leave it as signals in logical section indexes; the table view's slots act on the model,
// whose selection is the only one (Qt's own is off).
class HeaderView : public QHeaderView
{
    Q_OBJECT
    Q_PROPERTY(QColor resizeHoverLineColor READ resizeHoverLineColor WRITE setResizeHoverLineColor)

public:
    HeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    Axis axis() const { return m_axis; }
    // The kind of grid that owns the header (0 main grid, 1 top, 2 left, 3 corner pane; 4
    // none yet). The header itself never reads it; style rules and the owner do.
    int paneKind() const { return m_paneKind; }
    void setPaneKind(int kind) { m_paneKind = kind; }
    // In a frozen pane's header the number of sections that pane shows; -1 in a main grid.
    int frozenSectionLimit() const { return m_frozenSectionLimit; }
    void setFrozenSectionLimit(int limit) { m_frozenSectionLimit = limit; }

    QColor resizeHoverLineColor() const { return m_resizeHoverLineColor; }
    void setResizeHoverLineColor(const QColor &color) { m_resizeHoverLineColor = color; }

    // The table view drags the sections of one axis across the headers of all its grids.
    bool isArrayDragging() const { return m_arrayDragging; }
    void setArrayDragging(bool dragging) { m_arrayDragging = dragging; }

    QSize sizeHint() const override;
    virtual void setCommands(const CommandTable &table);

    // The column tools popup calls this for the press that closes it, so that the same press
    // landing on the column's button does not open the popup again.
    static void recordColumnToolsDismissClick(const QPoint &globalPos, int section);

    // Positions are viewport coordinates.
    int handleSectionAt(const QPoint &pos) const;
    int sectionBodyAt(const QPoint &pos) const;
    int sectionEndPosition(int section) const;
    int dropIndexAt(const QPoint &pos) const;
    bool isWholeSectionSelected(int section) const;
    QRect toolsButtonRect(int section) const;
    QRect toolsButtonHotRect(int section) const;
    void setToolsButtonHover(int section, bool hot);
    int toolsHoverSection() const { return m_toolsHoverSection; }
    bool isToolsButtonHot() const { return m_toolsHot; }
    int handleIndicatorPosition() const { return m_handleIndicatorPos; }

    // Visual indexes of the shown sections met by rect (widened by margin along the axis),
    // in viewport order.
    std::vector<int> visibleVisualIndexes(const QRect &rect, int margin) const;
    std::vector<HeaderGapMarker> gapMarkers(const QRect &rect) const;
    bool gapMarkerAt(const QPoint &pos, int &before, int &after) const;

    // The context menu for a viewport point, parented to the header; null where the point
    // offers none. Sets the section and gap the entries act on.
    QMenu *buildContextMenu(const QPoint &pos);
    QAction *editFilterAction() const { return m_editFilterAction; }
    QAction *removeFilterAction() const { return m_removeFilterAction; }
    QAction *showHiddenAction() const { return m_showHiddenAction; }
    int menuSection() const { return m_menuSection; }

public Q_SLOTS:
    void onCustomContextMenu(const QPoint &pos);

Q_SIGNALS:
    void sectionHandleDoubleClickedBeforeResizeSignal(int section);
    void sectionCtrlClickedSignal(int section);
    void sectionShiftClickedSignal(int section);
    void sectionRightClickedSignal(int section);
    // Sent by a frozen pane's header in place of sectionEntered.
    void sectionEnteredSignal(int section);
    void mouseReleasedSignal(int section);
    void selectRowSignal(int row);
    void selectColSignal(int col);
    void showHiddenSectionsInHeaderGapSignal(Axis axis, int before, int after);
    void headerShiftClickSignal(Axis axis, int section);
    void arrayDragStopSignal(Axis axis, int dropIndex);
    void removeColumnFilterSignal(int col);
    void columnToolsRequestedSignal(int col);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    int along(const QPoint &pos) const
    {
        return orientation() == Qt::Horizontal ? pos.x() : pos.y();
    }
    int viewportExtent() const;
    void updateCursor(const QPoint &pos);
    void setHandleIndicator(int pos);
    void repaintHandleBand(int pos);
    // Whether a press on the column-tools button is the one that just closed its popup.
    bool consumeDismissClick(int section, const QPoint &globalPos);
    // The data indexes whose gaps get markers: see the source.
    std::vector<int>
    markedHiddenIndexes(const HeaderGeometry::ShownSection &previous,
                        const std::vector<HeaderGeometry::ShownSection> &sections) const;
    int dataIndexOf(int logical) const;
    void paintBackgroundSection(QPainter &painter, int logical, const QRect &sectionRect);
    void paintToolsButton(QPainter &painter, const QRect &clip);

    int m_paneKind = 4;
    Axis m_axis;
    int m_dragSection = -1;
    int m_handleMarginEnd = 3;
    int m_handleMarginStart = 3;
    int m_handleIndicatorPos = -1;
    bool m_resizing = false;
    bool m_justDoubleClickedHandle = false;
    int m_resizingSection = -1;
    QColor m_resizeHoverLineColor;
    int m_frozenSectionLimit = -1;
    bool m_arrayDragging = false;
    bool m_cursorOverridden = false;
    bool m_selectingPress = false;
    QAction *m_editFilterAction = nullptr;
    QAction *m_removeFilterAction = nullptr;
    QAction *m_showHiddenAction = nullptr;
    // The header's own copy; its menu shows this copy's actions once the view hands it one.
    // None before that: a table of the built-in commands is costly to build, and every grid
    // makes several headers that are handed their copy straight away.
    std::optional<CommandTable> m_commands;
    QAction *commandAction(const QString &key) const
    {
        return m_commands ? m_commands->action(key) : nullptr;
    }
    int m_menuSection = -1;
    int m_gapBefore = -1;
    int m_gapAfter = -1;
    int m_toolsHoverSection = -1;
    int m_toolsPressedSection = -1;
    bool m_toolsHot = false;
};
