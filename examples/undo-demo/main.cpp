// Runs cell edits through the undo pusher on a CSV file shown in a table view and writes
// pictures of the view after the redo and after the undo, then cancels a progress-path edit at
// its first report and writes a picture of the dialog of its rollback. Prints each record.
// undo-demo <file.csv> <folder>
// With --cells, it splits the cells of a small table of its own with column insertion and
// writes pictures before, after the split and after its undo, then pictures the dialog of a
// bulk split of 1,200 cells.
// undo-demo --cells <folder>

#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/splitcellshorizontallycommand.h"
#include "table/undo/splitjoincellscommand.h"
#include "table/undo/undopusher.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QDir>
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

bool savePicture(QWidget &widget, const QString &path, QTextStream &out)
{
    const bool saved = widget.grab().save(path);
    out << (saved ? "wrote " : "could not write ") << path << '\n';
    out.flush();
    return saved;
}

void styleModel(TableModel &model)
{
    model.cellColor = QColor(255, 255, 255);
    model.cellShade1Color = QColor(232, 240, 250);
    model.headerCellColor = QColor(245, 235, 210);
    model.textColor = QColor(20, 20, 20);
    model.headerCellTextColor = QColor(90, 50, 0);
    model.mainCellColor = QColor(255, 200, 0);
    model.selectedCellColor = QColor(80, 140, 255);
    model.shadeEveryOtherRow = true;
    model.columnLetters = true;
}

int runCellsDemo(const QDir &folder, QTextStream &out, QTextStream &err)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.csv"));
    QFile file(path);
    QByteArray csv = "name,parts,after\n";
    const char *parts[] = { "red;green;blue", "one;two", "alpha", "x;y;z", "left;right" };
    for (int row = 0; row < 5; ++row)
        csv += "item " + QByteArray::number(row + 1) + "," + parts[row] + ",tail "
            + QByteArray::number(row + 1) + "\n";
    // Rows enough that a split of the whole of column B is a bulk one.
    for (int row = 5; row < 1200; ++row)
        csv += "item " + QByteArray::number(row + 1) + ",p;q,tail\n";
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
        err << "could not write " << path << '\n';
        return 1;
    }
    file.close();

    TableModel model(true);
    styleModel(model);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    QTableView view;
    view.setModel(&model);
    view.resize(720, 260);
    view.show();
    UndoPusher pusher(&model);
    pusher.setRecordSink([&out](const QJsonObject &record) {
        out << "record: " << QJsonDocument(record).toJson(QJsonDocument::Compact) << '\n';
        out.flush();
    });

    bool ok = savePicture(view, folder.filePath(QStringLiteral("split-before.png")), out);
    Range column(1, 1, 5, RangeType::Column, 1);
    column.hasMainCell = true;
    column.mainCellOffset = 0;
    model.setMainRangeAndSelection(Range(1, 1, 1), RangeVector { column }, true);
    if (!pusher.push(new SplitCellsHorizontallyCommand(&model, RangeVector { column },
                                                       QStringLiteral(";"), true, true))) {
        err << "the split did not run\n";
        return 1;
    }
    ok = savePicture(view, folder.filePath(QStringLiteral("split-after.png")), out) && ok;
    pusher.undo();
    ok = savePicture(view, folder.filePath(QStringLiteral("split-undone.png")), out) && ok;

    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    model.setJobProgressClock(
        [ticks] { return std::chrono::nanoseconds(ticks->fetch_add(1000000000) + 1); });
    bool dialogPictured = false;
    QObject::connect(&model, &TableModel::updateProgressSignal, &model, [&](float) {
        if (dialogPictured || !model.progressDialog)
            return;
        dialogPictured = true;
        ProgressDialog *dialog = model.progressDialog;
        dialog->show();
        out << "dialog: \"" << dialog->labelText() << "\"\n";
        ok = savePicture(*dialog, folder.filePath(QStringLiteral("splitting-dialog.png")), out)
            && ok;
    });
    const RangeVector whole { Range(1, 1, model.getDataRowCount() - 1, RangeType::Column, 1) };
    const bool ran = pusher.push(
        new SplitJoinCellsCommand(&model, whole, SplitJoinCellsCommand::SplitHorizontally,
                                  QStringLiteral(";"), {}, true, true, true, true));
    out << "bulk split " << (ran ? "ran" : "did not run") << "; table now "
        << model.getDataRowCount() << " x " << model.getDataColCount() << '\n';
    return ok && dialogPictured && ran ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--cells")) {
        const QDir folder(args.at(2));
        if (!folder.exists() && !QDir().mkpath(folder.path())) {
            err << "could not make " << folder.path() << '\n';
            return 1;
        }
        return runCellsDemo(folder, out, err);
    }
    if (args.size() != 3) {
        err << "usage: undo-demo <file.csv> <folder> | undo-demo --cells <folder>\n";
        return 2;
    }
    const QDir folder(args.at(2));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "could not make " << folder.path() << '\n';
        return 1;
    }

    TableModel model(true);
    styleModel(model);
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
