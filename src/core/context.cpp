#include "core/context.h"

#include <QMetaType>

namespace {

constexpr Context tableBit = 0x1;
constexpr Context folderBit = 0x2;
constexpr Context navigatingBit = 0x4;
constexpr Context editingBit = 0x8;
constexpr Context findBarBit = 0x200;
constexpr Context findBit = 0x400;
constexpr Context replaceBit = 0x800;
constexpr Context findBarImplied1 = 0x1000;
constexpr Context findBarImplied2 = 0x2000;
constexpr Context columnFilterBit = 0x4000;
constexpr Context hiddenBit = 0x8000;
constexpr Context filteredOrHiddenBit = 0x10000;
constexpr Context textEditorFocusBit = 0x80000;

void makeNavigable(Context &word)
{
    if (!(word & (textEditorFocusBit | editingBit | navigatingBit)))
        word |= navigatingBit;
}

const int contextMetaTypeId = registerContextMetaType();

} // namespace

Context addContextFlags(Context &word, Context bits)
{
    Context w = word | bits;
    if (bits == ~Context(0)) {
        word = w;
        return w;
    }
    if (bits & textEditorFocusBit)
        w &= ~(tableBit | navigatingBit);
    else if (bits & (tableBit | navigatingBit))
        w &= ~textEditorFocusBit;

    if ((bits & tableBit) && !(w & (textEditorFocusBit | editingBit)))
        w |= navigatingBit;
    if (bits & folderBit) {
        w |= tableBit;
        makeNavigable(w);
    }
    if (bits & navigatingBit) {
        w |= tableBit;
        if (!(bits & textEditorFocusBit))
            w &= ~(textEditorFocusBit | editingBit);
    }
    if (bits & editingBit) {
        w |= tableBit;
        w &= ~navigatingBit;
    }
    for (const Context bit : { Context(0x20), Context(0x40), Context(0x80), Context(0x100) }) {
        if (bits & bit) {
            w |= tableBit;
            makeNavigable(w);
        }
    }
    for (const Context bit : { findBit, replaceBit, findBarImplied1 }) {
        if (bits & bit) {
            w |= findBarBit | tableBit;
            makeNavigable(w);
        }
    }
    if (bits & findBarImplied2)
        w |= findBarBit | tableBit;
    if (bits & (columnFilterBit | hiddenBit))
        w |= filteredOrHiddenBit | tableBit;
    if (w & textEditorFocusBit)
        w &= ~(tableBit | navigatingBit);

    word = w;
    return w;
}

Context removeContextFlags(Context &word, Context bits)
{
    Context w = word & ~bits;
    if (bits & tableBit)
        w &= ~(navigatingBit | editingBit);
    if ((bits & navigatingBit) && (w & tableBit) && !(w & textEditorFocusBit))
        w |= editingBit;
    if ((bits & editingBit) && (w & tableBit) && !(w & textEditorFocusBit))
        w |= navigatingBit;
    if (bits & findBarBit)
        w &= ~(findBit | replaceBit | findBarImplied1);
    if ((bits & columnFilterBit) && !(w & hiddenBit))
        w &= ~filteredOrHiddenBit;
    if ((bits & hiddenBit) && !(w & columnFilterBit))
        w &= ~filteredOrHiddenBit;
    if (w & textEditorFocusBit)
        w &= ~(tableBit | navigatingBit);

    word = w;
    return w;
}

bool contextsOverlap(Context a, Context b)
{
    Context expandedA = 0;
    Context expandedB = 0;
    addContextFlags(expandedA, a);
    addContextFlags(expandedB, b);
    return (expandedA & expandedB & ~tableBit) != 0;
}

int registerContextMetaType()
{
    static const int id = qRegisterMetaType<Context>("Context");
    return id;
}
