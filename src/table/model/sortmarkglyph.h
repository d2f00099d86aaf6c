#pragma once

#include "core/sortkeytypes.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <optional>

// How a header shows a sort mark: the mark character, in a font family that has its glyph, or a
// drawn triangle when no installed family has one (a missing glyph draws as the same box for
// both orders). GUI thread only: it reads the font database.
class SortMarkGlyph
{
public:
    static constexpr char16_t ascendingMark = 0x2BC5;
    static constexpr char16_t descendingMark = 0x2BC6;

    static char16_t markFor(SortType order);
    // The first family that has the mark's glyph: the base family, then a few symbol families
    // Linux distributions ship. Empty when none has it. Answers are kept per base family.
    static QString familyFor(char16_t mark, const QString &baseFamily);
    // A triangle pointing up for ascending, down for descending, size pixels square.
    static QIcon triangle(SortType order, const QColor &color, int size);

    // Test seam: familyFor answers family for every mark (empty: no family has the glyph);
    // nullopt restores the search.
    static void setFamilyForTest(std::optional<QString> family);
};
