#pragma once

#include <QString>

#include <vector>

class TableModel;

// A cell operation a command opens for one stretch of its run and closes at the end of it,
// also when the run stops early. Opening does nothing when the guard is not wanted or another
// operation is already open; only an operation the guard opened is closed by it.
class CellOperationGuard
{
public:
    CellOperationGuard(TableModel *model, bool wanted, const QString &label,
                       std::vector<int> plan, bool cancelDisabled);
    ~CellOperationGuard();
    CellOperationGuard(const CellOperationGuard &) = delete;
    CellOperationGuard &operator=(const CellOperationGuard &) = delete;

    bool isOpen() const { return opened; }
    // Moves to the plan's next step and shows its start.
    void nextStep();

private:
    TableModel *model = nullptr;
    bool opened = false;
};
