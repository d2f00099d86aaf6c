// A generated workbook of one-digit cells (N rows of twenty) added to the import window, as a
// user who drops it there would: once cancelled a second into its read, once read whole. The
// read runs on the conversion worker; the figure that matters is the longest stop of the GUI
// thread meanwhile. Run by hand (offscreen): zbrx_bench_xlsx_window_read [--rows N]
// [--threads N]; the default 1,000,000 rows make the 20 million cells of the measured case.
#include "benchsupport.h"
#include "core/ziputils.h"
#include "guistallmeter.h"
#include "io/importwindow.h"
#include "settings/settings.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"
#include "xlsxbenchpackage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int columns = 20;

// Cells without references, each a random digit, so that the package stays within the
// reader's unpacking ratio while its sheet part is hundreds of megabytes.
bool generate(const QString &base, qint64 rows, const QString &archive)
{
    QStringList files;
    const QByteArray &main = XlsxBenchPackage::mainNamespace;
    QByteArray sheet = "<worksheet xmlns=\"" + main + "\"><sheetData>";
    sheet.reserve(rows * (11 + columns * 16));
    quint64 state = 2024;
    for (qint64 r = 0; r < rows; ++r) {
        sheet += "<row>";
        for (int c = 0; c < columns; ++c) {
            sheet += "<c><v>";
            sheet += char('0' + BenchSupport::nextRandom(state) % 10);
            sheet += "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const bool written = XlsxBenchPackage::writeWorkbookParts(base, files)
        && XlsxBenchPackage::writePart(base, QStringLiteral("xl/worksheets/sheet1.xml"), sheet,
                                       files);
    return written && ZipUtils::createArchive(archive, files, base, nullptr, {}, 1);
}

// Adds the workbook to a fresh window; with cancelAfterMs above 0 the read's dialog is
// cancelled that long after it shows. Prints the time, the longest GUI stop and the tabs made.
bool addToWindow(const char *name, const QString &path, int cancelAfterMs, qint64 &peak)
{
    bool ok = true;
    BenchSupport::timedStep(
        name,
        [&] {
            ImportWindow window(Settings(), QDir::tempPath(), ExtensionDataVec());
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            window.show();
            QTimer cancel;
            cancel.setSingleShot(true);
            QObject::connect(&cancel, &QTimer::timeout, &window, [&window] {
                if (auto *dialog = window.findChild<ProgressDialog *>())
                    dialog->cancelButton()->click();
            });
            if (cancelAfterMs > 0)
                cancel.start(cancelAfterMs);
            GuiStallMeter meter;
            meter.start();
            window.addLocalFile(path);
            const double stall = meter.stopMs();
            for (const MsgBox::Request &box : MsgBox::takeTestRequests())
                std::printf("  message: %s\n", qPrintable(box.text));
            ok = (window.tabCount() == 1) == (cancelAfterMs <= 0);
            std::printf("  tabs %d, longest GUI stop %.1f ms\n", window.tabCount(), stall);
        },
        peak);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qint64 rows = 1'000'000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 1'048'576,
                                               "zbrx_bench_xlsx_window_read", rows))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A refusal is printed, not waited on.
    MsgBox::enableTestSeam({});
    const QString archive = dir.filePath(QStringLiteral("digits.xlsx"));
    qint64 peak = 0;
    bool ok = true;
    BenchSupport::timedStep(
        "generate workbook",
        [&] {
            ok = generate(dir.filePath(QStringLiteral("parts")), rows, archive);
            QDir(dir.filePath(QStringLiteral("parts"))).removeRecursively();
        },
        peak);
    if (!ok)
        return 1;
    std::printf("%lld cells, %.1f MiB package\n", rows * columns,
                BenchSupport::mib(double(QFile(archive).size())));
    ok = addToWindow("add to the window, Cancel after 1 s", archive, 1000, peak);
    ok = addToWindow("add to the window, read whole", archive, 0, peak) && ok;
    std::printf("run peak %.1f MiB\n", BenchSupport::mib(double(peak)));
    return ok ? 0 : 1;
}
