#pragma once

#include <QListWidget>

// The column tools' list of a column's distinct values with their check boxes.
class ColumnToolsValueList : public QListWidget
{
    Q_OBJECT

public:
    explicit ColumnToolsValueList(QWidget *parent = nullptr);
};
