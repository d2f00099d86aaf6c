/*
 * Pins down how launcher payload text becomes a list of queries, and how refusals and replies are
 * written back as JSON text. Most tests build one small JSON object, pass it through onlyQuery to
 * get a single parsed query, and compare its fields; the refusal, id and reply tests call the
 * launcher functions directly. Tests with a _data partner run once per row and fetch by name the
 * columns that partner declared. The class holds no state, so a test can be run alone or in any
 * order.
 */
#include "launcher/scriptedlauncherpayload.h"

#include <QWidget>
#include <QtTest>

// Test tables store their cells by metatype, so both enums are declared at global scope ahead of
// the addColumn and QFETCH calls that use them.
Q_DECLARE_METATYPE(ScriptedQueryInputType)
Q_DECLARE_METATYPE(ScriptedQueryHighlightType)

namespace {

// The one query of a payload holding the given query object.
ScriptedLauncherQuery onlyQuery(const QByteArray &object)
{
    // The object is spliced in as raw bytes, so callers must pass well-formed JSON. It sits at
    // array position 0, which is also the id it gets when it names none.
    const ScriptedLauncherPayload parsed
        = parseScriptedLauncherPayload(QString::fromUtf8("{\"queries\":[" + object + "]}"));
    // Calling front() on an empty container is undefined, so a payload that yields no query, or
    // several, gives a default query and leaves the verdict to the caller's comparisons.
    if (parsed.queries.size() != 1)
        return {};
    return parsed.queries.front();
}

} // namespace

// Qt Test finds tests through the meta-object and runs the private slots, so a new test must be
// declared here. A slot named after another plus _data is not a test itself: it runs first to fill
// that test's table, so the two names must change together.
class TestLauncherPayload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusals_data();
    void refusals();
    void idsDefaultToTheArrayPosition();
    void everyKeyHasItsDefault();
    void elseKeys_data();
    void elseKeys();
    void editorSelection_data();
    void editorSelection();
    void inputTypes_data();
    void inputTypes();
    void highlightTypes_data();
    void highlightTypes();
    void optionsMapOntoOptionData();
    void responseMapValuesReadAsText();
    void replies();
};

// The rows follow three stages of refusal: the text must parse to a JSON object, that object must
// hold a non-empty "queries" array, and at least one element must be usable. Each stage has its
// own message.
void TestLauncherPayload::refusals_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("error");
    const QString invalid = QStringLiteral("Invalid plugin launcher query payload.");
    const QString none = QStringLiteral("No plugin launcher queries were provided.");
    // This is valid JSON; it is refused because the root is an array and not an object.
    QTest::newRow("a JSON array") << "[{\"title\":\"A\"}]" << invalid;
    QTest::newRow("not JSON") << "{\"queries\": [" << invalid;
    QTest::newRow("empty text") << "" << invalid;
    QTest::newRow("no queries") << "{\"title\":\"A\"}" << none;
    QTest::newRow("queries not an array") << "{\"queries\":{\"title\":\"A\"}}" << none;
    QTest::newRow("an empty array") << "{\"queries\":[]}" << none;
    // The array is not empty, so it gets past the previous message, but none of its elements is an
    // object.
    QTest::newRow("only numbers") << "{\"queries\":[1,2,3]}"
                                  << QStringLiteral(
                                         "No valid plugin launcher queries were provided.");
}

void TestLauncherPayload::refusals()
{
    QFETCH(QString, payload);
    QFETCH(QString, error);
    const ScriptedLauncherPayload parsed = parseScriptedLauncherPayload(payload);
    QCOMPARE(parsed.error, error);
    QVERIFY(parsed.queries.empty());
    // Compared as exact text, which also fixes the key order and the compact form. Inserting the
    // message with arg() works because none of the messages contains a character JSON would
    // escape.
    QCOMPARE(scriptedLauncherRefusal(parsed.error),
             QStringLiteral("{\"accepted\":false,\"error\":\"%1\"}").arg(error));
}

void TestLauncherPayload::idsDefaultToTheArrayPosition()
{
    // Positions 0 to 2 hold no objects and are dropped, yet they still count. The object titled
    // "A" therefore gets "3", its place in the array, and not "0", its place in the result.
    const ScriptedLauncherPayload parsed = parseScriptedLauncherPayload(QStringLiteral(
        "{\"queries\":[7,\"text\",null,{\"title\":\"A\"},{\"id\":\"  \"},{\"id\":\"named\"},"
        "{\"id\":12}]}"));
    QVERIFY(parsed.error.isEmpty());
    QStringList ids;
    for (const ScriptedLauncherQuery &query : parsed.queries)
        ids << query.id;
    // A blank id ("4") and a numeric one ("6", where 12 was given) both fall back to the position.
    QCOMPARE(ids, QStringList({ "3", "4", "named", "6" }));
}

void TestLauncherPayload::everyKeyHasItsDefault()
{
    const ScriptedLauncherQuery query = onlyQuery("{}");
    QCOMPARE(query.id, QStringLiteral("0"));
    QVERIFY(query.title.isEmpty());
    QVERIFY(query.description.isEmpty());
    QVERIFY(query.editorText.isEmpty());
    QCOMPARE(query.selectionStart, 0);
    QCOMPARE(query.selectionLength, 0);
    QVERIFY(!query.selectAll);
    QVERIFY(query.options.empty());
    QVERIFY(!query.useEntryFeedback);
    QVERIFY(!query.useImmediateSelectionFeedback);
    QVERIFY(!query.useDelayedSelectionFeedback);
    QVERIFY(query.initialFeedbackText.isEmpty());
    QCOMPARE(query.highlightType, ScriptedQueryHighlightType::None);
    QCOMPARE(query.inputType, ScriptedQueryInputType::Text);
    QVERIFY(!query.allowEmpty);
    QVERIFY(query.emptyError.isEmpty());
    QVERIFY(!query.trimPrevOption);
    QVERIFY(query.emptyPrevOptionText.isEmpty());
    QVERIFY(query.nextId.isEmpty());
    QVERIFY(query.responseMap.empty());
    // The one flag that is on when its key is absent. A key that is present with another type
    // reads as false instead, as the 0 in the next payload shows.
    QVERIFY(query.autoAdjustHeight);
    QCOMPARE(query.heightAdjustmentOffset, 0);

    // Values of another JSON type read as their type's default: empty, false or 0.
    const ScriptedLauncherQuery typed = onlyQuery(
        "{\"title\":5,\"allow_empty\":\"yes\",\"auto_adjust_height\":0,"
        "\"height_adjustment_offset\":\"9\",\"use_entry_feedback\":1,\"options\":\"A\"}");
    QVERIFY(typed.title.isEmpty());
    QVERIFY(!typed.allowEmpty);
    QVERIFY(!typed.autoAdjustHeight);
    QCOMPARE(typed.heightAdjustmentOffset, 0);
    QVERIFY(!typed.useEntryFeedback);
    QVERIFY(typed.options.empty());

    const ScriptedLauncherQuery set = onlyQuery(
        "{\"id\":\"q\",\"title\":\"T\",\"description\":\"<b>D</b>\",\"allow_empty\":true,"
        "\"empty_error\":\"E\",\"trim_prev_option\":true,\"empty_prev_option_text\":\"(none)\","
        "\"use_entry_feedback\":true,\"use_immediate_selection_feedback\":true,"
        "\"use_delayed_selection_feedback\":true,\"initial_feedback_text\":\"F\","
        "\"auto_adjust_height\":false,\"height_adjustment_offset\":-12}");
    QCOMPARE(set.id, QStringLiteral("q"));
    QCOMPARE(set.title, QStringLiteral("T"));
    // Markup comes through as written, neither stripped nor escaped.
    QCOMPARE(set.description, QStringLiteral("<b>D</b>"));
    QVERIFY(set.allowEmpty);
    QCOMPARE(set.emptyError, QStringLiteral("E"));
    QVERIFY(set.trimPrevOption);
    QCOMPARE(set.emptyPrevOptionText, QStringLiteral("(none)"));
    QVERIFY(set.useEntryFeedback && set.useImmediateSelectionFeedback
            && set.useDelayedSelectionFeedback);
    QCOMPARE(set.initialFeedbackText, QStringLiteral("F"));
    QVERIFY(!set.autoAdjustHeight);
    QCOMPARE(set.heightAdjustmentOffset, -12);

    // A pixel offset no widget could take is bounded before it is added to a height.
    QCOMPARE(onlyQuery("{\"height_adjustment_offset\":2000000000}").heightAdjustmentOffset,
             QWIDGETSIZE_MAX);
    // Both inputs fit a 32-bit int, so the result is a real clamp and not a failed conversion,
    // which would give 0. The bound is symmetric, so a negative offset keeps its sign.
    QCOMPARE(onlyQuery("{\"height_adjustment_offset\":-2000000000}").heightAdjustmentOffset,
             -QWIDGETSIZE_MAX);
}

// Three fields each accept two key names. The presence of the first key decides, not its value.
void TestLauncherPayload::elseKeys_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("nextId");
    QTest::newRow("first keys") << QByteArray("{\"editor_text\":\"e\",\"editor_select_all\":true,"
                                              "\"next_query_id\":\"n\"}")
                                << "e" << true << "n";
    QTest::newRow("else keys") << QByteArray("{\"initial_text\":\"i\",\"select_all\":true,"
                                             "\"next_id\":\"m\"}")
                               << "i" << true << "m";
    // An explicit false in "editor_select_all" still beats true in "select_all".
    QTest::newRow("first keys win over else keys")
        << QByteArray("{\"editor_text\":\"e\",\"initial_text\":\"i\",\"editor_select_all\":false,"
                      "\"select_all\":true,\"next_query_id\":\"n\",\"next_id\":\"m\"}")
        << "e" << false << "n";
    // The number 1 reads as empty text and null counts as present, so neither "i" nor "m" is used.
    // Neither select key is given, hence false.
    QTest::newRow("a first key of another type hides the else key")
        << QByteArray("{\"editor_text\":1,\"initial_text\":\"i\",\"next_query_id\":null,"
                      "\"next_id\":\"m\"}")
        << "" << false << "";
}

void TestLauncherPayload::elseKeys()
{
    QFETCH(QByteArray, object);
    QFETCH(QString, editorText);
    QFETCH(bool, selectAll);
    QFETCH(QString, nextId);
    const ScriptedLauncherQuery query = onlyQuery(object);
    QCOMPARE(query.editorText, editorText);
    QCOMPARE(query.selectAll, selectAll);
    QCOMPARE(query.nextId, nextId);
}

// The pair is start and length, not start and end: [2,5] selects five characters from position 2.
void TestLauncherPayload::editorSelection_data()
{
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("two numbers") << QByteArray("[2,5]") << 2 << 5;
    QTest::newRow("more than two numbers") << QByteArray("[1,3,9]") << 1 << 3;
    // A lone number is not kept as the start; both fields stay 0.
    QTest::newRow("one number") << QByteArray("[4]") << 0 << 0;
    QTest::newRow("a text among them") << QByteArray("[\"2\",5]") << 0 << 0;
    QTest::newRow("not an array") << QByteArray("7") << 0 << 0;
    // No range check happens while parsing, so a negative start reaches whoever reads the field.
    QTest::newRow("a negative start") << QByteArray("[-1,2]") << -1 << 2;
    // Values outside int become 0 instead of being clamped, unlike the height offset.
    QTest::newRow("beyond int") << QByteArray("[1e12,-1e12]") << 0 << 0;
    // Fractions are neither rounded nor truncated: 1.5 gives 0, not 1.
    QTest::newRow("fractions") << QByteArray("[1.5,2.5]") << 0 << 0;
}

void TestLauncherPayload::editorSelection()
{
    QFETCH(QByteArray, selection);
    QFETCH(int, start);
    QFETCH(int, length);
    // The cell is inserted unquoted, which lets a row supply an array or a bare number.
    const ScriptedLauncherQuery query = onlyQuery("{\"editor_selection\":" + selection + "}");
    QCOMPARE(query.selectionStart, start);
    QCOMPARE(query.selectionLength, length);
}

void TestLauncherPayload::inputTypes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<ScriptedQueryInputType>("type");
    using T = ScriptedQueryInputType;
    // Words match after trimming and without regard to case. Inner spaces are not removed, so "row
    // number" falls back to Text although "row_number" and "rownumber" are known.
    const std::vector<std::pair<const char *, T>> words {
        { "int", T::Integer },
        { "integer", T::Integer },
        { "float", T::Number },
        { "double", T::Number },
        { "number", T::Number },
        { "cell_location", T::CellLocation },
        { "cell", T::CellLocation },
        { "celllocation", T::CellLocation },
        { "range", T::Range },
        { "column_name", T::ColumnName },
        { "columnname", T::ColumnName },
        { "row_number", T::RowNumber },
        { "rownumber", T::RowNumber },
        { "column_number", T::ColumnNumber },
        { "col_number", T::ColumnNumber },
        { "columnnumber", T::ColumnNumber },
        { "colnumber", T::ColumnNumber },
        { " Integer ", T::Integer },
        { "CELL", T::CellLocation },
        { "text", T::Text },
        { "row number", T::Text },
        { "", T::Text },
    };
    // The word doubles as the row name; an empty one would leave the row nameless in the test
    // output.
    for (const auto &[word, type] : words)
        QTest::newRow(*word ? word : "missing") << QString::fromLatin1(word) << type;
}

void TestLauncherPayload::inputTypes()
{
    QFETCH(QString, word);
    QFETCH(ScriptedQueryInputType, type);
    // The word is checked directly and then through a payload, so a failure in the second check
    // alone points at how the key is read, not at the word table.
    QCOMPARE(scriptedQueryInputType(word), type);
    // The word goes into the JSON unescaped, so table words must not contain quotes or
    // backslashes.
    const ScriptedLauncherQuery query
        = onlyQuery(QStringLiteral("{\"input_type\":\"%1\"}").arg(word).toUtf8());
    QCOMPARE(query.inputType, type);
}

void TestLauncherPayload::highlightTypes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<ScriptedQueryHighlightType>("type");
    using T = ScriptedQueryHighlightType;
    // Same matching rules as the input types, but unknown words give None. "cell" is such a word
    // here, though it is a valid input type.
    const std::vector<std::pair<const char *, T>> words {
        { "range", T::Range },
        { "row", T::Row },
        { "column", T::Column },
        { "col", T::Column },
        { "row_line", T::RowLine },
        { "rowline", T::RowLine },
        { "column_line", T::ColumnLine },
        { "col_line", T::ColumnLine },
        { "colline", T::ColumnLine },
        { "selection", T::Selection },
        { " Row_Line ", T::RowLine },
        { "cell", T::None },
        { "", T::None },
    };
    for (const auto &[word, type] : words)
        QTest::newRow(*word ? word : "missing") << QString::fromLatin1(word) << type;
}

void TestLauncherPayload::highlightTypes()
{
    QFETCH(QString, word);
    QFETCH(ScriptedQueryHighlightType, type);
    QCOMPARE(scriptedQueryHighlightType(word), type);
    const ScriptedLauncherQuery query
        = onlyQuery(QStringLiteral("{\"highlight_type\":\"%1\"}").arg(word).toUtf8());
    QCOMPARE(query.highlightType, type);
}

void TestLauncherPayload::optionsMapOntoOptionData()
{
    // Six elements go in and the two that are not objects are dropped, so "Mean" moves from array
    // position 3 to index 1. In the first option "option" wins over "label" and "option_id" over
    // "response".
    const ScriptedLauncherQuery query = onlyQuery(
        "{\"options\":[{\"option\":\"Sum\",\"label\":\"ignored\",\"current_state\":\"on\","
        "\"keystroke\":\"Ctrl+S|Alt+S\",\"description\":\"Adds\",\"option_id\":\"sum\","
        "\"response\":\"ignored\"},"
        "3,\"text\","
        "{\"label\":\"Mean\",\"response\":\"avg\"},"
        "{\"label\":\"Max\"},"
        "{\"option\":7,\"label\":\"Min\"}]}");
    QCOMPARE(query.options.size(), std::size_t(4));
    const OptionData &full = query.options.at(0);
    QCOMPARE(full.text, QStringLiteral("Sum"));
    QCOMPARE(full.valueText, QStringLiteral("on"));
    QCOMPARE(full.shortcut, QStringLiteral("Ctrl+S|Alt+S"));
    QCOMPARE(full.detail, QStringLiteral("Adds"));
    QCOMPARE(full.response, QStringLiteral("sum"));
    // None of the keys given fills data; the answer travels in response.
    QVERIFY(!full.data.isValid());
    QCOMPARE(query.options.at(1).text, QStringLiteral("Mean"));
    QCOMPARE(query.options.at(1).response, QStringLiteral("avg"));
    // Without either response key the option's text answers.
    QCOMPARE(query.options.at(2).text, QStringLiteral("Max"));
    QCOMPARE(query.options.at(2).response, QStringLiteral("Max"));
    // "option" present decides, even when it is no text.
    QVERIFY(query.options.at(3).text.isEmpty());
    // With no response key the answer falls back to the text, which is already empty here, so
    // "Min" appears in neither field.
    QVERIFY(query.options.at(3).response.isEmpty());
}

void TestLauncherPayload::responseMapValuesReadAsText()
{
    // Keys are case-sensitive, so "Yes" and "yes" stay separate entries. A value that is not text
    // keeps its key and reads as empty: 3 does not become "3".
    const ScriptedLauncherQuery query
        = onlyQuery("{\"response_map\":{\"Yes\":\"confirm\",\"No\":3,\"yes\":\"lower\"}}");
    const std::map<QString, QString> expected { { "No", "" },
                                                { "Yes", "confirm" },
                                                { "yes", "lower" } };
    QCOMPARE(query.responseMap, expected);
}

void TestLauncherPayload::replies()
{
    // No value and an empty map are different answers: the first is not accepted and carries no
    // "responses" key, the second is accepted with none filled in.
    QCOMPARE(scriptedLauncherReply(std::nullopt), QStringLiteral("{\"accepted\":false}"));
    QCOMPARE(scriptedLauncherReply(std::map<QString, QString>()),
             QStringLiteral("{\"accepted\":true,\"responses\":{}}"));
    // Keys come out sorted, "at" before "size", whatever the order of insertion. Quotes inside a
    // value are escaped, and "12" stays a JSON string.
    QCOMPARE(scriptedLauncherReply(
                 std::map<QString, QString> { { "size", "12" }, { "at", "B7 \"x\"" } }),
             QStringLiteral("{\"accepted\":true,\"responses\":{\"at\":\"B7 \\\"x\\\"\",\"size\":"
                            "\"12\"}}"));
}

// The guiless main creates only a QCoreApplication, so no test here may construct a widget;
// QWidget is included for QWIDGETSIZE_MAX. The moc include below is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_GUILESS_MAIN(TestLauncherPayload)
#include "tst_launcher_payload.moc"
