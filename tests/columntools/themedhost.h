/*
 * Lends a popup its own Settings object through the host interface and answers false to each
 * column tool request, so a popup can be built with no main window behind it.
 */
#pragma once

#include "columntools/columntoolshost.h"
#include "settings/settings.h"

#include <QObject>

// A window stand-in that only lends the popup its settings, for the theme colours.
class ThemedHost : public QObject, public ColumnToolsHost
{
public:
    // windowSettings returns a reference to this object, so the host has to outlive its readers.
    Settings settings;

    bool statisticsSelectedColumns(const QString &) override { return false; }
    bool columnAnalysisSelectedColumns(const QString &) override { return false; }
    bool uniqueValuesSelectedColumn(const QString &) override { return false; }
    bool histogramChartSelectedColumns(const QString &) override { return false; }
    bool filterSelectedColumn(const QString &) override { return false; }
    bool newSqlFilter(const QString &) override { return false; }
    const Settings &windowSettings() const override { return settings; }
};
