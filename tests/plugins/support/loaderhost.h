#pragma once

#include <QObject>

// Stands in for the application: the host plug-ins are initialised with, counting the refreshes
// the manager asks of it after each load.
class LoaderHost : public QObject
{
    Q_OBJECT

public:
    int refreshes = 0;
    Q_INVOKABLE void refreshPluginUi() { ++refreshes; }
};
