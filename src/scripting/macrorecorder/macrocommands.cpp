/*
 * Builds the Python line that a macro records for a command. macroCommandArguments turns the
 * answers given to a command's prompts into named arguments, choosing the keywords by script name,
 * and macroCommandLine writes a name and such arguments as a call. Answers that don't fit are left
 * out instead of being reported, so the resulting call may have fewer arguments than there were
 * answers.
 */
#include "scripting/macrorecorder/macrocommands.h"

#include "scripting/macrorecorder/macrowriters.h"

#include <QJsonValue>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

struct CommandKeyword
{
    const char *scriptName;
    const char *keyword;
};

// Commands whose one keyword takes the first answer as it was given.
constexpr std::array textKeywords {
    CommandKeyword { "move_cell_contents_to", "target_cell" },
    CommandKeyword { "move_rows_just_above_row", "target_row" },
    CommandKeyword { "move_cols_to_the_left_of_col", "target_col" },
    CommandKeyword { "duplicate_cell_contents_to", "target_cell" },
    CommandKeyword { "reshape_selected_cells_row_wise", "new_shape" },
    CommandKeyword { "reshape_selected_cells_col_wise", "new_shape" },
    CommandKeyword { "keep_only_middle_part_of_selected_cells", "start_index_and_length" },
    CommandKeyword { "fill_selected_cells_with_random_integers", "range_or_values" },
    CommandKeyword { "fill_selected_cells_with_random_decimals_floats", "range_or_values" },
};

// Commands whose one keyword takes the first answer as a whole number.
constexpr std::array integerKeywords {
    CommandKeyword { "insert_rows_before_multiple_times", "number_of_rows" },
    CommandKeyword { "insert_cols_before_multiple_times", "number_of_cols" },
    CommandKeyword { "insert_multiple_rows_above", "number_of_rows" },
    CommandKeyword { "insert_multiple_cols_to_the_left", "number_of_cols" },
    CommandKeyword { "duplicate_rows_multiple_times", "number_of_times" },
    CommandKeyword { "duplicate_cols_multiple_times", "number_of_times" },
    CommandKeyword { "keep_only_left_part_of_selected_cells", "index" },
    CommandKeyword { "keep_only_right_part_of_selected_cells", "index" },
    CommandKeyword { "zero_fill_whole_numbers", "num_digits" },
    CommandKeyword { "set_number_of_decimals", "num_decimals" },
    CommandKeyword { "add_or_update_id_col", "first_id_value" },
};

template<std::size_t N>
const char *keywordOf(const std::array<CommandKeyword, N> &table, const QString &scriptName)
{
    for (const CommandKeyword &entry : table) {
        // Names are compared exactly. The null result for an unlisted name lets the caller move on
        // to its next table.
        if (scriptName == QLatin1String(entry.scriptName))
            return entry.keyword;
    }
    return nullptr;
}

bool isOneOf(const QString &scriptName, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char *name) { return scriptName == QLatin1String(name); });
}

// A sign and digits only, in the C locale: "12.5", "1,000" and "twelve" are no number.
std::optional<int> wholeNumber(const QString &answer)
{
    // The pattern decides the form and toInt the range: "+5" gives 5, while "3000000000" passes
    // the pattern but overflows int and gives no number.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = answer.trimmed();
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool includesEmptyCells(const QString &answer)
{
    const QString text = answer.trimmed();
    // "0" means yes here, contrary to the usual reading of a number as a switch; "1", "no" and
    // empty text all mean no.
    return text == QLatin1String("0")
        || text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool isMacroIdentifier(const QString &text)
{
    // Only ASCII letters, digits and underscores pass, with no digit in front, so "2nd_row" and
    // empty text are refused.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(text).hasMatch();
}

QJsonObject macroCommandArguments(const QString &scriptName, const QStringList &answers)
{
    QJsonObject arguments;
    // Everything below reads the first answer, so an empty list has to leave here.
    if (answers.isEmpty())
        return arguments;
    const QString &first = answers.at(0);
    const bool second = answers.size() >= 2;
    if (scriptName == QLatin1String("fill_selected_cells_with_series")) {
        arguments.insert(QStringLiteral("series_pattern"), first);
    } else if (isOneOf(scriptName,
                       { "join_selected_cells_horizontally", "join_selected_cells_vertically",
                         "join_selected_cells_horizontally_move_rest_of_row_left" })) {
        arguments.insert(QStringLiteral("separator"), first);
        // The separator is kept even when the second answer is absent; the other keyword is then
        // simply not written.
        if (second)
            arguments.insert(QStringLiteral("include_empty_cell_separators"),
                             includesEmptyCells(answers.at(1)));
    } else if (isOneOf(scriptName,
                       { "split_selected_cells_horizontally", "split_selected_cells_vertically",
                         "split_selected_cells_horizontally_move_rest_of_row_right" })) {
        // The first answer only tells how to split, and the second holds the value. With the first
        // alone there is nothing to record, and the arguments stay empty.
        if (second) {
            // An answer containing "delimiter" in any letter case selects that keyword; any other
            // answer is taken to mean indexes.
            const bool byDelimiter
                = first.contains(QLatin1String("Delimiter"), Qt::CaseInsensitive);
            arguments.insert(byDelimiter ? QStringLiteral("delimiter") : QStringLiteral("indexes"),
                             answers.at(1));
        }
    } else if (isOneOf(scriptName, { "prepend_cell_contents", "append_cell_contents" })) {
        if (second) {
            // "Different text" in the first answer makes the second one a series pattern.
            // Otherwise the command's own name decides: append_cell_contents with a second answer
            // "x" records append_value as "x".
            QString keyword = QStringLiteral("series_pattern");
            if (!first.contains(QLatin1String("Different text"), Qt::CaseInsensitive))
                keyword = scriptName.startsWith(QLatin1String("prepend"))
                    ? QStringLiteral("prepend_value")
                    : QStringLiteral("append_value");
            arguments.insert(keyword, answers.at(1));
        }
    } else if (const char *keyword = keywordOf(textKeywords, scriptName)) {
        // The answer is stored as text even if it looks like a number, so target_row "5" stays a
        // string.
        arguments.insert(QLatin1String(keyword), first);
    } else if (const char *keyword = keywordOf(integerKeywords, scriptName)) {
        // An answer that is no whole number drops the keyword, and the command is recorded without
        // arguments. On success the value is stored as a JSON number, not as text.
        if (const std::optional<int> number = wholeNumber(first))
            arguments.insert(QLatin1String(keyword), *number);
    }
    return arguments;
}

QString macroCommandLine(const QString &scriptName, const QJsonObject &arguments)
{
    const QString name = scriptName.trimmed();
    // The name becomes part of the Python code, so text that is no plain identifier gives an empty
    // line. Callers must treat an empty result as nothing to record.
    if (!isMacroIdentifier(name))
        return QString();
    QStringList keys = arguments.keys();
    // Sorting fixes the keyword order by name, so equal arguments give the same line however they
    // were inserted.
    std::sort(keys.begin(), keys.end());
    MacroKeywordList keywords;
    for (const QString &key : std::as_const(keys)) {
        // A key that could not stand as a Python keyword name is skipped, and the rest of the call
        // is still written.
        if (isMacroIdentifier(key))
            addMacroKeyword(keywords, key, pythonLiteral(arguments.value(key)));
    }
    // The arguments go by keyword only; the positional list stays empty. The name
    // insert_rows_above becomes zb.commands.insert_rows_above.
    return pythonCall(QStringLiteral("zb.commands.%1").arg(name), {}, keywords);
}
