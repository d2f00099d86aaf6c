#pragma once

#include "ui/resulttablewidget.h"

class Settings;

// The chart tab of the data-analysis panel. It holds no table model, so that charts stay
// below the table; the drawing arrives with its own subsystem, and until then the tab records
// what it was asked for.
class ChartWidget : public ResultTableWidget
{
    Q_OBJECT

public:
    explicit ChartWidget(const Settings &settings, QWidget *parent = nullptr);

    // The chart draws again with the new settings; it keeps none of its own yet.
    void updateSettings(const Settings &settings);
    int settingsUpdateCount() const { return settingsUpdates; }

    void setChartType(int kind);
    void applyConfiguration();
    int chartType() const { return kind; }
    int configurationCount() const { return configurations; }

private:
    int kind = -1;
    int configurations = 0;
    int settingsUpdates = 0;
};
