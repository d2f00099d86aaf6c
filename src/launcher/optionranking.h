#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One choice a prompt matched: where it stands among the choices given, its score and the
// characters of its text that matched.
struct OptionMatch
{
    int sourceIndex = 0;
    int score = -1;
    std::vector<int> positions;
};

// What a prompt makes of a list of choices: the matches in display order (score descending,
// equal scores in the order given), or every choice in the order given for an empty prompt.
struct OptionRanking
{
    bool everyChoice = true;
    std::vector<OptionMatch> matches;
};

// Scores every text against the prompt over the pool. The result is the one-thread result.
// stale, when given, is asked now and then from any pool thread; once it answers true the
// ranking is abandoned and the result is empty.
std::optional<OptionRanking> rankOptions(const std::vector<QString> &texts, const QString &prompt,
                                         const std::function<bool()> &stale = {});
