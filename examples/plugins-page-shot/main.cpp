// Pictures the Plugins page with three plug-ins and a catalog served without any network: one
// row with a newer version in the catalog, one whose start-up was skipped, one whose
// documentation address is refused.
//   plugins-page-shot --screenshot <png> [theme]
// The theme defaults to "Dark".
#include "preferences/pluginsmanagerwidget.h"
#include "support/cannedcatalognetwork.h"
#include "ui/theme.h"

#include <QApplication>
#include <QNetworkReply>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

namespace {

const QByteArray catalog = R"({"plugins": [
    {"plugin_id": "plugin.csv_tools", "version": "1.10"},
    {"plugin_id": "plugin.geo", "version": "2.4"},
    {"plugin_id": "notes", "version": "0.9"}
]})";

// The order matters: main() waits for the catalog's result in row 0, so the first entry has to be
// one with a newer version in the catalog.
QList<PluginInfo> fixtureRows()
{
    return {
        { QStringLiteral("plugin.csv_tools"), QStringLiteral("CSV Tools"),
          QStringLiteral("Cleans, splits and reshapes columns of the active table."),
          QStringLiteral("https://zelbrix.example.com/docs/csv-tools"), QStringLiteral("1.9"),
          false },
        { QStringLiteral("plugin.geo"), QStringLiteral("Geo Lookup"),
          QStringLiteral("Places addresses on a map. Skipped at start-up: the last start did not "
                         "finish while this plugin was loading."),
          QStringLiteral("https://zelbrix.example.com/docs/geo"), QStringLiteral("2.1"), true },
        { QStringLiteral("notes"), QString(),
          QStringLiteral("Keeps notes next to a file. Its documentation address names a program "
                         "on disk, so it is not offered."),
          QStringLiteral("C:/tools/setup.bat"), QStringLiteral("0.9"), false },
    };
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    if (at < 0 || at + 1 >= arguments.size()) {
        std::fprintf(stderr, "usage: plugins-page-shot --screenshot <png> [theme]\n");
        return 2;
    }
    const QString png = arguments.at(at + 1);
    QStringList rest = arguments.mid(1);
    // rest lacks the program name, so the option sits one place earlier than in arguments. For
    // "prog Light --screenshot a.png" at is 2, and removing two entries from index 1 leaves just
    // "Light"; the theme may thus stand before or after the option.
    rest.remove(at - 1, 2);
    Theme theme;
    theme.setTheme(rest.value(0, QStringLiteral("Dark")));
    app.setStyleSheet(theme.styleSheet());

    PluginsManagerWidget page;
    // Set before the plug-ins are handed over and the page is shown, so that requests made from
    // then on get the canned catalog.
    page.setNetworkAccessManager(new CannedCatalogNetwork(catalog));
    page.setPlugins(fixtureRows());
    page.resize(960, 460);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 1;
    // Having no reply left is not enough, as that also holds before a request has started; the
    // text in row 0 shows that the catalog was applied. A timeout ends the run without a picture.
    if (!QTest::qWaitFor([&page] {
            return page.findChildren<QNetworkReply *>().isEmpty()
                && page.pluginTable()->item(0, 2)->text().contains(QLatin1String("available"));
        })) {
        std::fprintf(stderr, "the catalog was not read\n");
        return 1;
    }
    QTest::qWait(200);
    const bool saved = page.grab().save(png);
    std::printf("%s %s\n", qPrintable(png), saved ? "written" : "FAILED");
    return saved ? 0 : 1;
}
