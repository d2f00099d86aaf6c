/*
 * Runs the JSON, XML and Python highlighters over short texts and reads the resulting formats back
 * as one letter per character, together with the block states that carry multi-line strings and
 * comments. The colours come from one fixture scheme, loaded before the other tests and shared by
 * those that need it. A second group covers the word lists: how the XML is read into sections,
 * what happens with missing or broken input, and how the Python completer turns the sections into
 * its model.
 */
#include "support/fixtures.h"
#include "texteditor/jsonhighlighter.h"
#include "texteditor/language.h"
#include "texteditor/pythoncompleter.h"
#include "texteditor/pythonhighlighter.h"
#include "texteditor/syntaxstyle.h"
#include "texteditor/xmlhighlighter.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QStringListModel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

// One letter per style name of the fixture scheme, whose colours are all different, so a line's
// formats read back as a string with one letter per character ('.' where nothing is set).
const QList<QPair<QChar, QString>> &styleLetters()
{
    static const QList<QPair<QChar, QString>> letters = {
        { u'K', QStringLiteral("Keyword") },       { u'N', QStringLiteral("Number") },
        { u'S', QStringLiteral("String") },        { u'C', QStringLiteral("Comment") },
        { u'F', QStringLiteral("Function") },      { u'T', QStringLiteral("Type") },
        { u'P', QStringLiteral("PrimitiveType") }, { u'X', QStringLiteral("Text") },
    };
    return letters;
}

QString editorFixture(const QString &name)
{
    // The trailing slash belongs to the fixture path, because the file name is simply appended.
    return fixturePath("/texteditor/") + name;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// An empty word list names the built-in one; any other is a fixture file.
std::unique_ptr<StyleSyntaxHighlighter> makeHighlighter(const QString &kind,
                                                        const QString &wordList = {})
{
    // Everything other than "json" and "xml" gives the Python highlighter. The word list matters
    // only there.
    if (kind == QLatin1String("json"))
        return std::make_unique<JSONHighlighter>();
    if (kind == QLatin1String("xml"))
        return std::make_unique<XMLHighlighter>();
    if (wordList.isEmpty())
        return std::make_unique<PythonHighlighter>();
    // No parent is passed, so the unique_ptr is the sole owner.
    return std::make_unique<PythonHighlighter>(editorFixture(wordList), nullptr);
}

// The style letter of every character of the block, from the formats the highlighter left in
// its layout.
QString styleMask(const QTextBlock &block, const SyntaxStyle &scheme)
{
    // Looks the letter up by colour, which works only while the colours differ: with two equal
    // ones the later insert would replace the earlier letter.
    QHash<QRgb, QChar> letterOfColour;
    for (const auto &[letter, name] : styleLetters())
        letterOfColour.insert(scheme.getFormat(name).foreground().color().rgb(), letter);
    // The length of a block includes its separator, so one is taken off to get the number of
    // visible characters.
    QString mask(block.length() - 1, u'.');
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        // A format without a foreground, or with a colour the scheme does not have, shows as "?".
        // It then fails the comparison instead of passing as unformatted text.
        const QChar letter = range.format.hasProperty(QTextFormat::ForegroundBrush)
            ? letterOfColour.value(range.format.foreground().color().rgb(), u'?')
            : u'?';
        for (int i = range.start; i < range.start + range.length && i < mask.size(); ++i)
            mask[i] = letter;
    }
    return mask;
}

QByteArray wordListDocument(const QString &body)
{
    // The word list rows supply just the sections; the declaration and the root element are the
    // same for all that use this helper.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>%1</root>")
        .arg(body)
        .toUtf8();
}

} // namespace

class TestHighlighters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void highlight_data();
    void highlight();
    void formatsFollowTheSchemeAtRehighlight();
    void withoutSchemeNothingIsColoured_data();
    void withoutSchemeNothingIsColoured();
    void builtInWordList_data();
    void builtInWordList();
    void languageLoad_data();
    void languageLoad();
    void languageNullDevice();
    void unknownSectionIsAdded();
    void completerOverWordList();
    void completerWithoutWordList();

private:
    // The highlighters receive a pointer to this scheme. As a member it outlives those created
    // inside the test functions.
    SyntaxStyle m_scheme;
};

void TestHighlighters::initTestCase()
{
    // A failure here makes Qt Test skip the remaining test functions, so a missing fixture is not
    // reported as many wrong colours.
    QVERIFY(m_scheme.load(readText(editorFixture(QStringLiteral("scheme-highlighting.xml")))));
}

void TestHighlighters::highlight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("wordList");
    // Lines, masks and states run in parallel: one entry per text line, and a mask exactly as long
    // as its line.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("masks");
    QTest::addColumn<QList<int>>("states");

    // A quoted text counts as a key because of the colon behind it: the six characters of "name"
    // with its quotes give six K, while the colon and the space stay plain.
    QTest::newRow("json key with its quotes and null are keywords")
        << "json" << QString() << QStringList { R"({"name": null})" }
        << QStringList { ".KKKKKK..KKKK." } << QList<int> { -1 };
    QTest::newRow("json quoted value is a string")
        << "json" << QString() << QStringList { R"({"a": "x y"})" }
        << QStringList { ".KKK..SSSSS." } << QList<int> { -1 };
    // The literals must be whole words, so "nullable" stays plain although it begins with null.
    QTest::newRow("json literals stand alone")
        << "json" << QString() << QStringList { "[true, false, nullable]" }
        << QStringList { ".KKKK..KKKKK..........." } << QList<int> { -1 };
    // A number matches whole or not at all: in 0x1F not even the leading digits are coloured,
    // while 0b101 takes all five characters.
    QTest::newRow("json numbers: fraction, 0x with decimal digits, not A-F, not inside words")
        << "json" << QString() << QStringList { "[1.5, 0x10, 0x1F, 12ab, ab12, 0b101]" }
        << QStringList { ".NNN..NNNN....................NNNNN." } << QList<int> { -1 };
    // JSON sets no block state at all, so every line keeps the document's -1.
    QTest::newRow("json keeps no state across lines")
        << "json" << QString() << QStringList { R"("a": "x)", R"(y")" }
        << QStringList { "KKK....", ".." } << QList<int> { -1, -1 };

    QTest::newRow("python len call") << "python" << QString() << QStringList { "n = len(xs)" }
                                     << QStringList { "....FFF...." } << QList<int> { 0 };
    // The number rule takes a lone point between word boundaries, so the dots read as numbers.
    QTest::newRow("python dotted call: path is type, last name function")
        << "python" << QString() << QStringList { "os.path.join(a)" }
        << QStringList { "TTNTTTTNFFFF..." } << QList<int> { 0 };
    // "int" stands before a parenthesis and still gets P, so the word list's type wins over the
    // call rule.
    QTest::newRow("python keywords and primitive types, a call of int")
        << "python" << QString() << QStringList { "if x is not True: return int(y)" }
        << QStringList { "KK...KK.KKK.PPPP..KKKKKK.PPP..." } << QList<int> { 0 };
    // The comment rule is applied over the string rule without checking for quotes: the string
    // keeps its first two characters and everything from the hash on is a comment.
    QTest::newRow("python hash inside a string colours the rest as comment")
        << "python" << QString() << QStringList { R"(s = "a#b" + 'c')" }
        << QStringList { "....SSCCCCCCCCC" } << QList<int> { 0 };
    QTest::newRow("python numbers") << "python" << QString() << QStringList { "x = 0x10 + 1.5" }
                                    << QStringList { "....NNNN...NNN" } << QList<int> { 0 };
    // State 1 tells the next line that it starts inside a ''' string. The delimiter in the first
    // column of line three does not close it; the one in line four does, and the number behind it
    // is coloured again.
    QTest::newRow("python open ''' runs on; a first-column close alone does not end it")
        << "python" << QString()
        << QStringList { "a = '''open", "still if 1", "''' first column", "end''' + 1", "x = 2" }
        << QStringList { "....SSSSSSS", "SSSSSSSSSS", "SSSSSSSSSSSSSSSS", "SSSSSS...N", "....N" }
        << QList<int> { 1, 1, 1, 0, 0 };
    // The two kinds of delimiter need different states, so that a following line knows which one
    // closes the string.
    QTest::newRow("python open \"\"\" has state 2")
        << "python" << QString() << QStringList { R"(doc = """start)", R"(more""")", "x = 2" }
        << QStringList { "......SSSSSSSS", "SSSSSSS", "....N" } << QList<int> { 2, 0, 0 };
    // The ''' pair is handled first and is complete, so the line ends in state 0. Of the \"\"\"
    // just the first two quotes are coloured, as an empty string, and no open block results.
    QTest::newRow("python ''' rule first when a line holds both delimiters")
        << "python" << QString() << QStringList { R"(x = """ '''q''')", "y = 1" }
        << QStringList { "....SS..SSSSSSS", "....N" } << QList<int> { 0, 0 };
    QTest::newRow("python with the word list")
        << "python" << QString() << QStringList { "if len(x) > 1: # note 'a'" }
        << QStringList { "KK.FFF......N..CCCCCCCCCC" } << QList<int> { 0 };
    // Without a loaded word list the call rule is the one that remains: numbers, strings and
    // comments stay plain, and the open ''' does not set a state either.
    QTest::newRow("python without the word list colours only calls")
        << "python"
        << "no-such-words.xml" << QStringList { "if len(x) > 1: # note 'a'", "a = '''open", "b" }
        << QStringList { "...FFF...................", "...........", "." }
        << QList<int> { 0, 0, 0 };

    QTest::newRow("python with a word list that breaks off is as without one")
        << "python"
        << "words-broken.xml" << QStringList { "if len(x) > 1: # note" }
        << QStringList { "...FFF..............." } << QList<int> { 0 };
    // A readable list without sections is not a failed load. "if" stays plain for want of a
    // keyword list, but the number and the comment are coloured, unlike with a missing or broken
    // file.
    QTest::newRow("python with a word list of no sections has no words but the other rules")
        << "python"
        << "words-no-sections.xml" << QStringList { "if len(x) > 1: # note" }
        << QStringList { "...FFF......N..CCCCCC" } << QList<int> { 0 };

    // The equals sign between the attribute name and its value stays plain, as does the space
    // before the name.
    QTest::newRow("xml start tag with attribute and value")
        << "xml" << QString() << QStringList { R"(<a href="x">)" } << QStringList { "KK.XXXX.SSSK" }
        << QList<int> { 0 };
    QTest::newRow("xml element text stays plain")
        << "xml" << QString() << QStringList { "<b>text</b>" } << QStringList { "KKK....KKKK" }
        << QList<int> { 0 };
    // State 1 marks a line that ends inside a comment. The tag in the second line is covered by
    // the comment, and colouring stops right after the closing -->.
    QTest::newRow("xml comment over lines ends at and with -->")
        << "xml" << QString() << QStringList { "<x/> <!-- open", "still <b> -->after", "<y>" }
        << QStringList { "KKKK.CCCCCCCCC", "CCCCCCCCCCCCC.....", "KKK" } << QList<int> { 1, 0, 0 };
    // The string rule also applies inside comments: the three characters of the quoted value get
    // S, with C on both sides.
    QTest::newRow("xml quoted value inside a comment is a string")
        << "xml" << QString() << QStringList { R"(<!-- "v" -->)" } << QStringList { "CCCCCSSSCCCC" }
        << QList<int> { 0 };
    QTest::newRow("xml declaration")
        << "xml" << QString() << QStringList { R"(<?xml version="1.0"?>)" }
        << QStringList { "KKKKK.XXXXXXX.SSSSSKK" } << QList<int> { 0 };
}

void TestHighlighters::highlight()
{
    QFETCH(QString, kind);
    QFETCH(QString, wordList);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, masks);
    QFETCH(QList<int>, states);

    QTextDocument document;
    document.setPlainText(lines.join(u'\n'));
    const std::unique_ptr<StyleSyntaxHighlighter> highlighter = makeHighlighter(kind, wordList);
    // The scheme is set before highlighting starts, since without one no format is applied.
    highlighter->setSyntaxStyle(&m_scheme);
    QCOMPARE(highlighter->syntaxStyle(), &m_scheme);
    highlighter->setDocument(&document);
    // setDocument merely schedules a highlighting pass for the event loop, which does not run
    // here; this call does the work at once.
    highlighter->rehighlight();

    // Checked before the loop, so that the blocks and the entries of the expected lists correspond
    // one to one.
    QCOMPARE(document.blockCount(), lines.size());
    for (int line = 0; line < lines.size(); ++line) {
        const QTextBlock block = document.findBlockByNumber(line);
        QCOMPARE(styleMask(block, m_scheme), masks[line]);
        QCOMPARE(block.userState(), states[line]);
    }
}

void TestHighlighters::formatsFollowTheSchemeAtRehighlight()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("[null]"));
    JSONHighlighter highlighter;
    highlighter.setSyntaxStyle(&m_scheme);
    highlighter.setDocument(&document);
    highlighter.rehighlight();
    // value(0) gives an empty format when nothing was highlighted, so the comparison fails instead
    // of reading past the end of the list.
    QCOMPARE(document.firstBlock().layout()->formats().value(0).format.foreground().color(),
             QColor(QStringLiteral("#aa0000")));

    SyntaxStyle other;
    QVERIFY(other.load(QStringLiteral("<style-scheme name=\"Other\">"
                                      "<style name=\"Keyword\" foreground=\"#0f0f0f\"/>"
                                      "</style-scheme>")));
    highlighter.setSyntaxStyle(&other);
    // The new scheme must take effect in this pass. Formats kept from the first scheme would still
    // show the old colour here.
    highlighter.rehighlight();
    QCOMPARE(document.firstBlock().layout()->formats().value(0).format.foreground().color(),
             QColor(QStringLiteral("#0f0f0f")));
}

void TestHighlighters::withoutSchemeNothingIsColoured_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("json") << QStringLiteral("json");
    QTest::newRow("python") << QStringLiteral("python");
    QTest::newRow("xml") << QStringLiteral("xml");
}

void TestHighlighters::withoutSchemeNothingIsColoured()
{
    QFETCH(QString, kind);
    QTextDocument document;
    // One line with something for each of the three highlighters: a tag with an attribute, a call,
    // a literal and an unclosed comment and string.
    document.setPlainText(QStringLiteral("<a x=\"1\"> len(\"s\") null <!-- '''"));
    const std::unique_ptr<StyleSyntaxHighlighter> highlighter = makeHighlighter(kind);
    QVERIFY(!highlighter->syntaxStyle());
    highlighter->setDocument(&document);
    highlighter->rehighlight();
    // The list must be empty: ranges with a default colour would count as a failure too.
    QVERIFY(document.firstBlock().layout()->formats().isEmpty());
}

void TestHighlighters::builtInWordList_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("Keyword") << QStringLiteral(
        "Keyword") << QStringList { "break", "continue", "do",     "for",    "while",    "if",
                                    "else",  "def",      "import", "return", "class",    "in",
                                    "is",    "not",      "or",     "and",    "enumerate" };
    QTest::newRow("Function") << QStringLiteral("Function") << QStringList { "min", "max", "len" };
    QTest::newRow("PrimitiveType") << QStringLiteral("PrimitiveType")
                                   << QStringList { "float", "int",     "bool", "True", "False",
                                                    "str",   "unicode", "byte", "set",  "dict" };
}

void TestHighlighters::builtInWordList()
{
    QFETCH(QString, section);
    QFETCH(QStringList, words);
    const auto sections = Language::readSections(Language::pythonWordListPath());
    QVERIFY(sections);
    // The keys come back in ascending order, and the exact comparison also fails when a section is
    // added to the built-in list.
    QCOMPARE(sections->keys(), (QStringList { "Function", "Keyword", "PrimitiveType" }));
    QCOMPARE(sections->value(section), words);
}

void TestHighlighters::languageLoad_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("sections listed in ascending order")
        << wordListDocument("<section name=\"b\"><name>x</name></section>"
                            "<section name=\"a\"><name>y</name><name>z</name></section>")
        << true << QStringList { "a", "b" } << "a" << QStringList { "y", "z" };
    QTest::newRow("a section without words is not stored")
        << wordListDocument("<section name=\"empty\"></section>"
                            "<section name=\"full\"><name>w</name></section>")
        << true << QStringList { "full" } << "full" << QStringList { "w" };
    // The second section of the same name does not extend the first: "old" is gone and "new" alone
    // remains.
    QTest::newRow("a repeated section replaces the earlier list")
        << wordListDocument("<section name=\"s\"><name>old</name></section>"
                            "<section name=\"s\"><name>new</name></section>")
        << true << QStringList { "s" } << "s" << QStringList { "new" };
    // The reader takes the next text it meets after <name/>, here the space between the elements,
    // which becomes a word of its own.
    QTest::newRow("an empty name element takes the next text, white space too")
        << wordListDocument("<section name=\"s\"><name/> <name>w</name></section>") << true
        << QStringList { "s" } << "s" << QStringList { " ", "w" };
    // The mismatched end tag comes before the section is closed, yet both words read so far are
    // stored. Callers therefore have to ask isLoaded() and cannot infer success from the contents.
    QTest::newRow("words before an error are kept, the load fails")
        << QByteArray("<root><section name=\"s\"><name>w</name><name>v</name></wrong></root>")
        << false << QStringList { "s" } << "s" << QStringList { "w", "v" };
}

void TestHighlighters::languageLoad()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, loaded);
    QFETCH(QStringList, keys);
    QFETCH(QString, section);
    QFETCH(QStringList, words);
    QBuffer buffer(&document);
    // The buffer is opened first because the Language constructor reads from it straight away.
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Language language(&buffer);
    QCOMPARE(language.isLoaded(), loaded);
    // The keys are compared before names() is called, since asking for an unknown section would
    // add it to them.
    QCOMPARE(language.keys(), keys);
    QCOMPARE(language.names(section), words);
}

void TestHighlighters::languageNullDevice()
{
    // A null device is accepted by the constructor and by load(), and counts as a failed load with
    // no sections.
    Language language(nullptr);
    QVERIFY(!language.isLoaded());
    QVERIFY(language.keys().isEmpty());
    QVERIFY(!language.load(nullptr));
}

void TestHighlighters::unknownSectionIsAdded()
{
    QByteArray document = wordListDocument("<section name=\"Keyword\"><name>if</name></section>");
    QBuffer buffer(&document);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Language language(&buffer);
    // Looking up a section that does not exist returns no words but leaves an empty entry behind,
    // so this read changes what keys() reports next.
    QVERIFY(language.names(QStringLiteral("Missing")).isEmpty());
    QCOMPARE(language.keys(), (QStringList { "Keyword", "Missing" }));
}

void TestHighlighters::completerOverWordList()
{
    PythonCompleter completer;
    auto *model = qobject_cast<QStringListModel *>(completer.model());
    QVERIFY(model);
    // The completer is the parent of its model and deletes it along with itself.
    QCOMPARE(model->parent(), &completer);
    // Checks the model for consistency as soon as it is attached and reports violations as test
    // failures.
    QAbstractItemModelTester tester(model);
    const QStringList words = model->stringList();
    // Sections in ascending name order, each in file order.
    QCOMPARE(words,
             (QStringList { "min",    "max",       "len",     "break", "continue", "do",
                            "for",    "while",     "if",      "else",  "def",      "import",
                            "return", "class",     "in",      "is",    "not",      "or",
                            "and",    "enumerate", "float",   "int",   "bool",     "True",
                            "False",  "str",       "unicode", "byte",  "set",      "dict" }));
    QCOMPARE(completer.completionColumn(), 0);
    QCOMPARE(completer.modelSorting(), QCompleter::CaseInsensitivelySortedModel);
    QCOMPARE(completer.caseSensitivity(), Qt::CaseSensitive);
    QVERIFY(completer.wrapAround());
    QCOMPARE(completer.completionMode(), QCompleter::PopupCompletion);
}

void TestHighlighters::completerWithoutWordList()
{
    PythonCompleter completer(editorFixture(QStringLiteral("no-such-words.xml")), nullptr);
    // An unreadable word list leaves the completer without a model rather than with an empty one,
    // so users of model() must expect null.
    QVERIFY(!completer.model());
}

QTEST_MAIN(TestHighlighters)
#include "tst_highlighters.moc"
