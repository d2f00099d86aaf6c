#pragma once

#include "core/range.h"
#include "find/openfilefindresult.h"
#include "settings/settings.h"
#include "table/view/tableview.h"

#include <QWidget>

// The list of every match a find-all found, below a pane container's panes; hidden until
// there are results.
class FindResultsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FindResultsWidget(QWidget *parent = nullptr);

    void setSettings(const Settings &newSettings) { settings = newSettings; }

Q_SIGNALS:
    void findAllResultSelectedSignal(Range range);
    void findAllFileResultSelectedSignal(TableView *view, Range range);

private:
    Settings settings;

    // Results of a find in every open file
public:
    // Prepares the list before its first fill; later calls do nothing.
    void initializeTable() { initialized = true; }
    bool isInitialized() const { return initialized; }
    // One record per table with matches, in the window's table order. Taken over, not copied:
    // a search over large tables hands over a great many matches.
    void setAllOpenFilesResults(OpenFileFindResults results);
    const OpenFileFindResults &allOpenFilesResults() const { return fileResults; }
    // The list's first line, counting the matches and the files they are in.
    QString summaryText() const { return summary; }
    static QString allFilesSummary(int total, int files);

private:
    bool initialized = false;
    OpenFileFindResults fileResults;
    QString summary;
    // End of results of a find in every open file
};
