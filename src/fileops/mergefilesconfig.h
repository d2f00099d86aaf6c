#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The records keep these as plain ints, so that a value read from an older or hand-written
// configuration travels unchanged; the merge engine reads them through the functions below.
enum class MergeRecordSelection : int { Union = 0, Intersection = 1 };
enum class MergeRowOrder : int { FilesAsListed = 0, Ascending = 1, Descending = 2 };
enum class MergeColumnConflictMode : int { IncludeAllColumns = 0, Combine = 1, PickOne = 2 };
enum class MergeFileLabelStyle : int {
    PrefixFileName = 0,
    PrefixNumber = 1,
    PostfixFileName = 2,
    PostfixNumber = 3
};
enum class MergePickOneRule : int { PreferredFile = 0, FirstNonEmpty = 1 };
enum class MergeNumericCalculation : int {
    Sum = 0,
    Mean = 1,
    Range = 2,
    Min = 3,
    Max = 4,
    Median = 5
};

// The delimiter of a source the user chose to read as one column per line. The empty text
// means "detect", so the choice needs a marker of its own.
inline const QString mergeNoDelimiter = QStringLiteral("(none)");

// The delimiter a source is read with: the marker gives the empty delimiter, an empty text or
// "(auto)" the one detected from the file, anything else itself.
QString mergeReadDelimiter(const QString &delimiter, const QString &path);

// One file to merge and how to read it.
struct MergeFilesSource
{
    // An entry with an empty path is passed over, but still counts in row placeholders.
    QString path;
    // The extension profile the window applied; carried along for the window only.
    QString extension;
    // Empty or exactly "(auto)": detected from the file. Exactly mergeNoDelimiter: read
    // without a delimiter, one column per line.
    QString delimiter;
    int encoding = 0;
    int parsingStandard = 0;
    // A negative count reads as 0.
    int headerRows = 0;
};

// Everything one merge needs: the sources and the options for keys, rows, columns and numbers.
struct MergeFilesConfig
{
    int recordSelection = int(MergeRecordSelection::Union);
    int rowOrder = int(MergeRowOrder::FilesAsListed);
    int columnConflictMode = int(MergeColumnConflictMode::IncludeAllColumns);
    int fileLabelStyle = int(MergeFileLabelStyle::PrefixFileName);
    QString fileLabelSeparator = QStringLiteral(".");
    QString combineSeparator = QStringLiteral(",");
    int pickOneRule = int(MergePickOneRule::PreferredFile);
    QString preferredFile;
    bool treatNumbersDifferently = true;
    int numericCalculation = int(MergeNumericCalculation::Sum);
    QStringList keyColumns;
    QList<MergeFilesSource> sources;
};

// Registers MergeFilesConfig and MergeFilesResult for queued connections.
void registerMergeMetaTypes();

// How the engine reads each option, whatever number the record holds.
MergeRecordSelection mergeRecordSelection(const MergeFilesConfig &config);
MergeRowOrder mergeRowOrder(const MergeFilesConfig &config);
MergeColumnConflictMode mergeColumnConflictMode(const MergeFilesConfig &config);
// Whether the file label goes before the column name, and whether it is the file's name.
bool mergeLabelFirst(const MergeFilesConfig &config);
bool mergeLabelIsFileName(const MergeFilesConfig &config);
MergePickOneRule mergePickOneRule(const MergeFilesConfig &config);
// Numbers are computed only with a calculation the engine knows; any other value leaves
// all-number cells to the text rules, so that no value is dropped.
bool mergeHandlesNumbers(const MergeFilesConfig &config);

Q_DECLARE_METATYPE(MergeFilesSource)
Q_DECLARE_METATYPE(MergeFilesConfig)
