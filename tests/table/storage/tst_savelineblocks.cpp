// The lines of a save are built on the pool in rounds of blocks, and each round is written
// while the next is built. Over tables long enough for many rounds, the bytes handed to the
// sink must be every line not left out, in order, once; a line that cannot be read, or a sink
// that stops, ends the save after the lines before it and nothing else. The blocks are handed
// over on the saving thread only.

#include "core/threadpool.h"
#include "table/storage/savelineblocks.h"

#include <QTest>

#include <random>
#include <string>
#include <thread>

namespace {

// Line i: its index and a length drawn from the seed, so that blocks change size as they go.
// A generator seeded for every line spent most of the suite's time filling its state.
std::string lineOf(int index, quint32 seed)
{
    quint64 mixed = (quint64(seed) << 32 | quint32(index)) + 0x9E3779B97F4A7C15ull;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    const int length = int((mixed ^ (mixed >> 31)) % 200);
    std::string line = std::to_string(index) + ',';
    line.append(std::size_t(length), char('a' + index % 26));
    line += '\n';
    return line;
}

struct Outcome
{
    bool result = false;
    std::string bytes;
    int blocks = 0;
    // Blocks handed over on a thread other than the one saving: the file, its digest and the
    // progress signals belong to that thread.
    int elsewhere = 0;
};

// failAt: the line that cannot be read (-1 for none); stopAfter: the blocks the sink takes
// before it refuses the next one (-1 for none).
Outcome save(int count, const std::vector<int> &leftOut, quint32 seed, int failAt, int stopAfter)
{
    Outcome outcome;
    const std::thread::id saving = std::this_thread::get_id();
    outcome.result = SaveLineBlocks::run(
        count, leftOut,
        [&](CharVec &line, int index, int &) {
            line.clear();
            if (index == failAt)
                return false;
            const std::string text = lineOf(index, seed);
            line.assign(text.begin(), text.end());
            return true;
        },
        [&](const SaveLineBlocks::Block &block) {
            if (stopAfter >= 0 && outcome.blocks >= stopAfter)
                return false;
            ++outcome.blocks;
            if (std::this_thread::get_id() != saving)
                ++outcome.elsewhere;
            outcome.bytes.append(block.bytes.begin(), block.bytes.end());
            return true;
        });
    return outcome;
}

std::string expected(int count, const std::vector<int> &leftOut, quint32 seed, int end)
{
    std::string bytes;
    auto skip = leftOut.begin();
    for (int index = 0; index < std::min(count, end); ++index) {
        if (skip != leftOut.end() && *skip == index) {
            ++skip;
            continue;
        }
        bytes += lineOf(index, seed);
    }
    return bytes;
}

} // namespace

class TestSaveLineBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ThreadPool::setThreadLimit(0); }
    void everyLineInOrder_data();
    void everyLineInOrder();
    void unreadableLineEndsTheSave_data();
    void unreadableLineEndsTheSave();
    void stoppedSinkEndsTheSave();
    void throwingBuilderEndsTheSave();
};

void TestSaveLineBlocks::everyLineInOrder_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("leaveOut");
    QTest::newRow("one thread, many rounds") << 1 << 300000 << true;
    QTest::newRow("four threads, many rounds") << 4 << 300000 << true;
    QTest::newRow("four threads, nothing left out") << 4 << 120000 << false;
    QTest::newRow("four threads, one short round") << 4 << 37 << true;
    QTest::newRow("no lines") << 4 << 0 << false;
}

void TestSaveLineBlocks::everyLineInOrder()
{
    QFETCH(int, threads);
    QFETCH(int, count);
    QFETCH(bool, leaveOut);
    const quint32 seed = 9301;
    std::vector<int> leftOut;
    std::mt19937 random(seed);
    for (int i = 0; leaveOut && i < count; ++i) {
        if (random() % 7 == 0)
            leftOut.push_back(i);
    }
    ThreadPool::setThreadLimit(threads);
    const Outcome outcome = save(count, leftOut, seed, -1, -1);
    QVERIFY2(outcome.result, qPrintable(QStringLiteral("seed %1").arg(seed)));
    QVERIFY(outcome.bytes == expected(count, leftOut, seed, count));
    QCOMPARE(outcome.elsewhere, 0);
    if (count > 100000)
        QVERIFY2(outcome.blocks > 8, "the save ran in a few rounds only");
}

void TestSaveLineBlocks::unreadableLineEndsTheSave_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("failAt");
    QTest::newRow("first line, one thread") << 1 << 0;
    QTest::newRow("first round, four threads") << 4 << 1000;
    QTest::newRow("late round, one thread") << 1 << 250001;
    QTest::newRow("late round, four threads") << 4 << 250001;
    QTest::newRow("last line, four threads") << 4 << 299999;
}

void TestSaveLineBlocks::unreadableLineEndsTheSave()
{
    QFETCH(int, threads);
    QFETCH(int, failAt);
    ThreadPool::setThreadLimit(threads);
    const Outcome outcome = save(300000, {}, 9302, failAt, -1);
    QVERIFY(!outcome.result);
    QVERIFY(outcome.bytes == expected(300000, {}, 9302, failAt));
}

void TestSaveLineBlocks::stoppedSinkEndsTheSave()
{
    ThreadPool::setThreadLimit(4);
    const Outcome whole = save(300000, {}, 9303, -1, -1);
    QVERIFY(whole.blocks > 8);
    const int stopAfter = whole.blocks / 2;
    const Outcome stopped = save(300000, {}, 9303, -1, stopAfter);
    QVERIFY(!stopped.result);
    QCOMPARE(stopped.blocks, stopAfter);
    // What the sink took is the start of the file, whole lines only.
    QVERIFY(whole.bytes.compare(0, stopped.bytes.size(), stopped.bytes) == 0);
    QVERIFY(!stopped.bytes.empty() && stopped.bytes.back() == '\n');
}

// A line that cannot even be built (no memory for it) ends the save by the exception, on the
// saving thread, after the rounds before it: the thread that builds them is waited for, so
// nothing is left building into blocks that are gone.
void TestSaveLineBlocks::throwingBuilderEndsTheSave()
{
    ThreadPool::setThreadLimit(4);
    const std::thread::id saving = std::this_thread::get_id();
    int elsewhere = 0;
    std::string bytes;
    bool thrown = false;
    try {
        SaveLineBlocks::run(
            300000, {},
            [&](CharVec &line, int index, int &) {
                if (index == 200000)
                    throw std::bad_alloc();
                const std::string text = lineOf(index, 9304);
                line.assign(text.begin(), text.end());
                return true;
            },
            [&](const SaveLineBlocks::Block &block) {
                if (std::this_thread::get_id() != saving)
                    ++elsewhere;
                bytes.append(block.bytes.begin(), block.bytes.end());
                return true;
            });
    } catch (const std::bad_alloc &) {
        thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(elsewhere, 0);
    // Whole lines from the start, none at or past the one that threw.
    const std::string before = expected(300000, {}, 9304, 200000);
    QVERIFY(!bytes.empty() && bytes.size() <= before.size());
    QVERIFY(before.compare(0, bytes.size(), bytes) == 0);
    QCOMPARE(bytes.back(), '\n');
}

QTEST_GUILESS_MAIN(TestSaveLineBlocks)
#include "tst_savelineblocks.moc"
