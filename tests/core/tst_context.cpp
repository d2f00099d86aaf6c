/*
 * Checks the functions that add and remove bits of a Context word, the overlap test and the
 * registration of the meta type. Rows of start word, bits and expected word fix the result of
 * single calls, including bits that a change brings in or drops besides those asked for. A random
 * walk then applies long chains of one-bit changes and checks after each that isConsistent still
 * holds. Words are written as raw hex numbers, so the rows also pin the numeric value of the bits.
 */
#include "core/context.h"

#include <QMetaType>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Words are compared as text in base 16, so a failed comparison prints the bits as the rows write
// them.
QString hex(Context word)
{
    return QStringLiteral("0x%1").arg(word, 0, 16);
}

// The pairs that can never hold together: navigating and editing, and text-editor focus
// with the table or navigation.
bool isConsistent(Context word)
{
    // For example 0x9 (table, editing) and 0x80008 (text focus, editing) pass, while 0xC fails on
    // the first pair and 0x80001 on the second.
    const bool navigating = word & 0x4;
    const bool editing = word & 0x8;
    const bool table = word & 0x1;
    const bool textFocus = word & 0x80000;
    return !(navigating && editing) && !(textFocus && (table || navigating));
}

} // namespace

class TestContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addContextFlags_data();
    void addContextFlags();
    void removeContextFlags_data();
    void removeContextFlags();
    void contextsOverlap_data();
    void contextsOverlap();
    void metaTypeName();
    void exclusivePairsNeverCoexist();
};

void TestContext::addContextFlags_data()
{
    QTest::addColumn<Context>("word");
    QTest::addColumn<Context>("bits");
    QTest::addColumn<Context>("expected");

    QTest::newRow("table on an empty word navigates") << 0x0u << 0x1u << 0x5u;
    QTest::newRow("editing replaces navigating") << 0x5u << 0x8u << 0x9u;
    QTest::newRow("text focus drops table and navigation") << 0x5u << 0x80000u << 0x80000u;
    QTest::newRow("table drops text focus") << 0x80000u << 0x1u << 0x5u;
    QTest::newRow("find implies the bar, a table and navigation") << 0x0u << 0x400u << 0x605u;
    // 0xA05 is 0x800 with the bar 0x200, the table 0x1 and navigation 0x4. The next row has the
    // same bar and table, but without 0x4.
    QTest::newRow("replace implies the bar") << 0x0u << 0x800u << 0xA05u;
    QTest::newRow("0x2000 implies bar and table, not navigation") << 0x0u << 0x2000u << 0x2201u;
    QTest::newRow("column filters imply filtered and a table, not navigation")
        << 0x0u << 0x4000u << 0x14001u;
    QTest::newRow("hidden rows imply filtered") << 0x5u << 0x8000u << 0x18005u;
    QTest::newRow("open folders imply a navigable table") << 0x0u << 0x2u << 0x7u;
    QTest::newRow("selection while editing stays editing") << 0x9u << 0x20u << 0x29u;
    QTest::newRow("table while editing does not navigate") << 0x8u << 0x1u << 0x9u;
    QTest::newRow("navigating ends editing and text focus") << 0x80008u << 0x4u << 0x5u;
    QTest::newRow("editing with text focus keeps only the two") << 0x80000u << 0x8u << 0x80008u;
    // Both bits arrive in one call and exclude each other, so this row fixes which of them stays.
    QTest::newRow("text focus wins over navigation added with it") << 0x0u << 0x80004u << 0x80000u;
    QTest::newRow("launcher on a word with text focus") << 0x80000u << 0x100u << 0x80100u;
    // The result holds both exclusive pairs, so this value is an exception to the rules that the
    // other rows show, and isConsistent is false for it.
    QTest::newRow("all ones applies no rule") << 0x5u << 0xFFFFFFFFu << 0xFFFFFFFFu;
    QTest::newRow("no bits leaves the word") << 0x9u << 0x0u << 0x9u;
}

void TestContext::addContextFlags()
{
    QFETCH(Context, word);
    QFETCH(Context, bits);
    QFETCH(Context, expected);

    // The leading :: is needed because the slot of the same name hides the free function here. The
    // call changes word in place and also returns it, so both are compared.
    const Context returned = ::addContextFlags(word, bits);
    QCOMPARE(hex(word), hex(expected));
    QCOMPARE(hex(returned), hex(expected));
}

void TestContext::removeContextFlags_data()
{
    QTest::addColumn<Context>("word");
    QTest::addColumn<Context>("bits");
    QTest::addColumn<Context>("expected");

    QTest::newRow("ending the edit navigates") << 0x9u << 0x8u << 0x5u;
    QTest::newRow("ending navigation edits") << 0x5u << 0x4u << 0x9u;
    QTest::newRow("closing the bar drops find and replace") << 0x605u << 0x200u << 0x5u;
    QTest::newRow("closing the bar drops 0x1000 too") << 0x1E05u << 0x200u << 0x5u;
    // 0x10000 is the filtered bit. It stays while 0x4000 or 0x8000 remains: 0x1C005 without 0x4000
    // gives 0x18005, and only removing the last of the two clears it, as the next two rows show.
    QTest::newRow("filters gone, hidden rows remain") << 0x1C005u << 0x4000u << 0x18005u;
    QTest::newRow("hidden rows gone, nothing remains") << 0x18005u << 0x8000u << 0x5u;
    QTest::newRow("both gone at once") << 0x1C005u << 0xC000u << 0x5u;
    // Only the bits that depend on the table go with it: 0x609 loses 0x1 and 0x8, while 0x600
    // stays.
    QTest::newRow("losing the table drops navigation and editing") << 0x609u << 0x1u << 0x600u;
    QTest::newRow("ending an edit without a table does not navigate") << 0x8u << 0x8u << 0x0u;
    QTest::newRow("ending an edit with text focus does not navigate")
        << 0x80008u << 0x8u << 0x80000u;
    // The start word already breaks a pair, text focus with a table. Removing 0x4 also clears 0x1,
    // so the result is consistent again.
    QTest::newRow("ending navigation under text focus does not edit")
        << 0x80005u << 0x4u << 0x80000u;
    QTest::newRow("dropping text focus restores nothing") << 0x80000u << 0x80000u << 0x0u;
    QTest::newRow("no bits leaves the word") << 0x5u << 0x0u << 0x5u;
}

void TestContext::removeContextFlags()
{
    QFETCH(Context, word);
    QFETCH(Context, bits);
    QFETCH(Context, expected);

    const Context returned = ::removeContextFlags(word, bits);
    QCOMPARE(hex(word), hex(expected));
    QCOMPARE(hex(returned), hex(expected));
}

void TestContext::contextsOverlap_data()
{
    QTest::addColumn<Context>("a");
    QTest::addColumn<Context>("b");
    QTest::addColumn<bool>("overlap");

    QTest::newRow("0x5 and 0x9 share only the table bit") << 0x1u << 0x8u << false;
    // 0x400 and 0x800 have no bit in common. They overlap through the bits that each implies, so
    // the test cannot be a plain AND of the arguments.
    QTest::newRow("find and replace share the bar and navigation") << 0x400u << 0x800u << true;
    QTest::newRow("two table words share navigation") << 0x1u << 0x1u << true;
    QTest::newRow("text focus and a table") << 0x80000u << 0x1u << false;
    QTest::newRow("filters and hidden rows share the filtered bit") << 0x4000u << 0x8000u << true;
    QTest::newRow("unrelated bits") << 0x2u << 0x20000u << false;
    QTest::newRow("empty words") << 0x0u << 0x0u << false;
}

void TestContext::contextsOverlap()
{
    QFETCH(Context, a);
    QFETCH(Context, b);
    QFETCH(bool, overlap);

    QCOMPARE(::contextsOverlap(a, b), overlap);
    // The answer must not depend on the order of the arguments.
    QCOMPARE(::contextsOverlap(b, a), overlap);
}

void TestContext::metaTypeName()
{
    // A repeated registration has to return the same id. It also has to come before the lookup by
    // name, which finds only registered names.
    const int id = registerContextMetaType();
    QCOMPARE(registerContextMetaType(), id);
    const QMetaType type = QMetaType::fromName("Context");
    QVERIFY(type.isValid());
    QCOMPARE(type.id(), id);
    QCOMPARE(type, QMetaType::fromType<Context>());
}

void TestContext::exclusivePairsNeverCoexist()
{
    // A fixed seed makes each run take the same walks, so a reported step can be repeated.
    constexpr quint32 seed = 20261221;
    QRandomGenerator random(seed);
    for (int walk = 0; walk < 2000; ++walk) {
        // A consistent start, drawn at random over every bit.
        Context word;
        // The rules are checked from a consistent start only, so others are drawn again. About
        // half of all words pass, so the loop ends quickly.
        do {
            word = random.generate();
        } while (!isConsistent(word));

        for (int step = 0; step < 40; ++step) {
            // Exactly one of the 32 bits is drawn, so the all-ones exception for added bits is
            // never met here.
            const Context bit = Context(1) << random.bounded(32);
            const bool add = random.bounded(2) == 0;
            // Kept for the message, as the call below overwrites word.
            const Context before = word;
            if (add)
                ::addContextFlags(word, bit);
            else
                ::removeContextFlags(word, bit);

            // The bit asked for always wins over the bits it conflicts with.
            const bool ok = isConsistent(word) && bool(word & bit) == add;
            if (!ok) {
                const QString where
                    = QStringLiteral("seed %1, walk %2, step %3: %4 %5 %6 %7 gives %8")
                          .arg(seed)
                          .arg(walk)
                          .arg(step)
                          .arg(add ? QStringLiteral("add") : QStringLiteral("remove"), hex(bit),
                               add ? QStringLiteral("to") : QStringLiteral("from"), hex(before),
                               hex(word));
                QFAIL(qPrintable(where));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestContext)
#include "tst_context.moc"
