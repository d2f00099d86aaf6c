#pragma once

#include <QtGlobal>

#include <functional>

// The arithmetic of the view's own scrolling, apart from any widget so that each rule can be
// checked on plain numbers. Positions are scroll-bar values in pixels along one axis.
namespace ScrollSteps {

// The section to scroll to when stepping by whole sections from `from`, the first section at
// the viewport's leading edge: one section at least, then more while the sizes stepped over
// plus the next one stay below budget. -1 when there is nowhere to go (first or last section).
int stepBackward(int from, int budget, const std::function<int(int)> &sectionSize);
int stepForward(int from, int last, int budget, const std::function<int(int)> &sectionSize);

// One section's place along the axis and the viewport it is to be shown in.
struct SectionInView
{
    int position = 0; // the section's position in the content
    int size = 0;
    int viewportExtent = 0;
    int frozen = 0; // the extent the frozen pane covers at the leading edge
    int maxScroll = 0;
};

// Where the scroll bar goes so that the section is shown when it is outside the area the
// frozen pane leaves free: at the nearest edge, or centred in that area; current when it is
// already shown.
int edgePosition(const SectionInView &s, int current, bool keepOnEdge);
// Where the scroll bar goes to centre the section whether shown or not.
int centredPosition(const SectionInView &s);

// The largest content height Qt's int scroll values carry with room to spare.
inline constexpr qint64 maxPixelContent = 2146483647;
// Whether rows of the given default height make content too tall for per-pixel scrolling.
bool needsPerItemScrolling(qint64 rows, int sectionSize);

} // namespace ScrollSteps
