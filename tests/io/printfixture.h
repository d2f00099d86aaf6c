#pragma once

#include "io/tableprinter.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QHeaderView>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

// Runs one of poppler's tools on the file; the suite fails, not skips, without them.
inline QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(60'000)
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A printer that counts the pages it is asked to start after the first.
class CountingPrinter : public TablePrinter
{
public:
    using TablePrinter::TablePrinter;
    bool newPage() override
    {
        ++newPages;
        return TablePrinter::newPage();
    }
    int newPages = 0;
};

// One test's folder (ZBRX_RUN_ROOT points into it) and a shown view over "table.csv", whose
// cell (r, c) reads r<r>c<c> (or nothing), with one header row and one header column.
class PrintFixture
{
public:
    enum Cells { CellTexts, EmptyCells };

    PrintFixture(int rows, int cols, Cells cells = CellTexts)
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        QByteArray csv;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (c)
                    csv += ',';
                if (cells == CellTexts)
                    csv += text(r, c).toUtf8();
            }
            csv += '\n';
        }
        path = writeFileIn(dir, QStringLiteral("table.csv"), csv);
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        model->setNumHeaderRows(1);
        model->setNumHeaderCols(1);
        view.setModel(model);
        view.setItemDelegate(new TableDelegate(&view));
        view.resize(600, 400);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }

    static QString text(int row, int col) { return QStringLiteral("r%1c%2").arg(row).arg(col); }

    // A4 with 10 mm margins, so every test lays out against the same page.
    static void setPage(QPrinter &printer)
    {
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    }

    // View pixels that print as `fraction` of the printable height (width) of the page.
    static int viewPixels(const TablePrinter &printer, double fraction, Qt::Orientation o)
    {
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        const double scale = printer.logicalDpiX() / 96.0;
        return int((o == Qt::Vertical ? page.height() : page.width()) * fraction / scale);
    }

    void resizeRow(int row, int size) { view.verticalHeader()->resizeSection(row, size); }
    void resizeColumn(int col, int size) { view.horizontalHeader()->resizeSection(col, size); }

    QTemporaryDir dir;
    QString path;
    TableModel *model = nullptr;
    TableView view;
    bool exposed = false;
};
