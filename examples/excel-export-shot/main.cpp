// Pictures the Excel export window over two generated tables, data.csv and data.tsv, in the
// application style sheet of the theme it is handed:
//   excel-export-shot <png> [theme]   theme defaults to "Dark"
#include "io/excelexportwindow.h"
#include "support/toolwindowfixtures.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/theme.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Builds a header and 40 rows that are the same on each run, so the two files differ only in their
// delimiter. No field holds a comma or a tab, so none needs quoting. With a comma, row 1 is
// "1001,2024-03-02,South,17.25" and row 40 is "1040,2024-03-13,North,690.00".
QByteArray generatedTable(char delimiter)
{
    // Starting from a QByteArray makes each + join text; a bare literal plus a char would be
    // pointer arithmetic.
    QByteArray out
        = QByteArray("Order") + delimiter + "Date" + delimiter + "Region" + delimiter + "Amount\n";
    const char *regions[] = { "North", "South", "East", "West" };
    for (int row = 1; row <= 40; ++row) {
        // The day stays within 1 to 28, padded to two digits: row 28 gives "01".
        out += QByteArray::number(1000 + row) + delimiter + "2024-03-"
            + QByteArray::number(row % 28 + 1).rightJustified(2, '0') + delimiter + regions[row % 4]
            + delimiter + QByteArray::number(row * 17.25, 'f', 2) + '\n';
    }
    return out;
}

} // namespace

// Exit codes: 2 without a picture path, 1 when a table, the window or the picture fails, 0 when
// the picture is written.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: excel-export-shot <png> [theme]\n");
        return 2;
    }
    const Settings settings = settingsWithTheme(arguments.value(2, QStringLiteral("Dark")));
    app.setStyleSheet(settings.theme().styleSheet());

    QTemporaryDir dir;
    // Owns the views. The window below gets plain pointers to them and is declared later, so it is
    // destroyed first.
    std::vector<std::unique_ptr<TableView>> views;
    for (const auto &[name, delimiter] : { std::pair { "data.csv", ',' }, { "data.tsv", '\t' } }) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(generatedTable(delimiter)) < 0)
            return 1;
        // Flushes the buffered rows to disk; loadFile() opens the path anew and could otherwise
        // read a shortened table.
        file.close();
        auto view = std::make_unique<TableView>();
        auto *model = new TableModel(true, view.get());
        const QString text(QChar::fromLatin1(delimiter));
        model->loadFile(path, false, EDIT, text, text, UTF8, RFC_4180, INT_MAX);
        view->setModel(model);
        views.push_back(std::move(view));
    }
    ExcelExportWindow window(settings, dir.path(), { views[0].get(), views[1].get() });
    // The window lives on the stack, so a close must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setSettings(settings);
    window.resize(800, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(300);
    const bool saved = window.grab().save(arguments.at(1));
    std::printf("%s %s\n", qPrintable(arguments.at(1)), saved ? "written" : "FAILED");
    return saved ? 0 : 1;
}
