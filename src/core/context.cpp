/*
 * Settles a context word whenever bits are set or cleared. addContextFlags applies implications
 * and exclusions in a fixed order, removeContextFlags drops or switches the bits tied to the
 * removed ones, and contextsOverlap expands two masks from zero through addContextFlags before
 * comparing them. Both mutators work on a local copy and store it once, so the caller's word never
 * holds a half-settled value.
 */
#include "core/context.h"

#include <QMetaType>

namespace {

// Bits that no command mask names: one more table bit and two more find-bar bits.
constexpr Context selectionImplied = 0x40;
constexpr Context findBarImplied1 = 0x1000;
constexpr Context findBarImplied2 = 0x2000;

void makeNavigable(Context &word)
{
    if (!(word & (TEXT_EDITOR_FOCUS_CONTEXT | CELL_EDITING_CONTEXT | TABLE_NAVIGATION_CONTEXT)))
        word |= TABLE_NAVIGATION_CONTEXT;
}

const int contextMetaTypeId = registerContextMetaType();

} // namespace

Context addContextFlags(Context &word, Context bits)
{
    Context w = word | bits;
    // All ones bypasses the rules, because the exclusions below would clear bits from it.
    if (bits == ~Context(0)) {
        word = w;
        return w;
    }
    // When both sides are requested at once, the text editor wins: 0x80001 ends as 0x80000.
    if (bits & TEXT_EDITOR_FOCUS_CONTEXT)
        w &= ~(TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);
    else if (bits & (TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT))
        w &= ~TEXT_EDITOR_FOCUS_CONTEXT;

    if ((bits & TABLE_ACTIVE_CONTEXT) && !(w & (TEXT_EDITOR_FOCUS_CONTEXT | CELL_EDITING_CONTEXT)))
        w |= TABLE_NAVIGATION_CONTEXT;
    if (bits & FOLDER_OPEN_CONTEXT) {
        w |= TABLE_ACTIVE_CONTEXT;
        makeNavigable(w);
    }
    if (bits & TABLE_NAVIGATION_CONTEXT) {
        w |= TABLE_ACTIVE_CONTEXT;
        if (!(bits & TEXT_EDITOR_FOCUS_CONTEXT))
            w &= ~(TEXT_EDITOR_FOCUS_CONTEXT | CELL_EDITING_CONTEXT);
    }
    if (bits & CELL_EDITING_CONTEXT) {
        w |= TABLE_ACTIVE_CONTEXT;
        w &= ~TABLE_NAVIGATION_CONTEXT;
    }
    for (const Context bit : { MULTI_CELL_SELECTION_CONTEXT, selectionImplied, FILE_ON_DISK_CONTEXT,
                               LAUNCHER_OPEN_CONTEXT }) {
        if (bits & bit) {
            w |= TABLE_ACTIVE_CONTEXT;
            makeNavigable(w);
        }
    }
    for (const Context bit : { FIND_MODE_CONTEXT, REPLACE_MODE_CONTEXT, findBarImplied1 }) {
        if (bits & bit) {
            w |= FIND_BAR_CONTEXT | TABLE_ACTIVE_CONTEXT;
            makeNavigable(w);
        }
    }
    if (bits & findBarImplied2)
        w |= FIND_BAR_CONTEXT | TABLE_ACTIVE_CONTEXT;
    if (bits & (FILTERS_CONTEXT | HIDDEN_DATA_CONTEXT))
        w |= FILTERED_OR_HIDDEN_CONTEXT | TABLE_ACTIVE_CONTEXT;
    // Steps above can switch the table bit on while a text editor has the focus, so the exclusion
    // runs again last: 0x2 added to 0x80000 gives 0x80002.
    if (w & TEXT_EDITOR_FOCUS_CONTEXT)
        w &= ~(TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);

    word = w;
    return w;
}

Context removeContextFlags(Context &word, Context bits)
{
    Context w = word & ~bits;
    if (bits & TABLE_ACTIVE_CONTEXT)
        w &= ~(TABLE_NAVIGATION_CONTEXT | CELL_EDITING_CONTEXT);
    // Dropping one mode of a still active table switches on the other: 0x5 without 0x4 becomes
    // 0x9, and the next test turns 0x9 without 0x8 into 0x5.
    if ((bits & TABLE_NAVIGATION_CONTEXT) && (w & TABLE_ACTIVE_CONTEXT)
        && !(w & TEXT_EDITOR_FOCUS_CONTEXT))
        w |= CELL_EDITING_CONTEXT;
    if ((bits & CELL_EDITING_CONTEXT) && (w & TABLE_ACTIVE_CONTEXT)
        && !(w & TEXT_EDITOR_FOCUS_CONTEXT))
        w |= TABLE_NAVIGATION_CONTEXT;
    if (bits & FIND_BAR_CONTEXT)
        w &= ~(FIND_MODE_CONTEXT | REPLACE_MODE_CONTEXT | findBarImplied1);
    // The combined bit stays while either cause is left: 0x1C000 without 0x4000 becomes 0x18000.
    if ((bits & FILTERS_CONTEXT) && !(w & HIDDEN_DATA_CONTEXT))
        w &= ~FILTERED_OR_HIDDEN_CONTEXT;
    if ((bits & HIDDEN_DATA_CONTEXT) && !(w & FILTERS_CONTEXT))
        w &= ~FILTERED_OR_HIDDEN_CONTEXT;
    if (w & TEXT_EDITOR_FOCUS_CONTEXT)
        w &= ~(TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);

    word = w;
    return w;
}

bool contextsOverlap(Context a, Context b)
{
    Context expandedA = 0;
    Context expandedB = 0;
    addContextFlags(expandedA, a);
    addContextFlags(expandedB, b);
    // Without the mask, the widely implied table bit would make opposed modes match: 0x4 expands
    // to 0x5 and 0x8 to 0x9, which share only 0x1.
    return (expandedA & expandedB & ~TABLE_ACTIVE_CONTEXT) != 0;
}

int registerContextMetaType()
{
    static const int id = qRegisterMetaType<Context>("Context");
    return id;
}
