/*
 * Checks the text transforms and the UUID generator in Utilities, mostly against tables of inputs
 * and expected results. A slot ending in _data fills the table, and the slot it is named after
 * then runs once for each row. The rows for splitting come first because the title case, camel
 * case, snake case and acronym rows show the same word boundaries again. UUID texts differ on each
 * call, so their tests check the layout, the time prefix and that none repeats.
 */
#include "core/utilities_transforms.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestTransforms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitIntoWords_data();
    void splitIntoWords();
    void toTitleCase_data();
    void toTitleCase();
    void joiningTransforms_data();
    void joiningTransforms();
    void toAcronym_data();
    void toAcronym();
    void keepLeftAndRightPart_data();
    void keepLeftAndRightPart();
    void keepMiddlePart_data();
    void keepMiddlePart();
    void trimCellText_data();
    void trimCellText();
    void uuidLayout_data();
    void uuidLayout();
    void uuidV7TimePrefixLiesBetweenClockReadings();
    void uuidsDoNotRepeat();
};

void TestTransforms::splitIntoWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    // Minor words stay small only between the first and the last word: "the" is capitalised at the
    // start and left small in fourth place.
    QTest::newRow("minor words stay lower inside")
        << "the lord of the rings" << QStringList { "The", "Lord", "of", "the", "Rings" };
    QTest::newRow("minor words capitalised at both ends")
        << "of mice and the" << QStringList { "Of", "Mice", "and", "The" };
    QTest::newRow("lower to upper step") << "helloWorld" << QStringList { "Hello", "World" };
    // A boundary needs a small letter followed by a capital. X, M, L and F follow one another as
    // capitals, so there is no step, and the single word keeps its first capital and has the rest
    // made small.
    QTest::newRow("run of capitals is one word") << "XMLFile" << QStringList { "Xmlfile" };
    // The N follows a digit and not a small letter, so no new word starts there.
    QTest::newRow("digits give no boundary") << "file2Name" << QStringList { "File2name" };
    QTest::newRow("two spaces keep an empty word") << "a  b" << QStringList { "A", "", "B" };
    QTest::newRow("all separators") << "a-b,c/d_e" << QStringList { "A", "B", "C", "D", "E" };
    // The blank at the end adds an empty last word. That makes "of" an inside word, so it stays
    // small although no other letters follow it.
    QTest::newRow("trailing separator counts as last word")
        << "end of " << QStringList { "End", "of", "" };
    QTest::newRow("one character") << "x" << QStringList { "X" };
    // Empty text gives a list of one empty word, not an empty list, so callers can count on a
    // first word.
    QTest::newRow("empty text") << "" << QStringList { "" };
    QTest::newRow("non-ASCII letters") << "éclairÉtude" << QStringList { "Éclair", "Étude" };
}

void TestTransforms::splitIntoWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(Utilities::splitIntoWords(text), words);
}

void TestTransforms::toTitleCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The separators of the source text return in their places; only underscores and case
    // boundaries turn into spaces in the rows below.
    QTest::newRow("punctuation put back") << "read-only copy/paste,undo"
                                          << "Read-Only Copy/Paste,Undo";
    QTest::newRow("case boundary becomes a space") << "helloWorld"
                                                   << "Hello World";
    QTest::newRow("underscores become spaces") << "snake_case_text"
                                               << "Snake Case Text";
    QTest::newRow("two boundaries and a hyphen") << "myFile-nameHere"
                                                 << "My File-Name Here";
    QTest::newRow("spaces kept") << "a  b"
                                 << "A  B";
    QTest::newRow("minor word inside") << "war and peace"
                                       << "War and Peace";
    // With a single letter before the apostrophe the letter after it is capitalised too, while
    // "don't" has three letters before it and keeps its small t.
    QTest::newRow("apostrophe after one letter") << "o'brien"
                                                 << "O'Brien";
    QTest::newRow("apostrophe inside a word") << "don't stop"
                                              << "Don't Stop";
    // Here too only one letter stands before the apostrophe, yet the l stays small. Counting
    // letters alone would give "I'Ll", so the contraction must be told apart from a name such as
    // O'Brien.
    QTest::newRow("pronoun contraction") << "i'll go"
                                         << "I'll Go";
    QTest::newRow("quoted word") << "\"smitty\" smith"
                                 << "\"Smitty\" Smith";
    QTest::newRow("bracketed word") << "(draft) copy"
                                    << "(Draft) Copy";
    QTest::newRow("empty text") << ""
                                << "";
}

void TestTransforms::toTitleCase()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::toTitleCase(text), expected);
}

void TestTransforms::joiningTransforms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upperCamel");
    QTest::addColumn<QString>("lowerCamel");
    QTest::addColumn<QString>("upperSnake");
    QTest::addColumn<QString>("lowerSnake");

    QTest::newRow("words with a hyphen") << "Hello World-Again"
                                         << "HelloWorldAgain"
                                         << "helloWorldAgain"
                                         << "HELLO_WORLD_AGAIN"
                                         << "hello_world_again";
    // Camel case joins the words as the splitter capitalises them, so the small "of" runs into its
    // neighbour. Snake case changes the case of whole words, so nothing of this shows there.
    QTest::newRow("minor word in camel case") << "end of file"
                                              << "EndofFile"
                                              << "endofFile"
                                              << "END_OF_FILE"
                                              << "end_of_file";
    // The words are "A", an empty one and "B". Joining three words takes two underscores, while
    // camel case has no separator to show the empty word.
    QTest::newRow("empty word keeps the separator count") << "a  b"
                                                          << "AB"
                                                          << "aB"
                                                          << "A__B"
                                                          << "a__b";
    QTest::newRow("camel case input") << "someValueHere"
                                      << "SomeValueHere"
                                      << "someValueHere"
                                      << "SOME_VALUE_HERE"
                                      << "some_value_here";
    QTest::newRow("empty text") << ""
                                << ""
                                << ""
                                << ""
                                << "";
}

void TestTransforms::joiningTransforms()
{
    QFETCH(QString, text);
    QFETCH(QString, upperCamel);
    QFETCH(QString, lowerCamel);
    QFETCH(QString, upperSnake);
    QFETCH(QString, lowerSnake);
    QCOMPARE(Utilities::toUpperCamelCase(text), upperCamel);
    QCOMPARE(Utilities::toLowerCamelCase(text), lowerCamel);
    QCOMPARE(Utilities::toUpperSnakeCase(text), upperSnake);
    QCOMPARE(Utilities::toLowerSnakeCase(text), lowerSnake);
}

void TestTransforms::toAcronym_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first letters") << "Portable Network Graphics"
                                   << "PNG";
    // The words give W, the whole number 10, nothing for the one that opens with a parenthesis,
    // and R.
    QTest::newRow("number whole, parenthesis skipped") << "Windows 10 (beta) release"
                                                       << "W10R";
    QTest::newRow("decimal number whole") << "3.5 inch floppy"
                                          << "3.5IF";
    QTest::newRow("minor words count") << "Bureau of Statistics"
                                       << "BOS";
    QTest::newRow("empty words skipped") << "a  b"
                                         << "AB";
    QTest::newRow("nan is a word, not a number") << "nan goldin"
                                                 << "NG";
    QTest::newRow("inf is a word, not a number") << "inf loop"
                                                 << "IL";
    QTest::newRow("empty text") << ""
                                << "";
}

void TestTransforms::toAcronym()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::toAcronym(text), expected);
}

void TestTransforms::keepLeftAndRightPart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    QTest::newRow("2") << "abcdef" << 2 << "ab"
                       << "ef";
    // A negative n drops that many characters from the opposite end: the left part loses "ef" and
    // the right part loses "ab".
    QTest::newRow("-2 drops from the other end") << "abcdef" << -2 << "abcd"
                                                 << "cdef";
    QTest::newRow("0") << "abcdef" << 0 << ""
                       << "";
    QTest::newRow("exactly the length") << "abcdef" << 6 << "abcdef"
                                        << "abcdef";
    QTest::newRow("beyond the length") << "abcdef" << 10 << "abcdef"
                                       << "abcdef";
    QTest::newRow("minus the length") << "abcdef" << -6 << ""
                                      << "";
    QTest::newRow("far negative") << "abcdef" << -10 << ""
                                  << "";
    // INT_MIN has no positive counterpart in an int, so code that simply negates n would overflow
    // on this row.
    QTest::newRow("INT_MIN") << "abcdef" << INT_MIN << ""
                             << "";
    QTest::newRow("INT_MAX") << "abcdef" << INT_MAX << "abcdef"
                             << "abcdef";
    QTest::newRow("empty text") << "" << 3 << ""
                                << "";
}

void TestTransforms::keepLeftAndRightPart()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(Utilities::keepLeftPart(text, n), left);
    QCOMPARE(Utilities::keepRightPart(text, n), right);
}

void TestTransforms::keepMiddlePart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("(1, 3)") << "abcdef" << 1 << 3 << "bcd";
    // A start of -2 in six characters means position 4, and two characters from there are "ef".
    QTest::newRow("negative start counts from the end") << "abcdef" << -2 << 2 << "ef";
    // With a negative count the range ends at the start: 2 and -2 cover positions 0 up to but not
    // including 2.
    QTest::newRow("negative count takes before the start") << "abcdef" << 2 << -2 << "ab";
    QTest::newRow("negative count beyond the start") << "abcdef" << 2 << -5 << "ab";
    // The range is worked out before it is cut to the text: from 4 up to 10, of which 4 and 5
    // exist.
    QTest::newRow("start beyond the end, count back") << "abcdef" << 10 << -6 << "ef";
    // A start this far back is not counted from the end but kept as a position before the text.
    // From -10, twelve characters reach up to 2, which leaves "ab"; the next row reaches only up
    // to -3 and leaves nothing.
    QTest::newRow("start before the text, count on") << "abcdef" << -10 << 12 << "ab";
    QTest::newRow("start before the text, count short") << "abcdef" << -10 << 7 << "";
    // Minus the length could also mean position 0, which would give the whole text. The row
    // settles it as position -6, so eight characters end at 2.
    QTest::newRow("start at minus the length is before the text") << "abcdef" << -6 << 8 << "ab";
    QTest::newRow("count past the end") << "abcdef" << 4 << 10 << "ef";
    QTest::newRow("start and end beyond") << "abcdef" << 6 << 1 << "";
    QTest::newRow("count 0") << "abcdef" << 3 << 0 << "";
    QTest::newRow("huge start and count do not overflow") << "abcdef" << INT_MAX << INT_MAX << "";
    QTest::newRow("INT_MIN start and count") << "abcdef" << INT_MIN << INT_MIN << "";
    // INT_MAX plus INT_MIN is -1, so the range runs from before the text to far beyond it and
    // holds all six characters.
    QTest::newRow("INT_MAX start, INT_MIN count") << "abcdef" << INT_MAX << INT_MIN << "abcdef";
    QTest::newRow("empty text") << "" << 0 << 3 << "";
}

void TestTransforms::keepMiddlePart()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::keepMiddlePart(text, start, count), expected);
}

void TestTransforms::trimCellText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("runs collapsed, tab kept") << "  a   b\tc  "
                                              << "a b\tc";
    QTest::newRow("line breaks at the ends removed") << "\n a \t"
                                                     << "a";
    QTest::newRow("single spaces stay") << "a b c"
                                        << "a b c";
    // Only runs of spaces are collapsed. The tab splits these two spaces into runs of one, so both
    // stay.
    QTest::newRow("space next to a tab stays") << "a \t b"
                                               << "a \t b";
    QTest::newRow("spaces only") << "    "
                                 << "";
    QTest::newRow("empty text") << ""
                                << "";
}

void TestTransforms::trimCellText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::trimCellText(text), expected);
}

void TestTransforms::uuidLayout_data()
{
    // The kind travels as an int and is cast back to UuidType in the test, so the enum needs no
    // meta type of its own.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("braces");
    QTest::addColumn<bool>("upper");

    for (int kind : { int(V4), int(V7) }) {
        for (bool braces : { false, true }) {
            for (bool upper : { false, true }) {
                const QByteArray name = QByteArray("v") + (kind == V4 ? "4" : "7")
                    + (braces ? " braces" : "") + (upper ? " upper" : " lower");
                QTest::newRow(name.constData()) << kind << braces << upper;
            }
        }
    }
}

void TestTransforms::uuidLayout()
{
    QFETCH(int, kind);
    QFETCH(bool, braces);
    QFETCH(bool, upper);

    const QString pattern = upper ? "[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"
                                  : "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";
    // The anchored pattern must match the whole text, so a stray character at either end fails.
    // The braces are escaped because a bare brace can open a repeat count in a regular expression.
    const QRegularExpression layout(QRegularExpression::anchoredPattern(
        braces ? QStringLiteral("\\{") + pattern + QStringLiteral("\\}") : pattern));
    const QString versionDigit = kind == V4 ? "4" : "7";
    const QString variantDigits = upper ? "89AB" : "89ab";

    // One text could have fitting digits by chance: a random variant digit is one of the four
    // allowed values one time in four. Two hundred texts rule that out in practice.
    for (int i = 0; i < 200; ++i) {
        const QString text = Utilities::generateUuidText(braces, upper, UuidType(kind));
        QVERIFY2(layout.match(text).hasMatch(), qPrintable(text));
        // Without its braces a UUID text is 36 characters long, 32 digits and four hyphens, so the
        // indexes below hold for both forms.
        const QString bare = braces ? text.mid(1, 36) : text;
        // The third group starts after 8 digits, a hyphen, 4 digits and a hyphen, at index 14, and
        // holds the version first. The fourth group starts five further on, at 19, with the
        // variant.
        QCOMPARE(bare.at(14), versionDigit.at(0));
        QVERIFY2(variantDigits.contains(bare.at(19)), qPrintable(text));
    }
}

void TestTransforms::uuidV7TimePrefixLiesBetweenClockReadings()
{
    for (int i = 0; i < 50; ++i) {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QString text = Utilities::generateUuidText(false, false, V7);
        // Reading the clock on both sides brackets the stamp without a guessed tolerance. The
        // comparison below includes both ends, since all three may fall in the same millisecond.
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        bool ok = false;
        // The first 12 hexadecimal digits of a version 7 UUID are its 48-bit Unix time in
        // milliseconds. They span two groups, so the hyphen at index 8 is left out; 48 bits fit a
        // qint64.
        const qint64 stamp = QString(text.left(8) + text.mid(9, 4)).toLongLong(&ok, 16);
        QVERIFY(ok);
        QVERIFY2(before <= stamp && stamp <= after,
                 qPrintable(QStringLiteral("%1 <= %2 <= %3").arg(before).arg(stamp).arg(after)));
    }
}

void TestTransforms::uuidsDoNotRepeat()
{
    for (UuidType kind : { V4, V7 }) {
        QSet<QString> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(Utilities::generateUuidText(false, false, kind));
        // A set keeps equal texts once, so a single repeat among the 2000 would make it smaller.
        QCOMPARE(seen.size(), 2000);
    }
}

QTEST_GUILESS_MAIN(TestTransforms)
#include "tst_transforms.moc"
