// The condition tokenizer: kinds, texts and positions of the tokens, and its three failures.

#include "sql/filters/sqlfiltertokens.h"

#include <QtTest>

namespace {

// Turns a token type into the short tag the expected strings use; Operator and QuotedWord are
// abbreviated to Op and Quoted. The switch has no default, so a compiler that warns about
// unhandled enumerators can point at a newly added kind, and a value outside the cases prints as
// "?".
QString kindName(SqlFilterTokenType type)
{
    switch (type) {
    case SqlFilterTokenType::End:
        return QStringLiteral("End");
    case SqlFilterTokenType::Word:
        return QStringLiteral("Word");
    case SqlFilterTokenType::String:
        return QStringLiteral("String");
    case SqlFilterTokenType::Number:
        return QStringLiteral("Number");
    case SqlFilterTokenType::Operator:
        return QStringLiteral("Op");
    case SqlFilterTokenType::LeftParen:
        return QStringLiteral("LeftParen");
    case SqlFilterTokenType::RightParen:
        return QStringLiteral("RightParen");
    case SqlFilterTokenType::Comma:
        return QStringLiteral("Comma");
    case SqlFilterTokenType::Semicolon:
        return QStringLiteral("Semicolon");
    case SqlFilterTokenType::Star:
        return QStringLiteral("Star");
    case SqlFilterTokenType::QuotedWord:
        return QStringLiteral("Quoted");
    }
    return QStringLiteral("?");
}

// "Kind(text)@position" for every token, separated by blanks.
QString describe(const std::vector<SqlFilterToken> &tokens)
{
    QStringList parts;
    // The three-argument arg() fills all the places in one pass, so a token text that itself
    // contained something like %3 would be kept as it is. An empty vector gives an empty string,
    // which is what the failure rows with no partial tokens compare against.
    for (const SqlFilterToken &token : tokens)
        parts << QStringLiteral("%1(%2)@%3")
                     .arg(kindName(token.type), token.text, QString::number(token.position));
    return parts.join(u' ');
}

} // namespace

// Qt Test runs each slot once per row of the slot named like it with _data appended, so tokens()
// and failures() hold the checks and their _data slots only the cases. Column names there must
// match the QFETCH names here.
class TestSqlFilterTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokens_data();
    void tokens();
    void failures_data();
    void failures();
    void failureLeavesAbsentErrorAlone();
};

void TestSqlFilterTokenizer::tokens_data()
{
    // Both columns are QString; a plain literal streamed into a row is stored as a QString too, so
    // it matches the type QFETCH asks for.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty text") << QString() << "End()@0";
    // The doubled quote takes two characters of the input but gives one in the token text: the
    // literal opens at 7 and closes at 16, so End is at 17 although O'Brien has only seven
    // characters.
    QTest::newRow("doubled quote in a string") << "Name = 'O''Brien'"
                                               << "Word(Name)@0 Op(=)@5 String(O'Brien)@7 End()@17";
    // The comment yields no token, yet its characters still count: the line feed is at 4, so the
    // operator after it is at 5.
    QTest::newRow("comment runs to the line feed") << "a--b\n=1"
                                                   << "Word(a)@0 Op(=)@5 Number(1)@6 End()@7";
    QTest::newRow("comment runs to the end") << "a -- b = 1"
                                             << "Word(a)@0 End()@10";
    QTest::newRow("single minus is an operator") << "a - b"
                                                 << "Word(a)@0 Op(-)@2 Word(b)@4 End()@5";
    // A dollar sign is accepted after the first character of a word; the failure rows hold the
    // opposite case, where it comes first.
    QTest::newRow("dollar inside a word") << "a$b_1"
                                          << "Word(a$b_1)@0 End()@5";
    QTest::newRow("underscore starts a word") << "_x"
                                              << "Word(_x)@0 End()@2";
    QTest::newRow("exponent") << "1e5"
                              << "Number(1e5)@0 End()@3";
    QTest::newRow("signed exponent") << "2.5E-3"
                                     << "Number(2.5E-3)@0 End()@6";
    // An exponent belongs to the number only if a digit follows. Otherwise the number ends before
    // the e, which is read again as a word at 1; the next row does the same with a sign, which
    // then becomes an operator at 2.
    QTest::newRow("exponent without digits") << "1e"
                                             << "Number(1)@0 Word(e)@1 End()@2";
    QTest::newRow("exponent sign without digits") << "1e+"
                                                  << "Number(1)@0 Word(e)@1 Op(+)@2 End()@3";
    // A number that opens with a dot may take one more, so .5.3 is a single token, whereas one
    // that opens with a digit ends at its second dot: 1.2.3 splits into 1.2 and .3.
    QTest::newRow("leading dot takes a second dot") << ".5.3"
                                                    << "Number(.5.3)@0 End()@4";
    QTest::newRow("second dot starts a number") << "1.2.3"
                                                << "Number(1.2)@0 Number(.3)@3 End()@5";
    QTest::newRow("trailing dot") << "5."
                                  << "Number(5.)@0 End()@2";
    QTest::newRow("brackets") << "[Order Total]"
                              << "Quoted(Order Total)@0 End()@13";
    QTest::newRow("double quotes") << "\"Order Total\""
                                   << "Quoted(Order Total)@0 End()@13";
    QTest::newRow("backquotes") << "`Order Total`"
                                << "Quoted(Order Total)@0 End()@13";
    // The closer is what gets doubled, not the opener: ]] stands for one ] inside the name, and
    // the single ] at 5 ends it.
    QTest::newRow("doubled bracket closer") << "[a]]b]"
                                            << "Quoted(a]b)@0 End()@6";
    QTest::newRow("doubled double quote") << "\"a\"\"b\""
                                          << "Quoted(a\"b)@0 End()@6";
    QTest::newRow("doubled backquote") << "`a``b`"
                                       << "Quoted(a`b)@0 End()@6";
    QTest::newRow("empty quoted name") << "\"\""
                                       << "Quoted()@0 End()@2";
    // Quoting decides the kind, so a name spelled like a keyword can still be told apart from the
    // bare word.
    QTest::newRow("quoted keyword stays quoted") << "[Where]"
                                                 << "Quoted(Where)@0 End()@7";
    QTest::newRow("operator pairs without spaces")
        << "a<>b!=c<=d>=e"
        << "Word(a)@0 Op(<>)@1 Word(b)@3 Op(!=)@4 Word(c)@6 Op(<=)@7 Word(d)@9 Op(>=)@10 "
           "Word(e)@12 End()@13";
    // Only the listed pairs join into one operator; characters in another order stay separate
    // tokens.
    QTest::newRow("equals then less") << "=<"
                                      << "Op(=)@0 Op(<)@1 End()@2";
    QTest::newRow("double equals is two tokens") << "=="
                                                 << "Op(=)@0 Op(=)@1 End()@2";
    QTest::newRow("lone bang") << "!a"
                               << "Op(!)@0 Word(a)@1 End()@2";
    QTest::newRow("punctuation")
        << "(*),;"
        << "LeftParen(()@0 Star(*)@1 RightParen())@2 Comma(,)@3 Semicolon(;)@4 End()@5";
    QTest::newRow("backslash and line break in a string") << "'a\\b\nc'"
                                                          << "String(a\\b\nc)@0 End()@7";
    QTest::newRow("any Unicode space separates")
        << QStringLiteral("a\u00a0\u2003b\t") << "Word(a)@0 Word(b)@3 End()@5";
    // Positions count UTF-16 code units, as QString indexes do. The emoji takes two, at 1 and 2,
    // so the closing quote is at 3 and x at 5.
    QTest::newRow("non-BMP character shifts by two")
        << QStringLiteral("'\U0001F600' x")
        << QStringLiteral("String(\U0001F600)@0 Word(x)@5 End()@6");
    QTest::newRow("non-BMP character in a quoted name")
        << QStringLiteral("[\U0001F600] = 1")
        << QStringLiteral("Quoted(\U0001F600)@0 Op(=)@5 Number(1)@7 End()@8");
}

void TestSqlFilterTokenizer::tokens()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Starts with a leftover token so that a tokenizer which appended instead of replacing would
    // show Word(stale)@3 in front of the expected text.
    std::vector<SqlFilterToken> tokens { { SqlFilterTokenType::Word, "stale", 3 } };
    QString error = QStringLiteral("untouched");
    QVERIFY(tokenizeSqlFilter(text, tokens, &error));
    QCOMPARE(describe(tokens), expected);
    // Success must not write to the error text, not even to clear it.
    QCOMPARE(error, QStringLiteral("untouched"));
}

void TestSqlFilterTokenizer::failures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("partial");

    // Messages count characters from 1 while token positions count from 0, so a literal opening at
    // position 0 is reported at character 1. For an unterminated literal or name, the place named
    // is its opening quote, not the end of the text.
    QTest::newRow("unterminated string") << "'abc"
                                         << "Unterminated string literal at character 1."
                                         << "";
    QTest::newRow("unterminated string after a doubled quote")
        << "x = 'it''s"
        << "Unterminated string literal at character 5."
        << "Word(x)@0 Op(=)@2";
    QTest::newRow("unterminated bracket") << "x = [abc"
                                          << "Unterminated quoted identifier at character 5."
                                          << "Word(x)@0 Op(=)@2";
    // Both brackets are consumed as one escaped ], so the text ends with the name still open.
    QTest::newRow("bracket closed only by a doubled closer")
        << "[a]]"
        << "Unterminated quoted identifier at character 1."
        << "";
    QTest::newRow("unterminated double quote") << "\"abc"
                                               << "Unterminated quoted identifier at character 1."
                                               << "";
    QTest::newRow("dot between words") << "a.b"
                                       << "Unexpected character '.' at character 2."
                                       << "Word(a)@0";
    QTest::newRow("dollar cannot start a word") << "$a"
                                                << "Unexpected character '$' at character 1."
                                                << "";
    QTest::newRow("hash") << "a # b"
                          << "Unexpected character '#' at character 3."
                          << "Word(a)@0";
    QTest::newRow("percent outside a string") << "a = 5%"
                                              << "Unexpected character '%' at character 6."
                                              << "Word(a)@0 Op(=)@2 Number(5)@4";
    QTest::newRow("closing bracket alone") << "]"
                                           << "Unexpected character ']' at character 1."
                                           << "";
    // The unterminated string further on is never reported, since reading ends at the ampersand.
    QTest::newRow("stops at the first failure") << "a & 'open"
                                                << "Unexpected character '&' at character 3."
                                                << "Word(a)@0";
    // The message must carry the whole surrogate pair, not just its first half, which would be an
    // invalid character.
    QTest::newRow("non-BMP character cannot start a word")
        << QStringLiteral("x \U0001F600")
        << QStringLiteral("Unexpected character '\U0001F600' at character 3.") << "Word(x)@0";
    // The emoji counts as two here as well: the question mark is at index 5, hence character 6.
    QTest::newRow("non-BMP character shifts a failure")
        << QStringLiteral("'\U0001F600' ?") << "Unexpected character '?' at character 6."
        << QStringLiteral("String(\U0001F600)@0");
}

void TestSqlFilterTokenizer::failures()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, partial);
    std::vector<SqlFilterToken> tokens;
    QString error;
    QVERIFY(!tokenizeSqlFilter(text, tokens, &error));
    QCOMPARE(error, message);
    // What came before the failing character, and no End token that would let a caller parse it.
    QCOMPARE(describe(tokens), partial);
}

void TestSqlFilterTokenizer::failureLeavesAbsentErrorAlone()
{
    std::vector<SqlFilterToken> tokens;
    // Leaves out the error argument, so the return value alone has to signal the failure. The
    // opening quote is the first character, so no token precedes it.
    QVERIFY(!tokenizeSqlFilter(QStringLiteral("'open"), tokens));
    QVERIFY(tokens.empty());
}

// Runs the suite with a QCoreApplication, without any GUI. The .moc include after it is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSqlFilterTokenizer)
#include "tst_sqlfilter_tokenizer.moc"
