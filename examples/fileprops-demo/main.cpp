// The file properties panel for one file, beside a workbook export's file list of three rows;
// with --screenshot it writes a picture of both and quits.
#include "core/context.h"
#include "core/utilities_detection.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/tabs/filetabslist.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTimer>
#include <QWidget>

#include <climits>
#include <cstdio>

namespace {

// The application style sheet gives the switches their colours; without one they are blank.
const char *const demoStyleSheet = R"(
ToggleButton {
    qproperty-trackTrueColor: #4a90d9;
    qproperty-trackFalseColor: #9a9a9a;
    qproperty-thumbTrueColor: #ffffff;
    qproperty-thumbFalseColor: #f0f0f0;
}
)";

} // namespace

// Returns 2 when no table is named. Otherwise the code comes from the event loop: 1 if the picture
// could not be saved, 0 if it was.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setStyleSheet(QString::fromLatin1(demoStyleSheet));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("File properties panel demo"));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a picture to <file> and quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("table"), QStringLiteral("The file to show."));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    // Only the first name is used; further ones are ignored.
    if (files.isEmpty()) {
        std::fputs("fileprops-demo: name a table file\n", stderr);
        return 2;
    }

    // The window resolves detection before it loads; the table reads with the delimiter found.
    const QString delimiter = Utilities::detectDelimiter(files.constFirst());
    // Declared before the top window, so it is destroyed after it: the panel inside keeps a plain
    // pointer to this model.
    TableModel model(true);
    model.loadFile(files.constFirst(), false, EDIT, delimiter, delimiter, AUTO, RFC_4180, INT_MAX);

    QWidget top;
    top.setWindowTitle(QStringLiteral("File properties"));
    auto *layout = new QHBoxLayout(&top);
    auto *panel = new FilePropertiesWidget;
    // The model and the context are set first because updateFromModel() fills the panel from what
    // is already there.
    panel->model = &model;
    panel->setContext(TABLE_ACTIVE_CONTEXT);
    panel->updateFromModel();
    panel->setMinimumWidth(470);
    // Adding to the layout makes the top window the panel's parent, and so its owner. Stretch 1
    // here against 0 for the list gives the panel the spare width.
    layout->addWidget(panel, 1);

    auto *list = new FileTabsList;
    list->setProperty("compactTable", true);
    const QString name = QFileInfo(files.constFirst()).fileName();
    // Only the first row follows the argument, cut to its last path part: "data/prices.csv" shows
    // as "prices.csv". The other two are fixed text.
    list->setEntries(
        { FileTabEntry { nullptr, QStringLiteral("Prices"), name },
          FileTabEntry { nullptr, QStringLiteral("Cities"), QStringLiteral("cities.csv") },
          FileTabEntry { nullptr, QStringLiteral("Stock"), QStringLiteral("stock.tsv") } });
    list->setMinimumWidth(330);
    layout->addWidget(list, 0, Qt::AlignTop);
    top.resize(860, 900);
    top.show();

    if (parser.isSet(screenshot)) {
        const QString target = parser.value(screenshot);
        // The timer can fire only once exec() runs below, which leaves 300 ms for showing and
        // laying out the window. The target is captured by value because it goes out of scope with
        // this block, long before the call; app and top live until main returns.
        QTimer::singleShot(300, &app, [&app, &top, target] {
            const bool saved = top.grab().save(target);
            if (!saved)
                std::fprintf(stderr, "fileprops-demo: cannot write %s\n", qPrintable(target));
            // Ends exec() with this value, which main then returns.
            app.exit(saved ? 0 : 1);
        });
    }
    // Without --screenshot this runs until the window is closed.
    return app.exec();
}
