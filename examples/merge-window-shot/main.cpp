// Pictures the Merge Files window over two generated CSV files sharing an ID column, with ID
// checked as the key and Combine chosen for the columns both files have:
//   merge-window-shot <png> [theme]   theme defaults to "Light"
#include "fileops/mergefileswindow.h"
#include "support/toolwindowfixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// True only when the file opened and write() took every byte; && skips the write after a failed
// open. Truncate drops old content, and the QFile destructor closes the file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: merge-window-shot <png> [theme]\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString people = QDir(dir.path()).filePath(QStringLiteral("people.csv"));
    const QString orders = QDir(dir.path()).filePath(QStringLiteral("orders.csv"));
    QByteArray first = "ID,Name,Amount\n";
    QByteArray second = "ID,City,Amount\n";
    const char *names[] = { "Ann", "Bob", "Cleo", "Dev", "Eva", "Finn" };
    const char *cities[] = { "Oslo", "Rome", "Lima", "Kyiv", "Pune" };
    // Gives IDs 101 to 106 with amounts 5 to 55 in steps of ten; i = 2 yields the line
    // "103,Cleo,25".
    for (int i = 0; i < 6; ++i)
        first += QByteArray::number(101 + i) + ',' + names[i] + ',' + QByteArray::number(10 * i + 5)
            + '\n';
    // Starts at 103, so IDs 103 to 106 occur in both files, 101 and 102 only among the people and
    // 107 only among the orders. The shared Amount column differs as well: ID 103 has 25 in the
    // first file and 2 here, which gives Combine two distinct values to work on.
    for (int i = 0; i < 5; ++i)
        second += QByteArray::number(103 + i) + ',' + cities[i] + ','
            + QByteArray::number(7 * i + 2) + '\n';
    if (!writeFile(people, first) || !writeFile(orders, second)) {
        std::fprintf(stderr, "cannot write the sources\n");
        return 1;
    }

    const Settings settings = settingsWithTheme(arguments.value(2, QStringLiteral("Light")));
    // The main window's style sheet colours the tables and marks the section titles.
    app.setStyleSheet(settings.theme().styleSheet());
    QPointer<MergeFilesWindow> window
        = new MergeFilesWindow(settings, dir.path(), {}, {}, {}, {});
    window->addSources({ people, orders });
    auto *keys = window->findChild<QTableWidget *>(QStringLiteral("keyColumnList"));
    // A missing keyColumnList makes findChild return null, and the loop is then skipped. Column 0
    // holds the check box as a cell widget, column 1 the column name as an item.
    for (int row = 0; keys && row < keys->rowCount(); ++row) {
        if (keys->item(row, 1)->text() == QLatin1String("ID"))
            qobject_cast<QCheckBox *>(keys->cellWidget(row, 0))->setChecked(true);
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Combine"))
            button->click();
    }
    window->resize(1250, 860);
    window->show();
    // show() only asks for the window. This waits until the window system has exposed it, and a
    // timeout ends the run without a picture.
    if (!QTest::qWaitForWindowExposed(window.data()))
        return 1;
    // Keeps the event loop running, so that pending layout and paint events are handled before the
    // grab.
    QTest::qWait(200);
    // QPixmap::save takes the image format from the suffix of the path.
    const bool saved = window->grab().save(arguments.at(1));
    std::printf("%s %s\n", qPrintable(arguments.at(1)), saved ? "written" : "FAILED");
    delete window.data();
    return saved ? 0 : 1;
}
