// Runs cell edits through the undo pusher on a CSV file shown in a table view and writes
// pictures of the view after the redo and after the undo, then cancels a progress-path edit at
// its first report and writes a picture of the dialog of its rollback. Prints each record.
// undo-demo <file.csv> <folder>
// With --reorder it generates a table, sorts it by a column and writes pictures after the sort
// and after its undo, then applies a column filter and pictures its progress dialog.
// undo-demo --reorder <folder>
// undo-demo --structure <folder>: the row and column removals instead (structuredemo.h).
// undo-demo --cells <folder>: a cell split and a bulk split instead (cellsdemo.h).

#include "cellsdemo.h"
#include "demosupport.h"
#include "structuredemo.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/sortcommand.h"
#include "table/undo/undopusher.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <climits>
#include <memory>

namespace {

void paintModel(TableModel &model)
{
    colourModel(model);
    model.columnLetters = true;
}

int runReorder(const QDir &folder, QTextStream &out, QTextStream &err)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("reorder.csv"));
    QFile file(path);
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly)) {
        err << "could not write the generated table\n";
        return 1;
    }
    file.write("id,city,score,group\n");
    static const char *const cities[] = { "Oslo", "Lima", "Pune", "Kiev", "Bern", "Rome" };
    for (int r = 1; r <= 400; ++r)
        file.write(QStringLiteral("%1,%2,%3,%4\n")
                       .arg(r)
                       .arg(QLatin1String(cities[(r * 7) % 6]))
                       .arg((r * 37) % 101)
                       .arg(r % 2 ? QStringLiteral("odd") : QStringLiteral("even"))
                       .toUtf8());
    file.close();

    TableModel model(true);
    paintModel(model);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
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

    // Descending by the score column: its header shows the arrow.
    if (!pusher.push(new SortCommand(&model, SortKey { SortType::Descending, Axis::Row, 2 }))) {
        err << "the sort did not run\n";
        return 1;
    }
    bool ok = savePicture(view, folder.filePath(QStringLiteral("after-sort.png")), out);
    pusher.undo();
    ok = savePicture(view, folder.filePath(QStringLiteral("after-sort-undo.png")), out) && ok;

    model.setJobProgressClock(everyReportDue());
    bool dialogPictured = false;
    QObject::connect(&model, &TableModel::updateProgressSignal, &model, [&](float) {
        if (dialogPictured || !model.progressDialog)
            return;
        dialogPictured = true;
        ProgressDialog *dialog = model.progressDialog;
        dialog->show();
        out << "dialog: \"" << dialog->labelText() << "\", Cancel "
            << (dialog->cancelButton() && dialog->cancelButton()->isEnabled() ? "enabled"
                                                                              : "disabled")
            << '\n';
        ok = savePicture(*dialog, folder.filePath(QStringLiteral("applying-filters.png")), out)
            && ok;
    });
    FilterData filter;
    filter.location = Range(3, RangeType::Column, 0);
    filter.pattern = QStringLiteral("odd");
    filter.compile();
    pusher.push(new ApplyFiltersCommand(&model, model.selection, { filter }, true));
    out << "filter hides " << model.filteredOutRows().size() << " of " << model.getDataRowCount()
        << " rows\n";
    return ok && dialogPictured ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--structure"))
        return runStructureDemo(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--cells"))
        return runCellsDemo(args.at(2));
    if (args.size() != 3) {
        err << "usage: undo-demo <file.csv> <folder>\n       undo-demo --reorder <folder>\n"
               "       undo-demo --structure <folder>\n       undo-demo --cells <folder>\n";
        return 2;
    }
    const QDir folder(args.at(2));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "could not make " << folder.path() << '\n';
        return 1;
    }
    if (args.at(1) == QLatin1String("--reorder"))
        return runReorder(folder, out, err);

    TableModel model(true);
    paintModel(model);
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
    model.setJobProgressClock(everyReportDue());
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
