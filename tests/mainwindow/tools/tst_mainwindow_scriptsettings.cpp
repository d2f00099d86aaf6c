/*
 * Sends JSON requests to a main window's setting slots and compares the JSON replies, along with
 * the state that sets leave in the window, the table and the run's files. Free helpers build the
 * request and expected reply texts, and call() carries a request to a slot by name. Qt Test runs
 * init() before each test or data row and cleanup() after it, so a row starts with a new window
 * and one active table. Data functions run before init(), so they hold plain texts and nothing
 * read from the window.
 */
#include "core/languagetable.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// One header line and three people. Tests that open a second table use the same bytes under
// another file name.
const QByteArray people = "name,age,city\nAda,36,London\nAlan,41,Wilmslow\nGrace,85,Arlington\n";

// Text that is no JSON object gives an empty object, so a lookup of "ok" in it reads as false
// instead of failing.
QJsonObject replyObject(const QString &reply)
{
    return QJsonDocument::fromJson(reply.toUtf8()).object();
}

// The request of an action on a name, with the value as JSON text when one is given.
QString request(const char *action, const char *name, const char *scope = nullptr,
                const char *value = nullptr)
{
    // The two-argument arg() fills both places in one pass. The closing brace is left off here, so
    // that scope and value can still be appended.
    QString text = QStringLiteral(R"({"action": "%1", "name": "%2")")
                       .arg(QLatin1String(action), QLatin1String(name));
    // A null scope leaves the key out altogether, which is how the tests ask for the window's own
    // settings.
    if (scope)
        text += QStringLiteral(R"(, "scope": "%1")").arg(QLatin1String(scope));
    // The value goes in as it stands, so a text needs its own quotes: "12" becomes the number 12,
    // while "\"12\"" becomes a text. A null value leaves the key out.
    if (value)
        text += QStringLiteral(R"(, "value": %1)").arg(QString::fromUtf8(value));
    // For example, set, text_size, no scope and 12 give {"action": "set", "name": "text_size",
    // "value": 12}.
    return text + QLatin1Char('}');
}

// Takes JSON, not plain text: a text value must arrive with its quotes. Replies are compared
// character by character, so the compact form without blanks matters.
QString okValue(const QByteArray &json)
{
    return QStringLiteral(R"({"ok":true,"value":%1})").arg(QString::fromUtf8(json));
}

// Goes through QJsonDocument so that the message is escaped as JSON requires. QJsonObject sorts
// its keys, so the text has error, error_type and ok in that order, whatever the order here.
QString failure(const QString &error, const char *type)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject { { QStringLiteral("error"), error },
                                    { QStringLiteral("error_type"), QLatin1String(type) },
                                    { QStringLiteral("ok"), false } })
            .toJson(QJsonDocument::Compact));
}

// Every check of the auto-fit's 100 ms is due, so the fit reports progress at once.
class DueAutoFitClock
{
public:
    // The installed function holds a pointer to this object, so the object must live as long as
    // the clock may be read.
    DueAutoFitClock()
    {
        // Each reading is 1000 later than the one before, ten times the 100 ms between checks, so
        // no real waiting is needed.
        TableView::setAutoFitClock([this] { return now += 1000; });
    }
    // The clock is shared by all table views, so an empty function replaces it before the captured
    // object goes away.
    ~DueAutoFitClock() { TableView::setAutoFitClock({}); }

private:
    // Raised before it is returned, so the first reading is 1000 and not 0.
    qint64 now = 0;
};

} // namespace

// The setting slots of a main window over a table of four rows, by name as a plug-in calls them.
class TestMainWindowScriptSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void replies_data();
    void replies();
    void getWithoutScopeReadsTheWindow();
    void setEachKind_data();
    void setEachKind();
    void tableSetsGoThroughTheView();
    void available_data();
    void available();
    void tableScopeWithoutActiveTable();
    void themeSetRepaintsTheWindow();
    void switchesChangeTheWindowAtOnce();
    void declinedAutoFitReadsBackOff();
    void failedSettingAccessIsAReply_data();
    void failedSettingAccessIsAReply();
    void tableJoinsTheScriptUndoGroup();
    void setWritesNoPreferenceFile();

private:
    // Dereferences the optional, so it is valid only between the emplace() in init() and the
    // reset() in cleanup().
    MainWindow &window() { return harness->window(); }
    // Through the meta-object, as a plug-in calls it.
    QString call(const QString &payload, const char *slot = "pluginScriptSetting");
    // Optional, so that init() can build a new window for each test and cleanup() can destroy it
    // at a chosen moment.
    std::optional<WindowHarnessOf<MainWindow>> harness;
    // Holds the CSV files that the tests open. It is removed after the window that has them open.
    std::unique_ptr<QTemporaryDir> dir;
    // Not owned here. A test that closes the table must set this to null, because cleanup() uses
    // it when it is set.
    TableView *view = nullptr;
};

// Returns the slot's reply text unchanged. If the meta-object finds no slot of that name taking
// and returning a QString, the result is "not called", which is no JSON and so matches none of the
// expected replies.
QString TestMainWindowScriptSettings::call(const QString &payload, const char *slot)
{
    QString reply;
    // The direct connection runs the slot before invokeMethod() returns, so the reply is filled in
    // by then.
    if (!QMetaObject::invokeMethod(&window(), slot, Qt::DirectConnection,
                                   Q_RETURN_ARG(QString, reply), Q_ARG(QString, payload)))
        return QStringLiteral("not called");
    return reply;
}

// A failed check leaves this function early, and Qt Test then skips the test function, so tests
// may rely on a window and a table being there.
void TestMainWindowScriptSettings::init()
{
    harness.emplace();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(harness->ready());
    view = openTableBytes(window(), *dir, QStringLiteral("people.csv"), people);
    QVERIFY(view);
    // Requests with the scope "table" act on the active table, so the opened one is made active
    // explicitly.
    window().setActiveTable(view);
}

// The order matters: the language request needs the window, setSynced() needs the table, and the
// directory goes last, once nothing has its files open.
void TestMainWindowScriptSettings::cleanup()
{
    // The interface language belongs to the process: a set of it must not reach the next test.
    if (harness)
        call(request("set", "language", nullptr, R"("English")"));
    // Null when the test has closed the table itself, or when init() did not get as far as opening
    // it.
    if (view)
        view->setSynced();
    harness.reset();
    dir.reset();
    view = nullptr;
}

// Pairs a payload with its whole reply. The rows pin down how forgiving the slot is about blanks,
// capitals and number forms, and which error wins when several apply.
void TestMainWindowScriptSettings::replies_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("reply");
    const auto row = [](const char *what, const QString &payload, const QString &reply) {
        QTest::newRow(what) << payload << reply;
    };
    // Refused values share the error type "value"; malformed payloads and unknown actions are
    // reported as "runtime".
    const auto valueError = [](const QString &message) { return failure(message, "value"); };
    // The reply repeats the name as it was asked for, so the same text serves as input and as part
    // of the expected message.
    const auto unknown = [](const char *name) {
        return failure(QStringLiteral("Unknown script setting: %1").arg(QLatin1String(name)),
                       "unknown_setting");
    };
    const QString invalid = failure(QStringLiteral("Invalid script setting payload."), "runtime");
    row("not json", QStringLiteral("{"), invalid);
    row("not an object", QStringLiteral("[1]"), invalid);
    // The scope is trimmed and compared without regard to case, so " Table " still means the
    // active table.
    row("scope with blanks and capitals", request("get", "delimiter", " Table "), okValue("\",\""));
    // Only the exact word "table" selects the table. "tables" falls back to the window's settings,
    // where there is no delimiter.
    row("scope tables is global", request("get", "delimiter", "tables"), unknown("delimiter"));
    row("name with blanks", request("get", "  delimiter ", "table"), okValue("\",\""));
    // Names are trimmed as well, but unlike the scope they keep their case: "Theme" is not
    // "theme".
    row("name in other capitals", request("get", "Theme"), unknown("Theme"));
    row("action in capitals", request("GET", "theme"),
        failure(QStringLiteral("Unknown script setting action."), "runtime"));
    // Both the name and the action are wrong here. The reply names the setting, so the name is
    // checked first.
    row("unknown name before unknown action", request("GET", "nothing"), unknown("nothing"));
    row("missing action", QStringLiteral(R"({"name": "theme"})"),
        failure(QStringLiteral("Unknown script setting action."), "runtime"));

    row("text size 12", request("set", "text_size", nullptr, "12"), okValue("12"));
    // These numbers are taken strictly: a text is not converted and a fraction is not rounded, so
    // "12" in quotes and 12.5 are both refused.
    const QString textSize = valueError(
        QStringLiteral("The value of text_size must be a whole number of at least 1."));
    row("text size as a text", request("set", "text_size", nullptr, "\"12\""), textSize);
    row("text size fraction", request("set", "text_size", nullptr, "12.5"), textSize);
    row("text size zero", request("set", "text_size", nullptr, "0"), textSize);
    row("text font size zero", request("set", "text_font_size", nullptr, "0"),
        valueError(
            QStringLiteral("The value of text_font_size must be a whole number of at least 1.")));
    row("row height zero", request("set", "default_row_height", nullptr, "0"),
        valueError(QStringLiteral(
            "The value of default_row_height must be a whole number of at least 1.")));
    // The lower bound differs by setting: 0 is allowed here, so -1 is the nearest refused value,
    // while sizes and heights already refuse 0.
    row("buffer rows below zero", request("set", "number_of_buffer_rows", nullptr, "-1"),
        valueError(QStringLiteral(
            "The value of number_of_buffer_rows must be a whole number of at least 0.")));
    row("header rows below zero", request("set", "num_header_cols", "table", "-1"),
        valueError(
            QStringLiteral("The value of num_header_cols must be a whole number of at least 0.")));
    // This index has no lower bound, so its message names none, and the next row shows -3 being
    // accepted.
    row("first row index not a number", request("set", "first_row_index", "table", "\"x\""),
        valueError(QStringLiteral("The value of first_row_index must be a whole number.")));
    row("negative first row index", request("set", "first_row_index", "table", "-3"),
        okValue("-3"));

    // Only the JSON words true and false count. A missing value is refused too, rather than read
    // as false.
    const QString tabBar
        = valueError(QStringLiteral("The value of show_tab_bar must be true or false."));
    row("switch without value", request("set", "show_tab_bar"), tabBar);
    row("switch in quotes", request("set", "show_tab_bar", nullptr, "\"true\""), tabBar);
    row("switch as a number", request("set", "show_tab_bar", nullptr, "0"), tabBar);

    // Unlike text_size, this bound accepts a fraction and cuts it off: 300.9 becomes 300, not 301.
    row("auto-fit bound truncated",
        request("set", "maximum_column_width_for_auto_fit", "table", "300.9"), okValue("300"));
    const QString bound = valueError(QStringLiteral(
        "The value of maximum_column_width_for_auto_fit must be a whole number of at least 1."));
    // 1e12 is a whole number, but far beyond the 2147483647 a 32-bit int can hold. It must be
    // refused, not wrapped round or clamped.
    row("auto-fit bound past the range",
        request("set", "maximum_column_width_for_auto_fit", "table", "1e12"), bound);
    row("auto-fit bound below one",
        request("set", "maximum_column_width_for_auto_fit", "table", "0.5"), bound);
    row("auto-fit bound as a text",
        request("set", "maximum_column_width_for_auto_fit", "table", "\"300\""), bound);

    // PRESERVE is refused for new files but accepted for existing ones, so the set of valid words
    // depends on the setting's name.
    const QString bom = valueError(QStringLiteral("Unknown BOM policy."));
    row("preserve for new files",
        request("set", "bom_policy_for_new_utf8_files", nullptr, "\"PRESERVE\""), bom);
    // Lower case, a hyphen and a blank all lead to the same word, and the reply gives the one
    // spelling NO_WRITE whatever was sent.
    row("no write in lower case",
        request("set", "bom_policy_for_new_utf8_files", nullptr, "\"no_write\""),
        okValue("\"NO_WRITE\""));
    row("no write with a hyphen",
        request("set", "bom_policy_for_new_utf16_utf32_files", nullptr, "\"no-write\""),
        okValue("\"NO_WRITE\""));
    row("no write with a blank",
        request("set", "bom_policy_for_new_utf8_files", nullptr, "\"no write\""),
        okValue("\"NO_WRITE\""));
    row("preserve for existing files",
        request("set", "bom_policy_for_existing_unicode_files", nullptr, "\"preserve\""),
        okValue("\"PRESERVE\""));

    // Automatic detection is no encoding that can be set, with or without brackets, and gets the
    // same reply as a made-up name.
    const QString encoding = valueError(QStringLiteral("Unknown encoding."));
    row("encoding auto", request("set", "encoding", "table", "\"auto\""), encoding);
    row("encoding bracketed auto", request("set", "encoding", "table", "\"(auto)\""), encoding);
    row("encoding unknown", request("set", "save_encoding", "table", "\"klingon\""), encoding);
    row("encoding utf-8", request("set", "encoding", "table", "\"utf-8\""), okValue("\"UTF_8\""));
    // An alias: LINUX is accepted, but the reply gives UNIX, so a script must not expect its own
    // word back.
    row("line ending linux", request("set", "line_ending", "table", "\"LINUX\""),
        okValue("\"UNIX\""));
    row("line ending unknown", request("set", "line_ending", "table", "\"cr\""),
        valueError(QStringLiteral("Unknown line ending.")));
    row("parsing standard unknown", request("set", "parsing_standard", "table", "\"tsv\""),
        valueError(QStringLiteral("Unknown parsing standard.")));
    row("number format unknown", request("set", "number_format", "table", "\"hex\""),
        valueError(QStringLiteral("Unknown number format.")));
    row("date ordering unknown", request("set", "date_ordering", "table", "\"dym\""),
        valueError(QStringLiteral("Unknown date ordering.")));
    row("file handling mode unknown", request("set", "file_handling_mode", "table", "\"look\""),
        valueError(QStringLiteral("Unknown file handling mode.")));

    // Fonts and themes must match a known name exactly, capitals included, whereas the enumerated
    // words above ignore case.
    row("font in other capitals", request("set", "font", nullptr, "\"noto sans\""),
        valueError(QStringLiteral("Unknown font: noto sans")));
    row("font not a text", request("set", "text_font", nullptr, "3"),
        valueError(QStringLiteral("Unknown font: ")));
    row("theme in other capitals", request("set", "theme", nullptr, "\"light\""),
        valueError(QStringLiteral("Unknown theme: light")));
    row("language unknown", request("set", "language", nullptr, "\"klingon\""),
        valueError(QStringLiteral("Unknown language.")));
    // A language can be given by its code as well as by its name; the reply holds the name in
    // capitals. This set takes effect, which is why cleanup() goes back to English.
    row("language code", request("set", "language", nullptr, "\"de\""), okValue("\"GERMAN\""));
    row("refresh behaviour unknown",
        request("set", "behavior_when_file_is_changed_externally", nullptr, "\"reload\""),
        valueError(QStringLiteral("Unknown refresh behavior.")));
    row("uuid type unknown", request("set", "uuid_type", nullptr, "\"v9\""),
        valueError(QStringLiteral("Unknown UUID type.")));
    // Placements are limited to DOCKED and SEPARATE, as the "available" test shows, so this word
    // is refused like any unknown one.
    row("panel placement undefined",
        request("set", "text_editor_panel_placement", nullptr, "\"UNDEFINED\""),
        valueError(QStringLiteral("Unknown panel placement.")));
}

// Checks the reply and, for a refused set, also that a get of the same name and scope answers the
// same before and after.
void TestMainWindowScriptSettings::replies()
{
    QFETCH(QString, payload);
    QFETCH(QString, reply);
    const QJsonObject asked = QJsonDocument::fromJson(payload.toUtf8()).object();
    // A payload that is no object has no action and so is never taken for a set. Sets expected to
    // succeed are left out as well, since they may change the value.
    const bool refusedSet = asked.value(QLatin1String("action")) == QLatin1String("set")
        && !replyObject(reply).value(QLatin1String("ok")).toBool();
    // A copy of the request with only the action replaced, so name and scope, and with them the
    // setting that is read, stay the same.
    QJsonObject get = asked;
    get.insert(QLatin1String("action"), QStringLiteral("get"));
    const QString getPayload = QString::fromUtf8(QJsonDocument(get).toJson());
    // Has to be read before the payload is sent, or it would show the state after the set.
    const QString before = refusedSet ? call(getPayload) : QString();

    QCOMPARE(call(payload), reply);
    // A refused value leaves the setting as it was.
    if (refusedSet)
        QCOMPARE(call(getPayload), before);
}

void TestMainWindowScriptSettings::getWithoutScopeReadsTheWindow()
{
    // The bar is switched on the window itself, not through a request, and both states are tried
    // so that a fixed answer cannot pass.
    for (const bool shown : { false, true }) {
        window().showTabBar(shown, false);
        QCOMPARE(call(request("get", "show_tab_bar")), okValue(shown ? "true" : "false"));
    }
}

// The value is what a script sends, readBack what the slot answers. Each readBack must differ from
// the setting's value in a new window, because the test first checks that the set will change
// something.
void TestMainWindowScriptSettings::setEachKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("readBack");
    // Both JSON arguments are complete JSON texts, so a text setting needs quotes inside the raw
    // string.
    const auto row = [](const char *name, const char *scope, const char *value,
                        const char *readBack) {
        QTest::newRow(
            qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(scope), QLatin1String(name))))
            << QString::fromLatin1(name) << QString::fromLatin1(scope) << QByteArray(value)
            << QByteArray(readBack);
    };
    row("save_after_each_edit", "global", "true", "true");
    row("freeze_header_rows", "table", "false", "false");
    // Sent in words and answered in short form: "day month year" comes back as DMY.
    row("date_ordering", "table", R"("day month year")", R"("DMY")");
    row("search_engine", "global", R"("https://example.org/?q=")", R"("https://example.org/?q=")");
    row("save_encoding", "table", R"("windows-1252")", R"("WINDOWS_1252")");
    row("bom_policy_for_existing_unicode_files", "global", R"("write")", R"("WRITE")");
    row("file_handling_mode", "table", R"("read_only")", R"("READ_ONLY")");
    row("text_editor", "global", R"("/usr/bin/editor")", R"("/usr/bin/editor")");
    // The lower auto-fit bound cuts fractions off as the upper one does: 30.7 is stored as 30.
    row("minimum_column_width_for_auto_fit", "table", "30.7", "30");
    row("font", "global", R"("Noto Sans")", R"("Noto Sans")");
    row("num_header_rows", "table", "2", "2");
    row("text_font_size", "global", "15", "15");
    row("number_of_buffer_rows", "global", "0", "0");
    row("first_col_index", "table", "5", "5");
    // The language name is matched without regard to case here and answered in capitals. The
    // change outlives the window until cleanup() undoes it.
    row("language", "global", R"("Dutch")", R"("DUTCH")");
    row("line_ending", "table", R"("crlf")", R"("WINDOWS")");
    row("bom_policy_for_new_utf16_utf32_files", "global", R"("NO_WRITE")", R"("NO_WRITE")");
    row("number_format", "table", R"("comma_decimal")", R"("COMMA_DECIMAL")");
    row("data_analysis_panel_placement", "global", R"("separate")", R"("SEPARATE")");
    row("save_parsing_standard", "table", R"("all quotes")", R"("ALL_QUOTES")");
    row("behavior_when_file_is_changed_externally", "global", R"("ignore")", R"("IGNORE")");
    row("delimiter", "table", R"(";")", R"(";")");
    row("theme", "global", R"("Solarized Light")", R"("Solarized Light")");
    row("uuid_type", "global", R"("v7")", R"("V7")");
}

void TestMainWindowScriptSettings::setEachKind()
{
    QFETCH(QString, name);
    QFETCH(QString, scope);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, readBack);
    // Passing "%1" as the first argument puts the place marker back, so only name and scope are
    // filled in. The result is a template whose action is set later to "get" or "set".
    const QString scoped = QStringLiteral(R"({"action": "%1", "name": "%2", "scope": "%3")")
                               .arg(QStringLiteral("%1"), name, scope);
    // The value is appended after arg() has run, so a percent sign in it could not be mistaken for
    // a place marker.
    const QString set = scoped.arg(QStringLiteral("set")) + QStringLiteral(R"(, "value": )")
        + QString::fromUtf8(value) + QLatin1Char('}');
    // Makes sure that the set is a real change; otherwise the later read would pass even if the
    // set did nothing.
    QVERIFY(call(scoped.arg(QStringLiteral("get")) + QLatin1Char('}')) != okValue(readBack));
    QCOMPARE(call(set), okValue(readBack));
    QCOMPARE(call(scoped.arg(QStringLiteral("get")) + QLatin1Char('}')), okValue(readBack));
    // The direct slot does the same work.
    QCOMPARE(call(set, "pluginScriptSettingImpl"), okValue(readBack));
}

// Follows sets from the slot to the view's own fields, its change signal and its undo history,
// including settings that move another one along.
void TestMainWindowScriptSettings::tableSetsGoThroughTheView()
{
    QSignalSpy announced(view, &TableView::filePropertiesChangedSignal);
    const int steps = view->undoHistory()->count();

    // Setting the delimiter takes the save delimiter with it, while the next set shows that the
    // save delimiter can change alone.
    QCOMPARE(call(request("set", "delimiter", "table", R"(";")")), okValue(R"(";")"));
    QCOMPARE(view->delimiter, QStringLiteral(";"));
    QCOMPARE(view->saveDelimiter, QStringLiteral(";"));
    QCOMPARE(call(request("set", "save_delimiter", "table", R"("|")")), okValue(R"("|")"));
    QCOMPARE(view->delimiter, QStringLiteral(";"));
    QCOMPARE(view->saveDelimiter, QStringLiteral("|"));
    // An empty save delimiter makes the table take its delimiter.
    QCOMPARE(call(request("set", "save_delimiter", "table", R"("")")), okValue(R"(";")"));
    QCOMPARE(view->saveDelimiter, QStringLiteral(";"));

    // One encoding and one parsing standard serve reading and saving.
    QCOMPARE(call(request("set", "save_encoding", "table", R"("utf-16le")")),
             okValue(R"("UTF_16LE")"));
    QCOMPARE(call(request("get", "encoding", "table")), okValue(R"("UTF_16LE")"));
    QCOMPARE(call(request("set", "parsing_standard", "table", R"("sparse_quotes")")),
             okValue(R"("SPARSE_QUOTES")"));
    QCOMPARE(call(request("get", "save_parsing_standard", "table")), okValue(R"("SPARSE_QUOTES")"));

    QCOMPARE(call(request("set", "first_col_index", "table", "4")), okValue("4"));
    QCOMPARE(view->firstColumnIndex, 4);
    // Counts the six sets above: three for delimiters, then encoding, parsing standard and first
    // column index. The two gets add nothing, so a set added to this test needs a higher number.
    QCOMPARE(announced.count(), 6);
    // Changes of file properties are no steps in the undo history, so the count is the one taken
    // before the first set.
    QCOMPARE(view->undoHistory()->count(), steps);
}

// The window's theme list cannot be read here, as init() has not run yet. Marker words go into the
// rows and available() swaps them for the real lists.
void TestMainWindowScriptSettings::available_data()
{
    QTest::addColumn<QString>("payload");
    // "themes" and "fonts" stand for the lists of the window and of the font database.
    QTest::addColumn<QStringList>("values");
    QTest::newRow("theme") << request("available", "theme") << QStringList { "themes" };
    QTest::newRow("font") << request("available", "font") << QStringList { "fonts" };
    QTest::newRow("text font") << request("available", "text_font") << QStringList { "fonts" };
    QTest::newRow("language") << request("available", "language") << languageNameList();
    QTest::newRow("placement") << request("available", "console_panel_placement")
                               << QStringList { "DOCKED", "SEPARATE" };
    // A setting without a fixed choice of values answers with success and an empty list, not with
    // an error.
    QTest::newRow("another name") << request("available", "show_tab_bar") << QStringList();
    QTest::newRow("a table name") << request("available", "delimiter", "table") << QStringList();
}

void TestMainWindowScriptSettings::available()
{
    QFETCH(QString, payload);
    QFETCH(QStringList, values);
    if (values == QStringList { "themes" }) {
        values = window().windowSettings().theme().themeNames();
        // Guards against an empty list on both sides, which would compare equal and prove nothing.
        QVERIFY(values.contains(QStringLiteral("Light")));
    } else if (values == QStringList { "fonts" }) {
        values = QFontDatabase::families();
        QVERIFY(values.contains(QStringLiteral("Noto Sans")));
    }
    // Compared as objects, so the order of keys is free, but the values must come in the same
    // order as in the source list.
    const QJsonObject expected { { QStringLiteral("ok"), true },
                                 { QStringLiteral("values"), QJsonArray::fromStringList(values) } };
    QCOMPARE(replyObject(call(payload)), expected);
}

// Shows which requests need an active table: get and set in the table scope do, while the list of
// values and the window's own settings do not.
void TestMainWindowScriptSettings::tableScopeWithoutActiveTable()
{
    view->setSynced();
    window().closeFile(view, false);
    // Cleared at once so that cleanup() does not call into a closed table.
    view = nullptr;
    // Runs the event loop while waiting, as the active table need not be gone by the time
    // closeFile() returns.
    QTRY_VERIFY(!window().activeTable());
    const QString noTable = failure(QStringLiteral("No active table."), "no_active_table");
    QCOMPARE(call(request("get", "delimiter", "table")), noTable);
    QCOMPARE(call(request("set", "delimiter", "table", R"(";")")), noTable);
    // The action is wrong as well, but the absent table is reported first.
    QCOMPARE(call(request("GET", "delimiter", "table")), noTable);
    QCOMPARE(call(request("available", "encoding", "table")),
             QStringLiteral(R"({"ok":true,"values":[]})"));
    // The first 17 characters end just after the word value, so the check holds whether the side
    // bar is shown or not.
    QCOMPARE(call(request("get", "show_side_bar")).left(17),
             QStringLiteral(R"({"ok":true,"value)"));
}

void TestMainWindowScriptSettings::themeSetRepaintsTheWindow()
{
    // Dark colours, unlike the default theme's, so that the window's sheet must change.
    const QString target = QStringLiteral("Harvest Moon");
    // If the target were already the current theme, the sheet could stay the same and the later
    // inequality would fail for no good reason.
    QVERIFY(window().windowSettings().theme().currentThemeName() != target);
    const QString sheet = window().titleBarWidget()->styleSheet();
    QSignalSpy themed(&window(), &MainWindow::setThemeSignal);
    QCOMPARE(call(request("set", "theme", nullptr, qPrintable(QLatin1Char('"') + target + '"'))),
             okValue('"' + target.toUtf8() + '"'));
    QCOMPARE(window().windowSettings().theme().currentThemeName(), target);
    // The signal may come more than once during a set; what counts is that the last one carries
    // the new theme.
    QVERIFY(themed.count() >= 1);
    QCOMPARE(themed.last().at(0).value<Theme>().currentThemeName(), target);
    QCOMPARE(window().theme.currentThemeName(), target);
    QVERIFY(window().titleBarWidget()->styleSheet() != sheet);
    // Builds the expected sheet from the same inputs the window has now, since it also depends on
    // the active state and the chevron's path, not on the theme alone.
    QCOMPARE(window().titleBarWidget()->styleSheet(),
             MainWindow::titleBarStyleSheet(window().theme, window().isWindowActive(),
                                            window().overflowChevronPath()));
    // Other sets leave the theme alone.
    themed.clear();
    QCOMPARE(call(request("set", "shade_every_other_row", nullptr, "true")), okValue("true"));
    QCOMPARE(themed.count(), 0);
}

// Checks the effect on live widgets straight after each reply, with no event loop run in between.
// A height of 0 stands for a hidden tab bar.
void TestMainWindowScriptSettings::switchesChangeTheWindowAtOnce()
{
    TabBar *tabs = window().activePaneView()->tabBar();
    QVERIFY(tabs->height() > 0);
    QCOMPARE(call(request("set", "show_tab_bar", nullptr, "false")), okValue("false"));
    QCOMPARE(tabs->height(), 0);
    // Each other set hands the settings to the panes, which keep the bar hidden.
    QCOMPARE(call(request("set", "represent_columns_as_letters", nullptr, "true")),
             okValue("true"));
    // A window setting reaches the open table too, not just the stored settings.
    QVERIFY(view->representColumnsAsLetters);
    QCOMPARE(tabs->height(), 0);
    QCOMPARE(call(request("set", "show_tab_bar", nullptr, "true")), okValue("true"));
    QVERIFY(tabs->height() > 0);
    QCOMPARE(call(request("set", "sync_panes", nullptr, "true")), okValue("true"));
    QVERIFY(window().windowSettings().boolValue(SYNC_PANES_SETTING));
}

// The reply to a set is the state read back afterwards, not an echo: asking for true answers false
// when the fit is cancelled.
void TestMainWindowScriptSettings::declinedAutoFitReadsBackOff()
{
    // Starts from off, so that the next request really switches the fit on.
    QCOMPARE(call(request("set", "auto_fit_column_width", "table", "false")), okValue("false"));
    DueAutoFitClock clock;
    // The user cancels the fit at its first progress report.
    TableModel *model = view->tableModel();
    const QMetaObject::Connection cancel
        = connect(model, &TableModel::updateProgressSignal, model,
                  [model] { model->requestCellOperationCancel(false, true); });
    const QString reply = call(request("set", "auto_fit_column_width", "table", "true"));
    // Must come before the last set of this test, or that fit would be cancelled as well.
    disconnect(cancel);
    QCOMPARE(reply, okValue("false"));
    QVERIFY(!view->autoFitColumnWidth);
    // The same request succeeds when nobody cancels, so the earlier cancel does not linger.
    QCOMPARE(call(request("set", "auto_fit_column_width", "table", "true")), okValue("true"));
}

void TestMainWindowScriptSettings::failedSettingAccessIsAReply_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("the script entry") << QByteArray("pluginScriptSetting");
    QTest::newRow("the direct slot") << QByteArray("pluginScriptSettingImpl");
}

// Damages the window's settings in two ways and expects an error reply, not an exception leaving
// the slot.
void TestMainWindowScriptSettings::failedSettingAccessIsAReply()
{
    QFETCH(QByteArray, slot);
    // A record of another data type makes the typed getter throw, a missing one the lookup.
    Settings &settings = window().settings;
    const SettingDataType kept = settings.settingsById.at(REFRESH_BEHAVIOR_SETTING)->dataType;
    settings.settingsById.at(REFRESH_BEHAVIOR_SETTING)->dataType = BOOL_TYPE;
    // Both replies are stored and compared only after the repairs. A failing QCOMPARE returns at
    // once and would leave cleanup() with damaged settings.
    const QString wrongType
        = call(request("get", "behavior_when_file_is_changed_externally"), slot.constData());
    settings.settingsById.at(REFRESH_BEHAVIOR_SETTING)->dataType = kept;
    // Kept so that the very same record goes back in after the erase.
    const Settings::SettingPtr uuid = settings.settingsById.at(UUID_TYPE_SETTING);
    settings.settingsById.erase(UUID_TYPE_SETTING);
    const QString missing = call(request("get", "uuid_type"), slot.constData());
    // operator[] adds the key again, where at() would throw because it is missing.
    settings.settingsById[UUID_TYPE_SETTING] = uuid;

    QCOMPARE(wrongType, failure(QStringLiteral("Setting access failed: Invalid type"), "runtime"));
    QCOMPARE(missing,
             failure(QStringLiteral("Setting access failed: invalid map<K, T> key"), "runtime"));
    // Reads once more after the repairs. The first 10 characters cover {"ok":true, so the UUID
    // type itself does not matter.
    QCOMPARE(call(request("get", "uuid_type"), slot.constData()).left(10),
             QStringLiteral(R"({"ok":true)"));
}

void TestMainWindowScriptSettings::tableJoinsTheScriptUndoGroup()
{
    TableView *other = openTableBytes(window(), *dir, QStringLiteral("other.csv"), people);
    QVERIFY(other);
    // Opening the second file may have changed the active table, and the group must begin with the
    // first one.
    window().setActiveTable(view);
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Script")), QString());
    QCOMPARE(view->openUndoGroupCount(), 1);
    window().setActiveTable(other);
    // The direct slot leaves joining to the plug-in; the script entry joins the active table.
    QCOMPARE(call(request("get", "delimiter", "table"), "pluginScriptSettingImpl"),
             okValue(R"(",")"));
    QCOMPARE(other->openUndoGroupCount(), 0);
    QCOMPARE(call(request("get", "delimiter", "table")), okValue(R"(",")"));
    QCOMPARE(other->openUndoGroupCount(), 1);
    // Ending the group also closes it in the table that joined later, not just in the one that was
    // active at the start.
    window().pluginEndScriptUndoGroup();
    QCOMPARE(other->openUndoGroupCount(), 0);
    // cleanup() does this for the first table only, so the second one is handled here.
    other->setSynced();
}

// Sets a number and a switch, then expects the run's directory to list the same entries as before
// the first set.
void TestMainWindowScriptSettings::setWritesNoPreferenceFile()
{
    const QStringList before = harness->runRoot().listing();
    QCOMPARE(call(request("set", "text_size", nullptr, "16")), okValue("16"));
    QCOMPARE(call(request("set", "show_side_bar", nullptr, "false")), okValue("false"));
    QCOMPARE(harness->runRoot().listing(), before);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowScriptSettings)
#include "tst_mainwindow_scriptsettings.moc"
