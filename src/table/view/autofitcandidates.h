#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <vector>

// The texts of one column's sampled cells that a fit measures: the few longest, each text once,
// longest first; of two equally long ones the earlier sample stays.
class AutoFitCandidates
{
public:
    static constexpr std::size_t maxCandidates = 5;

    struct Candidate
    {
        int row;
        int length;
        QString text;
    };

    void offer(int row, int length, QString text)
    {
        if (candidates.size() >= maxCandidates && length <= candidates.back().length)
            return;
        if (std::any_of(candidates.begin(), candidates.end(),
                        [&text](const Candidate &c) { return c.text == text; }))
            return;
        const auto at
            = std::upper_bound(candidates.begin(), candidates.end(), length,
                               [](int value, const Candidate &c) { return value > c.length; });
        candidates.insert(at, Candidate { row, length, std::move(text) });
        if (candidates.size() > maxCandidates)
            candidates.pop_back();
    }
    void clear() { candidates.clear(); }
    const std::vector<Candidate> &list() const { return candidates; }

    // The length of the longest line, lines split at line feeds, in UTF-16 code units.
    static int longestLineLength(QStringView text)
    {
        int longest = 0;
        int current = 0;
        for (QChar c : text) {
            if (c == QLatin1Char('\n')) {
                longest = std::max(longest, current);
                current = 0;
            } else {
                ++current;
            }
        }
        return std::max(longest, current);
    }

private:
    std::vector<Candidate> candidates;
};
