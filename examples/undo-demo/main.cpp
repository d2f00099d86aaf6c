// Runs cell edits through the undo pusher on a CSV file shown in a table view and writes
// pictures of the view after the redo and after the undo, then cancels a progress-path edit at
// its first report and writes a picture of the dialog of its rollback. Prints each record.
// undo-demo <file.csv> <folder>
// undo-demo --structure <folder>: the row and column removals instead (structuredemo.h).

#include "demosupport.h"
#include "structuredemo.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/undopusher.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QJsonDocument>
#include <QPixmap>
#include <QTableView>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <climits>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--structure"))
        return runStructureDemo(args.at(2));
    if (args.size() != 3) {
        err << "usage: undo-demo <file.csv> <folder> | undo-demo --structure <folder>\n";
        return 2;
    }
    const QDir folder(args.at(2));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "could not make " << folder.path() << '\n';
        return 1;
    }

    TableModel model(true);
    colourModel(model);
    model.columnLetters = true;
    QString failure;
    QObject::connect(&model, &TableModel::loadFailedSignal,
                     [&failure](const QString &, const QString &message) { failure = message; });
    model.loadFile(args.at(1), false, EDIT, QStringLiteral(","), QStringLiteral(","), AUTO,
                   RFC_4180, INT_MAX);
    if (!failure.isEmpty()) {
        err << failure << '\n';
        return 1;
    }

    QTableView view;
    view.setModel(&model);
    view.resize(720, 360);
    view.horizontalHeader()->setStretchLastSection(true);
    view.show();

    UndoPusher pusher(&model);
    pusher.setRecordSink([&out](const QJsonObject &record) {
        out << "record: " << QJsonDocument(record).toJson(QJsonDocument::Compact) << '\n';
        out.flush();
    });

    Range cell(1, 1, 1);
    cell.value = QStringLiteral("edited through the undo stack");
    cell.hasMainCell = true;
    if (!pusher.push(new SetModelDataCommand(&model, RangeVector { cell }, true, true))) {
        err << "the edit did not run\n";
        return 1;
    }
    bool ok = savePicture(view, folder.filePath(QStringLiteral("after-redo.png")), out);
    pusher.undo();
    ok = savePicture(view, folder.filePath(QStringLiteral("after-undo.png")), out) && ok;

    // Every report due, so even a small table reports at once; cancel at the first one and
    // take a picture of the rollback's dialog.
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    model.setJobProgressClock(
        [ticks] { return std::chrono::nanoseconds(ticks->fetch_add(1000000000) + 1); });
    int reports = 0;
    bool dialogPictured = false;
    const QString dialogPath = folder.filePath(QStringLiteral("cancelling-dialog.png"));
    QObject::connect(&model, &TableModel::updateProgressSignal, &model, [&](float) {
        ++reports;
        if (reports == 1) {
            model.requestCellOperationCancel(true, true);
            return;
        }
        if (dialogPictured || !model.progressDialog)
            return;
        dialogPictured = true;
        ProgressDialog *dialog = model.progressDialog;
        dialog->show();
        out << "dialog: \"" << dialog->labelText() << "\", Cancel "
            << (dialog->cancelButton() && dialog->cancelButton()->isEnabled() ? "enabled"
                                                                              : "disabled")
            << '\n';
        ok = savePicture(*dialog, dialogPath, out) && ok;
    });
    Range all(0, 0, model.getDataRowCount() - 1, model.getDataColCount() - 1, 1);
    all.type = RangeType::Block;
    all.value = QStringLiteral("x");
    auto *bulk = new SetModelDataCommand(&model, RangeVector { all }, false, true);
    bulk->progressLabel = QStringLiteral("Writing cells...");
    const bool ran = pusher.push(bulk);
    out << "progress edit " << (ran ? "ran" : "was cancelled and taken back")
        << "; cell B2 reads \"" << model.tableData.getCellData(1, 1).toString() << "\"\n";
    return ok && dialogPictured && !ran ? 0 : 1;
}
