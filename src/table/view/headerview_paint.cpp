// What the header draws over the standard sections: model backgrounds, gap markers, the
// column-tools button and the resize-handle line; and the gap geometry the menu also uses.

#include "table/model/hiddendisabledblocks.h"
#include "table/model/tablemodel.h"
#include "table/view/headerview.h"

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <functional>

namespace {

// Draws on top of the finished standard header in a fixed order: model brushes, gap markers, the
// tools button and last the resize-handle line, so a later layer covers an earlier one. Painting
// and hit testing both get their markers from gapMarkers(), which works them out afresh for a
// rectangle from the shown sections and the data indexes hidden between them.
// visibleVisualIndexes() keeps that work to the sections a rectangle touches. While the model's
// job gate is active there are no markers, neither to see nor to hit.
constexpr int markerMargin = 3;
// The hit test collects sections from a square of 2 * 3 + 1 = 7 pixels a side, with the asked
// point in its middle.
constexpr int hitSquareHalf = 3;
// The band starts 3 pixels before the handle position and is 5 wide: for position 100 it covers
// pixels 97 to 101.
constexpr int handleLineBefore = 3;
constexpr int handleLineWidth = 5;
constexpr int triangleAlpha = 190;
constexpr int labelFallbackInset = 6;
constexpr int iconGap = 4;

// The stored type is tested before any conversion, so a real brush keeps its pattern, gradient or
// texture and is not reduced to a plain colour.
QBrush brushOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QBrush)
        return value.value<QBrush>();
    if (value.typeId() == QMetaType::QColor)
        return QBrush(value.value<QColor>());
    if (value.canConvert<QBrush>())
        return value.value<QBrush>();
    if (value.canConvert<QColor>())
        return QBrush(value.value<QColor>());
    // A default brush has the style Qt::NoBrush, which paintBackgroundSection() takes as nothing
    // to paint.
    return QBrush();
}

} // namespace

// Header sections are numbered by the shown data, gaps are measured in raw document indexes. With
// a foreign model there is no such mapping and the logical index stands for both.
int HeaderView::dataIndexOf(int logical) const
{
    const auto *m = qobject_cast<const TableModel *>(model());
    if (!m)
        return logical;
    return orientation() == Qt::Horizontal ? m->tableData.getRawColIndex(logical)
                                           : m->tableData.getRawRowIndex(logical);
}

// The user-hidden sections the document really hides, without those whose hiding is disabled:
// filtered-out sections and disabled blocks get no marker. The markers only ask whether a gap
// between two shown sections holds one, so one of them per gap is enough. Ten million hidden
// rows in one gap took a tenth of a second at every paint when each was looked at; searched
// for, each gap costs a few searches.
std::vector<int>
HeaderView::markedHiddenIndexes(const HeaderGeometry::ShownSection &previous,
                                const std::vector<HeaderGeometry::ShownSection> &sections) const
{
    const auto *m = qobject_cast<const TableModel *>(model());
    if (!m || sections.empty())
        return {};
    const bool horizontal = orientation() == Qt::Horizontal;
    const std::vector<int> &userHidden = horizontal ? m->hiddenCols : m->hiddenRows;
    if (userHidden.empty())
        return {};
    // The shown data indexes the gaps lie between; -1 stands before the first section.
    std::vector<int> bounds;
    bounds.reserve(sections.size() + 1);
    // The -1 opens a gap before the first shown section: when data index 0 is hidden and 1 is
    // shown, the bounds -1 and 1 differ by 2, so index 0 counts as lying between them.
    bounds.push_back(previous.logical < 0 ? -1 : previous.dataIndex);
    for (const HeaderGeometry::ShownSection &section : sections)
        bounds.push_back(section.dataIndex);
    // greater_equal also catches equal neighbours, so ordered means strictly ascending. Moved or
    // sorted sections can break that order.
    const bool ordered = std::adjacent_find(bounds.begin(), bounds.end(), std::greater_equal<int>())
        == bounds.end();
    const auto hasGap = [](int a, int b) { return b - a > 1; };
    // Strictly ascending bounds with no step above 1, such as 4, 5, 6, leave no room for a hidden
    // index, and the lists need not be searched. Unordered bounds skip this shortcut, because a
    // falling pair such as 7, 4 has a negative step and would wrongly look like no gap.
    if (ordered && std::adjacent_find(bounds.begin(), bounds.end(), hasGap) == bounds.end())
        return {};

    // The document keeps its list ascending: its index maps bisect it.
    const bool swapped = m->tableData.transposed;
    // The document's lists follow its own axes, so a transposed table swaps them: its horizontal
    // header reads hiddenRows. The user's list above goes by the orientation alone.
    const std::vector<int> &documentHidden
        = horizontal != swapped ? m->tableData.hiddenCols : m->tableData.hiddenRows;
    if (documentHidden.empty())
        return {};
    return HeaderGeometry::markedGapIndexes(
        bounds, userHidden, documentHidden,
        HiddenDisabledBlocks::mergedDataBlocks(
            horizontal ? m->hiddenDisabledColBlocks : m->hiddenDisabledRowBlocks,
            horizontal ? m->colNumberOffset : m->rowNumberOffset));
}

// Walks the pixels of the rectangle, widened by margin along the header, and jumps over each
// section it finds. The cost therefore follows the sections touched and not count(), and the
// result is in the order of the positions walked.
std::vector<int> HeaderView::visibleVisualIndexes(const QRect &rect, int margin) const
{
    const int extent = viewportExtent();
    if (count() == 0 || !rect.isValid() || extent <= 0)
        return {};
    const bool horizontal = orientation() == Qt::Horizontal;
    const int from = std::max(0, (horizontal ? rect.left() : rect.top()) - margin);
    // Both ends are inclusive, as QRect::right() and bottom() name the last pixel inside; hence
    // extent - 1.
    const int to = std::min((horizontal ? rect.right() : rect.bottom()) + margin, extent - 1);
    std::vector<int> found;
    for (int p = from; p <= to;) {
        const int v = visualIndexAt(p);
        if (v < 0 || v >= count()) {
            // A pixel without a usable section moves the walk on by one, so empty space does not
            // end it early.
            ++p;
            continue;
        }
        const int logical = logicalIndex(v);
        const int size = sectionSize(logical);
        if (isSectionHidden(logical) || size <= 0) {
            ++p;
            continue;
        }
        if (found.empty() || found.back() != v)
            found.push_back(v);
        // Jumps to the first pixel after the section: one at 40 with size 25 continues at 65. The
        // p + 1 guarantees progress, and so an end to the loop, whatever position comes back.
        p = std::max(p + 1, sectionViewportPosition(logical) + size);
    }
    return found;
}

std::vector<HeaderGapMarker> HeaderView::gapMarkers(const QRect &rect) const
{
    // The margin also brings in a section that ends or starts up to 3 pixels outside the
    // rectangle, since a marker at its edge can reach inside.
    const std::vector<int> visuals = visibleVisualIndexes(rect, markerMargin);
    if (visuals.empty())
        return {};
    const auto *m = qobject_cast<const TableModel *>(model());
    // A job may be changing the document meanwhile; the gate's repaint brings the markers back.
    if (m && m->tableData.jobGate().isActive()) {
        m->tableData.jobGate().notePlaceholderServed();
        return {};
    }
    const bool tableModel = m != nullptr;
    HeaderGeometry::ShownSection previous;
    // Looks back past hidden and zero-sized sections for the real left or upper neighbour, even
    // one scrolled out of view. With visual 10 first on screen and 7 to 9 hidden, it stops at 6.
    // If none is found, previous keeps its defaults.
    for (int v = visuals.front() - 1; v >= 0; --v) {
        const int logical = logicalIndex(v);
        if (logical >= 0 && !isSectionHidden(logical) && sectionSize(logical) > 0) {
            previous.logical = logical;
            previous.dataIndex = dataIndexOf(logical);
            break;
        }
    }
    std::vector<HeaderGeometry::ShownSection> sections;
    sections.reserve(visuals.size());
    for (int v : visuals) {
        const int logical = logicalIndex(v);
        const int d = dataIndexOf(logical);
        // A negative data index has no place in the document order and would spoil the bounds.
        // Without a table model dataIndexOf() returns the logical index, so the test is limited to
        // table models.
        if (tableModel && d < 0)
            continue;
        sections.push_back({ logical, d, sectionViewportPosition(logical) });
    }
    const bool horizontal = orientation() == Qt::Horizontal;
    return HeaderGeometry::gapMarkers(previous, sections, markedHiddenIndexes(previous, sections),
                                      horizontal,
                                      horizontal ? viewport()->height() : viewport()->width());
}

// before and after are written only on a hit, so the caller must look at the result first. The
// square merely selects the sections to consider; the point itself has to lie in a marker, and the
// first one that contains it wins.
bool HeaderView::gapMarkerAt(const QPoint &pos, int &before, int &after) const
{
    const QRect square(pos.x() - hitSquareHalf, pos.y() - hitSquareHalf, 2 * hitSquareHalf + 1,
                       2 * hitSquareHalf + 1);
    for (const HeaderGapMarker &marker : gapMarkers(square)) {
        if (marker.rect.contains(pos)) {
            before = marker.before;
            after = marker.after;
            return true;
        }
    }
    return false;
}

void HeaderView::paintEvent(QPaintEvent *event)
{
    // The base paint must come first and finish: it uses its own painter on the viewport, and a
    // paint device takes only one active painter at a time.
    QHeaderView::paintEvent(event);
    if (!model())
        return;
    const QRect clip = event->rect();
    QPainter painter(viewport());
    painter.setClipRect(clip);
    const bool horizontal = orientation() == Qt::Horizontal;

    for (int v : visibleVisualIndexes(clip, 0)) {
        const int logical = logicalIndex(v);
        const int start = sectionViewportPosition(logical);
        const QRect sectionRect = horizontal
            ? QRect(start, 0, sectionSize(logical), viewport()->height())
            : QRect(0, start, viewport()->width(), sectionSize(logical));
        if (sectionRect.isValid() && sectionRect.intersects(clip))
            paintBackgroundSection(painter, logical, sectionRect);
    }

    const auto *m = qobject_cast<const TableModel *>(model());
    const QColor markerColour = m && m->highlightedSectionColor.isValid()
        ? m->highlightedSectionColor
        : palette().color(QPalette::Highlight);
    for (const HeaderGapMarker &marker : gapMarkers(clip)) {
        if (marker.rect.intersects(clip))
            painter.fillRect(marker.rect, markerColour);
    }

    paintToolsButton(painter, clip);

    // A negative position means that no handle line is shown.
    if (m_handleIndicatorPos >= 0) {
        const int at = m_handleIndicatorPos - handleLineBefore;
        const QRect band = horizontal ? QRect(at, 0, handleLineWidth, viewport()->height())
                                      : QRect(0, at, viewport()->width(), handleLineWidth);
        if (band.intersects(clip))
            painter.fillRect(band,
                             m_resizeHoverLineColor.isValid() ? m_resizeHoverLineColor
                                                              : palette().color(QPalette::Mid));
    }
}

// The standard section again with the model's brush under its label. While the model's job
// gate is shut the roles come back empty and the section is left as the standard paint drew
// it; the gate's repaint afterwards brings the brush back.
void HeaderView::paintBackgroundSection(QPainter &painter, int logical, const QRect &sectionRect)
{
    const QVariant background = model()->headerData(logical, orientation(), Qt::BackgroundRole);
    if (!background.isValid())
        return;
    const QBrush brush = brushOf(background);
    if (brush.style() == Qt::NoBrush)
        return;
    // Leaves the outer lines drawn by the style uncovered: a horizontal section of 100 by 24
    // pixels is filled over 99 by 22, without its top row, bottom row and right column.
    const QRect inner = orientation() == Qt::Horizontal ? sectionRect.adjusted(0, 1, -1, -1)
                                                        : sectionRect.adjusted(1, 0, -1, -1);
    if (!inner.isValid())
        return;

    // The model's foreground replaces the palette's button text only if it is a brush or converts
    // to a colour.
    QColor textColour = palette().color(QPalette::ButtonText);
    const QVariant foreground = model()->headerData(logical, orientation(), Qt::ForegroundRole);
    if (foreground.typeId() == QMetaType::QBrush)
        textColour = foreground.value<QBrush>().color();
    else if (foreground.canConvert<QColor>() && foreground.isValid())
        textColour = foreground.value<QColor>();

    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logical);
    option.rect = sectionRect;
    // All three groups are set so that the model's text colour also holds in an inactive window or
    // a disabled header.
    for (QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        option.palette.setBrush(group, QPalette::ButtonText, QBrush(textColour));
        option.palette.setBrush(group, QPalette::Text, QBrush(textColour));
    }
    const QVariant font = model()->headerData(logical, orientation(), Qt::FontRole);

    // The painter is shared by the sections that follow, so the font set here must not outlast
    // this call.
    painter.save();
    if (font.canConvert<QFont>() && font.isValid())
        painter.setFont(font.value<QFont>());
    // Draws the section's frame without its contents, then the brush, then the label from the full
    // option. Had the label been drawn with the frame, a translucent brush would let it show
    // through under the second one.
    QStyleOptionHeader bare = option;
    bare.text.clear();
    bare.icon = QIcon();
    bare.sortIndicator = QStyleOptionHeader::None;
    style()->drawControl(QStyle::CE_Header, &bare, &painter, this);
    painter.fillRect(inner, brush);

    QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    if (!label.isValid())
        label = inner.adjusted(labelFallbackInset, 0, -labelFallbackInset, 0);
    if (!option.icon.isNull()) {
        // The icon gets a square with a pixel free above and below: a label 20 high gives a side
        // of 18, set 1 pixel down.
        const int side = std::max(0, label.height() - 2);
        const QSize actual = option.icon.actualSize(QSize(side, side));
        const QRect iconRect(label.left(), label.top() + (label.height() - side) / 2, side, side);
        option.icon.paint(&painter, iconRect, Qt::AlignCenter,
                          isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        // Moves by the icon's actual width, which can be smaller than the square. A label at 10
        // with an icon 16 wide then starts at 10 + 16 + 4 = 30, and the text is elided to the
        // width that is left.
        label.setLeft(label.left() + actual.width() + iconGap);
    }
    if (!option.text.isEmpty()) {
        const QString text
            = option.fontMetrics.elidedText(option.text, Qt::ElideRight, label.width());
        style()->drawItemText(&painter, label,
                              int(option.textAlignment) | Qt::AlignVCenter | Qt::TextSingleLine,
                              option.palette, isEnabled(), text, QPalette::ButtonText);
    }
    // The arrow was taken out of the bare copy and the brush has covered its place, so it is drawn
    // again here.
    if (option.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader arrow = option;
        arrow.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, &painter, this);
    }
    painter.restore();
}

void HeaderView::paintToolsButton(QPainter &painter, const QRect &clip)
{
    // A negative section means that the mouse is over none that offers the button.
    if (m_toolsHoverSection < 0)
        return;
    const QRect button = toolsButtonRect(m_toolsHoverSection);
    const QRect hot = toolsButtonHotRect(m_toolsHoverSection);
    if (!button.isValid() || !hot.isValid() || !hot.intersects(clip))
        return;
    painter.save();
    // The rectangle is filled without antialiasing for sharp pixel edges; the slanted sides of the
    // triangle need it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(hot, HeaderGeometry::toolsButtonColor(this, m_toolsHot));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    QColor arrow = palette().color(QPalette::ButtonText);
    arrow.setAlpha(triangleAlpha);
    painter.setBrush(arrow);
    // The triangle is centred across the hot area but level with the middle of the button. For a
    // hot area from 80, 20 wide, cx is 90 and the base runs from 87 to 93, with the tip pointing
    // down.
    const int cx = hot.left() + hot.width() / 2;
    const int cy = button.center().y();
    const QPolygon triangle({ QPoint(cx - 3, cy - 2), QPoint(cx + 3, cy - 2), QPoint(cx, cy + 3) });
    painter.drawPolygon(triangle, Qt::OddEvenFill);
    painter.restore();
}
