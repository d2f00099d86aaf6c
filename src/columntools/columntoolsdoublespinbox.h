#pragma once

#include <QDoubleSpinBox>

// A bound box of the histogram page: it holds six decimals and shows the shortest text of its
// value, and a click or focus selects its whole number for overtyping.
class ColumnToolsDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit ColumnToolsDoubleSpinBox(QWidget *parent = nullptr);

    QString textFromValue(double value) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scheduleSelectAll();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
