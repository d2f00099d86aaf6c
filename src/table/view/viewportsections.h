#pragma once

#include <functional>

// The sections a viewport shows, found pixel by pixel from its edges, so that hidden and
// zero-sized sections at an edge are looked past.
namespace ViewportSections {

// The section at the first pixel from 0 towards extent - 1 that has one; -1 when none does.
int firstAt(int extent, const std::function<int(int)> &sectionAt);
// The same scanning from extent - 1 back towards 0.
int lastAt(int extent, const std::function<int(int)> &sectionAt);
// Both, with 0 and count - 1 where a scan finds nothing: the span a refresh repaints.
void visibleSpan(int extent, int count, const std::function<int(int)> &sectionAt, int &first,
                 int &last);

} // namespace ViewportSections
