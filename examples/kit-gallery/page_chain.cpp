// A plug-in's chain of three questions asked in a pane over a table of thirty people: a size (an
// integer), a cell with live feedback, then a choice whose answer picks what follows. The answers
// given are typed in turn; the picture shows the breadcrumbs of the answered questions and the
// launcher still waiting, with the cell its highlighted choice names marked in the table.
//   kit-gallery --page chain [--answers "12;B7"] --screenshot OUT.png
#include "gallerypage.h"

#include "commands/command.h"
#include "launcher/chains/scriptedlaunchercontroller.h"
#include "launcher/launcher.h"
#include "launcher/scriptedlauncherpayload.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/theme.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString answersOption = QStringLiteral("answers");

const char chainPayload[] = R"json({"queries": [
  {"id": "size", "title": "Sample Size:", "input_type": "integer",
   "description": "How many rows to draw, for example <b>12</b>"},
  {"id": "start", "title": "Start at Cell:", "input_type": "cell",
   "use_entry_feedback": true, "initial_feedback_text": "(No cell typed)"
},
  {"id": "target", "title": "Write the Sample to:", "highlight_type": "range",
   "use_immediate_selection_feedback": true,
   "options": [{"option": "Below the Sample", "description": "Cell B22", "option_id": "B22"},
               {"option": "Beside the Sample", "description": "Cell D7", "option_id": "D7"},
               {"option": "A New File", "option_id": "new"}],
   "response_map": {"new": "file"}, "next_query_id": "sheetName"},
  {"id": "sheetName", "title": "Column Header:", "editor_text": "sample"},
  {"id": "file", "title": "File Name:", "editor_text": "sample.csv"}
]
})json";

GalleryShot chainPage(const Theme &theme)
{
    GalleryShot shot;
    qApp->setStyleSheet(theme.styleSheet());
    Settings settings;
    settings.setTheme(theme);
    settings.setBoolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, true);

    CommandTable commands;
    PaneView pane(commands);
    pane.setTheme(theme);
    auto *view = new TableView;
    view->setModel(new TableModel(true));
    view->setItemDelegate(new TableDelegate(view));
    QTemporaryDir folder;
    QByteArray csv = "id,name,city,age\n";
    for (int row = 1; row <= 30; ++row)
        csv += QByteArray::number(row) + ",Person " + QByteArray::number(row) + ",Town,"
            + QByteArray::number(20 + row) + '\n';
    QFile file(folder.filePath(QStringLiteral("people.csv")));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
        shot.description = QStringLiteral("the table could not be written");
        return shot;
    }
    file.close();
    view->loadFile(file.fileName(), false);
    view->tableModel()->rowNumberOffset = 1;
    view->tableModel()->columnLetters = true;
    pane.addTableView(view);
    pane.setCurrentTableView(view);
    pane.resize(760, 640);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane)) {
        shot.description = QStringLiteral("the pane was never shown");
        return shot;
    }

    ScriptedLauncherPayload payload = parseScriptedLauncherPayload(QString::fromUtf8(chainPayload));
    QStringList answers = GalleryPage::optionValue(answersOption).split(QLatin1Char(';'));
    ScriptedLauncherController controller(&pane, view, settings, {}, &pane);
    // Each launcher the pane shows gets the next given answer, typed; the first one left
    // unanswered has its first choice picked, is pictured, and closes the chain.
    QObject::connect(&pane, &PaneView::addContextSignal, &controller, [&] {
        QTimer::singleShot(200, &controller, [&] {
            Launcher *launcher = controller.currentLauncher();
            if (!launcher)
                return;
            if (!answers.isEmpty()) {
                QTest::keyClicks(launcher->promptEditor(), answers.takeFirst());
                QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
                return;
            }
            QTest::keyClick(launcher->promptEditor(), Qt::Key_Down);
            QTest::keyClick(launcher->promptEditor(), Qt::Key_Up);
            QCoreApplication::processEvents();
            shot.image = pane.grab().toImage();
            shot.description = QStringLiteral("%1 breadcrumbs over \"%2\"")
                                   .arg(pane.prevOptionList().size())
                                   .arg(launcher->promptText());
            launcher->cancel();
        });
    });
    controller.run(std::move(payload.queries));
    qApp->setStyleSheet(QString());
    return shot;
}

const GalleryPage page(QStringLiteral("chain"), &chainPage,
                       { QCommandLineOption(answersOption,
                                            QStringLiteral("Answers to type, separated by ';'."),
                                            QStringLiteral("list"), QStringLiteral("12;B7")) });

} // namespace
