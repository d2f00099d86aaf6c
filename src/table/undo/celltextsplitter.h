#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Splits one cell's text for the split commands, at a delimiter or at character positions.
// Pieces never part the two halves of a surrogate pair: an empty delimiter gives one piece per
// code point, and a position inside a pair moves to the pair's start. Counting and writing
// both go through here, so the cells a split reserves are exactly the cells it fills.
class CellTextSplitter
{
public:
    CellTextSplitter() = default;
    CellTextSplitter(bool byDelimiter, QString delimiter, std::vector<int> indexes);

    // The pieces of text; extraCells receives how many cells after the first the text
    // needs (a position 0 reserves one that stays empty).
    QStringList split(const QString &text, int *extraCells = nullptr) const;
    // The number of values a move-rest split gives the cell: its pieces padded with empty
    // values to the extra count + 1, or, with an empty delimiter, its code points + 2.
    int moveRestValueCount(const QString &text) const;

    static int codePointCount(const QString &text);

    bool byDelimiter = true;
    QString delimiter;
    std::vector<int> indexes;
};
