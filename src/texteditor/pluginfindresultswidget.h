#pragma once

#include "texteditor/pluginfindresult.h"

#include <QWidget>

class QTableWidget;

// The matches of a code editor's find-all, one row per match under a summary row. A click on a
// match reports where it is; the editors' tools select it.
class PluginFindResultsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PluginFindResultsWidget(QWidget *parent = nullptr);

    void setResults(const PluginFindResults &list);
    void clearResults();
    const PluginFindResults &results() const { return matches; }
    QTableWidget *table() const { return tableWidget; }

Q_SIGNALS:
    void resultClickedSignal(int blockNumber, int column, int length);

public Q_SLOTS:
    void onCellClicked(int row, int column);

private:
    PluginFindResults matches;
    QTableWidget *tableWidget = nullptr;
};
