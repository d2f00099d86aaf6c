/*
 * Turns the plain numbers and texts of a merge configuration into the choices the engine acts on.
 * Each option function names the values it recognises and sends any other number to a fixed
 * fallback, so an unknown value still gives a usable choice.
 */
#include "fileops/mergefilesconfig.h"

#include "core/utilities_detection.h"
#include "fileops/mergefilesresult.h"

void registerMergeMetaTypes()
{
    qRegisterMetaType<MergeFilesConfig>("MergeFilesConfig");
    qRegisterMetaType<MergeFilesResult>("MergeFilesResult");
}

MergeRecordSelection mergeRecordSelection(const MergeFilesConfig &config)
{
    // Only 1 selects Intersection; 0, 7 or -1 all give Union.
    return config.recordSelection == int(MergeRecordSelection::Intersection)
        ? MergeRecordSelection::Intersection
        : MergeRecordSelection::Union;
}

MergeRowOrder mergeRowOrder(const MergeFilesConfig &config)
{
    switch (config.rowOrder) {
    case int(MergeRowOrder::Ascending):
        return MergeRowOrder::Ascending;
    case int(MergeRowOrder::Descending):
        return MergeRowOrder::Descending;
    default:
        return MergeRowOrder::FilesAsListed;
    }
}

MergeColumnConflictMode mergeColumnConflictMode(const MergeFilesConfig &config)
{
    switch (config.columnConflictMode) {
    case int(MergeColumnConflictMode::IncludeAllColumns):
        return MergeColumnConflictMode::IncludeAllColumns;
    case int(MergeColumnConflictMode::Combine):
        return MergeColumnConflictMode::Combine;
    // An unknown number such as 9 reads as PickOne, although a new record starts with
    // IncludeAllColumns.
    default:
        return MergeColumnConflictMode::PickOne;
    }
}

bool mergeLabelFirst(const MergeFilesConfig &config)
{
    // Styles 0 and 1 put the label first; 2, 3 and unknown numbers put it after the name.
    return config.fileLabelStyle == int(MergeFileLabelStyle::PrefixFileName)
        || config.fileLabelStyle == int(MergeFileLabelStyle::PrefixNumber);
}

bool mergeLabelIsFileName(const MergeFilesConfig &config)
{
    return config.fileLabelStyle == int(MergeFileLabelStyle::PrefixFileName)
        || config.fileLabelStyle == int(MergeFileLabelStyle::PostfixFileName);
}

MergePickOneRule mergePickOneRule(const MergeFilesConfig &config)
{
    return config.pickOneRule == int(MergePickOneRule::PreferredFile)
        ? MergePickOneRule::PreferredFile
        : MergePickOneRule::FirstNonEmpty;
}

bool mergeHandlesNumbers(const MergeFilesConfig &config)
{
    // Known calculations run from 0 to 5, so a new one placed after Median needs this upper bound
    // moved.
    return config.treatNumbersDifferently && config.numericCalculation >= 0
        && config.numericCalculation <= int(MergeNumericCalculation::Median);
}

QString mergeReadDelimiter(const QString &delimiter, const QString &path)
{
    // Empty changes its meaning here: as an argument it asks for detection, as this result it
    // means no delimiter. A result must therefore not be passed through this function again.
    if (delimiter == mergeNoDelimiter)
        return QString();
    if (delimiter.isEmpty() || delimiter == QLatin1String("(auto)"))
        return Utilities::detectDelimiter(path);
    return delimiter;
}
