// A whole export from the Excel export window: one generated table of ten columns collected,
// written behind the progress dialog on the window's thread and reported, with date
// recognition off. Run by hand, offscreen:
// QT_QPA_PLATFORM=offscreen zbrx_bench_excel_export [--rows N] [--threads N] (N rows of ten
// cells, 100,000 by default; the writer runs on one thread whatever the pool holds).
#include "benchsupport.h"
#include "io/excelexportwindow.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>

namespace {

constexpr int columns = 10;

bool generate(const QString &path, qint64 rows)
{
    QByteArray csv;
    csv.reserve(rows * 90);
    quint64 state = 165;
    for (qint64 r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const quint64 random = BenchSupport::nextRandom(state);
            if (c)
                csv += ',';
            if (c < 5)
                csv += QByteArray::number(double(random % 10000000) / 100.0);
            else
                csv += "item " + QByteArray::number(random % 100000);
        }
        csv += '\n';
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qint64 rows = 100'000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 10'000'000,
                                               "zbrx_bench_excel_export", rows))
        return 2;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("table.csv"));
    if (!generate(source, rows))
        return 1;
    TableView view;
    auto *model = new TableModel(true, &view);
    model->loadFile(source, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    view.setModel(model);

    ExcelExportWindow window(Settings(), dir.path(), { &view });
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.dateSwitch()->switchButton->setCheckedWithoutAnimation(false);
    window.fileNameEdit()->setText(QStringLiteral("out"));
    window.show();
    // The success box is answered with Close, as a user who does not reveal the file would.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Close"), false } });
    QElapsedTimer timer;
    timer.start();
    window.onExportClicked();
    const double elapsed = BenchSupport::milliseconds(timer);
    const QString output = dir.filePath(QStringLiteral("out.xlsx"));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    const bool ok = QFileInfo::exists(output) && boxes.size() == 1;
    std::printf("window export, %lld rows x %d columns (%lld cells), dates off: %.0f ms, %.1f MiB "
                "written%s\n",
                rows, columns, rows * columns, elapsed,
                BenchSupport::mib(double(QFileInfo(output).size())), ok ? "" : " FAILED");
    return ok ? 0 : 1;
}
