#pragma once

#include "commands/commandtable.h"
#include "core/sortkeytypes.h"

#include <QColor>
#include <QHeaderView>

class QAction;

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

private:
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
    CommandTable m_commands;
    int m_menuSection = -1;
    int m_gapBefore = -1;
    int m_gapAfter = -1;
    int m_toolsHoverSection = -1;
    int m_toolsPressedSection = -1;
    bool m_toolsHot = false;
};
