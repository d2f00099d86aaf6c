#include "table/view/headergeometry.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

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

} // namespace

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
