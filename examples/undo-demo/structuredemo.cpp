/*
 * Generates two CSV tables, then drives a row removal and a column removal through undo pushers,
 * reporting on stdout and in pictures. The first table is shown in a view and pictured before the
 * removal, after it and after its undo. The second has no view: its model's progress signal gives
 * the moment to picture the dialog. Setup, load and row removal failures return 1 at once, while
 * picture failures gather in one flag that is judged at the end.
 */
#include "structuredemo.h"

#include "demosupport.h"

#include "table/model/tablemodel.h"
#include "table/undo/removecolscommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/undopusher.h"
#include "ui/progressdialog.h"

#include <QDir>
#include <QHeaderView>
#include <QJsonDocument>
#include <QPixmap>
#include <QSaveFile>
#include <QTableView>
#include <QTextStream>

#include <climits>

namespace {

// Row r, column c reads "r<r>c<c>".
bool writeGrid(const QString &path, int rows, int cols)
{
    // QSaveFile replaces the target only at commit(), so an early return leaves an earlier file at
    // this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray line;
    for (int r = 0; r < rows; ++r) {
        line.clear();
        for (int c = 0; c < cols; ++c) {
            if (c)
                line += ',';
            line += 'r' + QByteArray::number(r) + 'c' + QByteArray::number(c);
        }
        line += '\n';
        if (file.write(line) != line.size())
            return false;
    }
    return file.commit();
}

bool load(TableModel &model, const QString &path)
{
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    // Success is judged by the row count alone, so a file that yields no data rows counts as a
    // failed load.
    return model.getDataRowCount() > 0;
}

} // namespace

int runStructureDemo(const QString &folderPath)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QDir folder(folderPath);
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "could not make " << folder.path() << '\n';
        return 1;
    }
    const QString rowsPath = folder.filePath(QStringLiteral("structure-rows.csv"));
    const QString colsPath = folder.filePath(QStringLiteral("structure-cols.csv"));
    if (!writeGrid(rowsPath, 400, 6) || !writeGrid(colsPath, 120000, 3)) {
        err << "could not write the generated tables in " << folder.path() << '\n';
        return 1;
    }

    TableModel model(true);
    colourModel(model);
    if (!load(model, rowsPath)) {
        err << "could not load " << rowsPath << '\n';
        return 1;
    }
    QTableView view;
    view.setModel(&model);
    view.resize(720, 420);
    view.horizontalHeader()->setStretchLastSection(true);
    view.show();
    UndoPusher pusher(&model);
    // The sink holds out by reference; out is declared before the pusher and therefore outlives
    // it.
    pusher.setRecordSink([&out](const QJsonObject &record) {
        out << "record: " << QJsonDocument(record).toJson(QJsonDocument::Compact).left(160)
            << "...\n";
        out.flush();
    });

    // Every second row from row 1: 150 runs, so the removal runs as one block job.
    std::vector<int> rows;
    // The last row taken is 1 + 2 * 149 = 299, inside the 400 generated rows, and no two of the
    // rows are adjacent.
    for (int i = 0; i < 150; ++i)
        rows.push_back(1 + 2 * i);
    Range main(0, 1, 1);
    main.hasMainCell = true;
    model.setSelection({ main }, true, true);
    bool ok = savePicture(view, folder.filePath(QStringLiteral("rows-before.png")), out);
    if (!pusher.push(new RemoveRowsCommand(&model, { main }, rows, true))) {
        err << "the removal did not run\n";
        return 1;
    }
    out << "after the removal: " << model.getDataRowCount() << " rows\n";
    // The call stands before "&& ok" so that this picture is still attempted after an earlier one
    // has failed.
    ok = savePicture(view, folder.filePath(QStringLiteral("rows-after-removal.png")), out) && ok;
    pusher.undo();
    out << "after the undo: " << model.getDataRowCount() << " rows\n";
    ok = savePicture(view, folder.filePath(QStringLiteral("rows-after-undo.png")), out) && ok;

    // Edits in two columns make each weigh all its 120,000 loaded rows: a large capture.
    TableModel big(true);
    colourModel(big);
    if (!load(big, colsPath)) {
        err << "could not load " << colsPath << '\n';
        return 1;
    }
    big.setData(big.index(5, 0), QStringLiteral("edited"));
    big.setData(big.index(7, 1), QStringLiteral("edited"));
    bool dialogPictured = false;
    QObject::connect(&big, &TableModel::updateProgressSignal, &big, [&](float) {
        // A signal that comes before the dialog exists is passed over, and a later one gets the
        // chance.
        if (dialogPictured || !big.progressDialog)
            return;
        // Set before the dialog is shown and pictured, so a progress signal raised meanwhile
        // returns at once.
        dialogPictured = true;
        ProgressDialog *dialog = big.progressDialog;
        dialog->show();
        out << "dialog: \"" << dialog->labelText() << "\", Cancel "
            << (dialog->cancelButton() && dialog->cancelButton()->isEnabled() ? "enabled"
                                                                              : "disabled")
            << '\n';
        ok = savePicture(*dialog, folder.filePath(QStringLiteral("removing-columns-dialog.png")),
                         out)
            && ok;
    });
    Range columns(0, 0, INT_MAX, 1, 1);
    columns.type = RangeType::Block;
    UndoPusher bigPusher(&big);
    const bool removed = bigPusher.push(new RemoveColsCommand(&big, { columns }, false));
    out << "column removal " << (removed ? "ran" : "did not run") << "; " << big.getDataColCount()
        << " column left\n";
    // The condition covers all three flags: a removal that ran without its dialog being pictured
    // still exits with 1.
    return ok && dialogPictured && removed ? 0 : 1;
}
