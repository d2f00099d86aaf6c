/*
 * Checks the path from a command title to the Python line a macro holds for it. A title becomes a
 * script name, the script name leads back to a slot name, the answers given to the command become
 * keyword arguments, and name and keywords together make one zb.commands call. The first slots
 * compare these steps with tables of expected texts, and lines() also sends the call through the
 * recorder singleton. The last one hands finished lines to a real Python.
 */
#include "scripting/macropythoncheck.h"
#include "scripting/macrorecorder/macrocommandnames.h"
#include "scripting/macrorecorder/macrocommands.h"
#include "scripting/macrorecorder/macrorecorder.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse, or has no object at its top, gives an empty object, which reads the
// same as {} in the tables.
QJsonObject objectOf(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

// The names of recorded commands and the keywords their answers become.
class TestMacroCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row. The recorder is a singleton,
    // so a recording left running by one row, even one that failed halfway, would reach into the
    // next.
    void cleanup() { MacroRecorder::instance().stopRecording(); }

    // The slot is derived from the script name, not from the title. Column(s) shortens to cols and
    // cols expands to Columns again, so the first row goes from Column(s) through cols to
    // commandMoveColumnsToTheLeftOfColumn.
    void names_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("slot");
        QTest::newRow("plural columns and a trailing ellipsis")
            << "Move Column(s) to the Left of Column ..."
            << "move_cols_to_the_left_of_col"
            << "commandMoveColumnsToTheLeftOfColumn";
        QTest::newRow("plural rows") << "Insert Row(s) Above"
                                     << "insert_rows_above"
                                     << "commandInsertRowsAbove";
        QTest::newRow("plain words") << "Convert to Acronym"
                                     << "convert_to_acronym"
                                     << "commandConvertToAcronym";
        // The words alone would give commandClearCellContents; this command has a slot name with
        // Navigate at its end, so it needs a case of its own.
        QTest::newRow("the one slot of its own") << "Clear Cell Contents"
                                                 << "clear_cell_contents"
                                                 << "commandClearCellContentsNavigate";
        QTest::newRow("a mnemonic and dots vanish") << "&Split File..."
                                                    << "split_file"
                                                    << "commandSplitFile";
        QTest::newRow("plural in capitals") << "Duplicate COLUMN(S) Multiple Times"
                                            << "duplicate_cols_multiple_times"
                                            << "commandDuplicateColumnsMultipleTimes";
        // Column is shortened as a whole word, so Columnar keeps its letters while the Column
        // after it becomes col.
        QTest::newRow("a longer word stays whole") << "Columnar Column View"
                                                   << "columnar_col_view"
                                                   << "commandColumnarColumnView";
        // Letters outside ASCII act as separators: é ends the first word and Ü is dropped before
        // the second, which leaves Caf and ber.
        QTest::newRow("accented letters separate words") << "Café Über"
                                                         << "caf_ber"
                                                         << "commandCafBer";
        QTest::newRow("runs of separators") << "  Add / Update -- ID Column  "
                                            << "add_update_id_col"
                                            << "commandAddUpdateIdColumn";
    }

    void names()
    {
        QFETCH(QString, title);
        QFETCH(QString, script);
        QFETCH(QString, slot);
        QCOMPARE(commandToScriptName(title), script);
        QCOMPARE(scriptNameToCommandSlot(script), slot);
    }

    // The expected keywords are compact JSON text and QJsonObject keeps its keys sorted, so a new
    // row must list them in ascending order without blanks.
    void arguments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("keywords"); // the object as compact JSON
        const char *join = "join_selected_cells_horizontally";
        QTest::newRow("no answers") << join << QStringList {} << "{}";
        QTest::newRow("series") << "fill_selected_cells_with_series" << QStringList { "1, 2, 3" }
                                << R"({"series_pattern":"1, 2, 3"})";
        QTest::newRow("join with one answer")
            << join << QStringList { "," } << R"({"separator":","})";
        // The second answer decides the flag: yes, 0 and TRUE give true, no and 1 give false. Note
        // that 0 counts as yes and 1 as no, the reverse of the usual reading of numbers.
        QTest::newRow("join, yes") << join << QStringList { ", ", "yes" }
                                   << R"({"include_empty_cell_separators":true,"separator":", "})";
        QTest::newRow("join, 0") << "join_selected_cells_vertically" << QStringList { "-", " 0 " }
                                 << R"({"include_empty_cell_separators":true,"separator":"-"})";
        QTest::newRow("join, TRUE") << "join_selected_cells_horizontally_move_rest_of_row_left"
                                    << QStringList { "|", "TRUE" }
                                    << R"({"include_empty_cell_separators":true,"separator":"|"})";
        QTest::newRow("join, no") << join << QStringList { ";", "no" }
                                  << R"({"include_empty_cell_separators":false,"separator":";"})";
        QTest::newRow("join, 1") << join << QStringList { ";", "1" }
                                 << R"({"include_empty_cell_separators":false,"separator":";"})";
        // The first answer picks the keyword and the second supplies its value, with the case of
        // the first ignored. When the second answer is absent, no keyword is made at all.
        QTest::newRow("split by delimiter in any case")
            << "split_selected_cells_horizontally" << QStringList { "By DELIMITER", ";" }
            << R"({"delimiter":";"})";
        QTest::newRow("split by indexes")
            << "split_selected_cells_vertically" << QStringList { "By index", "2,5" }
            << R"({"indexes":"2,5"})";
        QTest::newRow("split with one answer")
            << "split_selected_cells_horizontally_move_rest_of_row_right"
            << QStringList { "Delimiter" } << "{}";
        QTest::newRow("prepend a value")
            << "prepend_cell_contents" << QStringList { "Same text", "x-" }
            << R"({"prepend_value":"x-"})";
        QTest::newRow("append a value")
            << "append_cell_contents" << QStringList { "Same text", "-x" }
            << R"({"append_value":"-x"})";
        // The first answer again selects the keyword: the same text gives append_value, a
        // different text per cell gives series_pattern.
        QTest::newRow("append a series")
            << "append_cell_contents" << QStringList { "different TEXT per cell", "a, b" }
            << R"({"series_pattern":"a, b"})";
        QTest::newRow("prepend with one answer")
            << "prepend_cell_contents" << QStringList { "Same text" } << "{}";
        // Text answers keep their blanks, while integer answers such as " 12 " are trimmed before
        // they are read.
        QTest::newRow("text keyword")
            << "move_cols_to_the_left_of_col" << QStringList { " C " } << R"({"target_col":" C "})";
        QTest::newRow("random decimals") << "fill_selected_cells_with_random_decimals_floats"
                                         << QStringList { "1-5" } << R"({"range_or_values":"1-5"})";
        QTest::newRow("a padded integer")
            << "insert_multiple_rows_above" << QStringList { " 12 " } << R"({"number_of_rows":12})";
        QTest::newRow("a signed integer")
            << "add_or_update_id_col" << QStringList { "-3" } << R"({"first_id_value":-3})";
        QTest::newRow("a decimal is no integer")
            << "insert_multiple_rows_above" << QStringList { "12.5" } << "{}";
        QTest::newRow("a word is no integer")
            << "insert_multiple_rows_above" << QStringList { "twelve" } << "{}";
        QTest::newRow("grouped digits are no integer")
            << "set_number_of_decimals" << QStringList { "1,000" } << "{}";
        // The largest signed 32-bit value is 2147483647, so this answer is one too large and the
        // keyword is dropped instead of wrapping to a negative number.
        QTest::newRow("beyond 32 bits")
            << "zero_fill_whole_numbers" << QStringList { "2147483648" } << "{}";
        QTest::newRow("only the first answer counts")
            << "duplicate_cols_multiple_times" << QStringList { "2", "7" }
            << R"({"number_of_times":2})";
        QTest::newRow("another command") << "convert_to_acronym" << QStringList { "x" } << "{}";
    }

    void arguments()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, answers);
        QFETCH(QString, keywords);
        const QJsonObject made = macroCommandArguments(name, answers);
        QCOMPARE(QString::fromUtf8(QJsonDocument(made).toJson(QJsonDocument::Compact)), keywords);
    }

    void lines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("line");
        QTest::newRow("no keywords") << "convert_to_acronym"
                                     << "{}"
                                     << "zb.commands.convert_to_acronym()";
        // The record names separator first, yet the call lists it second, because QJsonObject
        // hands out its keys in sorted order.
        QTest::newRow("keywords in ascending order")
            << "join_selected_cells_horizontally"
            << R"({"separator":", ","include_empty_cell_separators":true})"
            << "zb.commands.join_selected_cells_horizontally(include_empty_cell_separators=True, "
               "separator=', ')";
        // A keyword in a Python call must be an identifier. The key with blanks and the one
        // starting with a digit are skipped, and _n is still written.
        QTest::newRow("a key that is no identifier is left out")
            << "insert_multiple_rows_above"
            << R"({"number of rows":2,"2x":1,"_n":3})"
            << "zb.commands.insert_multiple_rows_above(_n=3)";
        QTest::newRow("the name is trimmed") << "  split_file \n"
                                             << "{}"
                                             << "zb.commands.split_file()";
        // A name that cannot follow zb.commands. as a single identifier gives an empty line, and
        // lines() then expects the recorder to hold nothing.
        QTest::newRow("a name starting with a digit") << "2d_fill"
                                                      << "{}"
                                                      << "";
        QTest::newRow("a name with a dot") << "os.system"
                                           << "{}"
                                           << "";
        QTest::newRow("an empty name") << ""
                                       << "{}"
                                       << "";
    }

    // Checks each row twice, once on the writer and once through the recorder. The recorder must
    // hold exactly this row's line, so a new recording has to start without lines from the row
    // before.
    void lines()
    {
        QFETCH(QString, name);
        QFETCH(QString, arguments);
        QFETCH(QString, line);
        QCOMPARE(macroCommandLine(name, objectOf(arguments.toUtf8().constData())), line);
        MacroRecorder &recorder = MacroRecorder::instance();
        QVERIFY(recorder.startRecording());
        recorder.recordCommand(name, objectOf(arguments.toUtf8().constData()));
        QCOMPARE(recorder.lines(), line.isEmpty() ? QStringList {} : QStringList { line });
    }

    // What the keyword writers give, Python reads as calls.
    void linesRunInPython()
    {
        // The separator here is a single quote, a comma, a blank, a double quote and a backslash.
        // Unescaped, the quote would end the Python literal early and the final backslash would
        // swallow the closing quote.
        MacroPythonCheck check;
        check.addLine(macroCommandLine(
            QStringLiteral("join_selected_cells_horizontally"),
            macroCommandArguments(QStringLiteral("join_selected_cells_horizontally"),
                                  { QStringLiteral("', \"\\"), QStringLiteral("yes") })));
        check.addLine(
            macroCommandLine(QStringLiteral("insert_multiple_rows_above"),
                             macroCommandArguments(QStringLiteral("insert_multiple_rows_above"),
                                                   { QStringLiteral("-12") })));
        check.addLine(macroCommandLine(QStringLiteral("convert_to_acronym"), {}));
        const QString failure = check.run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// The generated main() runs the private slots in the order they are declared. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMacroCommands)
#include "tst_macro_commands.moc"
