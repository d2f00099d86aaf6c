#pragma once

#include "table/model/hiddendisabledblocks.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

// One marker in a header gap where hidden rows or columns lie, in viewport coordinates; built
// anew for every paint and hit test.
struct HeaderGapMarker
{
    QRect rect;
    // Logical index of the shown section before the gap (-1 when none) and after it.
    int before = -1;
    int after = -1;
};

// The parts of header drawing and hit testing that need no widget: positions run along the
// header's axis, "cross" is the viewport's extent across it.
namespace HeaderGeometry {

// A shown section as the gap-marker walk sees it. dataIndex is the logical index itself for a
// model that has no data indexes.
struct ShownSection
{
    int logical = -1;
    int dataIndex = -1;
    int start = 0;
};

// The markers before each of sections, shown sections in viewport order. previous is the
// nearest shown section before the first of them (logical -1 for none); hidden holds the
// sorted data indexes that earn a marker (empty for a model the header cannot ask, so that
// only the gaps the header makes itself count).
std::vector<HeaderGapMarker> gapMarkers(ShownSection previous,
                                        const std::vector<ShownSection> &sections,
                                        const std::vector<int> &hidden, bool horizontal, int cross);

// The data indexes that earn the gaps between neighbours in bounds (shown data indexes in
// viewport order, -1 standing before data index 0) their markers: indexes both lists hold that
// no interval of disabled covers, ascending and without repeats, such that a gap holds one of
// them exactly when it holds any such index. documentHidden is ascending; in a userHidden in
// order too each gap costs a few searches, where a walk over its hidden indexes would meet ten
// million of them.
std::vector<int> markedGapIndexes(const std::vector<int> &bounds,
                                  const std::vector<int> &userHidden,
                                  const std::vector<int> &documentHidden,
                                  const HiddenDisabledBlocks::Intervals &disabled);

// A vertical header is a tenth wider than the standard hint, up to the next whole pixel.
constexpr int widenedVerticalHint(int width)
{
    return (width * 11 + 9) / 10;
}

// The column-tools button of a section from start of size, and its hot area; empty when the
// section is too narrow for one.
QRect toolsButtonRect(int start, int size, int viewportHeight);
QRect toolsButtonHotRect(const QRect &button, int sectionEnd, int viewportHeight);

// The colour a rule for selector gives property in sheet; invalid when none does.
QColor styleSheetColor(const QString &sheet, const QString &selector, const QString &property);
// The same over the application's style sheet.
QColor styleSheetColor(const QString &selector, const QString &property);
// The column-tools button's fill: the style sheet's button colours, else the palette's.
QColor toolsButtonColor(const QWidget *widget, bool hot);

} // namespace HeaderGeometry
