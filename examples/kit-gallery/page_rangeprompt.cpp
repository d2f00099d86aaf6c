// A small table with a hidden row and a hidden column, and under it the select-range launcher:
// every edit reads the answer as a range list (columns as letters), puts the reading in the
// feedback line and selects what it names.
//   kit-gallery --page rangeprompt [--answer TEXT] --screenshot OUT.png
#include "gallerypage.h"

#include "launcher/launcher.h"
#include "launcher/launcherinput.h"
#include "settings/settings.h"
#include "table/model/tablemodel.h"
#include "ui/theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <climits>

namespace {

// Must come before `page`, which copies it into its option during initialisation.
const QString answerOption = QStringLiteral("answer");

// Wires the launcher to the table model first and types the answer afterwards, so the selection in
// the picture comes out of the same edit signal a user's typing would raise.
GalleryShot rangePromptPage(const Theme &theme)
{
    GalleryShot shot;
    Settings settings;
    settings.setTheme(theme);

    TableModel model(true);
    // The macro is joined to the literal after it at compile time, so it has to expand to a string
    // literal.
    model.loadFile(QStringLiteral(ZBRX_FIXTURE_DIR "/app/people.csv"), false, EDIT,
                   QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
    model.rowNumberOffset = 1;
    model.columnLetters = true;
    // Data row 2 (user row 3) and the "city" column hidden, as a filter would leave them.
    model.tableData.hiddenRows = { 2 };
    // Counted from zero, column 2 is letter C, so the default answer "A-C, E" runs across a hidden
    // column.
    model.tableData.hiddenCols = { 2 };
    model.setMainCell(Range(0, 0, 1));
    model.cellColor = theme.background1Color();
    model.headerCellColor = theme.background2Color();
    model.textColor = theme.textColor();
    model.headerCellTextColor = theme.textColor();
    model.selectedCellColor = theme.selectedItemColor();
    model.mainCellColor = theme.selectedItemColor();

    // Comes after the model, so the host and the table view in it are destroyed while the model
    // still exists.
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, theme.background2Color());
    palette.setColor(QPalette::Base, theme.background1Color());
    palette.setColor(QPalette::Text, theme.textColor());
    palette.setColor(QPalette::WindowText, theme.textColor());
    host.setPalette(palette);
    auto *column = new QVBoxLayout(&host);
    auto *table = new QTableView(&host);
    table->setModel(&model);
    table->horizontalHeader()->setStretchLastSection(true);
    // Turns off the view's own selection; the selected cells in the picture come from the model,
    // which the handler below updates.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(table, 1);
    auto *launcher = new Launcher(settings);
    launcher->setParent(&host);
    launcher->setPromptText(QStringLiteral("Select Range:"));
    launcher->setUseEntryFeedback();
    column->addWidget(launcher);

    // Holds the reading of the latest edit and ends up as the shot's description. It stays empty
    // if no edit arrives.
    QString feedback;
    // Runs on each edit, so half-typed answers are parsed too. One that cannot be read puts its
    // error in brackets in the feedback line and leaves the selection of the last good reading in
    // place.
    QObject::connect(launcher, &Launcher::promptEditedSignal, &host, [&](const QString &text) {
        const LauncherRangeParseResult result
            = parseLauncherRangeListInput(text, true, &model, model.mainCell);
        feedback = result.ok ? result.feedbackText : QStringLiteral("(%1)").arg(result.errorText);
        launcher->setFeedbackText(feedback);
        if (result.ok)
            model.setMainRangeAndSelection(result.mainCell, result.ranges, false);
        // Asks for a repaint, so that the cells are drawn again with the model's new selection.
        table->viewport()->update();
    });

    host.resize(620, 460);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host)) {
        shot.description = QStringLiteral("the window was never shown");
        return shot;
    }
    launcher->putFocusInPromptEditor();
    // Sends one key at a time, so the handler sees the answer grow from "A" to "A-" to "A-C" and
    // so on; the last edit decides the feedback and the selection.
    QTest::keyClicks(launcher->promptEditor(), GalleryPage::optionValue(answerOption));
    // Lets the queued updates run before the picture is taken.
    QCoreApplication::processEvents();
    shot.image = host.grab().toImage();
    shot.description = feedback;
    return shot;
}

// The default answer joins a span and a single column, so both forms pass through the parser.
const GalleryPage page(QStringLiteral("rangeprompt"), &rangePromptPage,
                       { QCommandLineOption(answerOption, QStringLiteral("Answer to type."),
                                            QStringLiteral("text"), QStringLiteral("A-C, E")) });

} // namespace
