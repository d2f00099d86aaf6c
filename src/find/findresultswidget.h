#pragma once

#include "settings/settings.h"

#include <QWidget>

// The list of every match a find-all found, below a pane container's panes; hidden until
// there are results.
class FindResultsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FindResultsWidget(QWidget *parent = nullptr);

    void setSettings(const Settings &newSettings) { settings = newSettings; }

private:
    Settings settings;
};
