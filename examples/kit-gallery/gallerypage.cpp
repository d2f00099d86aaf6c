/*
 * Collects the gallery's pages and their command-line options while the program starts, and gives
 * the pages two helpers for making pictures. A GalleryPage object at file scope adds its builder
 * and options to shared containers; main then offers the options to its parser, stores the parsed
 * values and looks the builder up by name. Values have to be stored before the builder is called,
 * because a page reads them back through optionValue().
 */
#include "gallerypage.h"

#include "ui/toolwindowtheme.h"

#include <QHeaderView>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Filled by the pages' file-scope objects before main runs, read only after.
QMap<QString, GalleryPage::Builder> &registry()
{
    // Built on the first call, so a page object in another source file can register whatever the
    // order in which the files' globals are initialized.
    static QMap<QString, GalleryPage::Builder> pages;
    return pages;
}

QList<QCommandLineOption> &optionRegistry()
{
    static QList<QCommandLineOption> options;
    return options;
}

QMap<QString, QString> &optionValues()
{
    static QMap<QString, QString> values;
    return values;
}

} // namespace

GalleryPage::GalleryPage(const QString &name, Builder builder,
                         const QList<QCommandLineOption> &options)
{
    // A second page under the same name replaces the first builder, while the options of both stay
    // listed.
    registry().insert(name, builder);
    optionRegistry().append(options);
}

QList<QCommandLineOption> GalleryPage::pageOptions()
{
    return optionRegistry();
}

void GalleryPage::setOptionValue(const QString &name, const QString &value)
{
    optionValues().insert(name, value);
}

QString GalleryPage::optionValue(const QString &name)
{
    // Empty for a name never stored; defaults arrive here because main stores the parser's value
    // for each option, given or not.
    return optionValues().value(name);
}

GalleryPage::Builder GalleryPage::find(const QString &name)
{
    return registry().value(name, nullptr);
}

QStringList GalleryPage::names()
{
    // QMap keeps its keys sorted, so the names come out alphabetically, not in order of
    // registration.
    return registry().keys();
}

std::unique_ptr<QWidget> GalleryPage::showStandInMainWindow(const Theme &theme)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("people.csv"));
    applyToolWindowTheme(window.get(), theme);
    auto *layout = new QVBoxLayout(window.get());
    auto *table = new QTableWidget(8, 3, window.get());
    table->setHorizontalHeaderLabels(
        { QStringLiteral("name"), QStringLiteral("city"), QStringLiteral("age") });
    const QStringList names = { QStringLiteral("Ada"), QStringLiteral("Bo"), QStringLiteral("Cy"),
                                QStringLiteral("Di") };
    for (int row = 0; row < names.size(); ++row)
        table->setItem(row, 0, new QTableWidgetItem(names.at(row)));
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    window->setGeometry(40, 40, 640, 420);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

QImage GalleryPage::grabWithWindowsOver(QWidget &frame, const QList<QWidget *> &windows)
{
    QImage image = frame.grab().toImage();
    QPainter painter(&image);
    // Both positions are taken on the screen, so their difference is the place within the frame: a
    // frame at (40, 40) and a dialog at (100, 90) paint the dialog at (60, 50). Later windows
    // cover earlier ones, and what reaches past the frame is cut off.
    const QPoint origin = frame.mapToGlobal(QPoint(0, 0));
    for (QWidget *window : windows) {
        if (window && window->isVisible())
            painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - origin, window->grab());
    }
    return image;
}
