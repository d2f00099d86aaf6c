#pragma once

#include "core/range.h"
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
};
