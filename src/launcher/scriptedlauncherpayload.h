#pragma once

#include "launcher/scriptedlauncherquery.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// The questions of a plug-in's payload, or the text it is refused with (then no question).
struct ScriptedLauncherPayload
{
    std::vector<ScriptedLauncherQuery> queries;
    QString error;
};

// Case and surrounding spaces ignored; an unknown word is Text, or None.
ScriptedQueryInputType scriptedQueryInputType(const QString &word);
ScriptedQueryHighlightType scriptedQueryHighlightType(const QString &word);

ScriptedLauncherPayload parseScriptedLauncherPayload(const QString &payload);

// The compact replies a plug-in reads: every answer when the chain was accepted, else only
// that it was not, with the reason when there is one.
QString scriptedLauncherReply(const std::optional<std::map<QString, QString>> &answers);
QString scriptedLauncherRefusal(const QString &error);
