#pragma once

#include "table/view/abstracttableview.h"

#include <QColor>
#include <QString>

// One of the three panes a TableView lays over its viewport to keep the header rows (top),
// header columns (left) or both (corner) in place while the grid scrolls. It shares the grid's
// model and hands selection moves, edits and deletions to the TableView by signals.
class FrozenTableView : public AbstractTableView
{
    Q_OBJECT
    Q_PROPERTY(
        QColor editorBackgroundColor READ editorBackgroundColor WRITE setEditorBackgroundColor)
    Q_PROPERTY(QColor editorBorderColor READ editorBorderColor WRITE setEditorBorderColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(
        QString orientation READ orientation WRITE setOrientation NOTIFY orientationChangedSignal)

public:
    // A pane of no kind: header counts -1.
    explicit FrozenTableView(QWidget *parent = nullptr);
    FrozenTableView(int kind, QWidget *parent);

    void moveSelectionRelative(int rows, int cols) override;
    void moveSelection(int row, int col) override;
    void refresh() override;
    void deleteCells() override;

    int numHeaderRows() const { return headerRows; }
    int numHeaderColumns() const { return headerCols; }
    void setNumHeaderRows(int count);
    void setNumHeaderColumns(int count);

    QColor editorBackgroundColor() const { return editorBackground; }
    QColor editorBorderColor() const { return editorBorder; }
    QColor textColor() const { return text; }
    QString orientation() const { return orientationName; }
    void setEditorBackgroundColor(const QColor &color);
    void setEditorBorderColor(const QColor &color);
    void setTextColor(const QColor &color);
    void setOrientation(const QString &name);

Q_SIGNALS:
    void deleteCellsSignal();
    void moveSelectionRelativeSignal(int rows, int cols);
    void orientationChangedSignal();

private:
    int headerRows = 0;
    int headerCols = 0;
    QColor editorBackground;
    QColor editorBorder;
    QColor text;
    QString orientationName = QStringLiteral("none");
};
