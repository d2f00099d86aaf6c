/*
 * Holds the fixed vocabulary of script operations and turns the words of a payload into
 * enumeration values. Operation names are checked exactly against one constant list, whereas
 * payload words are trimmed and compared without regard to case. All the payload readers but the
 * encoding one run through the same small lookup and differ in their word lists and in the value
 * that reports an unknown word. None of them throws for an unknown word on that shared path, so
 * the caller has to compare the result with that value.
 */
#include "scripting/host/scriptwords.h"

#include "core/utilities_fileparams.h"

#include <initializer_list>
#include <utility>

namespace {

// The value of the first word that equals the trimmed text, in any letter case.
template<class T>
T wordValue(const QString &text, std::initializer_list<std::pair<const char *, T>> words, T unknown)
{
    const QString trimmed = text.trimmed();
    for (const auto &[word, value] : words) {
        // The list may be written in either case, as the lower-case axis words and the upper-case
        // line endings below show. Empty text equals none of the listed words and gives the
        // unknown value.
        if (trimmed.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return value;
    }
    return unknown;
}

} // namespace

const QStringList &scriptOperationWords()
{
    // Built on the first call and shared afterwards; callers get a reference to this one list, so
    // no copy is made for each check.
    static const QStringList words {
        QStringLiteral("begin_macro"),
        QStringLiteral("end_macro"),
        QStringLiteral("set_cells"),
        QStringLiteral("set_values"),
        QStringLiteral("insert_rows"),
        QStringLiteral("insert_cols"),
        QStringLiteral("remove_rows"),
        QStringLiteral("remove_cols"),
        QStringLiteral("remove_empty_rows_cols_at_end"),
        QStringLiteral("move_cell_contents"),
        QStringLiteral("move_rows_by"),
        QStringLiteral("move_cols_by"),
        QStringLiteral("move_rows_to"),
        QStringLiteral("move_cols_to"),
        QStringLiteral("duplicate_rows"),
        QStringLiteral("duplicate_cols"),
        QStringLiteral("paste"),
        QStringLiteral("transpose"),
        QStringLiteral("apply_filters"),
        QStringLiteral("set_hidden_rows"),
        QStringLiteral("set_hidden_cols"),
        QStringLiteral("set_hidden_disabled_rows"),
        QStringLiteral("set_hidden_disabled_cols"),
        QStringLiteral("sort"),
        QStringLiteral("duplicate_cell_contents"),
        QStringLiteral("set_delimiter"),
        QStringLiteral("set_line_ending"),
        QStringLiteral("set_encoding"),
        QStringLiteral("set_parsing_standard"),
        QStringLiteral("set_write_bom"),
        QStringLiteral("resize_rows_cols"),
        QStringLiteral("split_cells_horizontally"),
        QStringLiteral("split_cells_vertically"),
        QStringLiteral("remove_filtered_and_hidden_data"),
        QStringLiteral("column_lookup"),
        QStringLiteral("set_selection"),
        QStringLiteral("save_table"),
        QStringLiteral("save_table_as"),
        QStringLiteral("reload_table"),
        QStringLiteral("open_table"),
    };
    return words;
}

bool isSupportedScriptOperation(const QString &op)
{
    // The match covers the whole word: "sort" is accepted, but "Sort", " sort" and "sort_rows" are
    // not.
    return scriptOperationWords().contains(op, Qt::CaseSensitive);
}

Axis scriptAxisFromText(const QString &text)
{
    // Several words may share one value, and "vertical" means rows while "horizontal" means
    // columns. " Columns " is trimmed, matches regardless of case and gives Axis::Column.
    return wordValue(text,
                     { { "rows", Axis::Row },
                       { "vertical", Axis::Row },
                       { "cols", Axis::Column },
                       { "columns", Axis::Column },
                       { "horizontal", Axis::Column },
                       { "both_axes", Axis::Both } },
                     unknownScriptAxis);
}

Direction scriptDirectionFromText(const QString &text)
{
    return wordValue(text,
                     { { "up", Direction::Up },
                       { "down", Direction::Down },
                       { "left", Direction::Left },
                       { "right", Direction::Right } },
                     unknownScriptDirection);
}

SortType scriptSortOrderFromText(const QString &text)
{
    // Short and long forms are separate entries because the whole text is compared; "asc" matches
    // neither and gives unknownScriptSortOrder.
    return wordValue(text,
                     { { "ascending", SortType::Ascending },
                       { "ascending_sort", SortType::Ascending },
                       { "descending", SortType::Descending },
                       { "descending_sort", SortType::Descending } },
                     unknownScriptSortOrder);
}

LineEndingType scriptLineEndingFromText(const QString &text)
{
    // "LINUX" and "UNIX" keep separate values here instead of being merged.
    return wordValue(
        text, { { "WINDOWS", WINDOWS }, { "UNIX", UNIX }, { "MAC", MAC }, { "LINUX", LINUX } },
        NO_LINE_ENDING);
}

ParsingStandard scriptParsingStandardFromText(const QString &text)
{
    // Blanks and hyphens are not turned into underscores here, unlike in parseParsingStandardWord,
    // and there is no second parser to fall back on: "rfc 4180" gives NO_STANDARD.
    return wordValue(text,
                     { { "RFC_4180", RFC_4180 },
                       { "DELIMITER", DELIMITER },
                       { "ALL_QUOTES", ALL_QUOTES },
                       { "SPARSE_QUOTES", SPARSE_QUOTES },
                       { "ASCII_SEPARATED", ASCII_SEPARATED } },
                     NO_STANDARD);
}

EncodingType scriptEncodingFromText(const QString &text)
{
    // The text is passed on untouched, so which names count, and in what form, is decided entirely
    // by the Utilities parser.
    return Utilities::stringToEncodingType(text);
}
