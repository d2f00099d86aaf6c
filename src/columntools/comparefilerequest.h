#pragma once

#include "core/fileparams.h"

#include <QString>

// One request of the compare window to the main window to open, or reload with other
// parameters, a source file.
struct CompareFileRequest
{
    bool reload = false;
    bool sideA = true;
    QString filePath;
    QString delimiter;
    EncodingType encoding = EncodingType(0);
    ParsingStandard parsingStandard = ParsingStandard(0);
    int requestId = -1;
};
