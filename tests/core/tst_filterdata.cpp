/*
 * Checks how a filter's pattern text is compiled, either into nested terms or into a regular
 * expression, and how flags, equality, SQL filter locations, escaping and meta type support behave
 * around that. Most tests are table driven: a slot ending in _data fills rows and Qt Test runs the
 * slot of the same name once per row. The helpers in the unnamed namespace pack the options into
 * one int and print compiled terms as one string, so a row can state a whole result. A random
 * round trip and a run on several threads cover what single rows cannot.
 */
#include "core/filterdata.h"
#include "core/utilities_filters.h"

#include <QRandomGenerator>
#include <QtTest>

#include <thread>

namespace {

// Bits local to this test, one for each bool option of a filter. A mask of 6 means WholeCell and
// PartialCell together.
constexpr int CaseSensitive = 1, WholeCell = 2, PartialCell = 4, Regex = 8, WholeWord = 16;

// Reads back what setFlags wrote. The enabled member is not part of the mask, so tests that care
// about it check it separately.
int flagsOf(const FilterData &f)
{
    return (f.caseSensitive ? CaseSensitive : 0) | (f.wholeCell ? WholeCell : 0)
        | (f.partialCell ? PartialCell : 0) | (f.regex ? Regex : 0) | (f.wholeWord ? WholeWord : 0);
}

// Overwrites all five options: a bit that is missing from the mask switches its option off instead
// of leaving it as it was.
void setFlags(FilterData &f, int flags)
{
    f.caseSensitive = flags & CaseSensitive;
    f.wholeCell = flags & WholeCell;
    f.partialCell = flags & PartialCell;
    f.regex = flags & Regex;
    f.wholeWord = flags & WholeWord;
}

// Alternatives joined by " | ", conjuncts by " & ", pieces by " * "; a piece is t'text' or
// op<N>'value'[,'upper'], with "!" in front when negated.
QString describe(const FilterTerms &terms)
{
    QStringList alternatives;
    // The nesting follows the pattern: "a|b*c" gives two alternatives, the second with one
    // conjunct of two pieces.
    for (const auto &alternative : terms) {
        QStringList conjuncts;
        for (const auto &conjunct : alternative) {
            QStringList pieces;
            for (const FilterTerm &t : conjunct) {
                QString text = t.negated ? QStringLiteral("!") : QString();
                // Other operators are printed by their number, so the expected strings in
                // compile_data also pin the enumerator values: reordering the enum would change
                // them.
                if (t.op == FilterTerm::Text)
                    text += QStringLiteral("t'%1'").arg(t.value);
                else
                    text += QStringLiteral("op%1'%2'").arg(t.op).arg(t.value);
                // Only a range has an upper bound to show, as in op5'1','5' for "1-5".
                if (!t.upperValue.isEmpty())
                    text += QStringLiteral(",'%1'").arg(t.upperValue);
                pieces << text;
            }
            conjuncts << pieces.join(QStringLiteral(" * "));
        }
        alternatives << conjuncts.join(QStringLiteral(" & "));
    }
    return alternatives.join(QStringLiteral(" | "));
}

// Returns the filter uncompiled. Its terms and expression stay empty until the caller runs
// compile().
FilterData columnFilter(int col, const QString &pattern)
{
    FilterData f;
    f.location = Range(col, RangeType::Column, 0);
    f.pattern = pattern;
    return f;
}

} // namespace

// The class has no fields, so slots pass nothing to each other through it and can be run singly.
class TestFilterData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void compile_data();
    void compile();
    void compileRegex_data();
    void compileRegex();
    void compileReplacesEarlierResult();
    void equality_data();
    void equality();
    void sqlFilters_data();
    void sqlFilters();
    void optionLetters_data();
    void optionLetters();
    void escapeFilterPattern_data();
    void escapeFilterPattern();
    void escapedTextComesBack();
    void compileConcurrently();
    void movesAndMetaType();
    void kindWords();
};

void TestFilterData::defaults()
{
    const FilterData f;
    QCOMPARE(f.kind, 0);
    QCOMPARE(f.location.type, RangeType::None);
    QVERIFY(f.pattern.isEmpty());
    QVERIFY(f.terms.empty());
    QVERIFY(f.expression.pattern().isEmpty());
    QVERIFY(f.hiddenRows.empty());
    QCOMPARE(flagsOf(f), 0);
    QVERIFY(f.enabled);
}

// flagsBefore is set before compile() and flagsAfter is expected after it. They are equal in rows
// where the pattern carries neither options nor an escaped leading slash.
void TestFilterData::compile_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("flagsBefore");
    QTest::addColumn<QString>("terms");
    QTest::addColumn<int>("flagsAfter");

    const int all = CaseSensitive | WholeCell | PartialCell;
    // Options in the pattern replace the earlier choice instead of adding to it: WholeCell was on,
    // and after "/p" only PartialCell is.
    QTest::newRow("partial option") << "/p abc" << WholeCell << "t'abc'" << PartialCell;
    QTest::newRow("options in either case, several spaces")
        << "/PC \t abc" << 0 << "t'abc'" << (PartialCell | CaseSensitive);
    QTest::newRow("unknown option letter stays text") << "/x abc" << all << "t'/x abc'" << all;
    QTest::newRow("option without whitespace stays text") << "/c" << 0 << "t'/c'" << 0;
    // Both c and r are option letters, but a is not and no white space ends the run, so the whole
    // word stays text.
    QTest::newRow("option letters followed by a letter stay text")
        << "/crate" << 0 << "t'/crate'" << 0;
    // The backslash keeps the slash as text, yet case, whole cell and partial cell are still
    // cleared. WholeWord survives: 23 becomes 16.
    QTest::newRow("escaped slash clears the flags")
        << "\\/x" << (all | WholeWord) << "t'/x'" << WholeWord;
    // The ampersand binds tighter than the bar, and the exclamation mark reaches only its own
    // conjunct: a, or b without c.
    QTest::newRow("alternatives and a negated conjunct")
        << "a|b&!c" << 0 << "t'a' | t'b' & !t'c'" << 0;
    QTest::newRow("wildcard pieces") << "ab*cd" << 0 << "t'ab' * t'cd'" << 0;
    // The empty piece keeps "*x" distinguishable from "x", which has a single piece.
    QTest::newRow("leading wildcard gives an empty piece") << "*x" << 0 << "t'' * t'x'" << 0;
    // Splitting at bars gives "a", "" and "&b"; the last then splits into "" and "b". No empty
    // part is dropped.
    QTest::newRow("empty parts kept") << "a||&b" << 0 << "t'a' | t'' | t'' & t'b'" << 0;
    QTest::newRow("negation covers every piece") << "!a*b" << 0 << "!t'a' * !t'b'" << 0;
    QTest::newRow("pieces trimmed") << " a | b * c " << 0 << "t'a' | t'b' * t'c'" << 0;
    // Even an empty pattern yields one alternative with one conjunct and one empty piece, not an
    // empty list.
    QTest::newRow("empty pattern") << "" << 0 << "t''" << 0;
    QTest::newRow("slashes inside stay") << "x/y//z" << 0 << "t'x/y//z'" << 0;

    QTest::newRow("less, operator first") << "<5" << 0 << "op1'5'" << 0;
    // With the number in front the operator is mirrored: "5 >" says that 5 is greater than the
    // cell, which is the same op1 as "<5".
    QTest::newRow("less, operator last") << " 5 > " << 0 << "op1'5'" << 0;
    QTest::newRow("at most") << "<= 10" << 0 << "op2'10'" << 0;
    QTest::newRow("at most, operator last") << "10>=" << 0 << "op2'10'" << 0;
    // A minus behind the number means that value or less; a trailing plus, as in "1e3+" below,
    // means that value or more.
    QTest::newRow("at most, trailing minus") << "5-" << 0 << "op2'5'" << 0;
    QTest::newRow("greater") << ">.5" << 0 << "op3'.5'" << 0;
    QTest::newRow("greater, operator last") << "2.<" << 0 << "op3'2.'" << 0;
    QTest::newRow("at least") << ">= -1E-2" << 0 << "op4'-1E-2'" << 0;
    QTest::newRow("at least, operator last") << "7<=" << 0 << "op4'7'" << 0;
    QTest::newRow("at least, trailing plus") << "1e3+" << 0 << "op4'1e3'" << 0;
    // The first minus is the sign of -3 and the second one separates the bounds, so the value is
    // -3 and the upper value 7.
    QTest::newRow("between") << "-3 - 7" << 0 << "op5'-3','7'" << 0;
    QTest::newRow("between without spaces") << "1-5" << 0 << "op5'1','5'" << 0;
    QTest::newRow("negated number") << "!<5" << 0 << "!op1'5'" << 0;
    QTest::newRow("number next to text") << "<5&abc" << 0 << "op1'5' & t'abc'" << 0;
    // A leading minus is only a sign. Without an operator or a second bound the pattern is
    // searched as text.
    QTest::newRow("minus number alone is text") << "-5" << 0 << "t'-5'" << 0;
    QTest::newRow("plain number is text") << "42" << 0 << "t'42'" << 0;
    QTest::newRow("operator between texts is text") << "a<b" << 0 << "t'a<b'" << 0;

    // In the pattern itself this is one backslash before the minus. The escape turns off the
    // number forms and is removed from the resulting text.
    QTest::newRow("escaped minus is text") << "\\-5" << 0 << "t'-5'" << 0;
    QTest::newRow("escaped less is text") << "\\<5" << 0 << "t'<5'" << 0;
    QTest::newRow("escaped bar") << "a\\|b" << 0 << "t'a|b'" << 0;
    QTest::newRow("escaped ampersand and star") << "a\\&b\\*c" << 0 << "t'a&b*c'" << 0;
    QTest::newRow("escaped backslash") << "a\\\\b" << 0 << "t'a\\b'" << 0;
    // Backslashes pair up from the left: the first two make one literal backslash, so the bar
    // after them is not escaped and splits.
    QTest::newRow("escaped backslash before a bar splits")
        << "a\\\\|b" << 0 << "t'a\\' | t'b'" << 0;
    QTest::newRow("escaped exclamation does not negate") << "\\!x" << 0 << "t'!x'" << 0;
    QTest::newRow("escaped hash") << "\\#x" << 0 << "t'#x'" << 0;
    QTest::newRow("escaped plus") << "5\\+" << 0 << "t'5+'" << 0;
    // The letter q has no escape meaning, so the single backslash stays in the text and comes out
    // as two.
    QTest::newRow("unknown escape stays doubled") << "a\\qb" << 0 << "t'a\\\\qb'" << 0;
    // An unknown escape again doubles its backslash, while the similar looking "/vb" later in the
    // text is left alone.
    QTest::newRow("token look-alike text") << "\\vb/vb" << 0 << "t'\\\\vb/vb'" << 0;
}

void TestFilterData::compile()
{
    QFETCH(QString, pattern);
    QFETCH(int, flagsBefore);
    QFETCH(QString, terms);
    QFETCH(int, flagsAfter);
    FilterData f = columnFilter(1, pattern);
    setFlags(f, flagsBefore);
    // Switched off first to show that compile() works on a disabled filter too and does not switch
    // it back on.
    f.enabled = false;
    f.compile();
    QCOMPARE(describe(f.terms), terms);
    QCOMPARE(flagsOf(f), flagsAfter);
    // A compiled filter uses either terms or expression, never both: here the expression is empty,
    // in compileRegex() the terms are.
    QVERIFY(f.expression.pattern().isEmpty());
    // The typed pattern keeps its option prefix and escapes, so it can be shown or compiled again.
    QCOMPARE(f.pattern, pattern);
    QVERIFY(!f.enabled);
}

void TestFilterData::compileRegex_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("flagsBefore");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("caseInsensitive");
    QTest::addColumn<int>("flagsAfter");

    // A leading hash turns on Regex and CaseSensitive and drops both cell options: 6 becomes 9.
    QTest::newRow("hash prefix") << "#^a.c$" << (WholeCell | PartialCell) << "^a.c$" << false
                                 << (CaseSensitive | Regex);
    // Whole word is outside what the prefix resets, so 22 becomes 25: both cell bits go, case and
    // regex come, 16 stays.
    QTest::newRow("case and regex options")
        << "/cr  Ab+" << (WholeCell | PartialCell | WholeWord) << "Ab+" << false
        << (CaseSensitive | Regex | WholeWord);
    // Without the letter c the earlier CaseSensitive is cleared. The bar belongs to the expression
    // here and does not split alternatives.
    QTest::newRow("regex option alone is case-insensitive")
        << "/R a|b" << CaseSensitive << "a|b" << true << Regex;
    // Here the flag and not a prefix asks for a regular expression, so WholeCell is kept and wraps
    // the expression in anchors.
    QTest::newRow("regex flag with whole cell anchors")
        << "a.c" << (Regex | WholeCell) << QRegularExpression::anchoredPattern(u"a.c") << true
        << (Regex | WholeCell);
    // An unbalanced parenthesis does not make compile() discard the text; the expression simply
    // holds an invalid pattern.
    QTest::newRow("invalid expression kept")
        << "#(" << 0 << "(" << false << (CaseSensitive | Regex);
}

void TestFilterData::compileRegex()
{
    QFETCH(QString, pattern);
    QFETCH(int, flagsBefore);
    QFETCH(QString, expression);
    QFETCH(bool, caseInsensitive);
    QFETCH(int, flagsAfter);
    FilterData f = columnFilter(0, pattern);
    setFlags(f, flagsBefore);
    f.compile();
    QCOMPARE(f.expression.pattern(), expression);
    QCOMPARE(bool(f.expression.patternOptions() & QRegularExpression::CaseInsensitiveOption),
             caseInsensitive);
    QCOMPARE(flagsOf(f), flagsAfter);
    QVERIFY(f.terms.empty());
}

void TestFilterData::compileReplacesEarlierResult()
{
    FilterData f = columnFilter(0, QStringLiteral("#a+"));
    f.compile();
    QVERIFY(f.expression.isValid());
    QVERIFY(!f.expression.pattern().isEmpty());
    f.pattern = QStringLiteral("x|y");
    // The hash turned the regex flag on during the first compile(). Left on, it would make "x|y"
    // an expression instead of two alternatives.
    f.regex = false;
    f.compile();
    QVERIFY(f.expression.pattern().isEmpty());
    QCOMPARE(describe(f.terms), QStringLiteral("t'x' | t'y'"));
    f.compile(); // again: not appended
    QCOMPARE(describe(f.terms), QStringLiteral("t'x' | t'y'"));
}

void TestFilterData::equality_data()
{
    QTest::addColumn<FilterData>("a");
    QTest::addColumn<FilterData>("b");
    QTest::addColumn<bool>("equal");

    const FilterData base = columnFilter(2, QStringLiteral("abc"));
    // One variable serves all rows and is reset to base before each change, so a later row does
    // not inherit an earlier difference.
    FilterData other = base;
    other.enabled = false;
    other.kind = 1;
    other.hiddenRows = { 1, 2 };
    QTest::newRow("enabled, kind and hidden rows ignored") << base << other << true;
    other = base;
    // Compiling "abc" fills the terms, but equality must depend on what was asked for, not on
    // whether compile() has run.
    other.compile();
    QTest::newRow("compiled form ignored") << base << other << true;
    other = base;
    // Only endCol differs; both locations still name column 2 and therefore count as equal.
    other.location.endCol = 9;
    QTest::newRow("location compared as a column") << base << other << true;
    other = base;
    other.location = Range(3, RangeType::Column, 0);
    QTest::newRow("other column") << base << other << false;
    other = base;
    other.pattern = QStringLiteral("ABC");
    QTest::newRow("pattern case matters") << base << other << false;
    other = base;
    other.wholeWord = true;
    QTest::newRow("whole word matters") << base << other << false;
    other = base;
    other.partialCell = true;
    QTest::newRow("partial cell matters") << base << other << false;
    other = base;
    other.regex = true;
    QTest::newRow("regex matters") << base << other << false;
}

void TestFilterData::equality()
{
    QFETCH(FilterData, a);
    QFETCH(FilterData, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    // Checked along with == so that the two operators cannot drift apart.
    QCOMPARE(a != b, !equal);
}

// The start column is -1 - n, with n raised to at least 0: 4 gives -5, and -3 gives -1 like 0
// does. INT_MAX gives exactly INT_MIN, so the result does not overflow.
void TestFilterData::sqlFilters_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("startCol");
    QTest::newRow("first") << 0 << -1;
    QTest::newRow("fifth") << 4 << -5;
    QTest::newRow("negative counts as zero") << -3 << -1;
    QTest::newRow("largest number stays negative") << INT_MAX << INT_MIN;
}

void TestFilterData::sqlFilters()
{
    QFETCH(int, n);
    QFETCH(int, startCol);
    const Range location = FilterData::sqlFilterLocation(n);
    QCOMPARE(location.type, RangeType::Column);
    QCOMPARE(location.indexType, 0);
    QCOMPARE(location.startRow, INT_MIN);
    QCOMPARE(location.startCol, startCol);
    QCOMPARE(location.endRow, INT_MAX);
    QCOMPARE(location.endCol, INT_MAX);

    FilterData f;
    f.location = location;
    f.kind = 1;
    // Both conditions are needed: the same location with kind 0 is no SQL filter.
    QVERIFY(f.isSqlFilter());
    f.kind = 0;
    QVERIFY(!f.isSqlFilter());

    // Kind 1 on an ordinary column, here 3, is not enough either.
    FilterData column = columnFilter(3, QStringLiteral("x"));
    column.kind = 1;
    QVERIFY(!column.isSqlFilter());
    // Nor is a location built from negative numbers without the column type.
    FilterData row;
    row.kind = 1;
    row.location = Range(-1, -1, 0);
    QVERIFY(!row.isSqlFilter());
}

void TestFilterData::optionLetters_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("expected");
    for (const char c : { 'c', 'C', 'p', 'P', 'r', 'R' })
        QTest::newRow(QByteArray(1, c).constData()) << QChar::fromLatin1(c) << true;
    // The letter w is refused although a whole word flag exists.
    for (const char c : { 'x', '/', ' ', 'w' })
        QTest::newRow(QByteArray(1, c).constData()) << QChar::fromLatin1(c) << false;
}

void TestFilterData::optionLetters()
{
    QFETCH(QChar, c);
    QFETCH(bool, expected);
    QCOMPARE(isFilterOptionLetter(c), expected);
}

void TestFilterData::escapeFilterPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("minus and bar") << "a-b|c"
                                   << "a\\-b\\|c";
    // The backslash has to be doubled before the others are escaped. The other way round, the
    // backslash just added before the bar would be doubled too and the bar would split again.
    QTest::newRow("backslash doubled first") << "a\\|"
                                             << "a\\\\\\|";
    QTest::newRow("every special character") << "|&*><+-!#"
                                             << "\\|\\&\\*\\>\\<\\+\\-\\!\\#";
    // The letter x is no option, so this slash cannot be misread and needs no escape.
    QTest::newRow("leading slash kept") << "/x"
                                        << "/x";
    QTest::newRow("slash inside kept") << "a/c b"
                                       << "a/c b";
    // Only the slash is escaped; that is enough to stop "/cp " from being taken as options.
    QTest::newRow("leading slash that would read as options") << "/cp abc"
                                                              << "\\/cp abc";
    QTest::newRow("empty") << ""
                           << "";
}

void TestFilterData::escapeFilterPattern()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(Utilities::escapeFilterPattern(text), escaped);
}

void TestFilterData::escapedTextComesBack()
{
    // A fixed seed gives the same texts on every run, so an iteration named in a failure message
    // can be repeated.
    const quint32 seed = 41;
    QRandomGenerator rng(seed);
    // Mostly characters with a meaning in patterns: operators, backslash, slash, option letters,
    // number parts and white space. Random texts thus often resemble real syntax.
    const QString alphabet = QStringLiteral("|&*><+-!#\\/ acpr5.eE\t");
    for (int iteration = 0; iteration < 20000; ++iteration) {
        QString text;
        // The upper limit is exclusive, so lengths run from 0 to 12 and the empty text is covered.
        const int length = int(rng.bounded(0, 13));
        for (int i = 0; i < length; ++i)
            text += alphabet[int(rng.bounded(alphabet.size()))];
        FilterData f;
        f.pattern = Utilities::escapeFilterPattern(text);
        f.compile();
        const QByteArray context = QStringLiteral("seed %1 iteration %2 text '%3' pattern '%4'")
                                       .arg(seed)
                                       .arg(iteration)
                                       .arg(text, f.pattern)
                                       .toUtf8();
        QVERIFY2(!f.regex && flagsOf(f) == 0, context.constData());
        // Must come before the element access below: the macro leaves the function on failure, so
        // the indexes are valid afterwards.
        QVERIFY2(f.terms.size() == 1 && f.terms[0].size() == 1 && f.terms[0][0].size() == 1,
                 context.constData());
        const FilterTerm &term = f.terms[0][0][0];
        QVERIFY2(term.op == FilterTerm::Text && !term.negated, context.constData());
        // Compiling trims white space at the ends of every piece.
        QVERIFY2(term.value == text.trimmed(),
                 QByteArray(context + " value '" + term.value.toUtf8() + "'").constData());
    }
}

void TestFilterData::compileConcurrently()
{
    // The compiled number forms are shared by every thread that compiles a filter.
    const QStringList patterns { QStringLiteral("<5"), QStringLiteral("1-5|a*b"),
                                 QStringLiteral("!>=2&x"), QStringLiteral("a\\-b") };
    // Worked out on this thread before the others start; after that the list is only read.
    QStringList expected;
    for (const QString &p : patterns) {
        FilterData f;
        f.pattern = p;
        f.compile();
        expected << describe(f.terms);
    }
    // The worker threads only count; the verdict is given on the test's own thread after the
    // joins.
    std::atomic<int> mismatches { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while threads are running. The rest
        // may be captured by reference, since the joins below end the threads before those
        // variables go away.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                // The offset makes the threads start on different patterns: at i = 0 threads 0 to
                // 3 take patterns 0 to 3.
                const int k = (i + t) % int(patterns.size());
                FilterData f;
                f.pattern = patterns[k];
                f.compile();
                if (describe(f.terms) != expected[k])
                    ++mismatches;
            }
        });
    }
    // Destroying a thread that is still joinable would end the program.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(mismatches.load(), 0);
}

void TestFilterData::movesAndMetaType()
{
    FilterData f = columnFilter(1, QStringLiteral("#a+"));
    f.hiddenRows = { 4, 5 };
    f.compile();
    FilterData moved(std::move(f));
    QCOMPARE(moved.hiddenRows.size(), std::size_t(2));
    QCOMPARE(moved.expression.pattern(), QStringLiteral("a+"));
    // The moved-from rows are empty, which shows that they were handed over and not copied.
    QVERIFY(f.hiddenRows.empty());

    registerFilterMetaTypes();
    QCOMPARE(QByteArray(QMetaType::fromType<FilterData>().name()), QByteArray("FilterData"));
    const QVariant carried = QVariant::fromValue(moved);
    const FilterData back = carried.value<FilterData>();
    QVERIFY(back == moved);
    // Compared separately because == ignores hidden rows and would not notice their loss in the
    // QVariant.
    QCOMPARE(back.hiddenRows, moved.hiddenRows);
}

void TestFilterData::kindWords()
{
    QCOMPARE(FilterData::kindToWord(0), QStringLiteral("phrase"));
    QCOMPARE(FilterData::kindToWord(1), QStringLiteral("explicit_index"));
    QCOMPARE(FilterData::wordToKind(u"explicit_index"), 1);
    QCOMPARE(FilterData::wordToKind(u"phrase"), 0);
    // The words are case-sensitive, and an unknown one gives -1, which is neither of the two
    // kinds.
    QCOMPARE(FilterData::wordToKind(u"Phrase"), -1);
}

// Needs no display: the tests run with a core application only. The moc include below is required
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestFilterData)
#include "tst_filterdata.moc"
