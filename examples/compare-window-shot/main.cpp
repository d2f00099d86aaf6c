// Pictures the Compare and Reconcile Columns window over two small tables, in the theme it is
// handed after it was built:
//   compare-window-shot <png> [theme]   theme defaults to "Dark"
#include "columntools/comparecolumnswindow.h"
#include "support/toolwindowfixtures.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: compare-window-shot <png> [theme]\n");
        return 2;
    }
    TableModel a(true);
    TableModel b(true);
    fillColumn(a, { "id", "1001", "1002", "1003", "1004" });
    fillColumn(b, { "id", "1003", "1004", "1005" });
    CompareColumnsWindow window(Settings(), QString(), {}, {}, {}, {}, QString());
    CompareColumnsConfig config;
    config.sourceA.tableModel = &a;
    config.sourceA.column = 0;
    config.sourceB.tableModel = &b;
    config.sourceB.column = 0;
    window.setConfig(config);
    window.setUndoButtonsEnabled(true, false);

    window.setSettings(settingsWithTheme(arguments.value(2, QStringLiteral("Dark"))));
    window.resize(480, 240);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(200);
    const bool saved = window.grab().save(arguments.at(1));
    std::printf("%s %s\n", qPrintable(arguments.at(1)), saved ? "written" : "FAILED");
    return saved ? 0 : 1;
}
