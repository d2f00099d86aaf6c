#pragma once

#include <QString>

// One row of the Plugins page of the Preferences window.
struct PluginInfo
{
    QString id;
    QString displayName;
    // With the notes on the plug-in's state ("Failed to load: ...").
    QString description;
    QString documentationUrl;
    QString version;
    bool retryAvailable = false;
};
