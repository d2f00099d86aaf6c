#pragma once

#include "core/optiondata.h"

#include <QString>

#include <map>
#include <vector>

// How the answer to a plug-in's question is checked before the chain goes on.
enum class ScriptedQueryInputType : int {
    Text = 0,
    Integer = 1,
    Number = 2,
    CellLocation = 3,
    Range = 4,
    ColumnName = 5,
    RowNumber = 6,
    ColumnNumber = 7
};

// What the table shows while the answer is typed.
enum class ScriptedQueryHighlightType : int {
    None = 0,
    Range = 1,
    Row = 2,
    Column = 3,
    RowLine = 4,
    ColumnLine = 5,
    Selection = 6
};

// One question of a plug-in's chain, as the plug-in's JSON described it.
struct ScriptedLauncherQuery
{
    QString id;
    QString title;
    QString description;
    QString editorText;
    int selectionStart = 0;
    int selectionLength = 0;
    bool selectAll = false;
    std::vector<OptionData> options;
    bool useEntryFeedback = false;
    bool useImmediateSelectionFeedback = false;
    bool useDelayedSelectionFeedback = false;
    QString initialFeedbackText;
    ScriptedQueryHighlightType highlightType = ScriptedQueryHighlightType::None;
    ScriptedQueryInputType inputType = ScriptedQueryInputType::Text;
    bool allowEmpty = false;
    QString emptyError;
    bool trimPrevOption = false;
    QString emptyPrevOptionText;
    QString nextId;
    // Exact answer text to the id of the question that follows it.
    std::map<QString, QString> responseMap;
    bool autoAdjustHeight = true;
    int heightAdjustmentOffset = 0;
};
