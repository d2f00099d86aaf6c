#pragma once

#include <QString>

// One open query of the SQL query editor, untitled or bound to a saved query file. Name and
// text are kept trimmed, so blanks at either end never count as a change.
struct QueryTab
{
    QString id;
    QString filePath;
    QString name;
    QString text;
    QString savedName;
    QString savedText;

    bool isModified() const { return name != savedName || text != savedText; }
};
