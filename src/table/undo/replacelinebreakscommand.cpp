/*
 * Replaces line breaks in the cells of the target ranges, with redo and undo sharing one run that
 * differs only in the direction flag it passes to the model.
 */
#include "table/undo/replacelinebreakscommand.h"

#include "table/model/tablemodel.h"

#include <QCoreApplication>

ReplaceLineBreaksCommand::ReplaceLineBreaksCommand(TableModel *model, RangeVector ranges,
                                                   QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), false, parent)
{
    setText(QCoreApplication::translate("UndoCommands", "Replace line breaks"));
    // The parameter was moved into the base class, so the member has to be read here.
    if (this->ranges.empty())
        valid = false;
    else if (model)
        model->populateModelRanges(this->ranges, false, true);
}

void ReplaceLineBreaksCommand::run(bool undo)
{
    ChangeFrame frame;
    frame.countGrowth = false;
    // The final argument picks the direction: 0 for redo, 1 for undo.
    runDataChange(
        undo, [this, undo] { model->writeLineBreakReplacements(ranges, undo ? 1 : 0); }, frame);
}

void ReplaceLineBreaksCommand::redo()
{
    run(false);
}

void ReplaceLineBreaksCommand::undo()
{
    run(true);
}

QJsonObject ReplaceLineBreaksCommand::toJson() const
{
    return cellsRecord(ranges);
}
