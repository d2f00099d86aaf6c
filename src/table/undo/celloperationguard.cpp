/*
 * Brackets a stretch of work with the model's cell operation, using progressDialog both to notice
 * one already running and to learn whether its own call opened one.
 */
#include "table/undo/celloperationguard.h"

#include "table/model/tablemodel.h"

CellOperationGuard::CellOperationGuard(TableModel *model, bool wanted, const QString &label,
                                       std::vector<int> plan, bool cancelDisabled)
    : model(model)
{
    if (!model || !wanted || model->progressDialog)
        return;
    model->initCellOperation(label, std::move(plan), cancelDisabled, true);
    // Stays false when no dialog came up, so the destructor then closes nothing.
    opened = model->progressDialog != nullptr;
}

CellOperationGuard::~CellOperationGuard()
{
    if (opened && model)
        model->closeCellOperation();
}

void CellOperationGuard::nextStep()
{
    if (!model)
        return;
    model->progressPlan.nextProgressStep();
    model->updateProgress(0.0f);
}
