#pragma once

#include "charts/chartconfiguration.h"

#include <QMetaType>

// The request's configuration with its three data-point fields decided.
struct LineDataPointsStateResult
{
    ChartConfiguration configuration;
    bool decided = false;
    // lineDataPointsAllowed or lineShowDataPoints differs from the request's.
    bool changed = false;
    quint64 requestId = 0; // the request's, also when cancelled
};

Q_DECLARE_METATYPE(LineDataPointsStateResult)
