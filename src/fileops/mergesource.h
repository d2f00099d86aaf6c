#pragma once

#include "core/extensiondata.h"

#include <QString>

// One file in the merge window's list, read as its parameters say.
struct MergeSource
{
    // As the user added it; never empty.
    QString path;
    ExtensionData fileParams;
    int headerRows = 1;
};
