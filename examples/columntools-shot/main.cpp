// Pictures the column tools popup over one column of a table, in a theme:
//   columntools-shot --page popup --file FILE.csv --column N --screenshot OUT.png [--quick]
//                    [--theme NAME]
// The table shows in a window of its own and the popup opens beside the column, as the header's
// tools button opens it; the picture is the popup's.
#include "columntools/columntoolswidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/theme.h"
#include "ui/themeapplication.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTest>

#include <climits>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Page to show."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption fileOption(QStringLiteral("file"), QStringLiteral("Table to load."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption columnOption(QStringLiteral("column"),
                                          QStringLiteral("Visible column, from 0."),
                                          QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption shotOption(QStringLiteral("screenshot"),
                                        QStringLiteral("PNG to write."), QStringLiteral("OUT"));
    const QCommandLineOption quickOption(QStringLiteral("quick"),
                                         QStringLiteral("The compact quick filter form."));
    const QCommandLineOption themeOption(QStringLiteral("theme"), QStringLiteral("Theme name."),
                                         QStringLiteral("NAME"), QStringLiteral("Dark"));
    parser.addOptions(
        { pageOption, fileOption, columnOption, shotOption, quickOption, themeOption });
    parser.process(app);
    if (parser.value(pageOption) != QStringLiteral("popup") || !parser.isSet(fileOption)
        || !parser.isSet(shotOption)) {
        std::fprintf(stderr,
                     "usage: columntools-shot --page popup --file FILE.csv --column N "
                     "--screenshot OUT.png [--quick] [--theme NAME]\n");
        return 2;
    }

    Theme theme;
    theme.setTheme(parser.value(themeOption));
    app.setStyleSheet(themeStyleSheet(theme));

    auto *model = new TableModel(true);
    model->loadFile(parser.value(fileOption), false, EDIT, QStringLiteral(","), QStringLiteral(","),
                    UTF8, RFC_4180, INT_MAX);
    model->setNumHeaderRows(1);
    TableView view;
    view.setModel(model);
    view.setItemDelegate(new TableDelegate(&view));
    view.resize(560, 420);
    view.move(0, 0);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;

    const int column = parser.value(columnOption).toInt();
    if (column < 0 || column >= model->getVisibleColCount()) {
        std::fprintf(stderr, "no column %d\n", column);
        return 2;
    }
    auto *popup = new ColumnToolsWidget(nullptr, &view, column, parser.isSet(quickOption), &view);
    popup->showPopup();
    if (!QTest::qWaitForWindowExposed(popup))
        return 1;
    QTest::qWait(200);

    const QString out = parser.value(shotOption);
    if (!popup->grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf(
        "%s: \"%s\", %s, numeric %s, popup %dx%d at (%d, %d)\n", qPrintable(out),
        qPrintable(popup->columnTitle()), parser.isSet(quickOption) ? "quick filter" : "full",
        popup->numeric() ? "yes" : "no", popup->width(), popup->height(), popup->x(), popup->y());
    return 0;
}
