#pragma once

#include "core/range.h"

#include <QMetaType>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

// One wildcard piece of a conjunct of a compiled filter pattern.
struct FilterTerm
{
    enum Op : int {
        Text = 0,
        Less = 1,
        LessOrEqual = 2,
        Greater = 3,
        GreaterOrEqual = 4,
        Between = 5
    };

    int op = Text;
    QString value;        // the text (Text) or the number, trimmed
    QString upperValue;   // Between: the second number
    bool negated = false; // the conjunct began with "!"

    bool operator==(const FilterTerm &other) const = default;
};

// Alternatives, each a list of conjuncts, each a list of wildcard pieces.
using FilterTerms = std::vector<std::vector<std::vector<FilterTerm>>>;

// One row filter: a pattern that a column's cells must match, or, for a filter written in SQL,
// the rows it hides.
struct FilterData
{
    enum Kind : int { Pattern = 0, ExplicitIndex = 1 };

    // Words of the JSON of undo records and script operations.
    static constexpr const char *PatternKindWord = "phrase";
    static constexpr const char *ExplicitIndexKindWord = "explicit_index";
    static constexpr const char *PatternKey = "filter_str";
    static constexpr const char *CaseSensitiveKey = "case_sensitive";
    static constexpr const char *WholeWordKey = "whole_word";
    static constexpr const char *WholeCellKey = "whole_cell";
    static constexpr const char *PartialCellKey = "partial_cell";
    static constexpr const char *RegexKey = "regex";
    static constexpr const char *EnabledKey = "enabled";

    int kind = Pattern;
    Range location;
    QString pattern; // for a SQL filter, the SQL condition
    FilterTerms terms;
    QRegularExpression expression; // used when regex is set
    std::vector<int> hiddenRows;   // kind ExplicitIndex: the rows the SQL filter hides
    bool caseSensitive = false;
    bool wholeWord = false;
    bool wholeCell = false;
    bool partialCell = false;
    bool regex = false;
    bool enabled = true;

    // Kind and enabled state do not make two filters different.
    bool operator==(const FilterData &other) const;
    bool operator!=(const FilterData &other) const { return !(*this == other); }

    static bool lessByRow(const FilterData &a, const FilterData &b)
    {
        return a.location.startRow < b.location.startRow;
    }
    static bool lessByColumn(const FilterData &a, const FilterData &b)
    {
        return a.location.startCol < b.location.startCol;
    }

    // Rebuilds terms and expression from pattern; a prefix of the pattern may set the flags.
    void compile();

    bool isSqlFilter() const;
    // The pseudo location of SQL filter number n: a column left of column 0.
    static Range sqlFilterLocation(int n);

    // The length of an option prefix such as "/cr " at the start of text (the slash, the
    // letters and the whitespace after them), or 0 when text does not start with one.
    static int optionPrefixLength(QStringView text);

    static QString kindToWord(int kind);
    // -1 for an unknown word.
    static int wordToKind(QStringView word);
};

bool isFilterOptionLetter(QChar c);

bool intPairLessByFirst(const std::pair<int, int> &a, const std::pair<int, int> &b);
bool intPairLessBySecond(const std::pair<int, int> &a, const std::pair<int, int> &b);
bool doublePairLessByFirst(const std::pair<double, double> &a, const std::pair<double, double> &b);

// Registers "FilterData" for queued connections; safe to call more than once.
void registerFilterMetaTypes();

Q_DECLARE_METATYPE(FilterData)
