#include "launcher/optionranking.h"

#include "core/threadpool.h"
#include "core/utilities_fuzzy.h"

#include <QList>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {

// Below this many choices one thread filters faster than the pool can be woken.
constexpr std::size_t smallestScoringBlock = 2048;
// Choices scored between two looks at whether a newer prompt made the ranking useless.
constexpr std::size_t staleCheckRows = 256;

// Every rotation of the pattern uses each of its characters, so a text that lacks one of them
// cannot match; most choices of a long list leave here without the matcher's allocations.
bool holdsEveryCharacter(const QString &pattern, const QString &text)
{
    for (const QChar c : pattern) {
        if (c != u' ' && !text.contains(c, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void scoreText(const QString &prompt, const QString &text, int index, QList<int> &positions,
               std::vector<OptionMatch> &matches)
{
    if (!holdsEveryCharacter(prompt, text))
        return;
    int score = -1;
    Utilities::fuzzyMatch(prompt, text, score, positions);
    if (score < 0)
        return;
    matches.push_back({ index, score, std::vector<int>(positions.cbegin(), positions.cend()) });
}

} // namespace

std::optional<OptionRanking> rankOptions(const std::vector<QString> &texts, const QString &prompt,
                                         const std::function<bool()> &stale)
{
    OptionRanking ranking;
    if (prompt.isEmpty())
        return ranking;
    ranking.everyChoice = false;
    const std::size_t n = texts.size();
    const int blocks = ThreadPool::blockCount(n, smallestScoringBlock);
    std::vector<std::vector<OptionMatch>> found(static_cast<std::size_t>(blocks));
    std::atomic_bool abandoned { false };
    // Each block collects its own matches in source order, so joining them in block order
    // gives the one-thread result.
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::size_t first = n * std::size_t(block) / std::size_t(blocks);
        const std::size_t last = n * std::size_t(block + 1) / std::size_t(blocks);
        QList<int> positions;
        std::vector<OptionMatch> &matches = found[std::size_t(block)];
        for (std::size_t i = first; i < last; ++i) {
            if ((i - first) % staleCheckRows == 0 && stale
                && (abandoned.load(std::memory_order_relaxed) || stale())) {
                abandoned.store(true, std::memory_order_relaxed);
                return;
            }
            scoreText(prompt, texts[i], int(i), positions, matches);
        }
    });
    if (abandoned.load() || (stale && stale()))
        return std::nullopt;
    std::size_t total = 0;
    for (const std::vector<OptionMatch> &part : found)
        total += part.size();
    ranking.matches.reserve(total);
    for (std::vector<OptionMatch> &part : found)
        std::move(part.begin(), part.end(), std::back_inserter(ranking.matches));
    std::stable_sort(ranking.matches.begin(), ranking.matches.end(),
                     [](const OptionMatch &a, const OptionMatch &b) { return a.score > b.score; });
    return ranking;
}
