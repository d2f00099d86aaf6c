#pragma once

#include <QWidget>

class QTableWidget;

// A panel tab whose result is a table the user can select in and copy from.
class ResultTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ResultTableWidget(QWidget *parent = nullptr);

    QTableWidget *resultTable() const { return table; }
    // The selected cells as tab-separated lines, onto the clipboard.
    void copySelection() const;
    void selectAll();

private:
    QTableWidget *table = nullptr;
};
