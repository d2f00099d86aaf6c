// Pictures the Split File window over a small table, on the Rows "Groups" page with the
// "Amount" column chosen and "Numerical Value" selected:
//   split-window-shot <png> [theme]   theme defaults to "Light"
#include "fileops/splitfilewindow.h"
#include "support/toolwindowfixtures.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cstdio>

namespace {

// True only if the file opens and every byte is accepted, so a short write counts as failure. The
// QFile closes on return, which flushes the bytes before the model reads the path.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// Clicks the first button whose text matches exactly, and does nothing if none does. click() runs
// the button's handlers even while the window is hidden.
void clickButton(const QWidget &window, const QString &text)
{
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: split-window-shot <png> [theme]\n");
        return 2;
    }
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("orders.csv"));
    QByteArray csv = "Region,Customer,Amount\n";
    const char *regions[] = { "North", "South", "East", "West" };
    const char *customers[] = { "Ann", "Bob", "Cleo", "Dev", "Eva", "Finn", "Gus", "Hana" };
    // Row 0 is North,Ann,5 and row 7 is West,Hana,14, since 7 * 37 = 259, 259 % 250 = 9, plus 5.
    // Amounts stay within 5 to 254. Eight is a multiple of four, so each customer keeps one
    // region.
    for (int i = 0; i < 24; ++i)
        csv += QByteArray(regions[i % 4]) + ',' + customers[i % 8] + ','
            + QByteArray::number((i * 37) % 250 + 5) + '\n';
    if (!writeFile(path, csv)) {
        std::fprintf(stderr, "cannot write the table\n");
        return 1;
    }

    const Settings settings = settingsWithTheme(arguments.value(2, QStringLiteral("Light")));
    app.setStyleSheet(settings.theme().styleSheet());
    auto *model = new TableModel(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    TableView view;
    view.setModel(model);
    model->setNumHeaderRows(1);
    view.resize(1200, 900);
    view.show();

    // The QPointer turns null if the window is destroyed early, which makes the delete at the end
    // harmless.
    QPointer<SplitFileWindow> window = new SplitFileWindow(&view, settings);
    clickButton(*window, QStringLiteral("Groups"));
    // Columns count from 0, so 2 is Amount after Region and Customer.
    window->setGroupColumn(2);
    clickButton(*window, QStringLiteral("Numerical Value"));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.data()) || !QTest::qWaitForWindowExposed(&view))
        return 1;
    QTest::qWait(200);
    QPixmap picture = view.grab();
    {
        // The view's grab leaves out a separate window, so that one is painted on at a fixed
        // offset, wherever the desktop placed it. The inner scope ends the painter before the
        // pixmap is saved.
        QPainter painter(&picture);
        painter.drawPixmap(80, 70, window->grab());
    }
    const bool saved = picture.save(arguments.at(1));
    std::printf("%s %s\n", qPrintable(arguments.at(1)), saved ? "written" : "FAILED");
    delete window.data();
    return saved ? 0 : 1;
}
