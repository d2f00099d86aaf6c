#pragma once

#include "core/range.h"
#include "core/sortkeytypes.h"

#include <utility>

class QUndoCommand;
class TableModel;

// The row or the column command of a body shared by both: Shared takes the axis first and then
// the twin's own arguments, the command-specific Params between the target ranges and the
// selection flag. The twin inherits this constructor, so the two stay one body.
template<class Shared, Axis axis, class... Params> class AxisTwin : public Shared
{
public:
    AxisTwin(TableModel *model, RangeVector ranges, Params... params, bool changeSelection,
             QUndoCommand *parent = nullptr)
        : Shared(axis, model, std::move(ranges), std::move(params)..., changeSelection, parent)
    { }
};
