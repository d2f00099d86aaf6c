// A launcher with twelve choices narrowed by a prompt: matched letters bold in the highlight
// colour, state pills, key caps of one and two chords and of alternatives, description lines,
// a "(current file)" row and the first row selected.
#include "gallerypage.h"

#include "launcher/launcher.h"
#include "launcher/optionlistmodel.h"
#include "launcher/optionlistwidget.h"
#include "ui/theme.h"

#include <QTest>
#include <QVBoxLayout>

namespace {

// Both optionListPage() and the QCommandLineOption at the end of the file use this string, so the
// name is spelled once. It has to stay above `page`: objects at namespace scope in one file are
// initialised in order of definition, and `page` is built from it.
const QString promptOption = QStringLiteral("prompt");

// Builds one option from UTF-8 literals. An empty state or keystroke leaves that field an empty
// string. In a keystroke, a comma parts the chords of one sequence ("ctrl+k, ctrl+b") and a bar
// parts alternatives ("f5|ctrl+r").
OptionData choice(const char *text, const char *state, const char *keystroke,
                  const char *description)
{
    OptionData option(QString::fromUtf8(text), QString::fromUtf8(description), QString());
    option.valueText = QString::fromUtf8(state);
    option.shortcut = QString::fromUtf8(keystroke);
    return option;
}

// The description in optionListPage() spells out "of 12 choices", so adding or removing an entry
// here means changing that text too.
std::vector<OptionData> twelveChoices()
{
    return {
        choice("(current file)", "", "", "/home/user/people.csv"),
        choice("File: Save As...", "", "ctrl+shift+s", "Write the table under a new name"),
        choice("Table: Add Column Before", "", "ctrl+k, ctrl+b", ""),
        choice("View: Show Line Numbers", "On", "", ""),
        choice("Table: Absolute Values", "", "", "Replace numbers by their magnitude"),
        choice("Edit: Abbreviate Cells", "", "f5|ctrl+r", ""),
        choice("Data: Tab Separated", "Comma", "", ""),
        choice("View: Alternating Row Background", "A very long current state value", "alt+b", ""),
        choice("Edit: About", "", "f1", ""),
        choice("Table: Sort by Column", "", "ctrl+alt+s", "Ascending, stable"),
        choice("File: Open Recent", "", "", ""),
        choice("Data: Label Columns", "Off", "", ""),
    };
}

GalleryShot optionListPage(const Theme &theme)
{
    GalleryShot shot;
    const QString prompt = GalleryPage::optionValue(promptOption);
    Settings settings;
    settings.setTheme(theme);

    // The host lives on the stack and deletes its children, so the widgets made with new below
    // need no delete. The settings are declared earlier and so outlive the launcher that was built
    // from them.
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, theme.background2Color());
    palette.setColor(QPalette::Base, theme.background1Color());
    palette.setColor(QPalette::Text, theme.textColor());
    palette.setColor(QPalette::WindowText, theme.textColor());
    host.setPalette(palette);
    auto *column = new QVBoxLayout(&host);
    // Created without a parent; setParent() below hands it to the host, which then owns it.
    auto *launcher = new Launcher(settings);
    launcher->setPromptText(QStringLiteral("Command:"));
    launcher->setOptions(twelveChoices());
    launcher->setParent(&host);
    column->addWidget(launcher);
    host.resize(560, 600);
    host.show();
    // On failure the image stays null and the description carries the reason.
    if (!QTest::qWaitForWindowExposed(&host)) {
        shot.description = QStringLiteral("the window was never shown");
        return shot;
    }
    // The prompt goes in only after the twelve options are set and the window is up, so the
    // height, the row count and the selected row below are all read with the prompt applied.
    launcher->setEditorText(prompt);
    launcher->adjustHeight(0, 600);
    host.adjustSize();
    // adjustSize() may change the width as well, so it is put back to 560 here and only the height
    // follows the layout's hint.
    host.resize(560, host.sizeHint().height());
    // Delivers the pending layout and resize events before anything is measured or grabbed.
    QCoreApplication::processEvents();

    QStringList shown;
    const OptionListWidget *list = launcher->optionList();
    const OptionListModel *model = list->optionModel();
    // Lists the rows in model order as "text (score)", which makes the ranking readable without
    // the picture.
    for (int row = 0; row < model->rowCount(); ++row)
        shown.append(QStringLiteral("%1 (%2)")
                         .arg(model->data(model->index(row, 0)).toString())
                         .arg(model->rowAt(row)->score));
    shot.image = host.grab().toImage();
    // The last two values go through one arg() call, which fills both places in a single pass, so
    // a percent sign in the selected text is not taken for the place of the row list.
    shot.description
        = QStringLiteral("prompt \"%1\": %2 of 12 choices, rows %3 px, selected "
                         "\"%4\"; %5")
              .arg(prompt)
              .arg(model->rowCount())
              .arg(list->rowHeight())
              .arg(list->currentOptionResponseString(), shown.join(QStringLiteral(", ")));
    return shot;
}

// The last argument of the option is its default value, so the page has a prompt of "ab" to filter
// by when none is given.
const GalleryPage page(QStringLiteral("optionlist"), &optionListPage,
                       { QCommandLineOption(promptOption,
                                            QStringLiteral("Prompt text to filter by."),
                                            QStringLiteral("text"), QStringLiteral("ab")) });

} // namespace
