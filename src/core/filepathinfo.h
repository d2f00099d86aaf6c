#pragma once

#include <QString>
#include <QtGlobal>

// What the file commands need to know about one path; paths use '/' separators.
struct FilePathInfo
{
    bool isFile = true;
    QString fileName;   // empty for a folder
    QString filePath;   // as the caller passed it; empty for a folder
    QString folderName; // the holding folder's name; for a folder its own name
    QString folderPath; // absolute; for a folder its own absolute path
    QString suffix;     // after the last '.'; empty for a folder
    QString
        completeBaseName; // the name without its last suffix, or the whole name when that is empty
    qint64 size = 0;
};
