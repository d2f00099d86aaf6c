#pragma once

#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "ui/progressdialog.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <climits>
#include <memory>

// One test's folder (ZBRX_RUN_ROOT points into it) and the tables the undo suites load: a 6 x 3
// table whose row r reads a<r>, b<r>, c<r>, and a 50 x 20 table whose cells read r<row>c<col>.
class UndoFixture
{
public:
    UndoFixture() { qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8()); }
    UndoFixture(const UndoFixture &) = delete;
    UndoFixture &operator=(const UndoFixture &) = delete;

    static QByteArray smallCsv()
    {
        QByteArray csv;
        for (int r = 0; r < 6; ++r)
            csv += "a" + QByteArray::number(r) + ",b" + QByteArray::number(r) + ",c"
                + QByteArray::number(r) + "\n";
        return csv;
    }
    static QByteArray gridCsv(int rows, int cols)
    {
        QByteArray csv;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                csv += (c ? ",r" : "r") + QByteArray::number(r) + "c" + QByteArray::number(c);
            csv += '\n';
        }
        return csv;
    }
    static QString gridText(int row, int col) { return QStringLiteral("r%1c%2").arg(row).arg(col); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        return writeFileIn(dir, name, bytes);
    }
    QString smallPath() const { return write(QStringLiteral("small.csv"), smallCsv()); }
    QString gridPath() const { return write(QStringLiteral("grid.csv"), gridCsv(50, 20)); }

    static void load(TableModel &model, const QString &path, FileHandlingModeType mode = EDIT)
    {
        model.loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    }

    static QString text(const TableModel &model, int row, int col)
    {
        return model.tableData.getCellData(row, col).toString();
    }

    // A clock that moves a second at every reading: every progress report is due.
    static Worker::ProgressClock everyReportDue()
    {
        auto ticks = std::make_shared<std::atomic<qint64>>(0);
        return [ticks] { return std::chrono::nanoseconds(ticks->fetch_add(1000000000) + 1); };
    }

    QTemporaryDir dir;
};

// Counts the model's progress reports, asks for a cancel at the cancelAt-th one (0: never),
// and notes what the dialog shows at the first report after that.
class ReportCanceller : public QObject
{
public:
    ReportCanceller(TableModel &model, int cancelAt)
        : model(model)
        , cancelAt(cancelAt)
    {
        connect(&model, &TableModel::updateProgressSignal, this, [this] { onReport(); });
        // A restore of cells the edit appended writes without reports; it still restores the
        // sort indicators while its dialog is open.
        connect(&model, &TableModel::refreshHeadersSignal, this, [this] { noteDialog(); });
    }

    // Asks for a cancel once more, at the first report of the restore.
    bool cancelTheRestoreToo = false;
    int reports = 0;
    QString labelAfterCancel;
    bool cancelEnabledAfterCancel = true;
    bool sawDialogAfterCancel = false;

private:
    void onReport()
    {
        ++reports;
        if (reports == cancelAt) {
            model.requestCellOperationCancel(true, true);
            return;
        }
        if (reports > cancelAt && !sawDialogAfterCancel) {
            noteDialog();
            if (sawDialogAfterCancel && cancelTheRestoreToo)
                model.requestCellOperationCancel(true, true);
        }
    }

    void noteDialog()
    {
        if (cancelAt > 0 && reports >= cancelAt && !sawDialogAfterCancel && model.progressDialog) {
            sawDialogAfterCancel = true;
            labelAfterCancel = model.progressDialog->labelText();
            cancelEnabledAfterCancel = model.progressDialog->cancelButton()
                && model.progressDialog->cancelButton()->isEnabled();
        }
    }

    TableModel &model;
    int cancelAt = 0;
};
