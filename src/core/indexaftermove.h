#pragma once

// Where the entry at index stands once the entry at from has been moved to to, as a list's
// move leaves it: the moved one at to, the ones it passed one place nearer where it was.
constexpr int indexAfterMove(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < index && index <= to)
        return index - 1;
    if (to <= index && index < from)
        return index + 1;
    return index;
}
