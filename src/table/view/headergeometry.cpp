#include "table/view/headergeometry.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace HeaderGeometry {

namespace {

constexpr int minimumToolsSectionSize = 20;
constexpr int toolsButtonSide = 14;
constexpr int markerWidth = 3;

bool hiddenBetween(const std::vector<int> &hidden, int first, int last)
{
    if (first > last)
        return false;
    const auto it = std::lower_bound(hidden.begin(), hidden.end(), first);
    return it != hidden.end() && *it <= last;
}

// The interval of disabled that covers index, or disabled's end.
HiddenDisabledBlocks::Intervals::const_iterator
coveringBlock(const HiddenDisabledBlocks::Intervals &disabled, qint64 index)
{
    auto block = std::upper_bound(
        disabled.begin(), disabled.end(), index,
        [](qint64 value, const std::pair<qint64, qint64> &b) { return value < b.first; });
    if (block == disabled.begin() || std::prev(block)->second < index)
        return disabled.end();
    return std::prev(block);
}

// The first position of list whose entry is not below value when list is ascending; a plain
// bisection, so that on a list out of order it still reads only entries of it.
std::size_t bisect(const std::vector<int> &list, qint64 value)
{
    std::size_t low = 0;
    std::size_t high = list.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (list[middle] < value)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The gaps' first marked indexes, found by searches. The document's list is ascending; the
// user's list is too as the prompts and undo steps give it, but only a search that misses
// needs it to be, so its order is checked once, then, and never when every search hits, as
// when the user's list is the document's.
class GapSearch
{
public:
    GapSearch(const std::vector<int> &user, const std::vector<int> &document,
              const HiddenDisabledBlocks::Intervals &disabled)
        : m_user(user)
        , m_document(document)
        , m_disabled(disabled)
    { }

    // The smallest index from first to last in both lists and outside disabled, -1 for none;
    // false when the user's list turned out to be out of order. The candidate leaps to the
    // next entry of whichever list does not hold it, and past a whole disabled interval, so
    // the searches follow how the lists differ, not how long they are.
    bool firstMarkedIn(qint64 first, qint64 last, int &found)
    {
        found = -1;
        qint64 candidate = first;
        while (candidate <= last) {
            const auto d = std::lower_bound(m_document.begin(), m_document.end(), candidate);
            if (d == m_document.end() || *d > last)
                return true;
            candidate = *d;
            const auto block = coveringBlock(m_disabled, candidate);
            if (block != m_disabled.end()) {
                candidate = block->second + 1;
                continue;
            }
            // An entry equal to the candidate is there whatever the list's order.
            const std::size_t u = bisect(m_user, candidate);
            if (u < m_user.size() && m_user[u] == candidate) {
                found = int(candidate);
                return true;
            }
            if (!userAscending())
                return false;
            if (u == m_user.size() || m_user[u] > last)
                return true;
            candidate = m_user[u];
        }
        return true;
    }

private:
    bool userAscending()
    {
        if (m_userOrder == Order::Unknown)
            m_userOrder
                = std::is_sorted(m_user.begin(), m_user.end()) ? Order::Ascending : Order::Other;
        return m_userOrder == Order::Ascending;
    }

    enum class Order { Unknown, Ascending, Other };
    const std::vector<int> &m_user;
    const std::vector<int> &m_document;
    const HiddenDisabledBlocks::Intervals &m_disabled;
    Order m_userOrder = Order::Unknown;
};

// For a user's list out of order: every index of it within the bounds' span that earns a
// marker, each searched for.
std::vector<int> markedInSpan(const std::vector<int> &bounds, const std::vector<int> &userHidden,
                              const std::vector<int> &documentHidden,
                              const HiddenDisabledBlocks::Intervals &disabled)
{
    const auto [low, high] = std::minmax_element(bounds.begin(), bounds.end());
    std::vector<int> marked;
    for (int index : userHidden) {
        if (index > *low && index < *high
            && std::binary_search(documentHidden.begin(), documentHidden.end(), index)
            && coveringBlock(disabled, index) == disabled.end())
            marked.push_back(index);
    }
    return marked;
}

} // namespace

std::vector<int> markedGapIndexes(const std::vector<int> &bounds,
                                  const std::vector<int> &userHidden,
                                  const std::vector<int> &documentHidden,
                                  const HiddenDisabledBlocks::Intervals &disabled)
{
    std::vector<int> marked;
    if (userHidden.empty() || documentHidden.empty())
        return marked;
    GapSearch search(userHidden, documentHidden, disabled);
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        const qint64 first = qint64(bounds[i - 1]) + 1;
        const qint64 last = qint64(bounds[i]) - 1;
        if (first > last)
            continue;
        int index = -1;
        if (!search.firstMarkedIn(first, last, index)) {
            marked = markedInSpan(bounds, userHidden, documentHidden, disabled);
            break;
        }
        if (index >= 0)
            marked.push_back(index);
    }
    // Sections out of data order give gaps out of order, which may share their indexes.
    if (!std::is_sorted(marked.begin(), marked.end()))
        std::sort(marked.begin(), marked.end());
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    return marked;
}

std::vector<HeaderGapMarker> gapMarkers(ShownSection previous,
                                        const std::vector<ShownSection> &sections,
                                        const std::vector<int> &hidden, bool horizontal, int cross)
{
    std::vector<HeaderGapMarker> markers;
    for (const ShownSection &s : sections) {
        bool marked;
        if (previous.logical < 0)
            marked
                = s.logical > 0 || (s.dataIndex >= 1 && hiddenBetween(hidden, 0, s.dataIndex - 1));
        else if (previous.logical + 1 >= s.logical)
            marked = hiddenBetween(hidden, previous.dataIndex + 1, s.dataIndex - 1);
        else
            // The header itself hides or collapses the sections in between.
            marked = true;
        if (marked) {
            const int at = std::max(0, s.start - 1);
            HeaderGapMarker marker;
            marker.rect
                = horizontal ? QRect(at, 0, markerWidth, cross) : QRect(0, at, cross, markerWidth);
            marker.before = previous.logical;
            marker.after = s.logical;
            markers.push_back(marker);
        }
        previous = s;
    }
    return markers;
}

QRect toolsButtonRect(int start, int size, int viewportHeight)
{
    if (size < minimumToolsSectionSize)
        return {};
    const int side = std::min(size, toolsButtonSide);
    const int end = start + size;
    const int left = std::max(start, std::min(end - side, end - side / 2 - 10));
    return QRect(left, std::max(0, (viewportHeight - side) / 2), side, side);
}

QRect toolsButtonHotRect(const QRect &button, int sectionEnd, int viewportHeight)
{
    if (button.isEmpty())
        return {};
    const int width = sectionEnd - button.left();
    const int height = viewportHeight - 2;
    if (width < 1 || height < 1)
        return {};
    return QRect(button.left() - 1, 1, width, height);
}

QColor styleSheetColor(const QString &sheet, const QString &selector, const QString &property)
{
    if (sheet.isEmpty())
        return {};
    const QRegularExpression rule(
        QStringLiteral("(^|[}\\s])%1\\s*\\{([^}]*)\\}").arg(QRegularExpression::escape(selector)));
    const QRegularExpressionMatch ruleMatch = rule.match(sheet);
    if (!ruleMatch.hasMatch())
        return {};
    const QRegularExpression declaration(
        QStringLiteral("%1\\s*:\\s*([^;]+)").arg(QRegularExpression::escape(property)));
    const QRegularExpressionMatch value = declaration.match(ruleMatch.captured(2));
    if (!value.hasMatch())
        return {};
    const QString text = value.captured(1).trimmed();
    const QColor whole(text);
    if (whole.isValid())
        return whole;
    const QRegularExpressionMatch hex
        = QRegularExpression(QStringLiteral("#[0-9a-fA-F]{6,8}")).match(text);
    if (hex.hasMatch()) {
        const QColor colour(hex.captured(0));
        if (colour.isValid())
            return colour;
    }
    return {};
}

QColor styleSheetColor(const QString &selector, const QString &property)
{
    const auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app ? styleSheetColor(app->styleSheet(), selector, property) : QColor();
}

QColor toolsButtonColor(const QWidget *widget, bool hot)
{
    const QString selector
        = hot ? QStringLiteral("QPushButton:hover") : QStringLiteral("QCheckBox::indicator");
    const QString background = QStringLiteral("background");
    const QString backgroundColor = QStringLiteral("background-color");
    QColor colour = styleSheetColor(selector, backgroundColor);
    if (!colour.isValid())
        colour = styleSheetColor(selector, background);
    if (!colour.isValid() && !hot) {
        colour = styleSheetColor(QStringLiteral("QPushButton:flat"), backgroundColor);
        if (!colour.isValid())
            colour = styleSheetColor(QStringLiteral("QPushButton:flat"), background);
    }
    if (colour.isValid())
        return colour;
    const QPalette palette = widget ? widget->palette()
        : QCoreApplication::instance() && qobject_cast<QApplication *>(QCoreApplication::instance())
        ? QApplication::palette()
        : QPalette();
    return palette.color(hot ? QPalette::Highlight : QPalette::Button);
}

} // namespace HeaderGeometry
