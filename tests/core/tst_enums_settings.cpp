/*
 * Checks the Utilities functions that turn setting enums into text and parse such text back. Plain
 * tests cover round trips, names of out-of-range values and translated names, while the
 * table-driven tests feed one parser each with rows of text and the enum number expected. Most
 * parsers take a fallback, and the tests pass a number outside the enum, -1 or 99, so that
 * unrecognised text can't be mistaken for a real value. A translator that wraps names in angle
 * brackets is installed for one test and taken out again when that test ends, so the others
 * compare against plain English text.
 */
#include "core/utilities_settingenums.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// Translates every text of the "Utilities" context to "<text>" so that tests can see which
// names went through the catalogue and that the parsers read translated names back.
class BracketTranslator : public QTranslator
{
public:
    // Qt calls this for each lookup while the translator is installed. The disambiguation and
    // plural arguments are unnamed because the result depends on context and source text alone.
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        // A null string tells Qt that this translator has no entry, so it goes on to other
        // translators and finally to the source text. Only the "Utilities" context gets brackets.
        if (qstrcmp(context, "Utilities") != 0)
            return QString();
        return QLatin1Char('<') + QString::fromLatin1(sourceText) + QLatin1Char('>');
    }
    // No catalogue file is loaded, so the base class would report an empty translator and
    // installTranslator() would return false, failing the QVERIFY in translatedNamesParseBack().
    bool isEmpty() const override { return false; }
};

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test
// itself: it runs first and fills the table for the slot of the same name without the suffix, so
// the two names must be kept in step.
class TestEnumsSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripsEveryValue();
    void outOfRangeNames();
    void translatedNamesParseBack();

    void dateOrderingParser_data();
    void dateOrderingParser();
    void numberFormatParser_data();
    void numberFormatParser();
    void languageParser_data();
    void languageParser();
    void panelPlacementParser_data();
    void panelPlacementParser();
    void plotColorModeParser_data();
    void plotColorModeParser();
    void fileChangeBehaviorParser_data();
    void fileChangeBehaviorParser();
    void fileChangeBehaviorNames();
    void uuidParser_data();
    void uuidParser();
    void boolParser_data();
    void boolParser();
    void settingScopes();
};

void TestEnumsSettings::roundTripsEveryValue()
{
    // The fallback of -1 lies outside the loop's range, so a name the parser doesn't know makes
    // the comparison fail for every value, 0 included. The loop bounds are written out by hand and
    // must grow with the enum.
    for (int v = 0; v <= 2; ++v) {
        const auto type = DateOrderingType(v);
        QCOMPARE(Utilities::stringToDateOrderingType(Utilities::dateOrderingTypeToString(type),
                                                     DateOrderingType(-1)),
                 type);
    }
    for (int v = 0; v <= 1; ++v) {
        const auto type = NumberFormatType(v);
        QCOMPARE(Utilities::stringToNumberFormatType(Utilities::numberFormatTypeToString(type),
                                                     NumberFormatType(-1)),
                 type);
    }
    for (int v = 0; v <= 15; ++v) {
        const auto type = LanguageType(v);
        QCOMPARE(Utilities::stringToLanguageType(Utilities::languageTypeToString(type),
                                                 LanguageType(-1)),
                 type);
    }
    for (int v = 0; v <= 2; ++v) {
        const auto type = PanelPlacementType(v);
        QCOMPARE(Utilities::stringToPanelPlacementType(Utilities::panelPlacementTypeToString(type),
                                                       PanelPlacementType(-1)),
                 type);
    }
    // This parser takes no fallback and returns 0 for unknown text, so modes 1 and 2 are the ones
    // that show a name being recognised.
    for (int v = 0; v <= 2; ++v) {
        const auto mode = PlotColorMode(v);
        QCOMPARE(Utilities::stringToPlotColorMode(Utilities::plotColorModeToString(mode)), mode);
    }
    // Value 3 is covered as well; it is also what the parser gives for text it can't read.
    for (int v = 0; v <= 3; ++v) {
        const auto behavior = FileChangeBehavior(v);
        // The stored form is the lower-case word.
        QCOMPARE(Utilities::stringToFileChangeBehavior(
                     Utilities::fileChangeBehaviorToString(behavior, true)),
                 behavior);
    }
    for (int v = 0; v <= 1; ++v) {
        const auto type = UuidType(v);
        QCOMPARE(Utilities::stringToUuidType(Utilities::uuidTypeToString(type), UuidType(-1)),
                 type);
    }
    // Each fallback is the opposite of the expected result, so the answer has to come from the
    // word itself.
    QCOMPARE(Utilities::stringToBool(QStringLiteral("true"), false), true);
    QCOMPARE(Utilities::stringToBool(QStringLiteral("false"), true), false);
}

void TestEnumsSettings::outOfRangeNames()
{
    // Values just past the end and below zero are tried, since the functions must cope with
    // numbers that match no enumerator. The substitute name differs per enum.
    QCOMPARE(Utilities::dateOrderingTypeToString(DateOrderingType(3)), QStringLiteral("Invalid"));
    QCOMPARE(Utilities::dateOrderingTypeToString(DateOrderingType(-1)), QStringLiteral("Invalid"));
    QCOMPARE(Utilities::numberFormatTypeToString(NumberFormatType(2)), QStringLiteral("Invalid"));
    QCOMPARE(Utilities::languageTypeToString(LanguageType(16)), QStringLiteral("Undefined"));
    QCOMPARE(Utilities::languageTypeToString(LanguageType(-1)), QStringLiteral("Undefined"));
    // UNDEFINED is a real enumerator, yet it shares its name with values outside the enum, so the
    // text alone can't tell them apart.
    QCOMPARE(Utilities::panelPlacementTypeToString(UNDEFINED), QStringLiteral("Undefined"));
    QCOMPARE(Utilities::panelPlacementTypeToString(PanelPlacementType(-1)),
             QStringLiteral("Undefined"));
    // Here the substitute is a usable name rather than an error word, as it is for UUID types
    // below: UuidType(5) prints as the v7 name.
    QCOMPARE(Utilities::plotColorModeToString(PlotColorMode(7)), QStringLiteral("default"));
    QCOMPARE(Utilities::plotColorModeToString(PlotColorMode(-1)), QStringLiteral("default"));
    QCOMPARE(Utilities::uuidTypeToString(UuidType(5)), QStringLiteral("Time-ordered (v7)"));
    QCOMPARE(Utilities::uuidTypeToString(UuidType(-1)), QStringLiteral("Time-ordered (v7)"));
    QCOMPARE(Utilities::fileChangeBehaviorToString(FileChangeBehavior(9)),
             QStringLiteral("Invalid"));
    // The lower-case flag applies to the substitute name too.
    QCOMPARE(Utilities::fileChangeBehaviorToString(FileChangeBehavior(-4), true),
             QStringLiteral("invalid"));
}

void TestEnumsSettings::translatedNamesParseBack()
{
    BracketTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // QCOMPARE returns from the function when it fails, so removal is tied to scope exit. The
    // guard is declared after the translator and therefore runs before that local object is
    // destroyed.
    const auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // The second argument asks for translation. With false the English name comes back even though
    // a translator is installed.
    QCOMPARE(Utilities::dateOrderingTypeToString(DMY, true), QStringLiteral("<Day Month Year>"));
    QCOMPARE(Utilities::dateOrderingTypeToString(DMY, false), QStringLiteral("Day Month Year"));
    // The substitute name for unknown values goes through the catalogue like the real names.
    QCOMPARE(Utilities::dateOrderingTypeToString(DateOrderingType(9), true),
             QStringLiteral("<Invalid>"));
    QCOMPARE(Utilities::languageTypeToString(DUTCH, true), QStringLiteral("<Dutch>"));
    QCOMPARE(Utilities::uuidTypeToString(V4, true), QStringLiteral("<Random (v4)>"));
    QCOMPARE(Utilities::panelPlacementTypeToString(SEPARATE, true), QStringLiteral("<Separate>"));
    QCOMPARE(Utilities::numberFormatTypeToString(COMMA_DECIMAL, true),
             QStringLiteral("<Comma Decimal>"));
    // Translating ignores the lower-case flag and shows every unknown value as "Refresh".
    QCOMPARE(Utilities::fileChangeBehaviorToString(IGNORE, true, true), QStringLiteral("<Ignore>"));
    // Without the third argument this same value gives "Invalid", as fileChangeBehaviorNames()
    // checks.
    QCOMPARE(Utilities::fileChangeBehaviorToString(FILE_CHANGE_INVALID, false, true),
             QStringLiteral("<Refresh>"));
    // Never translated.
    QCOMPARE(Utilities::settingScopeToString(1), QStringLiteral("Global"));
    QCOMPARE(Utilities::plotColorModeToString(PLOT_COLOR_RANGE), QStringLiteral("range"));

    // The names fed back now carry brackets, such as "<Day Month Year>" for value 1. If the parser
    // failed to recognise them, the -1 fallback would come out instead.
    for (int v = 0; v <= 2; ++v) {
        const auto type = DateOrderingType(v);
        QCOMPARE(Utilities::stringToDateOrderingType(
                     Utilities::dateOrderingTypeToString(type, true), DateOrderingType(-1)),
                 type);
    }
    for (int v = 0; v <= 1; ++v) {
        const auto type = NumberFormatType(v);
        QCOMPARE(Utilities::stringToNumberFormatType(
                     Utilities::numberFormatTypeToString(type, true), NumberFormatType(-1)),
                 type);
    }
    for (int v = 0; v <= 2; ++v) {
        const auto type = PanelPlacementType(v);
        QCOMPARE(Utilities::stringToPanelPlacementType(
                     Utilities::panelPlacementTypeToString(type, true), PanelPlacementType(-1)),
                 type);
    }
    // V4 is the fallback, so V7 must come from the text, despite the outer blanks and the
    // lower-case letter.
    QCOMPARE(Utilities::stringToUuidType(QStringLiteral(" <time-ordered (v7)> "), V4), V7);
    // Language names are recognised in English only.
    QCOMPARE(Utilities::stringToLanguageType(QStringLiteral("<German>"), ENGLISH), ENGLISH);
}

// An expected value of 99 means that the parser handed back its fallback; 0, 1 and 2 are real
// orderings.
void TestEnumsSettings::dateOrderingParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("upper-case short word") << "DMY" << 1;
    QTest::newRow("display name with blanks") << " Day Month Year " << 1;
    QTest::newRow("short word mdy") << "mdy" << 0;
    QTest::newRow("year month day") << "Year Month Day" << 2;
    // Were the slashes dropped, this would read as "dmy" and give 1.
    QTest::newRow("slashes are not read") << "d/m/y" << 99;
    QTest::newRow("empty") << "" << 99;
}

void TestEnumsSettings::dateOrderingParser()
{
    // QFETCH looks a column up by name and type, so both must agree with the addColumn calls in
    // the _data slot.
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::stringToDateOrderingType(text, DateOrderingType(99))), expected);
}

void TestEnumsSettings::numberFormatParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("display name") << "Comma Decimal" << 1;
    // Unlike the panel placement parser, this one doesn't treat a hyphen as a blank.
    QTest::newRow("hyphen joins the first word") << "comma-decimal" << 99;
    QTest::newRow("bare dot") << "dot" << 0;
    // The comma inside the sample number must not turn the result into 1.
    QTest::newRow("name with example") << "Dot Decimal (1,234.56)" << 0;
    // The word occurs in both display names, so it can't decide between them.
    QTest::newRow("lone decimal") << "decimal" << 99;
    QTest::newRow("padded upper case") << "  COMMA  " << 1;
}

void TestEnumsSettings::numberFormatParser()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::stringToNumberFormatType(text, NumberFormatType(99))), expected);
}

void TestEnumsSettings::languageParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Hyphen and underscore are interchangeable and case is ignored. The region matters: "pt-BR"
    // gives 8, while plain "PT" gives 7.
    QTest::newRow("pt-BR") << "pt-BR" << 8;
    QTest::newRow("pt_br") << "pt_br" << 8;
    QTest::newRow("PT") << "PT" << 7;
    QTest::newRow("zh_tw") << "zh_tw" << 15;
    QTest::newRow("zh-CN") << "zh-CN" << 9;
    // Text naming Chinese without a variant gives 9, so the traditional form has to be told apart
    // from it to reach 15.
    QTest::newRow("chinese alone is simplified") << "Chinese" << 9;
    QTest::newRow("chinese traditional") << "chinese traditional" << 15;
    QTest::newRow("ukrainian code") << " uk " << 13;
    QTest::newRow("native name") << "Deutsch" << 99;
    QTest::newRow("empty") << "" << 99;
}

void TestEnumsSettings::languageParser()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::stringToLanguageType(text, LanguageType(99))), expected);
}

void TestEnumsSettings::panelPlacementParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("underscore to space") << "Separate_Window" << 1;
    QTest::newRow("hyphen to space") << "separate-window" << 1;
    QTest::newRow("dock") << "Dock" << 0;
    // The result 2 is a real enumerator, unlike the fallback 99 that the next row gets.
    QTest::newRow("undefined") << "undefined" << 2;
    QTest::newRow("floating") << "floating" << 99;
}

void TestEnumsSettings::panelPlacementParser()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::stringToPanelPlacementType(text, PanelPlacementType(99))), expected);
}

// With no fallback argument, both empty and unknown text end up as 0.
void TestEnumsSettings::plotColorModeParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("monochrome") << "Monochrome" << 1;
    // Surrounding quotes of either kind are ignored when the word is matched.
    QTest::newRow("quoted word") << "\"lightness\"" << 1;
    QTest::newRow("single quotes") << "'range'" << 2;
    QTest::newRow("Single-Color") << "Single-Color" << 1;
    QTest::newRow("Two_Color") << "Two_Color" << 2;
    QTest::newRow("gradient") << " GRADIENT " << 2;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("unknown") << "rainbow" << 0;
}

void TestEnumsSettings::plotColorModeParser()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::stringToPlotColorMode(text)), expected);
}

void TestEnumsSettings::fileChangeBehaviorParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("stored word") << "refresh" << 0;
    QTest::newRow("display name") << "Ask" << 1;
    QTest::newRow("upper case") << "IGNORE" << 2;
    // The plot colour parser accepts padded text such as " GRADIENT "; this one returns 3, its
    // result for unreadable text.
    QTest::newRow("leading space is not trimmed") << " refresh" << 3;
    QTest::newRow("empty") << "" << 3;
}

void TestEnumsSettings::fileChangeBehaviorParser()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::stringToFileChangeBehavior(text)), expected);
}

void TestEnumsSettings::fileChangeBehaviorNames()
{
    QCOMPARE(Utilities::fileChangeBehaviorToString(AUTO_REFRESH), QStringLiteral("Refresh"));
    QCOMPARE(Utilities::fileChangeBehaviorToString(AUTO_REFRESH, true), QStringLiteral("refresh"));
    QCOMPARE(Utilities::fileChangeBehaviorToString(ASK, true), QStringLiteral("ask"));
    QCOMPARE(Utilities::fileChangeBehaviorToString(IGNORE), QStringLiteral("Ignore"));
    QCOMPARE(Utilities::fileChangeBehaviorToString(FILE_CHANGE_INVALID), QStringLiteral("Invalid"));
}

void TestEnumsSettings::uuidParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("UUID v7") << "UUID v7" << 1;
    // The text fits both versions, "random" for v4 and "v7" for the other, so this row fixes which
    // match takes precedence.
    QTest::newRow("v4 wins over v7") << "random v7" << 0;
    QTest::newRow("ordered") << "Time-Ordered" << 1;
    QTest::newRow("display name v4") << "Random (v4)" << 0;
    QTest::newRow("unknown") << "v6" << 99;
}

void TestEnumsSettings::uuidParser()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::stringToUuidType(text, UuidType(99))), expected);
}

// The fallback is a column here because a bool has no spare value to mark failure. "yes" is run
// with both fallbacks, and the result following the fallback proves that the word is not
// recognised.
void TestEnumsSettings::boolParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<bool>("expected");
    // The fallback is false, so true can only come from the word, read regardless of case and
    // trailing blank.
    QTest::newRow("TRUE with blank") << "TRUE " << false << true;
    QTest::newRow("False") << "False" << true << false;
    QTest::newRow("yes falls back") << "yes" << false << false;
    QTest::newRow("yes falls back to true") << "yes" << true << true;
    QTest::newRow("1 is not a word") << "1" << false << false;
    QTest::newRow("empty") << "" << true << true;
}

void TestEnumsSettings::boolParser()
{
    QFETCH(QString, text);
    QFETCH(bool, fallback);
    QFETCH(bool, expected);
    QCOMPARE(Utilities::stringToBool(text, fallback), expected);
}

void TestEnumsSettings::settingScopes()
{
    // Scopes are passed as plain numbers. 0 to 2 have names, and the neighbours on both sides, 3
    // and -1, give "Invalid".
    QCOMPARE(Utilities::settingScopeToString(0), QStringLiteral("Command"));
    QCOMPARE(Utilities::settingScopeToString(1), QStringLiteral("Global"));
    QCOMPARE(Utilities::settingScopeToString(2), QStringLiteral("Table"));
    QCOMPARE(Utilities::settingScopeToString(3), QStringLiteral("Invalid"));
    QCOMPARE(Utilities::settingScopeToString(-1), QStringLiteral("Invalid"));
}

QTEST_GUILESS_MAIN(TestEnumsSettings)
#include "tst_enums_settings.moc"
