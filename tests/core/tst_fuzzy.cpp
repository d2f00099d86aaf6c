/*
 * Pins down the fuzzy matcher and the highlighting helpers in Utilities with exact scores,
 * positions and output strings. Table rows fix individual scoring rules, and a seeded random loop
 * then checks properties that must hold whatever the score is. Matching yields positions that
 * index the original text, spaces included, and the highlighters take positions of that same kind,
 * so the two halves share one convention. A score of -1 with an empty position list means no
 * match, while 0 is still a match.
 */
#include "core/utilities_fuzzy.h"

#include <QRandomGenerator>
#include <QTest>

// QtTest runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data. The class has no members, so no slot depends on what another left behind.
class TestFuzzy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fuzzyMatch_data();
    void fuzzyMatch();
    void fuzzyScoreNeedsNoSpaces();
    void matchedCharactersAreARotationOfThePattern();
    void highlightStartTag();
    void wrapText();
    void highlightPositions_data();
    void highlightPositions();
    void highlightPositionsEscaped_data();
    void highlightPositionsEscaped();
};

using Positions = QList<int>;

// Expected scores are exact, so a change to any bonus or penalty in the matcher breaks rows here.
// Some rows are built so that two candidates tie or a score lands on a limit, and their texts must
// be recalculated if the weights change.
void TestFuzzy::fuzzyMatch_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("score");
    QTest::addColumn<Positions>("positions");

    const Positions none;
    QTest::newRow("empty pattern") << ""
                                   << "abc" << -1 << none;
    QTest::newRow("pattern of spaces only") << "   "
                                            << "a b" << -1 << none;
    QTest::newRow("empty text") << "a"
                                << "" << -1 << none;
    QTest::newRow("character missing") << "az"
                                       << "abc" << -1 << none;

    QTest::newRow("ab in ab") << "ab"
                              << "ab" << 300 << Positions { 0, 1 };
    // Moving the match from index 0 to 1 costs 37: the start bonus of 35 is lost and 2 is deducted
    // for the index. The one-character rows agree, with 95 at index 0 and 58 at index 1.
    QTest::newRow("ab in xab") << "ab"
                               << "xab" << 263 << Positions { 1, 2 };
    // A gap costs 3 per step of distance from a base of 135: distance 2 gives 135 - 6 = 129, and
    // the distance of 4 in the next gap row gives 135 - 12 = 123. The b gains nothing for
    // following a hyphen, as the tab row has the same score.
    QTest::newRow("ab in a-b") << "ab"
                               << "a-b" << 129 << Positions { 0, 2 };
    // The pattern cannot match in order, so the rotation ab is tried; it scores 300 and loses 140.
    QTest::newRow("ba in ab is a penalised rotation") << "ba"
                                                      << "ab" << 160 << Positions { 0, 1 };
    QTest::newRow("OF in open file skips the space") << "OF"
                                                     << "open file" << 123 << Positions { 0, 5 };
    QTest::newRow("co in Copy Cell ignores case") << "co"
                                                  << "Copy Cell" << 300 << Positions { 0, 1 };
    QTest::newRow("spaces in the pattern are dropped") << " c o "
                                                       << "Copy Cell" << 300 << Positions { 0, 1 };
    // Without spaces the text is abcde and the hits are 0, 2 and 4; counting the spaces back in
    // gives 0, 4 and 8.
    QTest::newRow("several spaces map back") << "ace"
                                             << "a b c d e" << 163 << Positions { 0, 4, 8 };
    QTest::newRow("two spaces in a row map back") << "ac"
                                                  << "ab  c" << 129 << Positions { 0, 4 };

    QTest::newRow("one character at the start") << "a"
                                                << "a" << 95 << Positions { 0 };
    QTest::newRow("one character after a letter") << "b"
                                                  << "xb" << 58 << Positions { 1 };
    // The hyphen earns the same 35 as the start of the text, and index 2 costs 4: 95 - 4 = 91.
    QTest::newRow("one character after a hyphen") << "b"
                                                  << "x-b" << 91 << Positions { 2 };
    QTest::newRow("one character after an underscore") << "b"
                                                       << "x_b" << 91 << Positions { 2 };
    // Scoring sees ab once the space is gone, so b follows a letter at index 1 and gets 58, as in
    // xb. Only the reported position counts the space.
    QTest::newRow("second word gets no word start bonus") << "b"
                                                          << "a b" << 58 << Positions { 2 };
    QTest::newRow("a tab is an ordinary character") << "ab"
                                                    << "a\tb" << 129 << Positions { 0, 2 };

    // a at 0 with a gap to b at 10 scores 105; the rotation ba at 10 scores 245 - 140 = 105.
    QTest::newRow("unrotated wins a tie with a rotation")
        << "ab"
        << "axxxxxxxxxba" << 105 << Positions { 0, 10 };
    // a at 0, b at 2 scores 129; a at 68, b at 69 scores 120 - 136 + 25 + 120 = 129.
    QTest::newRow("earlier candidate wins a tie")
        << "ab" << QString(QStringLiteral("axb") + QString(65, u'x') + QStringLiteral("ab")) << 129
        << Positions { 0, 2 };
    // Starting at the first a gives 135 - 3 * 7 = 114, so the scorer must also try the a at 6,
    // where the adjacent pair gives 253.
    QTest::newRow("later start that scores higher wins") << "ab"
                                                         << "a-xxxxab" << 253 << Positions { 6, 7 };
    // The rotation ab scores 135 - 3 * 45 = 0 and is not penalised.
    QTest::newRow("rotation scoring 0 is kept unpenalised")
        << "ba" << QString(u'a' + QString(44, u'x') + u'b') << 0 << Positions { 0, 45 };
    // The distance is 61, so the sum is 135 - 183 = -48. A negative total is reported as plain -1
    // with no positions.
    QTest::newRow("long gap is no match")
        << "ab" << QString(u'a' + QString(60, u'x') + u'b') << -1 << none;
    QTest::newRow("three characters rotate with penalty 140")
        << "cab"
        << "abc" << 385 - 140 << Positions { 0, 1, 2 };
    // The penalty depends on pattern length: two and three characters lose 140, four lose only 30.
    QTest::newRow("four characters rotate with penalty 30")
        << "cdab"
        << "abcd" << 470 - 30 << Positions { 0, 1, 2, 3 };
    // The b at 0 comes before any a and cannot be used. The rotation ba at 0 gives 300 - 140 = 160
    // and loses to 263.
    QTest::newRow("start after a later occurrence cannot complete")
        << "ab"
        << "bab" << 263 << Positions { 1, 2 };
}

void TestFuzzy::fuzzyMatch()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(int, score);
    QFETCH(Positions, positions);

    // Both outputs start with junk so that a call which leaves them untouched, above all on no
    // match, fails the comparison.
    int gotScore = 12345;
    Positions gotPositions { 7, 8 };
    Utilities::fuzzyMatch(pattern, text, gotScore, gotPositions);
    QCOMPARE(gotScore, score);
    QCOMPARE(gotPositions, positions);
    // Ties the yes/no function to the score for each row, including the one that scores 0.
    QCOMPARE(Utilities::fuzzyMatches(pattern, text), score >= 0);
}

void TestFuzzy::fuzzyScoreNeedsNoSpaces()
{
    int score = 0;
    Positions positions { 1 };
    Utilities::fuzzyScore(QString(), QStringLiteral("abc"), score, positions);
    QCOMPARE(score, -1);
    QVERIFY(positions.isEmpty());

    // No rotations in the core scorer.
    Utilities::fuzzyScore(QStringLiteral("ba"), QStringLiteral("ab"), score, positions);
    QCOMPARE(score, -1);
    QVERIFY(positions.isEmpty());

    // Same score as the OF row of fuzzyMatch, but the caller has already removed the space, so the
    // second position is 4 and not 5.
    Utilities::fuzzyScore(QStringLiteral("of"), QStringLiteral("openfile"), score, positions);
    QCOMPARE(score, 123);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    QCOMPARE(positions, (Positions { 0, 4 }));
}

// Whatever wins, the matched characters read in order are the compact pattern or one of its
// rotations, no match lands on a space, and the positions increase strictly.
void TestFuzzy::matchedCharactersAreARotationOfThePattern()
{
    // The fixed seed makes each run draw the same cases, and the failure text repeats seed, round
    // and inputs so that a case can be rebuilt.
    const quint32 seed = 20261221;
    QRandomGenerator rng(seed);
    // Few letters in both cases make matches and repeated characters frequent, while the space and
    // hyphen exercise removal and word starts.
    const QString alphabet = QStringLiteral("aAbB -c");
    auto randomText = [&](int maxLength) {
        QString s;
        // The upper bound of bounded is exclusive, so the + 1 lets the full length occur; 0 occurs
        // too and covers empty input.
        const int length = rng.bounded(maxLength + 1);
        for (int i = 0; i < length; ++i)
            s += alphabet.at(rng.bounded(int(alphabet.size())));
        return s;
    };
    for (int round = 0; round < 5000; ++round) {
        const QString pattern = randomText(4);
        const QString text = randomText(14);
        int score = 0;
        Positions positions;
        Utilities::fuzzyMatch(pattern, text, score, positions);
        const QString context = QStringLiteral("seed %1 round %2 pattern '%3' text '%4'")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(pattern, text);
        QString compact = pattern;
        compact.remove(u' ');
        if (score < 0) {
            QVERIFY2(score == -1 && positions.isEmpty(), qPrintable(context));
            continue;
        }
        QVERIFY2(positions.size() == compact.size(), qPrintable(context));
        QString matched;
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const int p = positions.at(i);
            QVERIFY2(p >= 0 && p < text.size() && text.at(p) != u' ', qPrintable(context));
            QVERIFY2(i == 0 || p > positions.at(i - 1), qPrintable(context));
            matched += text.at(p);
        }
        bool isRotation = false;
        // k = 0 is the pattern itself, so an unrotated match passes as well.
        for (qsizetype k = 0; k < compact.size() && !isRotation; ++k) {
            const QString rotated = compact.mid(k) + compact.left(k);
            isRotation = rotated.compare(matched, Qt::CaseInsensitive) == 0;
        }
        QVERIFY2(isRotation, qPrintable(context + QStringLiteral(" matched '") + matched + u'\''));
    }
}

void TestFuzzy::highlightStartTag()
{
    QCOMPARE(Utilities::highlightStartTag(QStringLiteral("#ff8000")),
             QStringLiteral("<b style=\"color:#ff8000;\">"));
}

void TestFuzzy::wrapText()
{
    QCOMPARE(
        Utilities::wrapText(QStringLiteral("x"), QStringLiteral("<p>"), QStringLiteral("</p>")),
        QStringLiteral("<p>x</p>"));
}

// S and E stand for the start and end tags, which makes the tag placement easy to read in the
// expected strings.
void TestFuzzy::highlightPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");

    QTest::newRow("runs get one tag pair") << "abcd" << Positions { 0, 1, 3 } << ""
                                           << ""
                                           << "SabEcSdE";
    QTest::newRow("prefix and suffix wrap the whole") << "abcd" << Positions { 1, 2 } << "<"
                                                      << ">"
                                                      << "<aSbcEd>";
    QTest::newRow("no positions") << "abcd" << Positions {} << "<"
                                  << ">"
                                  << "<abcd>";
    QTest::newRow("every character") << "abc" << Positions { 0, 1, 2 } << ""
                                     << ""
                                     << "SabcE";
    QTest::newRow("last character") << "abc" << Positions { 2 } << ""
                                    << ""
                                    << "abScE";
    QTest::newRow("positions mapped past spaces") << "open file" << Positions { 0, 5 } << ""
                                                  << ""
                                                  << "SoEpen SfEile";
    // Only the first 1 counts. The 0 is inside the text but comes after a higher position, so it
    // is dropped and not sorted into place; otherwise a would be highlighted too.
    QTest::newRow("out of range and repeated positions are ignored")
        << "abc" << Positions { -1, 1, 1, 0, 7 } << ""
        << ""
        << "aSbEc";
}

void TestFuzzy::highlightPositions()
{
    QFETCH(QString, text);
    QFETCH(Positions, positions);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::highlightPositions(text, positions, prefix, suffix, QStringLiteral("S"),
                                           QStringLiteral("E")),
             expected);
}

// Positions count characters of the raw text, not of the escaped output: x is at 3 although the
// escaped markup before it is longer. Prefix and suffix are angle brackets here to show that they
// pass through unescaped.
void TestFuzzy::highlightPositionsEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<QString>("expected");

    QTest::newRow("markup in the text stays text")
        << "<b>x</b>" << Positions { 3 } << "<&lt;b&gt;SxE&lt;/b&gt;>";
    // Each escaped character sits whole between S and E, so a tag never cuts an entity in two.
    QTest::newRow("matched characters are escaped too")
        << "a&b<" << Positions { 1, 3 } << "<aS&amp;EbS&lt;E>";
    QTest::newRow("no positions") << "\"q\"" << Positions {} << "<&quot;q&quot;>";
}

void TestFuzzy::highlightPositionsEscaped()
{
    QFETCH(QString, text);
    QFETCH(Positions, positions);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::highlightPositionsEscaped(text, positions, QStringLiteral("<"),
                                                  QStringLiteral(">"), QStringLiteral("S"),
                                                  QStringLiteral("E")),
             expected);
}

// This main creates no application object, so code under test here must not need one or an event
// loop. The moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestFuzzy)
#include "tst_fuzzy.moc"
