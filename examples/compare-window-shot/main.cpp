// Pictures the Compare and Reconcile Columns window comparing the fixture people's ids with the
// fixture orders' customers, in the theme it is handed after it was built, or one column picker over a table file with a column chosen:
//   compare-window-shot <png> [theme] [--page picker] [--file csv]
// The theme defaults to "Dark", the picker's file to tests/fixtures/app/people.csv.
#include "columntools/columnpickerwidget.h"
#include "columntools/comparecolumnswindow.h"
#include "support/toolwindowfixtures.h"
#include "table/model/tablemodel.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <climits>
#include <cstdio>

namespace {

bool save(QWidget &widget, const QString &path)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    QTest::qWait(200);
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", qPrintable(path), saved ? "written" : "FAILED");
    return saved;
}

int pickerPage(const QString &png, const Settings &settings, const QString &file)
{
    qApp->setStyleSheet(settings.theme().styleSheet());
    TableModel model(true);
    model.loadFile(file, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *picker = new ColumnPickerWidget(QStringLiteral("A"), settings, QString(), {}, {}, {}, {},
                                          QString());
    layout->addWidget(picker);
    applyToolWindowTheme(&window, settings.theme());
    picker->setSourceFile(file);
    picker->setSourceModel(&model);
    picker->columns()->selectRow(1);
    window.resize(900, 560);
    return save(window, png) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr,
                     "usage: compare-window-shot <png> [theme] [--page picker] [--file csv]\n");
        return 2;
    }
    QString page;
    QString file = QStringLiteral("tests/fixtures/app/people.csv");
    for (const char *option : { "--page", "--file" }) {
        const qsizetype at = arguments.indexOf(QLatin1String(option));
        if (at > 0 && at + 1 < arguments.size()) {
            (qstrcmp(option, "--page") == 0 ? page : file) = arguments.at(at + 1);
            arguments.remove(at, 2);
        }
    }
    if (page == QLatin1String("picker"))
        return pickerPage(arguments.at(1),
                          settingsWithTheme(arguments.value(2, QStringLiteral("Dark"))), file);
    const Settings settings = settingsWithTheme(arguments.value(2, QStringLiteral("Dark")));
    qApp->setStyleSheet(settings.theme().styleSheet());
    const QString people = QStringLiteral("tests/fixtures/app/people.csv");
    const QString orders = QStringLiteral("tests/fixtures/app/orders.csv");
    TableModel a(true);
    TableModel b(true);
    for (auto [model, path] : { std::pair { &a, people }, std::pair { &b, orders } }) {
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                        RFC_4180, INT_MAX);
        model->setNumHeaderRows(1);
    }
    CompareColumnsWindow window(Settings(), QString(), {}, {}, {}, {}, QString());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Answers the window's open requests as the main window does, with the loaded tables.
    QObject::connect(&window, &CompareColumnsWindow::openFileRequestedSignal, &window,
                     [&](bool sideA, const QString &, int id) {
                         window.setLoadedModel(sideA, sideA ? &a : &b, id);
                     });
    // The people's ids against the orders' customers.
    window.picker(true)->setSourceFile(people);
    window.picker(true)->columns()->selectRow(0);
    window.picker(false)->setSourceFile(orders);
    window.picker(false)->columns()->selectRow(1);
    window.setUndoLastChangeEnabled(true);
    window.setSettings(settings);
    if (!QTest::qWaitFor([&window] { return !window.isComparing(); }, 10000))
        return 1;
    window.resize(1200, 900);
    return save(window, arguments.at(1)) ? 0 : 1;
}
