// Hover repaints of the column tools' values list: 11 rows of 120-character values with a
// two-letter search, each repaint drawing every row with its highlights and cut to the row,
// timed with the delegate's cache of laid-out values and without it.
// Usage: zbrx_bench_columntools_valuelist [--repaints N]

#include "benchsupport.h"
#include "columntools/columntoolsvaluedelegate.h"
#include "columntools/columntoolsvaluelist.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <random>

namespace {

QString value(std::mt19937 &random)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz      ");
    QString text;
    for (int i = 0; i < 120; ++i)
        text += letters.at(int(random() % unsigned(letters.size())));
    return text;
}

double msPerRepaint(ColumnToolsValueList &list, int repaints)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repaints; ++i)
        list.viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6 / repaints;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int repaints = 1000;
    if (!BenchSupport::Options("zbrx_bench_columntools_valuelist")
             .number("--repaints", repaints)
             .read(app.arguments().mid(1)))
        return 2;

    ColumnToolsValueList list;
    auto *delegate = new ColumnToolsValueDelegate(&list);
    delegate->searchText = QStringLiteral("ab");
    list.setItemDelegate(delegate);
    std::mt19937 random(149);
    for (int row = 0; row < 11; ++row) {
        auto *item = new QListWidgetItem(value(random), &list);
        item->setData(Qt::UserRole, item->text());
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(row % 2 ? Qt::Checked : Qt::Unchecked);
    }
    list.resize(260, 11 * 24 + 8);
    list.show();
    QCoreApplication::processEvents();

    delegate->cacheLayouts = true;
    msPerRepaint(list, 10);
    const double cached = msPerRepaint(list, repaints);
    delegate->cacheLayouts = false;
    const double uncached = msPerRepaint(list, repaints);
    std::printf("values list, 11 rows of 120 characters, search \"ab\", %d repaints:\n"
                "  with the layout cache    %.3f ms per repaint\n"
                "  without the layout cache %.3f ms per repaint\n",
                repaints, cached, uncached);
    return 0;
}
