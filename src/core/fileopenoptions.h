#pragma once

#include "core/fileparams.h"

#include <QMetaType>
#include <QString>

// Per-open overrides of how a file is read; each field counts only with its given-flag, and
// a mode of NO_FILE_HANDLING_MODE leaves the storage mode to the settings.
struct FileOpenOptions
{
    bool delimiterGiven = false;
    QString delimiter;
    bool encodingGiven = false;
    EncodingType encoding = AUTO;
    bool parsingGiven = false;
    ParsingStandard parsingStandard = NO_STANDARD;
    FileHandlingModeType mode = NO_FILE_HANDLING_MODE;

    // Any override of the file's own parameters (the storage mode is none of them).
    bool overridesParameters() const { return delimiterGiven || encodingGiven || parsingGiven; }
    bool overridesAnything() const
    {
        return overridesParameters() || mode != NO_FILE_HANDLING_MODE;
    }

    // Registers the type for queued and name-based connections; safe to call repeatedly.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(FileOpenOptions)
