// Pictures the column tools popup over one column of a table, in a theme:
//   columntools-shot --page popup|histogram|values --file FILE.csv --column N
//                    --screenshot OUT.png [--quick] [--theme NAME] [--low VALUE] [--computing]
//                    [--search TEXT] [--uncheck VALUE]...
// The table shows in a window of its own and the popup opens beside the column, as the header's
// tools button opens it; the picture is the popup's. The histogram page can start with a lower
// bound set (--low), or be caught while the full-column histogram is still being computed
// (--computing; without --file it runs on a generated 250,000-row column). The values page can
// show a search typed into its field (--search).
#include "columntools/columntoolsdoublespinbox.h"
#include "columntools/columntoolshost.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"
#include "settings/settings.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/searchedit.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cstdio>

namespace {

// Lends the popup the theme of the picture, as the main window does.
class ThemeHost : public QObject, public ColumnToolsHost
{
public:
    // main sets the theme here before the popup is built. windowSettings() hands out a reference
    // to this very object, not a copy, so the host has to outlive whatever keeps that reference.
    Settings settings;

    // The six command requests answer false and do nothing, since no main window is there to carry
    // them out.
    bool statisticsSelectedColumns(const QString &) override { return false; }
    bool columnAnalysisSelectedColumns(const QString &) override { return false; }
    bool uniqueValuesSelectedColumn(const QString &) override { return false; }
    bool histogramChartSelectedColumns(const QString &) override { return false; }
    bool filterSelectedColumn(const QString &) override { return false; }
    bool newSqlFilter(const QString &) override { return false; }
    const Settings &windowSettings() const override { return settings; }
};

// "id,value" with 250,000 numbers: long enough for the full-column histogram to run apart.
QString writeLongColumn(const QTemporaryDir &dir)
{
    // The path lies in the caller's temporary folder, so the file lasts only as long as that
    // QTemporaryDir does.
    const QString path = dir.filePath(QStringLiteral("long.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray csv = "id,value\n";
    // The fixed seed gives the same numbers on each run, so two pictures of the generated column
    // can be compared.
    quint32 state = 12345;
    for (int i = 0; i < 250000; ++i) {
        // Unsigned arithmetic wraps at 32 bits, which this generator relies on; a signed state
        // would overflow. The low 8 bits are shifted away below because they repeat after short
        // periods. The cast to int comes before the subtraction so that remainders under 20000
        // turn negative instead of wrapping. Values run from -200.00 to 799.99. For the first row
        // the state becomes 3554416254, shifted 13884438, remainder 84438, less 20000 is 64438,
        // and the line reads "0,644.38".
        state = state * 1103515245u + 12345u;
        csv += QByteArray::number(i) + ','
            + QByteArray::number((int((state >> 8) % 100000) - 20000) / 100.0, 'f', 2) + '\n';
    }
    // A failed or short write differs from the full size and gives an empty path, as a failed open
    // does.
    return file.write(csv) == csv.size() ? path : QString();
}

} // namespace

// Exit codes: 2 for bad arguments or a column outside the table, 1 when a window is never exposed
// or the picture cannot be saved, 0 once it is written.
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
    const QCommandLineOption lowOption(QStringLiteral("low"),
                                       QStringLiteral("Lower bound of the histogram range."),
                                       QStringLiteral("VALUE"));
    const QCommandLineOption computingOption(
        QStringLiteral("computing"),
        QStringLiteral("Picture the histogram while the whole column is being read."));
    const QCommandLineOption searchOption(QStringLiteral("search"),
                                          QStringLiteral("Text typed into the values search."),
                                          QStringLiteral("TEXT"));
    parser.addOption(searchOption);
    const QCommandLineOption uncheckOption(QStringLiteral("uncheck"),
                                           QStringLiteral("A value to untick (repeatable)."),
                                           QStringLiteral("VALUE"));
    parser.addOption(uncheckOption);
    parser.addOptions({ pageOption, fileOption, columnOption, shotOption, quickOption, themeOption,
                        lowOption, computingOption });
    parser.process(app);
    const QString page = parser.value(pageOption);
    const bool computing = parser.isSet(computingOption);
    // --page has no default, so leaving it out ends here too. --computing lifts the need for
    // --file because writeLongColumn() can supply the table.
    if ((page != QStringLiteral("popup") && page != QStringLiteral("histogram")
         && page != QStringLiteral("values"))
        || (!parser.isSet(fileOption) && !computing) || !parser.isSet(shotOption)) {
        std::fprintf(
            stderr,
            "usage: columntools-shot --page popup|histogram|values --file FILE.csv --column N "
            "--screenshot OUT.png [--quick] [--theme NAME] [--low VALUE] "
            "[--computing] [--search TEXT]\n");
        return 2;
    }

    // The theme goes to two places: the application style sheet, and the host's settings, where
    // the popup can ask for it. Both are set before any widget exists.
    Theme theme;
    theme.setTheme(parser.value(themeOption));
    app.setStyleSheet(theme.styleSheet());
    ThemeHost host;
    host.settings.setTheme(theme);

    // Declared ahead of the view, so the folder is removed only after the view is gone. A given
    // --file wins over the generated column, even with --computing.
    QTemporaryDir scratch;
    const QString file
        = parser.isSet(fileOption) ? parser.value(fileOption) : writeLongColumn(scratch);
    auto *model = new TableModel(true);
    model->loadFile(file, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    // The first line holds the column names, like "id,value" in the generated file.
    model->setNumHeaderRows(1);
    TableView view;
    view.setModel(model);
    view.setItemDelegate(new TableDelegate(&view));
    view.resize(560, 420);
    view.move(0, 0);
    view.show();
    // Showing a window is asynchronous. The wait runs the event loop until the window is on
    // screen, and gives up after Qt's default timeout. The popup is opened only after this, as it
    // is placed beside a column of a visible table.
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;

    const int column = parser.value(columnOption).toInt();
    // With three visible columns 0 to 2 pass, while -1 and 3 are refused. A table without columns
    // refuses even the default 0.
    if (column < 0 || column >= model->getVisibleColCount()) {
        std::fprintf(stderr, "no column %d\n", column);
        return 2;
    }
    auto *popup = new ColumnToolsWidget(&host, &view, column, parser.isSet(quickOption), &view);
    popup->showPopup();
    // Page 1 is the histogram and page 0 the values. For "popup" nothing is switched, so the
    // picture has whatever showPopup() opened with.
    if (page == QStringLiteral("histogram"))
        popup->showPage(1);
    else if (page == QStringLiteral("values"))
        popup->showPage(0);
    if (!QTest::qWaitForWindowExposed(popup))
        return 1;
    // This branch also skips the 400 ms wait at the end of the other one, and --low, --uncheck and
    // --search have no effect in it.
    if (computing) {
        // Stopped before its answer is taken, so the page still shows it waiting.
        popup->stopHistogramWorker();
    } else {
        // The bound's check box is cleared first and the number set after it. A popup without that
        // box ignores --low.
        if (parser.isSet(lowOption) && popup->lowBoundOpenBox()) {
            popup->lowBoundOpenBox()->setChecked(false);
            popup->lowBoundBox()->setValue(parser.value(lowOption).toDouble());
        }
        // values() gathers every repetition of --uncheck, where value() would give only the last.
        const QStringList unticked = parser.values(uncheckOption);
        if (ColumnToolsValueList *list = popup->valuesList()) {
            for (int row = 0; row < list->count(); ++row) {
                // Matching uses the value stored under Qt::UserRole, not the text shown, and wants
                // the whole string in the same case: "--uncheck Nor" leaves "North" ticked.
                if (unticked.contains(list->item(row)->data(Qt::UserRole).toString()))
                    list->item(row)->setCheckState(Qt::Unchecked);
            }
        }
        // Key events pass through the field's own typing path, as a user's would, which setting
        // its text directly would skip.
        if (parser.isSet(searchOption) && popup->valuesSearchEdit()) {
            popup->valuesSearchEdit()->setFocus();
            QTest::keyClicks(popup->valuesSearchEdit(), parser.value(searchOption));
        }
        // Keeps the event loop running so that delayed work set off by the changes above, and the
        // repainting, can finish before the grab.
        QTest::qWait(400);
    }

    const QString out = parser.value(shotOption);
    // Only the popup is drawn, without the table behind it. The suffix of the file name picks the
    // image format.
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
