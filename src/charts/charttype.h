#pragma once

#include <QMetaType>
#include <QtGlobal>

// The kinds of chart. A request to open a chart that names no kind carries
// UnnamedChartType, and the chart tab keeps the kind it chose from the selected columns.
enum ChartType : qint32 {
    ScatterChart = 0,
    LineChart = 1,
    HistogramChart = 2,
    BarChart = 3,
    PieChart = 4,
    UnnamedChartType = 5
};

Q_DECLARE_METATYPE(ChartType)

// Registers the name "ChartType"; safe to call any number of times.
inline int registerChartTypeMetaType()
{
    static const int id = qRegisterMetaType<ChartType>("ChartType");
    return id;
}
