#include "scripting/host/scriptcellvalues.h"

#include "scripting/host/scripthostunavailable.h"

// Cell writes of scripts are not taken yet: a batch that holds one is refused as a whole in
// its preparation, before anything of it is applied.
QString prepareSetCells(const QJsonObject &, PreparedCellChanges &, const ScriptProgress &)
{
    return scriptHostUnavailableText();
}

QString prepareSetValues(const QJsonObject &, PreparedCellChanges &, const ScriptProgress &)
{
    return scriptHostUnavailableText();
}
