#pragma once

#include <QString>

// What to open in the user's text editor; a negative line or column means none.
struct ExternalEditorTarget
{
    QString folder;
    QString file;
    int line = -1;
    int column = -1;
};
