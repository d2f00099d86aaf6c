/*
 * Checks how SyntaxStyle turns style-scheme XML into QTextCharFormat objects that are looked up by
 * entry name. Scheme text reaches load() from fixture files, from small documents built inline and
 * from the themes in the Qt resources under :/themes/. What a test expects is written as an
 * Expected value, which formatOf() turns into a format for comparison, so the loader's own parsing
 * plays no part in the expected side. Several tests load more than once into one object, because
 * what an earlier load leaves behind is part of the behaviour under test. The resource themes can
 * be read only after the library has registered them, which a call to SyntaxStyle::defaultStyle()
 * does.
 */
#include "support/fixtures.h"
#include "texteditor/syntaxstyle.h"

#include <QBrush>
#include <QFile>
#include <QTest>

namespace {

QString editorFixture(const QString &name)
{
    return fixturePath("/texteditor/") + name;
}

// A file that can't be opened gives an empty string instead of a failure here. load() rejects
// empty text, so a missing fixture shows up as a failed load, or as a wrong scheme name where the
// test expects the load to fail.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The styles go into the document unescaped, so the caller must pass well-formed XML elements. A
// document built here carries the name "Inline", which replaces the name of whatever the object
// loaded before.
QString schemeDocument(const QString &styles)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<style-scheme version=\"1.0\" name=\"Inline\">%1</style-scheme>")
        .arg(styles);
}

// An empty colour means that the format must not have that brush at all, and a false flag means
// that no weight or italic property may be set. Trailing members can be left out: { "#123456", {}
// } is a foreground with no background, neither bold nor italic.
struct Expected
{
    QString foreground;
    QString background;
    bool bold = false;
    bool italic = false;
};

// The format a scheme entry with these attributes must give, built without the loader.
QTextCharFormat formatOf(const Expected &expected)
{
    QTextCharFormat format;
    if (!expected.background.isEmpty())
        format.setBackground(QBrush(QColor(expected.background)));
    // The test is on the text, not on whether it is a colour. "no-such-colour" still sets a brush,
    // one holding an invalid QColor, which is what the loader has to produce for such an entry.
    if (!expected.foreground.isEmpty())
        format.setForeground(QBrush(QColor(expected.foreground)));
    // Nothing is set for a false flag, because formats compare by the properties they hold: an
    // explicit normal weight would make this format differ from one with no weight.
    if (expected.bold)
        format.setFontWeight(QFont::Bold);
    if (expected.italic)
        format.setFontItalic(true);
    return format;
}

// Entries that each built-in theme must define with at least one property. A name added here makes
// builtInSchemes() fail for a theme without it. The list is built on the first call and lives
// until the program ends, so the returned reference stays valid.
const QStringList &namesTheSystemReads()
{
    static const QStringList names = {
        QStringLiteral("Text"),
        QStringLiteral("Selection"),
        QStringLiteral("CurrentLine"),
        QStringLiteral("LineNumber"),
        QStringLiteral("CurrentLineNumber"),
        QStringLiteral("Occurrences"),
        QStringLiteral("Parentheses"),
        QStringLiteral("VisualWhitespace"),
        QStringLiteral("Keyword"),
        QStringLiteral("Number"),
        QStringLiteral("String"),
        QStringLiteral("Comment"),
        QStringLiteral("Function"),
        QStringLiteral("Type"),
        QStringLiteral("PrimitiveType"),
        QStringLiteral("Field"),
    };
    return names;
}

} // namespace

// Lets Expected travel through QVariant as a test data column. It specialises a Qt template, so it
// has to stand outside the unnamed namespace, after the complete type and before the first
// addColumn<Expected>().
Q_DECLARE_METATYPE(Expected)

class TestSyntaxStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order declared. A slot ending in _data fills the table for
    // the slot of the same name, which then runs once per row.
    void neverLoadedSchemeHasEmptyFormats();
    void defaultStyleIsLoadedOnceAndCaseSensitive();
    void attributesGiveFormats_data();
    void attributesGiveFormats();
    void underlineStyles_data();
    void underlineStyles();
    void unlistedUnderlineStyleIsExplicitlyNone();
    void laterDuplicateReplacesEarlier();
    void truncatedTextKeepsStylesReadBefore();
    void badTextReportsFailure_data();
    void badTextReportsFailure();
    void darkOverDefaultMerges();
    void builtInSchemes_data();
    void builtInSchemes();
    void defaultAndDarkEntries_data();
    void defaultAndDarkEntries();
};

void TestSyntaxStyle::neverLoadedSchemeHasEmptyFormats()
{
    SyntaxStyle style;
    QVERIFY(!style.isLoaded());
    QVERIFY(style.name().isEmpty());
    // The property list is checked and not a colour, since foreground().color() returns a colour
    // even for a format with no brush set.
    QVERIFY(style.getFormat(QStringLiteral("Keyword")).properties().isEmpty());
}

void TestSyntaxStyle::defaultStyleIsLoadedOnceAndCaseSensitive()
{
    SyntaxStyle *style = SyntaxStyle::defaultStyle();
    QVERIFY(style);
    // Both calls must hand out the same object, so the default scheme is shared and not loaded
    // anew.
    QCOMPARE(SyntaxStyle::defaultStyle(), style);
    QVERIFY(style->isLoaded());
    QCOMPARE(style->name(), QStringLiteral("Default"));
    QCOMPARE(style->getFormat(QStringLiteral("Keyword")).foreground().color(),
             QColor(QStringLiteral("#808000")));
    // Lookup respects letter case. A name that misses gives a format without properties and does
    // not fall back to "Text" or a near match.
    QVERIFY(style->getFormat(QStringLiteral("keyword")).properties().isEmpty());
}

void TestSyntaxStyle::attributesGiveFormats_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<Expected>("expected");
    // The rows name entries of scheme-valid.xml and must change together with that fixture.
    QTest::newRow("bold and italic true")
        << QStringLiteral("Keyword") << Expected { QStringLiteral("#808000"), {}, true, true };
    QTest::newRow("bold in capitals and italic yes set neither")
        << QStringLiteral("Loud") << Expected { QStringLiteral("#808000"), {}, false, false };
    QTest::newRow("underlineColor alone changes nothing")
        << QStringLiteral("ColourOnly") << Expected { QStringLiteral("#123456"), {} };
    QTest::newRow("svg colour name")
        << QStringLiteral("White") << Expected { QStringLiteral("white"), {} };
    // A foreground that can't be parsed isn't dropped: the format must hold a foreground brush
    // whose colour is invalid.
    QTest::newRow("foreground that is no colour")
        << QStringLiteral("NoColour") << Expected { QStringLiteral("no-such-colour"), {} };
    QTest::newRow("background and foreground")
        << QStringLiteral("Text")
        << Expected { QStringLiteral("#112233"), QStringLiteral("#FFEEDD") };
    QTest::newRow("element without a name is stored under the empty name")
        << QString() << Expected { QStringLiteral("#0a0b0c"), {} };
    QTest::newRow("nested element counts")
        << QStringLiteral("Nested") << Expected { {}, QStringLiteral("#0000ff") };
}

void TestSyntaxStyle::attributesGiveFormats()
{
    QFETCH(QString, styleName);
    QFETCH(Expected, expected);
    SyntaxStyle style;
    QVERIFY(style.load(readText(editorFixture(QStringLiteral("scheme-valid.xml")))));
    QCOMPARE(style.name(), QStringLiteral("Fixture"));
    const QTextCharFormat format = style.getFormat(styleName);
    QCOMPARE(format, formatOf(expected));
    // The comparison above already covers the properties. These separate checks show which one is
    // wrong when a row fails.
    QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush), !expected.foreground.isEmpty());
    if (!expected.foreground.isEmpty())
        QCOMPARE(format.foreground().color().isValid(), QColor(expected.foreground).isValid());
    // Reads as "a weight property implies bold": with bold false, even an explicit normal weight
    // fails. The italic check below works the same way.
    QVERIFY(!format.hasProperty(QTextFormat::FontWeight) || expected.bold);
    QVERIFY(!format.hasProperty(QTextFormat::FontItalic) || expected.italic);
    QVERIFY(!format.hasProperty(QTextFormat::TextUnderlineStyle));
}

void TestSyntaxStyle::underlineStyles_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("code");
    // The codes are the numbers of QTextCharFormat::UnderlineStyle, from NoUnderline as 0 to
    // SpellCheckUnderline as 7.
    QTest::newRow("SingleUnderline") << QStringLiteral("SingleUnderline") << 1;
    QTest::newRow("DashUnderline") << QStringLiteral("DashUnderline") << 2;
    QTest::newRow("DotLine") << QStringLiteral("DotLine") << 3;
    QTest::newRow("DashDotLine") << QStringLiteral("DashDotLine") << 4;
    QTest::newRow("DashDotDotLine") << QStringLiteral("DashDotDotLine") << 5;
    QTest::newRow("WaveUnderline") << QStringLiteral("WaveUnderline") << 6;
    QTest::newRow("SpellCheckUnderline") << QStringLiteral("SpellCheckUnderline") << 7;
    // A value that matches no style name still sets the property, to 0. Leaving the attribute out
    // sets nothing.
    QTest::newRow("letter case differs") << QStringLiteral("singleunderline") << 0;
    QTest::newRow("empty value") << QString() << 0;
}

void TestSyntaxStyle::underlineStyles()
{
    QFETCH(QString, value);
    QFETCH(int, code);
    SyntaxStyle style;
    QVERIFY(style.load(
        schemeDocument(QStringLiteral("<style name=\"Line\" underlineStyle=\"%1\"/>").arg(value))));
    const QTextCharFormat format = style.getFormat(QStringLiteral("Line"));
    // Needed beside the comparison below, because underlineStyle() also returns 0 when the
    // property is absent.
    QVERIFY(format.hasProperty(QTextFormat::TextUnderlineStyle));
    QCOMPARE(int(format.underlineStyle()), code);
}

void TestSyntaxStyle::unlistedUnderlineStyleIsExplicitlyNone()
{
    SyntaxStyle style;
    QVERIFY(style.load(readText(editorFixture(QStringLiteral("scheme-underline-unknown.xml")))));
    const QTextCharFormat odd = style.getFormat(QStringLiteral("Squiggle"));
    QVERIFY(odd.hasProperty(QTextFormat::TextUnderlineStyle));
    QCOMPARE(odd.underlineStyle(), QTextCharFormat::NoUnderline);
    QCOMPARE(odd.foreground().color(), QColor(QStringLiteral("#808000")));
    // Without the attribute the property stays unset. The difference counts when formats are
    // merged: an explicit NoUnderline overrides the underline of the other format, an absent one
    // leaves it alone.
    QVERIFY(!style.getFormat(QStringLiteral("Plain")).hasProperty(QTextFormat::TextUnderlineStyle));
}

void TestSyntaxStyle::laterDuplicateReplacesEarlier()
{
    SyntaxStyle style;
    QVERIFY(style.load(readText(editorFixture(QStringLiteral("scheme-two-numbers.xml")))));
    // The later entry replaces the earlier one whole: its missing bold is not inherited.
    QCOMPARE(style.getFormat(QStringLiteral("Number")),
             formatOf(Expected { QStringLiteral("#ff8000"), {} }));
    QCOMPARE(style.getFormat(QStringLiteral("String")).foreground().color(),
             QColor(QStringLiteral("#008000")));
}

// Loading fills the object while it reads. When the text breaks off, load() returns false and
// isLoaded() is false, yet the name and the entries before the break are already stored. A false
// result therefore does not mean an untouched object.
void TestSyntaxStyle::truncatedTextKeepsStylesReadBefore()
{
    SyntaxStyle style;
    QVERIFY(!style.load(readText(editorFixture(QStringLiteral("scheme-truncated.xml")))));
    QVERIFY(!style.isLoaded());
    QCOMPARE(style.name(), QStringLiteral("Cut"));
    QCOMPARE(style.getFormat(QStringLiteral("Keyword")).foreground().color(),
             QColor(QStringLiteral("#808000")));
    QCOMPARE(style.getFormat(QStringLiteral("Number")).foreground().color(),
             QColor(QStringLiteral("#000080")));
    QVERIFY(style.getFormat(QStringLiteral("String")).properties().isEmpty());
}

void TestSyntaxStyle::badTextReportsFailure_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty text") << QString();
    QTest::newRow("not xml") << QStringLiteral("Keyword = #808000");
    // Starts as good XML, so the error comes only when the text ends inside the root element.
    QTest::newRow("unclosed root") << QStringLiteral("<style-scheme name=\"Open\">");
}

void TestSyntaxStyle::badTextReportsFailure()
{
    QFETCH(QString, text);
    SyntaxStyle style;
    // A good load comes first, so that isLoaded() has to go from true back to false and there are
    // entries that a failed load could lose.
    QVERIFY(style.load(readText(editorFixture(QStringLiteral("scheme-two-numbers.xml")))));
    QVERIFY(!style.load(text));
    QVERIFY(!style.isLoaded());
    // What an earlier document gave stays usable.
    QCOMPARE(style.getFormat(QStringLiteral("String")).foreground().color(),
             QColor(QStringLiteral("#008000")));
}

// Three loads into one object act as layers. An entry with a known name replaces the older entry
// whole, entries the new document doesn't mention stay, and the scheme name comes from the last
// document.
void TestSyntaxStyle::darkOverDefaultMerges()
{
    SyntaxStyle style;
    QVERIFY(style.load(readText(QStringLiteral(":/themes/default.xml"))));
    // A name only the first document gives, to see that the merge keeps it.
    QVERIFY(
        style.load(schemeDocument(QStringLiteral("<style name=\"OnlyFirst\" bold=\"true\"/>"))));
    QVERIFY(style.load(readText(QStringLiteral(":/themes/dark.xml"))));
    QCOMPARE(style.name(), QStringLiteral("Dark"));
    QCOMPARE(style.getFormat(QStringLiteral("Keyword")),
             formatOf(Expected { QStringLiteral("#f76d82"), {}, true }));
    // Dark's "Selection" has no foreground: the default's is replaced, not kept.
    QCOMPARE(style.getFormat(QStringLiteral("Selection")),
             formatOf(Expected { {}, QStringLiteral("#3e3b8a") }));
    QCOMPARE(style.getFormat(QStringLiteral("OnlyFirst")).fontWeight(), int(QFont::Bold));
}

void TestSyntaxStyle::builtInSchemes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    // Each row holds the resource file, the scheme name, and the foreground and background of its
    // "Text" entry. Colours are compared as QColor, so names such as "white" work and the case of
    // hex digits doesn't matter.
    const char *rows[][4] = {
        { "default.xml", "Default", "#000000", "#ffffff" },
        { "dark.xml", "Dark", "#e6e8f0", "#1f2024" },
        { "light.xml", "Light", "#2F343A", "#F2F2F2" },
        { "harvest-moon.xml", "Harvest Moon", "#e6ecf3", "#151a23" },
        { "vintage-dark.xml", "Vintage Dark", "white", "#222222" },
        { "vintage-light.xml", "Vintage Light", "black", "#f8f8f8" },
        { "dracula.xml", "Dracula", "#f8f8f2", "#282a36" },
        { "solarized-dark.xml", "Solarized Dark", "#839496", "#073642" },
        { "solarized-light.xml", "Solarized Light", "#657b83", "#eee8d5" },
        { "retro-green.xml", "Retro Green", "#00EE00", "#000000" },
        { "grayscale-dark.xml", "Grayscale Dark", "#EEEEEE", "#000000" },
        { "grayscale-light.xml", "Grayscale Light", "#111111", "#FFFFFF" },
        { "none-more-black.xml", "None More Black", "#FFFFFF", "#121212" },
        { "cyberpunk.xml", "Cyberpunk", "#FFD700", "#0A0F14" },
        { "sepia.xml", "Sepia", "#4D3A2C", "#F4ECD8" },
        { "radiant-red.xml", "Radiant Red", "#f8e9ed", "#1c0f12" },
        { "nightfall-blue.xml", "Nightfall Blue", "#e4ecf5", "#0d141f" },
        { "kind-of-blue.xml", "Kind of Blue", "#e8f1fa", "#132338" },
        { "velvet-purple.xml", "Velvet Purple", "#E0DEFF", "#2D2B55" },
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]) << QString::fromLatin1(row[3]);
}

void TestSyntaxStyle::builtInSchemes()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    SyntaxStyle::defaultStyle(); // registers the library's resources
    const QString text = readText(QStringLiteral(":/themes/") + file);
    // The declaration must be the very first text, so a leading blank line fails. A theme missing
    // from the resources reads as empty text and also stops here, with its file name in the
    // message.
    QVERIFY2(text.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")),
             qPrintable(file));
    SyntaxStyle style;
    QVERIFY(style.load(text));
    QCOMPARE(style.name(), name);
    const QTextCharFormat textFormat = style.getFormat(QStringLiteral("Text"));
    QCOMPARE(textFormat.foreground().color(), QColor(foreground));
    QCOMPARE(textFormat.background().color(), QColor(background));
    for (const QString &styleName : namesTheSystemReads()) {
        const QTextCharFormat format = style.getFormat(styleName);
        QVERIFY2(!format.properties().isEmpty(), qPrintable(styleName));
        // Not every entry has both brushes: "CurrentLine" in the default theme has no foreground.
        // A brush is therefore checked for a valid colour only where it exists.
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            QVERIFY2(format.foreground().color().isValid(), qPrintable(styleName));
        if (format.hasProperty(QTextFormat::BackgroundBrush))
            QVERIFY2(format.background().color().isValid(), qPrintable(styleName));
    }
}

void TestSyntaxStyle::defaultAndDarkEntries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<Expected>("expected");
    // Takes the bare theme name: "dark" with "Text" gives a row called "dark Text" that reads
    // :/themes/dark.xml.
    const auto add = [](const char *file, const char *styleName, const Expected &expected) {
        QTest::addRow("%s %s", file, styleName)
            << QStringLiteral(":/themes/%1.xml").arg(QLatin1String(file))
            << QString::fromLatin1(styleName) << expected;
    };
    // The braces hold foreground, background, bold and italic in that order, and {} stands for a
    // colour the entry leaves out.
    add("default", "Text", { "#000000", "#ffffff" });
    add("default", "Selection", { "#eff0f1", "#3daee9" });
    add("default", "CurrentLine", { {}, "#eeeeee" });
    add("default", "LineNumber", { "#6272a4", {} });
    add("default", "CurrentLineNumber", { "#808080", {}, true });
    add("default", "Occurrences", { {}, "#b4b4b4" });
    add("default", "Parentheses", { "#ff0000", "#b4eeb4" });
    add("default", "VisualWhitespace", { "#c0c0c0", {} });
    add("default", "Keyword", { "#808000", {} });
    add("default", "Number", { "#000080", {} });
    add("default", "String", { "#008000", {} });
    add("default", "Comment", { "#008000", {} });
    add("default", "Function", { "#00677c", "#ffffff" });
    add("default", "Type", { "#800080", {} });
    add("default", "PrimitiveType", { "#808000", {} });
    add("default", "Field", { "#800000", {} });
    add("dark", "Text", { "#e6e8f0", "#1f2024" });
    add("dark", "Selection", { {}, "#3e3b8a" });
    add("dark", "CurrentLine", { "#e6e8f0", "#262b33" });
    add("dark", "LineNumber", { "#7b808c", {} });
    add("dark", "CurrentLineNumber", { "#f6a63d", {} });
    add("dark", "Occurrences", { "#e6e8f0", "#343845" });
    add("dark", "Parentheses", { "#e6e8f0", {}, true });
    add("dark", "VisualWhitespace", { "#4a505d", {} });
    add("dark", "Keyword", { "#f76d82", {}, true });
    add("dark", "Number", { "#f6a63d", {} });
    add("dark", "String", { "#7dd4d0", {} });
    add("dark", "Comment", { "#6c7380", {}, true });
    add("dark", "Function", { "#7dd4d0", {} });
    add("dark", "Type", { "#f6c177", {} });
    add("dark", "PrimitiveType", { "#71d99e", {}, false, true });
    add("dark", "Field", { "#ced3df", {} });
}

void TestSyntaxStyle::defaultAndDarkEntries()
{
    QFETCH(QString, file);
    QFETCH(QString, styleName);
    QFETCH(Expected, expected);
    SyntaxStyle::defaultStyle(); // registers the library's resources
    SyntaxStyle style;
    QVERIFY(style.load(readText(file)));
    // The whole format is compared, so an attribute added to a theme entry fails the row just as a
    // changed colour does.
    QCOMPARE(style.getFormat(styleName), formatOf(expected));
}

// Colours, brushes and text formats work without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestSyntaxStyle)
#include "tst_syntaxstyle.moc"
