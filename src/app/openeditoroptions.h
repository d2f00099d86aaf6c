#pragma once

#include "core/fileopenoptions.h"
#include "core/fileparams.h"

#include <QString>
#include <QStringList>

// What a command line asks of the window: files, folders and plug-in packages to open, the
// file overrides, a cell to go to and the window's size and position.
struct OpenEditorOptions {
    QStringList files;
    QStringList folders;
    QStringList pluginPackages;
    bool delimiterGiven = false;
    QString delimiter;
    bool encodingGiven = false;
    EncodingType encoding = AUTO;
    bool parsingGiven = false;
    ParsingStandard parsingStandard = NO_STANDARD;
    FileHandlingModeType mode = NO_FILE_HANDLING_MODE;
    QString gotoCell;
    bool gotoGiven = false;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool widthGiven = false;
    bool heightGiven = false;
    bool xGiven = false;
    bool yGiven = false;

    FileOpenOptions fileOpenOptions() const;
};

// Reads the arguments after the program path. Problems go to Qt's warning channel one line
// each, untranslated; the parse always completes with what was valid. Relative paths are
// taken against the working directory (the current folder when it is empty).
void parseOpenEditorOptions(const QStringList &arguments, const QString &workingDirectory,
                            OpenEditorOptions &options);
