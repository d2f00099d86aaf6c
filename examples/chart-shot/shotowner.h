#pragma once

#include "charts/chart.h"

#include <QObject>

class QWidget;

// The application style sheet's rule for the canvas, with a dark theme's colours, on the
// widget and the canvases inside it.
void styleShotCanvas(QWidget &widget);

// The chart tab's part in miniature: it hands the canvas its data in the owner's order and
// passes every configuration the canvas asks for straight back.
class ShotOwner : public QObject
{
    Q_OBJECT

public:
    explicit ShotOwner(Chart *chart);

    // Generated data of the configuration's type, handed over as a finished computation is.
    void showGenerated(ChartConfiguration config, int points);

public Q_SLOTS:
    void onChartConfigurationChanged(const ChartConfiguration &config);

private:
    Chart *chart;
    ChartConfiguration current;
};
