#pragma once

#include <QMetaType>
#include <QString>

// One find or replace request. A reset query has mode 3, empty texts and every flag false.
struct FindReplaceQuery
{
    int mode = 3; // 0 find, 1 replace, 2 in all open files, 3 initial
    QString findText;
    QString replaceText;
    QString fileFilter;
    bool caseSensitive = false;
    bool wholeWord = false;
    bool wholeCell = false;
    bool regex = false;
    bool inSelectedCells = false;
    bool highlightMatches = false;
    bool previewReplace = false;

    // previewReplace only steers the caller, so two queries that differ in it match the same.
    bool operator==(const FindReplaceQuery &other) const
    {
        return mode == other.mode && findText == other.findText && replaceText == other.replaceText
            && fileFilter == other.fileFilter && caseSensitive == other.caseSensitive
            && wholeWord == other.wholeWord && wholeCell == other.wholeCell && regex == other.regex
            && inSelectedCells == other.inSelectedCells
            && highlightMatches == other.highlightMatches;
    }
    bool operator!=(const FindReplaceQuery &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(FindReplaceQuery)
