#pragma once

#include "core/fileopenoptions.h"
#include "core/fileparams.h"

#include <QString>
#include <QStringList>

// What a command line asks of the window: files, folders and plug-in packages to open, the
// file overrides, a cell to go to and the window's size and position.
// The file overrides are those the window's open flow takes, so they are its base.
struct OpenEditorOptions : FileOpenOptions
{
    QStringList files;
    QStringList folders;
    QStringList pluginPackages;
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
};

// Reads the arguments after the program path. Problems go to Qt's warning channel one line
// each, untranslated; the parse always completes with what was valid. Relative paths are
// taken against the working directory (the current folder when it is empty).
void parseOpenEditorOptions(const QStringList &arguments, const QString &workingDirectory,
                            OpenEditorOptions &options);
