#pragma once

#include "columntools/comparesourcehost.h"

#include <QList>
#include <QWidget>

// A top-level window that holds the open tables, as the main window does for the pickers
// placed below it; it counts what they ask.
class RecordingHost : public QWidget, public CompareSourceHost
{
public:
    TableModel *active = nullptr;
    QList<TableModel *> open;
    mutable int activeAsked = 0;
    mutable int openAsked = 0;

    TableModel *compareActiveTable() const override
    {
        ++activeAsked;
        return active;
    }
    QList<TableModel *> compareOpenTables() const override
    {
        ++openAsked;
        return open;
    }
};
