#pragma once

#include "analysis/headerspan.h"

#include <QList>
#include <QTableWidget>

class QAction;

// A strip of multi-level labels beside a result view: kind 0 stands left of it (labels span
// rows), kind 1 above it (labels span columns). Selecting a label selects everything under it.
class AnalysisHeaderWidget : public QTableWidget
{
    Q_OBJECT

public:
    enum Kind { RowHeader = 0, ColumnHeader = 1 };

    explicit AnalysisHeaderWidget(int headerKind, QWidget *parent = nullptr);

    void addSpan(int row, int column, int count);
    void scaleColumnWidths(float factor);
    const QList<HeaderSpan> &headerSpans() const { return spans; }

Q_SIGNALS:
    void copySignal();
    // replace is false while the user adds to the selection with Ctrl.
    void selectionChangedSignal(const QList<QTableWidgetSelectionRange> &ranges, bool replace);

public Q_SLOTS:
    void onCopy();
    void onCustomContextMenu(const QPoint &position);
    void onSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The cells under the label at (row, column), which may be none at the deepest level.
    QTableWidgetSelectionRange rangeUnder(int row, int column) const;

    QAction *copyAction = nullptr;
    bool ctrlPressed = false;
    int headerKind = RowHeader;
    QList<HeaderSpan> spans;
};
