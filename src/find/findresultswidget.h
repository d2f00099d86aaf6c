#pragma once

#include "core/range.h"
#include "find/openfilefindresult.h"
#include "settings/settings.h"

#include <QScrollArea>

class FindResultsModel;
class QTableView;
class TableView;

// The list of every match a find-all found, below the find bar. It searches nothing: the
// window fills it and selects a clicked match in its table.
class FindResultsWidget : public QScrollArea
{
    Q_OBJECT

public:
    explicit FindResultsWidget(QWidget *parent = nullptr);

    // Builds the table on first use; later calls do nothing.
    void initializeTable();
    bool isInitialized() const { return initialized; }
    void setSettings(const Settings &newSettings);

    // The matches of the active table.
    void setResults(FoundCells results);
    // One record per table with matches, in the window's table order. Taken over, not copied:
    // a search over large tables hands over a great many matches.
    void setAllOpenFilesResults(OpenFileFindResults results);
    void showResults(OpenFileFindResults results, bool allFiles);

    const OpenFileFindResults &allOpenFilesResults() const;
    // The list's first line, counting the matches and the files they are in.
    QString summaryText() const;
    int selectedRow() const { return selected; }
    // Null until the table is built.
    QTableView *table() const { return view; }
    FindResultsModel *resultsModel() const { return model; }

Q_SIGNALS:
    void findAllResultSelectedSignal(Range range);
    void findAllFileResultSelectedSignal(TableView *view, Range range);

public Q_SLOTS:
    void onCellClicked(int row, int column);

private:
    void applyTableFont();
    void fitHeights();

    Settings settings;
    QFont font;
    bool initialized = false;
    int selected = -1;
    FindResultsModel *model = nullptr;
    QTableView *view = nullptr;
};
