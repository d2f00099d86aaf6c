// The faults run ahead of a list's filler on a thread of their own: whatever the filler wrote
// stays as it wrote it, however the two meet, and once stopped with the filler's progress no
// page beyond it stays resident.

#include "table/storage/aheadfaults.h"
#include "table/storage/filebuffer.h"

#include <QTest>

#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

class TestAheadFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filledBytesStayAndNothingBeyondStays_data();
    void filledBytesStayAndNothingBeyondStays();
    void followsTheRoomWhenItMoves();
};

namespace {

constexpr std::size_t mebibyte = std::size_t(1) << 20;

// The filler's byte at position p.
char byteAt(std::size_t p)
{
    return char((p * 131 + p / 4096) & 0xFF);
}

void fill(char *room, std::size_t from, std::size_t to)
{
    for (std::size_t p = from; p < to; ++p)
        room[p] = byteAt(p);
}

bool holds(const char *room, std::size_t to)
{
    for (std::size_t p = 0; p < to; ++p) {
        if (room[p] != byteAt(p))
            return false;
    }
    return true;
}

// Resident pages within [from, to) of the block at room.
std::size_t residentPages(char *room, std::size_t from, std::size_t to)
{
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    from = (from + page - 1) / page * page;
    to = to / page * page;
    if (to <= from)
        return 0;
    std::vector<unsigned char> in((to - from) / page);
    if (::mincore(room + from, to - from, in.data()) != 0)
        return std::size_t(-1);
    std::size_t count = 0;
    for (unsigned char c : in)
        count += c & 1;
    return count;
}

} // namespace

void TestAheadFaults::filledBytesStayAndNothingBeyondStays_data()
{
    QTest::addColumn<int>("roomMiB");
    QTest::addColumn<int>("filledBytes");
    QTest::addColumn<int>("stepBytes");
    QTest::newRow("room too small for a thread") << 1 << 700000 << 4096;
    QTest::newRow("many steps, stopped inside a page") << 64 << 40 * 1048576 + 123 << 65536;
    QTest::newRow("steps larger than the lead") << 64 << 50 * 1048576 + 5 << 6 * 1048576;
    QTest::newRow("filled to the end of the room") << 32 << 32 * 1048576 << 1048576;
}

void TestAheadFaults::filledBytesStayAndNothingBeyondStays()
{
    QFETCH(int, roomMiB);
    QFETCH(int, filledBytes);
    QFETCH(int, stepBytes);
    const std::size_t roomBytes = std::size_t(roomMiB) * mebibyte;
    const std::size_t filled = std::size_t(filledBytes);
    char *room = static_cast<char *>(FileBufferPages::map(roomBytes));
    QVERIFY(room);
    AheadFaults faults;
    faults.follow(room, 0, roomBytes);
    for (std::size_t at = 0; at < filled;) {
        const std::size_t next = std::min(filled, at + std::size_t(stepBytes));
        fill(room, at, next);
        at = next;
        faults.filled(at, [&] { return roomBytes - at; });
    }
    faults.stop(filled);
    QVERIFY(holds(room, filled));
    // The filler's own writes may have faulted in the whole huge page it stopped in.
    constexpr std::uintptr_t hugePage = 2 * mebibyte;
    const std::uintptr_t end = std::uintptr_t(room) + filled;
    const std::size_t beyond
        = std::size_t((end + hugePage - 1) / hugePage * hugePage - std::uintptr_t(room));
    QCOMPARE(residentPages(room, beyond, roomBytes), std::size_t(0));
    FileBufferPages::unmap(room, roomBytes);
}

// A list that grows moves to new room: the faults stop for the move and follow the new room
// from what was copied over.
void TestAheadFaults::followsTheRoomWhenItMoves()
{
    const std::size_t firstBytes = 24 * mebibyte;
    const std::size_t secondBytes = 64 * mebibyte;
    char *first = static_cast<char *>(FileBufferPages::map(firstBytes));
    char *second = static_cast<char *>(FileBufferPages::map(secondBytes));
    QVERIFY(first && second);
    AheadFaults faults;
    faults.follow(first, 0, firstBytes);
    const std::size_t moved = 20 * mebibyte + 17;
    for (std::size_t at = 0; at < moved; at += mebibyte / 2) {
        const std::size_t next = std::min(moved, at + mebibyte / 2);
        fill(first, at, next);
        faults.filled(next, [] { return std::size_t(-1); });
    }
    faults.stop();
    std::memcpy(second, first, moved);
    FileBufferPages::unmap(first, firstBytes);
    faults.follow(second, moved, secondBytes);
    const std::size_t filled = 60 * mebibyte + 3;
    for (std::size_t at = moved; at < filled;) {
        const std::size_t next = std::min(filled, at + mebibyte / 4);
        fill(second, at, next);
        at = next;
        faults.filled(at, [&] { return filled - at; });
    }
    faults.stop(filled);
    QVERIFY(holds(second, filled));
    FileBufferPages::unmap(second, secondBytes);
}

QTEST_GUILESS_MAIN(TestAheadFaults)
#include "tst_aheadfaults.moc"
