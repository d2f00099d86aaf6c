#pragma once

#include <QMetaType>
#include <QString>

// The bar mode a query was built in. Queries keep it as a plain int, so stored records and the
// worker's queued signals carry the same value whichever way it is spelt.
enum class FindReplaceMode : int {
    Find = 0,         // in the active table
    Replace = 1,      // find and replace in the active table
    AllOpenFiles = 2, // find or replace across every open table
    Inactive = 3,     // no search is active
};

// One find or replace request. A default query (Inactive, empty texts, every flag false) means
// that no search is active.
struct FindReplaceQuery
{
    int mode = int(FindReplaceMode::Inactive);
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
