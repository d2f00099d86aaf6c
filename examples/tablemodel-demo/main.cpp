// Opens a CSV file through the table model, shows it in a table view and writes a picture of
// the view: tablemodel-demo <file.csv> <picture.png>

#include "table/model/tablemodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <QTextStream>

#include <climits>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    // The program name plus two arguments. Exit code 2 means wrong usage, 1 a failed load or save.
    if (args.size() != 3) {
        err << "usage: tablemodel-demo <file.csv> <picture.png>\n";
        return 2;
    }

    // Declared before the view, so the view is destroyed first and never points at a dead model.
    TableModel model(true);
    model.cellColor = QColor(255, 255, 255);
    model.cellShade1Color = QColor(232, 240, 250);
    model.cellShade2Color = QColor(214, 226, 242);
    model.headerCellColor = QColor(245, 235, 210);
    model.textColor = QColor(20, 20, 20);
    model.headerCellTextColor = QColor(90, 50, 0);
    model.mainCellColor = QColor(255, 200, 0);
    model.selectedCellColor = QColor(80, 140, 255);
    model.shadeEveryOtherRow = true;
    model.columnLetters = true;
    model.numBufferRows = 1;
    model.numBufferCols = 1;
    // The main cell is also the whole selection, so both name the same range.
    model.mainCell = Range(1, 1, 1);
    model.replaceSelection({ Range(1, 1, 1) });

    QString failure;
    // Connected before loading, because a failure signalled during loadFile would otherwise be
    // missed. An empty string afterwards means that no failure message arrived.
    QObject::connect(&model, &TableModel::loadFailedSignal,
                     [&failure](const QString &, const QString &message) { failure = message; });
    model.loadFile(args.at(1), false, EDIT, QStringLiteral(","), QStringLiteral(","), AUTO,
                   RFC_4180, INT_MAX);
    model.setNumHeaderRows(1);
    if (!failure.isEmpty()) {
        err << failure << '\n';
        return 1;
    }
    // Column B sorted below the header row, so its header shows the mark.
    if (!model.sortRowsByKey({ SortType::Ascending, Axis::Row, 1 }, false))
        err << "column B could not be sorted\n";
    // Reached even when the sort fails: that is only reported, and the picture is still written.
    out << "rows: " << model.getDataRowCount() << " columns: " << model.getDataColCount()
        << " (displayed " << model.rowCount() << " x " << model.columnCount() << ")\n";
    out.flush();

    QTableView view;
    view.setModel(&model);
    view.resize(720, 360);
    view.horizontalHeader()->setStretchLastSection(true);
    // grab() renders the widget without show() or a running event loop, so no window appears.
    const QPixmap picture = view.grab();
    // The image format follows the file name's suffix, so an unsupported suffix fails here too.
    if (!picture.save(args.at(2))) {
        err << "could not write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
