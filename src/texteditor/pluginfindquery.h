#pragma once

#include <QMetaType>
#include <QString>

// A code editor's find or replace request as the editors' find bar builds it. It travels by
// value in queued signals.
struct PluginFindQuery
{
    QString findText;
    QString replaceText;
    bool caseSensitive = false;
    bool regex = false;
    bool wholeWord = false;
    // The editors highlight while the query is edited unless this is off.
    bool highlightMatches = true;
    bool previewReplace = false;

    bool operator==(const PluginFindQuery &other) const = default;
};

Q_DECLARE_METATYPE(PluginFindQuery)
