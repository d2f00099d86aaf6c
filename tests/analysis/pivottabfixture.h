#pragma once

#include "analysis/pivottable.h"
#include "analysis/pivottablecontrolswidget.h"
#include "analysis/pivottablewidget.h"
#include "loadedtable.h"
#include "pivotresult.h"

#include <QtTest>

#include <memory>

// A Pivot Table tab over a table loaded from CSV text, and the way a test drives it: a
// configuration put into the form, then the tab's own refresh.
struct PivotTabFixture
{
    LoadedTable table;
    std::unique_ptr<PivotTableWidget> tab;

    bool open(const QByteArray &csv)
    {
        if (!table.load(csv))
            return false;
        tab = std::make_unique<PivotTableWidget>(&table.model, Settings());
        tab->resize(1200, 700);
        return true;
    }

    PivotTableControlsWidget &form() { return *tab->controlsWidget(); }

    // Puts config into the form and starts its computation at once.
    void request(const PivotTableConfig &config)
    {
        form().setConfig(config);
        form().setGrandTotal(config.showGrandTotal);
        tab->refreshBasedOnControls();
    }

    // Once the tab is idle again.
    bool settled()
    {
        return QTest::qWaitFor([this] { return !tab->isBusy(); }, 30000);
    }

    bool show(const PivotTableConfig &config)
    {
        request(config);
        return settled();
    }

    // The rows of the grid, and each block's title in them.
    QList<QStringList> titles() const
    {
        QList<QStringList> rows;
        for (const std::vector<PivotTable *> &row : tab->tables()) {
            QStringList line;
            for (const PivotTable *block : row)
                line.append(block && block->titleLabel() ? block->titleLabel()->text() : QString());
            rows.append(line);
        }
        return rows;
    }
};
