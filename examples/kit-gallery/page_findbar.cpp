// The table find bar in Replace mode with a two-line find text and its no-match message, and
// under it the find-all results list as a search over all open files fills it.
#include "gallerypage.h"

#include "find/findreplacetextedit.h"
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Makes the record a search in one file would leave. The cells and texts lists run in step, so
// entry i of one belongs to entry i of the other. The path is only text to show; no file is
// opened.
FileFindResults tableMatches(const QString &name, const QStringList &values, int column)
{
    FileFindResults record;
    record.fileName = name;
    record.filePath = QStringLiteral("/home/user/data/") + name;
    for (int i = 0; i < values.size(); ++i) {
        // Spreads the matches over the table: three values land on rows 3, 7 and 11 of the same
        // column.
        record.matches.cells.push_back({ 3 + 4 * i, column, 1 });
        record.matches.texts.push_back(values.at(i));
    }
    return record;
}

GalleryShot findBarPage(const Theme &theme)
{
    GalleryShot shot;
    QWidget window;
    applyToolWindowTheme(&window, theme);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new FindReplaceWidget(&window);
    // What the application style sheet gives the bar in this theme.
    const QColor selected = theme.color(QStringLiteral("SelectedTextColor"));
    // The selector matches buttons by a dynamic property and not by class, so other buttons in the
    // bar keep their look. Checked options get the theme's selection colour behind their icon.
    bar->setStyleSheet(QStringLiteral("QPushButton[findReplaceOptionButton=\"true\"] "
                                      "{ background-color: transparent; border: none; }"
                                      "QPushButton[findReplaceOptionButton=\"true\"]:checked "
                                      "{ background-color: %1; }")
                           .arg(theme.selectedItemColor().name()));
    bar->setIconColor(theme.staticTextColor());
    // A theme without "SelectedTextColor" gives an invalid colour, and the ordinary text colour
    // takes its place.
    bar->setSelectedIconColor(selected.isValid() ? selected : theme.textColor());
    bar->setReplaceMode();
    // The second line makes the field want more height, which the bar fits later through the event
    // loop; the wait for isHeightUpdatePending() below is there for this.
    bar->findField()->setPlainText(QStringLiteral("Smith\nSmyth"));
    bar->replaceField()->setPlainText(QStringLiteral("Smithe"));
    bar->optionButton(FindReplaceWidget::RegexOption)->setChecked(true);
    bar->optionButton(FindReplaceWidget::HighlightMatchesOption)->setChecked(true);
    bar->showNoMatches(QStringLiteral("x"));
    layout->addWidget(bar);

    auto *results = new FindResultsWidget(&window);
    OpenFileFindResults records;
    // Two files with 2 and 3 matches. The records are moved into the list afterwards and must not
    // be used again here.
    records.push_back(tableMatches(QStringLiteral("people.csv"),
                                   { QStringLiteral("Anna Smith"), QStringLiteral("Jo Smyth") },
                                   2));
    records.push_back(tableMatches(QStringLiteral("orders.csv"),
                                   { QStringLiteral("Smith & Sons"), QStringLiteral("Smithfield"),
                                     QStringLiteral("M. Smyth") },
                                   5));
    results->setAllOpenFilesResults(std::move(records));
    layout->addWidget(results);
    // Takes up the spare height, so the bar and the list stay at the top of the window.
    layout->addStretch(1);

    window.resize(900, 420);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        shot.description = QStringLiteral("the find bar was never shown");
        return shot;
    }
    // Waits after the window is exposed, for at most 2 seconds. A picture taken while the update
    // is pending would show the bar at its old height, and the description would report that
    // height.
    if (!QTest::qWaitFor([bar] { return !bar->isHeightUpdatePending(); }, 2000)) {
        shot.description = QStringLiteral("the find bar never fitted its height");
        return shot;
    }
    // The window lays out again for the bar's new height on a posted layout request.
    QTest::qWait(100);
    shot.image = window.grab().toImage();
    int iconsShown = 0;
    // An option counts only when its button is visible and has an icon. The loop follows
    // OptionCount, whereas the "of 7" in the description is fixed text and has to be changed by
    // hand with the options.
    for (int i = 0; i < FindReplaceWidget::OptionCount; ++i) {
        const QPushButton *option = bar->optionButton(FindReplaceWidget::Option(i));
        iconsShown += option->isVisible() && !option->icon().isNull() ? 1 : 0;
    }
    // The message and the summary go in with one arg() call, so a percent sign in the message
    // cannot be taken for the summary's place.
    shot.description
        = QStringLiteral("the find bar in Replace mode (%1 px high, find field %2 px for two "
                         "lines), %3 of 7 option icons shown, status \"%4\"; below, the results "
                         "list \"%5\" with %6 rows")
              .arg(bar->height())
              .arg(bar->findField()->height())
              .arg(iconsShown)
              .arg(bar->message(), results->summaryText())
              .arg(results->table()->model()->rowCount());
    return shot;
}

const GalleryPage page(QStringLiteral("findbar"), &findBarPage);

} // namespace
