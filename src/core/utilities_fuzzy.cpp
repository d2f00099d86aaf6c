#include "core/utilities_fuzzy.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

namespace Utilities {

namespace {

constexpr qint64 kPerCharacter = 60;
constexpr qint64 kWordStartBonus = 35;
constexpr qint64 kAdjacentBonus = 25;
constexpr qint64 kAllAdjacentBonus = 120;
constexpr qint64 kGapBase = 20;

qint64 candidateScore(const QString &text, const QList<int> &q)
{
    const qsizetype n = q.size();
    qint64 score = kPerCharacter * n;
    if (q[0] == 0) {
        score += kWordStartBonus;
    } else {
        score -= 2 * qint64(q[0]);
        if (!text.at(q[0] - 1).isLetterOrNumber())
            score += kWordStartBonus;
    }
    bool allAdjacent = true;
    for (qsizetype k = 1; k < n; ++k) {
        const qint64 gap = qint64(q[k]) - q[k - 1];
        if (gap == 1) {
            score += kAdjacentBonus;
        } else {
            score -= 3 * gap + kGapBase;
            allAdjacent = false;
        }
    }
    if (n > 1 && allAdjacent)
        score += kAllAdjacentBonus;
    return score;
}

} // namespace

void fuzzyScore(const QString &pattern, const QString &text, int &score, QList<int> &positions)
{
    score = -1;
    positions.clear();
    const qsizetype n = pattern.size();
    if (n == 0 || text.size() > INT_MAX)
        return;

    // Every occurrence of each pattern character, searched from just past the first
    // occurrence of the character before it. One flat buffer per thread: a launcher scores
    // every choice on every key, and allocating per character dominated that.
    thread_local std::vector<int> found;
    thread_local std::vector<std::size_t> starts;
    found.clear();
    starts.assign(std::size_t(n) + 1, 0);
    qsizetype from = 0;
    for (qsizetype k = 0; k < n; ++k) {
        starts[std::size_t(k)] = found.size();
        for (qsizetype i = text.indexOf(pattern.at(k), from, Qt::CaseInsensitive); i >= 0;
             i = text.indexOf(pattern.at(k), i + 1, Qt::CaseInsensitive))
            found.push_back(int(i));
        if (found.size() == starts[std::size_t(k)])
            return;
        from = qsizetype(found[starts[std::size_t(k)]]) + 1;
    }
    starts[std::size_t(n)] = found.size();

    qint64 bestScore = -1;
    bool haveBest = false;
    QList<int> candidate(n);
    for (std::size_t start = starts[0]; start < starts[1]; ++start) {
        candidate[0] = found[start];
        bool complete = true;
        for (qsizetype k = 1; k < n; ++k) {
            const auto first = found.cbegin() + std::ptrdiff_t(starts[std::size_t(k)]);
            const auto last = found.cbegin() + std::ptrdiff_t(starts[std::size_t(k) + 1]);
            const auto next = std::upper_bound(first, last, candidate[k - 1]);
            if (next == last) {
                complete = false;
                break;
            }
            candidate[k] = *next;
        }
        // A later start leaves even less room for the rest of the pattern.
        if (!complete)
            break;
        const qint64 s = candidateScore(text, candidate);
        if (!haveBest || s > bestScore) {
            haveBest = true;
            bestScore = s;
            positions = candidate;
        }
    }
    if (!haveBest || bestScore < 0) {
        positions.clear();
        return;
    }
    score = int(std::min<qint64>(bestScore, INT_MAX));
}

void fuzzyMatch(QString pattern, const QString &text, int &score, QList<int> &positions)
{
    score = -1;
    positions.clear();

    const QChar space(u' ');
    QList<int> spaces;
    // Most texts hold no space and are shared, not copied.
    QString compactText;
    if (!text.contains(space)) {
        compactText = text;
    } else {
        compactText.reserve(text.size());
        for (qsizetype i = 0; i < text.size() && i < INT_MAX; ++i) {
            if (text.at(i) == space)
                spaces.append(int(i));
            else
                compactText.append(text.at(i));
        }
    }
    pattern.remove(space);
    if (pattern.isEmpty())
        return;

    int bestScore = -1;
    QList<int> bestPositions;
    fuzzyScore(pattern, compactText, bestScore, bestPositions);

    const qsizetype length = pattern.size();
    if (length >= 2) {
        const int penalty = length <= 3 ? 140 : 30;
        int rotatedScore = -1;
        QList<int> rotatedPositions;
        for (qsizetype k = 1; k < length; ++k) {
            const QString rotated = pattern.mid(k) + pattern.left(k);
            fuzzyScore(rotated, compactText, rotatedScore, rotatedPositions);
            if (rotatedScore > 0)
                rotatedScore -= penalty;
            if (rotatedScore > bestScore) {
                bestScore = rotatedScore;
                bestPositions = rotatedPositions;
            }
        }
    }
    if (bestScore < 0)
        return;

    // Each space before a matched character moves it one further on in the full text.
    for (const int s : std::as_const(spaces)) {
        for (int &p : bestPositions) {
            if (p >= s)
                ++p;
        }
    }
    score = bestScore;
    positions = bestPositions;
}

bool fuzzyMatches(const QString &pattern, const QString &text)
{
    // Every order fuzzyMatch tries holds the same characters, so one the text lacks rules them
    // all out, and the scoring of each order can be skipped; searches over many rows mostly miss.
    for (const QChar c : pattern) {
        if (c != u' ' && !text.contains(c, Qt::CaseInsensitive))
            return false;
    }
    // fuzzyMatch keeps the best of the pattern's own order and its penalised rotations, so a
    // match in the pattern's own order stands whatever the rotations score.
    QString compactPattern = pattern;
    compactPattern.remove(u' ');
    QString compactText = text;
    compactText.remove(u' ');
    int score = -1;
    QList<int> positions;
    fuzzyScore(compactPattern, compactText, score, positions);
    if (score >= 0)
        return true;
    fuzzyMatch(pattern, text, score, positions);
    return score >= 0;
}

QString highlightStartTag(const QString &colorName)
{
    return QStringLiteral("<b style=\"color:%1;\">").arg(colorName);
}

QString wrapText(const QString &text, const QString &prefix, const QString &suffix)
{
    return prefix + text + suffix;
}

namespace {

// One walk for both forms: appendText adds a piece of the text, as it is or escaped.
template<typename AppendText>
QString highlightRuns(const QString &text, const QList<int> &positions, const QString &prefix,
                      const QString &suffix, const QString &startTag, const QString &endTag,
                      AppendText appendText)
{
    QString result;
    result.reserve(prefix.size() + text.size() + suffix.size() + 30 * positions.size() + 33);
    result += prefix;
    qsizetype copied = 0;
    qsizetype runEnd = -1; // one past the last position of the open run, -1 when none is open
    for (const int p : positions) {
        if (p < 0 || p >= text.size() || p < (runEnd >= 0 ? runEnd : copied))
            continue;
        if (runEnd >= 0 && p != runEnd) {
            appendText(result, QStringView(text).mid(copied, runEnd - copied));
            result += endTag;
            copied = runEnd;
            runEnd = -1;
        }
        if (runEnd < 0) {
            appendText(result, QStringView(text).mid(copied, p - copied));
            result += startTag;
            copied = p;
        }
        runEnd = p + 1;
    }
    if (runEnd >= 0) {
        appendText(result, QStringView(text).mid(copied, runEnd - copied));
        result += endTag;
        copied = runEnd;
    }
    appendText(result, QStringView(text).mid(copied));
    result += suffix;
    return result;
}

} // namespace

QString highlightPositions(const QString &text, const QList<int> &positions, const QString &prefix,
                           const QString &suffix, const QString &startTag, const QString &endTag)
{
    return highlightRuns(text, positions, prefix, suffix, startTag, endTag,
                         [](QString &result, QStringView piece) { result += piece; });
}

QString highlightPositionsEscaped(const QString &text, const QList<int> &positions,
                                  const QString &prefix, const QString &suffix,
                                  const QString &startTag, const QString &endTag)
{
    return highlightRuns(text, positions, prefix, suffix, startTag, endTag,
                         [](QString &result, QStringView piece) {
                             if (!piece.isEmpty())
                                 result += piece.toString().toHtmlEscaped();
                         });
}

} // namespace Utilities
