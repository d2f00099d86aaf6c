// The print dialog of a long table (1,000,000 rows x 10 columns by default, the tools/
// generator with a fixed seed, loaded in Edit mode into a shown view): the time from the
// request to the dialog on screen with its preview built, and the longest the GUI thread went
// without handling events meanwhile. The options are applied with one preview build after
// them, and the preview builds its first pages only, so neither depends on the table's length.
// Then the table is exported to PDF: the time to the file in place, and the longest stop
// meanwhile, as the pages are painted and the file copied in slices between the loop's turns.
// Printing runs on the GUI thread alone, so the thread count changes nothing; it is printed so
// that the figures sit beside the other benchmarks'.
// Usage: QT_QPA_PLATFORM=offscreen zbrx_bench_print_dialog [--rows N] [--threads N]

#include "benchsupport.h"
#include "io/printdialog.h"
#include "io/printpreviewwidget.h"
#include "io/tableprinter.h"
#include "ui/msgbox.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = 1'000'000;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 10'000'000,
                                               "zbrx_bench_print_dialog", rows))
        return 2;
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    const QString table = dir.filePath(QStringLiteral("table.csv"));
    if (!ViewBenchTable::writeTable(table, rows, 10, 195))
        return 1;
    const auto view = ViewBenchTable::openView(table, rows);
    if (!view)
        return 1;

    // A timer due every millisecond measures the gaps between the event loop's turns.
    QElapsedTimer gap;
    double longestStop = 0;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    // Where in the export its longest stop ended, from the press of Export.
    double longestStopAt = 0;
    QElapsedTimer exportTimer;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const double stop = BenchSupport::milliseconds(gap);
        if (stop > longestStop) {
            longestStop = stop;
            longestStopAt = exportTimer.isValid() ? BenchSupport::milliseconds(exportTimer) : 0;
        }
        gap.restart();
    });

    PrintOptions options;
    options.outputFile = dir.filePath(QStringLiteral("table.pdf"));
    QElapsedTimer timer;
    PrintDialog *dialog = nullptr;
    double shown = -1;
    int previewPages = 0;
    QString note;
    double dialogStop = 0;
    double exported = -1;
    qint64 pages = 0;
    QTimer::singleShot(0, [&] {
        gap.start();
        heartbeat.start();
        timer.start();
        dialog = new PrintDialog(view.get(), true, options);
        dialog->show();
    });
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialog || shown >= 0 || dialog->previewWidget()->previewWidget()->pageCount() < 1)
            return;
        shown = BenchSupport::milliseconds(timer);
        previewPages = dialog->previewWidget()->previewWidget()->pageCount();
        note = dialog->previewWidget()->note();
        // Some turns of the loop after it, so a stop right after the dialog is seen too; then
        // the export, whose success box is answered; the dialog deletes itself as it closes.
        QTimer::singleShot(200, dialog, [&] {
            QPointer<PrintDialog> exporting = dialog;
            pages = dialog->tablePrinter()->keptPageCount();
            MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
            dialogStop = longestStop;
            longestStop = 0;
            exportTimer.start();
            dialog->onPrintClicked();
            auto *wait = new QTimer(&app);
            wait->setInterval(5);
            QObject::connect(wait, &QTimer::timeout, [&, exporting, wait] {
                if (exporting)
                    return;
                exported = BenchSupport::milliseconds(exportTimer);
                wait->stop();
                QTimer::singleShot(100, &app, &QApplication::quit);
            });
            wait->start();
        });
    });
    poll.start();
    app.exec();
    std::printf("print dialog of %lld rows: shown with its preview in %.0f ms, longest GUI "
                "stop %.0f ms, %d preview pages, note: %s\n",
                static_cast<long long>(rows), shown, dialogStop, previewPages, qPrintable(note));
    std::printf("PDF export of %lld pages: %.0f ms, %.1f MiB, longest GUI stop %.0f ms (ended "
                "%.0f ms after Export)\n",
                static_cast<long long>(pages), exported,
                BenchSupport::mib(double(QFileInfo(options.outputFile).size())), longestStop,
                longestStopAt);
    return shown >= 0 && exported >= 0 ? 0 : 1;
}
