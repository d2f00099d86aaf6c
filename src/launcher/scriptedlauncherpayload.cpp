/*
 * Turns a plug-in's JSON text into the question records of a launcher chain, and the chain's
 * outcome back into compact JSON. Parsing goes from the top down: parseScriptedLauncherPayload
 * checks the document, queryOf fills one record for each object in "queries", and optionOf fills
 * each of its options. Inside a question a member of the wrong type does not fail the payload; the
 * small readers fall back to an empty text, false or 0. An error therefore comes only from the
 * document itself or from a lack of question objects.
 */
#include "launcher/scriptedlauncherpayload.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions here a tr() whose context is "MainWindow". The context is part of the
// lookup, so another name would leave the messages untranslated unless the translation files
// changed with it.
struct PayloadText
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// The first key present among the given ones; a value of another type reads as missing.
QJsonValue firstPresent(const QJsonObject &object, std::initializer_list<const char *> keys)
{
    // The order of the keys is their precedence, and presence alone decides. With { "option",
    // "label" }, an object holding "option": 5 and "label": "A" yields the 5, which textOf reads
    // as empty; "label" is not tried.
    for (const char *key : keys) {
        const auto found = object.constFind(QLatin1String(key));
        if (found != object.constEnd())
            return *found;
    }
    // Undefined and not the default null, so that optionOf can tell an absent key from a JSON
    // null.
    return QJsonValue(QJsonValue::Undefined);
}

QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

bool flagOf(const QJsonValue &value, bool otherwise = false)
{
    return value.isBool() ? value.toBool() : otherwise;
}

// Serves the members of questions as well as those of options; an absent key gives an empty text.
QString optionText(const QJsonObject &object, const char *key)
{
    return textOf(object.value(QLatin1String(key)));
}

OptionData optionOf(const QJsonObject &object)
{
    OptionData option;
    option.text = textOf(firstPresent(object, { "option", "label" }));
    option.valueText = optionText(object, "current_state");
    option.shortcut = optionText(object, "keystroke");
    option.detail = optionText(object, "description");
    // The option's text stands in only when neither key is there. "option_id": 7 is present but no
    // string, so the response is empty and not the option's text.
    const QJsonValue response = firstPresent(object, { "option_id", "response" });
    option.response = response.isUndefined() ? option.text : textOf(response);
    return option;
}

// A plug-in's number is bounded to int before it places a selection or sizes a launcher; a
// fraction is no count of characters or pixels.
int intOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined behaviour. 3.0 gives 3, while 2.5 and 3e9 both give 0.
    if (!(number >= double(INT_MIN)) || !(number <= double(INT_MAX))
        || number != std::trunc(number))
        return 0;
    return int(number);
}

// The position is the object's index in the "queries" array, needed only for a question that has
// no id of its own.
ScriptedLauncherQuery queryOf(const QJsonObject &object, int position)
{
    ScriptedLauncherQuery query;
    query.id = textOf(object.value(QLatin1String("id")));
    // Trimming serves the test only: a blank id becomes the index, so the first question without
    // one is "0", while an id with spaces around it is kept as it came.
    if (query.id.trimmed().isEmpty())
        query.id = QString::number(position);
    query.title = optionText(object, "title");
    query.description = optionText(object, "description");
    query.editorText = textOf(firstPresent(object, { "editor_text", "initial_text" }));
    query.selectAll = flagOf(firstPresent(object, { "editor_select_all", "select_all" }));
    const QJsonArray selection = object.value(QLatin1String("editor_selection")).toArray();
    // Both entries must be numbers, or the record keeps its defaults of 0 and 0. [2, 3] selects
    // three characters from position 2, and further entries are ignored.
    if (selection.size() >= 2 && selection.at(0).isDouble() && selection.at(1).isDouble()) {
        query.selectionStart = intOf(selection.at(0));
        query.selectionLength = intOf(selection.at(1));
    }
    // toArray() gives an empty array for an absent member or one of another type, so such a
    // question simply has no options. Entries that are not objects are skipped.
    for (const QJsonValue &option : object.value(QLatin1String("options")).toArray()) {
        if (option.isObject())
            query.options.push_back(optionOf(option.toObject()));
    }
    query.useEntryFeedback = flagOf(object.value(QLatin1String("use_entry_feedback")));
    query.useImmediateSelectionFeedback
        = flagOf(object.value(QLatin1String("use_immediate_selection_feedback")));
    query.useDelayedSelectionFeedback
        = flagOf(object.value(QLatin1String("use_delayed_selection_feedback")));
    query.initialFeedbackText = optionText(object, "initial_feedback_text");
    query.highlightType = scriptedQueryHighlightType(optionText(object, "highlight_type"));
    query.inputType = scriptedQueryInputType(optionText(object, "input_type"));
    query.allowEmpty = flagOf(object.value(QLatin1String("allow_empty")));
    query.emptyError = optionText(object, "empty_error");
    query.trimPrevOption = flagOf(object.value(QLatin1String("trim_prev_option")));
    query.emptyPrevOptionText = optionText(object, "empty_prev_option_text");
    query.nextId = textOf(firstPresent(object, { "next_query_id", "next_id" }));
    // An entry whose value is no string stays in the map with an empty id, so its answer is still
    // found there.
    const QJsonObject map = object.value(QLatin1String("response_map")).toObject();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        query.responseMap[it.key()] = textOf(it.value());
    // Only an absent member keeps the refit; one of another type reads as false.
    query.autoAdjustHeight = !object.contains(QLatin1String("auto_adjust_height"))
        || flagOf(object.value(QLatin1String("auto_adjust_height")));
    // Added to the launcher's pixel height: no widget grows past QWIDGETSIZE_MAX, and the sum
    // must not overflow.
    query.heightAdjustmentOffset
        = std::clamp(intOf(object.value(QLatin1String("height_adjustment_offset"))),
                     -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return query;
}

} // namespace

ScriptedQueryInputType scriptedQueryInputType(const QString &word)
{
    // The word is lowered before the lookup, so a new key in the table must be lower case or it
    // would not match. " Cell " becomes "cell" and gives CellLocation.
    const QString key = word.trimmed().toLower();
    static const std::map<QString, ScriptedQueryInputType> types {
        { QStringLiteral("int"), ScriptedQueryInputType::Integer },
        { QStringLiteral("integer"), ScriptedQueryInputType::Integer },
        { QStringLiteral("float"), ScriptedQueryInputType::Number },
        { QStringLiteral("double"), ScriptedQueryInputType::Number },
        { QStringLiteral("number"), ScriptedQueryInputType::Number },
        { QStringLiteral("cell_location"), ScriptedQueryInputType::CellLocation },
        { QStringLiteral("cell"), ScriptedQueryInputType::CellLocation },
        { QStringLiteral("celllocation"), ScriptedQueryInputType::CellLocation },
        { QStringLiteral("range"), ScriptedQueryInputType::Range },
        { QStringLiteral("column_name"), ScriptedQueryInputType::ColumnName },
        { QStringLiteral("columnname"), ScriptedQueryInputType::ColumnName },
        { QStringLiteral("row_number"), ScriptedQueryInputType::RowNumber },
        { QStringLiteral("rownumber"), ScriptedQueryInputType::RowNumber },
        { QStringLiteral("column_number"), ScriptedQueryInputType::ColumnNumber },
        { QStringLiteral("col_number"), ScriptedQueryInputType::ColumnNumber },
        { QStringLiteral("columnnumber"), ScriptedQueryInputType::ColumnNumber },
        { QStringLiteral("colnumber"), ScriptedQueryInputType::ColumnNumber },
    };
    const auto found = types.find(key);
    return found == types.end() ? ScriptedQueryInputType::Text : found->second;
}

ScriptedQueryHighlightType scriptedQueryHighlightType(const QString &word)
{
    const QString key = word.trimmed().toLower();
    // Several spellings may share a value, as "col" and "column" do. The keys must be lower case
    // here too, and the table is built once, at the first call.
    static const std::map<QString, ScriptedQueryHighlightType> types {
        { QStringLiteral("range"), ScriptedQueryHighlightType::Range },
        { QStringLiteral("row"), ScriptedQueryHighlightType::Row },
        { QStringLiteral("column"), ScriptedQueryHighlightType::Column },
        { QStringLiteral("col"), ScriptedQueryHighlightType::Column },
        { QStringLiteral("row_line"), ScriptedQueryHighlightType::RowLine },
        { QStringLiteral("rowline"), ScriptedQueryHighlightType::RowLine },
        { QStringLiteral("column_line"), ScriptedQueryHighlightType::ColumnLine },
        { QStringLiteral("col_line"), ScriptedQueryHighlightType::ColumnLine },
        { QStringLiteral("colline"), ScriptedQueryHighlightType::ColumnLine },
        { QStringLiteral("selection"), ScriptedQueryHighlightType::Selection },
    };
    const auto found = types.find(key);
    return found == types.end() ? ScriptedQueryHighlightType::None : found->second;
}

// Each path that ends without a question sets the error, and a payload with at least one question
// leaves it empty, so a caller can go by either member.
ScriptedLauncherPayload parseScriptedLauncherPayload(const QString &payload)
{
    ScriptedLauncherPayload parsed;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8(), &error);
    // The top level must be an object: a bare array of questions is valid JSON and is still
    // refused here.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        parsed.error = PayloadText::tr("Invalid plugin launcher query payload.");
        return parsed;
    }
    // A missing "queries" or one that is no array reads as empty, so it gets the second message
    // and not the one about an invalid payload.
    const QJsonArray queries = document.object().value(QLatin1String("queries")).toArray();
    if (queries.isEmpty()) {
        parsed.error = PayloadText::tr("No plugin launcher queries were provided.");
        return parsed;
    }
    for (qsizetype position = 0; position < queries.size(); ++position) {
        // Skipped entries still count in the position. [5, {}] gives a single question, and its id
        // is "1".
        if (queries.at(position).isObject())
            parsed.queries.push_back(queryOf(queries.at(position).toObject(), int(position)));
    }
    if (parsed.queries.empty())
        parsed.error = PayloadText::tr("No valid plugin launcher queries were provided.");
    return parsed;
}

QString scriptedLauncherReply(const std::optional<std::map<QString, QString>> &answers)
{
    // An empty map is still an accepted chain and gives {"accepted":true,"responses":{}}; only a
    // missing optional gives {"accepted":false}.
    QJsonObject reply { { QStringLiteral("accepted"), answers.has_value() } };
    if (answers) {
        QJsonObject responses;
        for (const auto &[id, answer] : *answers)
            responses.insert(id, answer);
        reply.insert(QStringLiteral("responses"), responses);
    }
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

// Uses the same "accepted" member as scriptedLauncherReply, so a reader can test that one member
// first whichever reply it got.
QString scriptedLauncherRefusal(const QString &error)
{
    const QJsonObject reply { { QStringLiteral("accepted"), false },
                              { QStringLiteral("error"), error } };
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}
