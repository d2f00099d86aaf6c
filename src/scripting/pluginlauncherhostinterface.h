#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What a plug-in calls on a window to ask the user a series of launcher questions: the
// questions go in as one JSON document and every answer comes back as one JSON reply. The
// validator maps a question's id and the typed answer to an error text, or none when valid.
class PluginLauncherHostInterface
{
public:
    using LauncherQueryValidator
        = std::function<std::optional<QString>(const QString &, const QString &)>;

    virtual ~PluginLauncherHostInterface();
    virtual QString runPluginLauncherQueries(const QString &payload,
                                             const LauncherQueryValidator &validator)
        = 0;
};

Q_DECLARE_INTERFACE(PluginLauncherHostInterface, "com.zelbrix.PluginLauncherHostInterface")
