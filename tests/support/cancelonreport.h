#pragma once

#include "table/model/tablemodel.h"
#include "ui/progressdialog.h"

#include <QObject>
#include <QPushButton>

// Presses the Cancel of a model's progress dialog at the first report that shows more than
// shownAbove percent, as that report arrives. A worker's reports reach the window before its
// end does, so the press lands inside the job however fast it runs; with every report due
// (support/reportclock.h) the first one comes at once.
class CancelOnReport
{
public:
    explicit CancelOnReport(TableModel *model, int shownAbove = -1)
    {
        connection = QObject::connect(model, &TableModel::updateProgressSignal, model, [=, this] {
            ProgressDialog *dialog = model->progressDialog;
            if (done || !dialog || dialog->value() <= shownAbove || !dialog->cancelButton())
                return;
            done = true;
            dialog->cancelButton()->click();
        });
    }
    ~CancelOnReport() { QObject::disconnect(connection); }
    CancelOnReport(const CancelOnReport &) = delete;
    CancelOnReport &operator=(const CancelOnReport &) = delete;

    bool pressed() const { return done; }

private:
    QMetaObject::Connection connection;
    bool done = false;
};
