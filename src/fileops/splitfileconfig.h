#pragma once

#include "core/fileparams.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <vector>

// One split request as the split window fills it, and what a split gives back. Every index is a
// visible index of the source table: hidden rows and columns are never grouped or written.

enum SplitRowMode { SplitEqualSplit = 0, SplitGroups = 1, SplitRanges = 2, SplitSeparators = 3 };
enum SplitColumnMode { SplitColumnEqualSplit = 0, SplitColumnRanges = 1 };
enum SplitEqualBy { SplitNumberOfFiles = 0, SplitItemsPerFile = 1 };
enum SplitGroupBy { SplitByValue = 0, SplitByStartingLetter = 1, SplitByNumericalValue = 2 };
enum SplitValueGrouping { SplitEveryChange = 0, SplitCombineSameValues = 1 };
enum SplitLetterGrouping {
    SplitLettersExplicit = 0,
    SplitLettersPerGroup = 1,
    SplitLetterDivisions = 2
};
enum SplitNumericGrouping { SplitNumericInterval = 0, SplitNumericDivisions = 1 };
enum SplitSeparatorKind { SplitBlankRows = 0, SplitSeparatorByRule = 1 };
enum SplitSeparatorRule { SplitRuleEquals = 0, SplitRuleContains = 1, SplitRuleRegex = 2 };
enum SplitNameStyle { SplitNumbered = 0, SplitByGroup = 1, SplitByIndexes = 2 };
enum SplitNumberOrder { SplitRowWise = 0, SplitColumnWise = 1 };
enum SplitTextPosition { SplitPrefix = 0, SplitSuffix = 1 };
enum SplitExistingFiles { SplitOverwrite = 0, SplitAppendNumber = 1 };

struct SplitEqualSpec
{
    int by = SplitNumberOfFiles;
    int numberOfFiles = 2;
    int itemsPerFile = 1000;
};

struct SplitGroupSpec
{
    int column = -1;
    int groupBy = SplitByValue;
    int valueGrouping = SplitEveryChange;
    int letterGrouping = SplitLettersExplicit;
    QString letterStarts;
    int lettersPerGroup = 1;
    int letterDivisions = 2;
    int numericGrouping = SplitNumericInterval;
    double interval = 1.0;
    int numericDivisions = 2;
};

struct SplitSeparatorSpec
{
    int column = -1;
    int kind = SplitBlankRows;
    int rule = SplitRuleEquals;
    QString text;
    bool caseSensitive = false;
};

struct SplitRowSpec
{
    bool enabled = true;
    int mode = SplitEqualSplit;
    SplitEqualSpec equal;
    SplitGroupSpec groups;
    std::vector<int> rangeStarts;
    SplitSeparatorSpec separators;
};

struct SplitColumnSpec
{
    SplitColumnSpec() { equal.itemsPerFile = 10; }

    bool enabled = false;
    int mode = SplitColumnEqualSplit;
    SplitEqualSpec equal;
    std::vector<int> rangeStarts;
};

struct SplitFileParameters
{
    bool inheritFromSource = true;
    QString delimiter = QStringLiteral(",");
    EncodingType encoding = UTF8;
    LineEndingType lineEnding = WINDOWS;
    ParsingStandard parsingStandard = RFC_4180;
};

struct SplitNameSpec
{
    int style = SplitNumbered;
    int order = SplitRowWise;
    int position = SplitSuffix;
    QString separator = QStringLiteral(" - ");
};

struct SplitFileConfig
{
    QString sourceFilePath;
    QString sourceExtension;
    QString outputFolder;
    bool columnsAsLetters = false;
    SplitRowSpec rows;
    SplitColumnSpec columns;
    SplitFileParameters fileParameters;
    SplitNameSpec names;
    bool openFilesAfterSplit = true;
    int existingFiles = SplitOverwrite;
};

// One part along one axis.
struct SplitSegment
{
    std::vector<int> indexes; // in the order they are written
    int start = 0;            // where the part begins, also for an empty part
    QString label;            // the part's name for names by group
};

struct SplitAxisPlan
{
    std::vector<SplitSegment> segments;
    bool valid = false;
};

// One planned file: a row part and a column part of the plan, by their place in it, so a part
// shared by many files is held once.
struct SplitOutputFile
{
    int rowPart = 0;
    int columnPart = 0;
    QString filePath;
};

struct SplitPlan
{
    QString outputFolder;
    std::vector<SplitSegment> rowParts;
    std::vector<SplitSegment> columnParts;
    std::vector<SplitOutputFile> files; // each row part in order, each column part inside it
    QString errorMessage;
    bool rowsFellBack = false;
    bool columnsFellBack = false;
};

struct SplitFileResult
{
    QStringList outputFiles;
    QString errorMessage;
    bool rowsFellBack = false;
    bool columnsFellBack = false;
    bool canceled = false;
};

Q_DECLARE_METATYPE(SplitFileConfig)
Q_DECLARE_METATYPE(SplitFileResult)
Q_DECLARE_METATYPE(SplitColumnSpec)
