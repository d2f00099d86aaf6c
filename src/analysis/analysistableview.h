#pragma once

#include <QColor>
#include <QList>
#include <QTableView>

class PercentBarDelegate;
class QAction;

// The result view of every analysis tab: read-only, copies as comma- and tab-separated text,
// and takes its bar colours from the application style sheet.
class AnalysisTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QColor percentBarColor READ percentBarColor WRITE setPercentBarColor NOTIFY
                   percentBarColorChangedSignal)
    Q_PROPERTY(QColor percentBackgroundColor READ percentBackgroundColor WRITE
                   setPercentBackgroundColor NOTIFY percentBackgroundColorChangedSignal)

public:
    explicit AnalysisTableView(QWidget *parent = nullptr);
    AnalysisTableView(bool resizeColumnsToContents, bool passWheelToParent,
                      QWidget *parent = nullptr);

    QColor percentBarColor() const;
    void setPercentBarColor(const QColor &color);
    QColor percentBackgroundColor() const;
    void setPercentBackgroundColor(const QColor &color);

    // The bounding rectangle of the selection, with empty fields for the cells left out;
    // nothing selected leaves the clipboard alone.
    void copySelection();
    // Every cell, hidden ones included; the horizontal labels are never written.
    void copyAll(bool includeRowLabels);
    // Rows of the selected indexes in selection order, a row dropped only when it repeats the
    // one before it.
    QList<int> selectedRows() const;
    void scaleColumnWidths(float factor);
    // Sizes the view to its columns and rows, so a tab's result takes no more room than it
    // needs; the tabs call it twice, as the first pass can change the scroll bars.
    void fitSizeToContents();

    // For an owner that offers its own menu; serves the header strips as well.
    static void disableContextMenu(QWidget *widget);

Q_SIGNALS:
    void clearHeaderSelectionSignal();
    void percentBarColorChangedSignal();
    void percentBackgroundColorChangedSignal();

public Q_SLOTS:
    void onCopy();
    void onSelectAll();
    void onCustomContextMenu(const QPoint &position);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void setUp();
    void retranslateActions();

    QAction *copyAction = nullptr;
    QAction *selectAllAction = nullptr;
    bool fitColumnsToContents = true;
    bool passWheelToParent = false;
    PercentBarDelegate *delegate = nullptr;
};
