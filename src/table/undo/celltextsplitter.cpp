/*
 * Cuts a text into code points when the delimiter is empty, at each match of a delimiter
 * regardless of case, or at a list of positions. split also reports how many further cells the
 * text needs, and moveRestValueCount builds on that number except for an empty delimiter.
 */
#include "table/undo/celltextsplitter.h"

#include <algorithm>

CellTextSplitter::CellTextSplitter(bool byDelimiter, QString delimiter, std::vector<int> indexes)
    : byDelimiter(byDelimiter)
    , delimiter(std::move(delimiter))
    , indexes(std::move(indexes))
{ }

int CellTextSplitter::codePointCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QStringList CellTextSplitter::split(const QString &text, int *extraCells) const
{
    QStringList pieces;
    int extra = 0;
    if (byDelimiter && delimiter.isEmpty()) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size()
                    && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
            pieces.append(text.mid(i, width));
            i += width - 1;
        }
        extra = pieces.size() >= 2 ? int(pieces.size()) - 1 : 0;
    } else if (byDelimiter) {
        pieces = text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        extra = pieces.size() >= 2 ? int(pieces.size()) - 1 : 0;
    } else {
        const qint64 length = text.size();
        std::vector<int> used;
        for (int p : indexes) {
            // For length 5, the positions 5 and -5 are dropped and -2 becomes 3. An empty text
            // drops them all and ends up as one empty piece.
            if (std::abs(qint64(p)) >= length)
                continue;
            int at = int(p < 0 ? p + length : p);
            if (at > 0 && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())
                --at;
            used.push_back(at);
        }
        // Different entries can meet at one place, such as 3 and -2 in length 5; a duplicate would
        // add an empty piece and an extra cell.
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        // Counted before the leading 0 is added. For "abcd", positions {0, 2} and {2} both give
        // "ab" and "cd", but extra is 2 for the first and 1 for the second.
        extra = int(used.size());
        if (used.empty() || used.front() != 0)
            used.insert(used.begin(), 0);
        used.push_back(int(length));
        for (std::size_t i = 0; i + 1 < used.size(); ++i)
            pieces.append(text.mid(used[i], used[i + 1] - used[i]));
    }
    if (extraCells)
        *extraCells = extra;
    return pieces;
}

int CellTextSplitter::moveRestValueCount(const QString &text) const
{
    if (byDelimiter && delimiter.isEmpty())
        return codePointCount(text) + 2;
    int extra = 0;
    split(text, &extra);
    return extra + 1;
}
