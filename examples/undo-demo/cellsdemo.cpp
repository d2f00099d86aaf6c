#include "cellsdemo.h"

#include "demosupport.h"
#include "table/undo/splitcellshorizontallycommand.h"
#include "table/undo/splitjoincellscommand.h"
#include "table/undo/undopusher.h"
#include "ui/progressdialog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTableView>
#include <QTemporaryDir>

#include <climits>

int runCellsDemo(const QString &folderPath)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QDir folder(folderPath);
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "could not make " << folder.path() << '\n';
        return 1;
    }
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
    colourModel(model);
    model.columnLetters = true;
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

    model.setJobProgressClock(everyReportDue());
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
