// The code editors' find bar in Replace mode with a find text and a status text, above the
// results table of a find-all with five matches, under the application style sheet.
#include "gallerypage.h"

#include "texteditor/pluginfindreplacewidget.h"
#include "texteditor/pluginfindresultswidget.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Fills the bar and the results table by hand rather than by running a search, so the picture does
// not depend on an editor. The "2 of 5" status and the five matches agree only because both are
// written out here.
GalleryShot pluginFindPage(const Theme &theme)
{
    GalleryShot shot;
    QWidget window;
    applyToolWindowTheme(&window, theme);
    // The sheet gives the bar its icon colours, as the application's does in the program.
    window.setStyleSheet(theme.styleSheet());
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new PluginFindReplaceWidget(QString(), &window);
    bar->setReplaceMode();
    bar->setFindText(QStringLiteral("city"));
    bar->replaceField()->setText(QStringLiteral("town"));
    bar->optionButton(PluginFindReplaceWidget::WholeWordOption)->setChecked(true);
    bar->setStatusText(QStringLiteral("2 of 5"));
    layout->addWidget(bar);

    auto *results = new PluginFindResultsWidget(&window);
    // The text is kept with its leading spaces, because the match columns are counted from the
    // start of the raw line.
    const QStringList lines = {
        QStringLiteral("SELECT name, city FROM people"),
        QStringLiteral("WHERE city = 'Oslo'"),
        QStringLiteral("   OR city LIKE 'Ber%'"),
        QStringLiteral("GROUP BY city"),
        QStringLiteral("ORDER BY city DESC"),
    };
    // Zero-based block numbers, one for each entry of `lines`; the loop indexes both by the same
    // i, so they must stay equally long. They rise with gaps, as matches scattered through a
    // longer text would.
    const int blocks[] = { 0, 3, 4, 8, 11 };
    PluginFindResults matches;
    for (int i = 0; i < lines.size(); ++i) {
        PluginFindResult match;
        match.blockNumber = blocks[i];
        // Position of the first "city", counted from zero: 13 in "SELECT name, city FROM people",
        // 6 in "WHERE city = 'Oslo'". A line without the word would give -1.
        match.column = int(lines.at(i).indexOf(QStringLiteral("city")));
        match.length = 4;
        match.lineNumber = blocks[i] + 1;
        match.lineText = lines.at(i);
        matches.append(match);
    }
    results->setResults(matches);
    layout->addWidget(results);
    // Takes up the spare height, so the bar and the table stay together at the top.
    layout->addStretch(1);

    window.resize(760, 300);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        shot.description = QStringLiteral("the find bar was never shown");
        return shot;
    }
    // Runs the event loop for a moment so that pending layout and painting are done before the
    // grab.
    QTest::qWait(100);
    shot.image = window.grab().toImage();
    int iconsShown = 0;
    // Counts an option only when its button is visible and has an icon, so a missing icon shows up
    // in the description as fewer than 3.
    for (int i = 0; i < PluginFindReplaceWidget::OptionCount; ++i) {
        const QPushButton *option = bar->optionButton(PluginFindReplaceWidget::Option(i));
        iconsShown += option->isVisible() && !option->icon().isNull() ? 1 : 0;
    }
    // Row 0 of the results table is quoted by its text and left out of the number of match rows,
    // hence the minus one.
    shot.description
        = QStringLiteral("the code editors' find bar in Replace mode (%1 px high), %2 of 3 "
                         "option icons in %3, status \"%4\"; below, the results table (%5 px "
                         "high) \"%6\" with %7 match rows")
              .arg(bar->height())
              .arg(iconsShown)
              .arg(bar->iconColor().name(), bar->statusLabel()->text())
              .arg(results->height())
              .arg(results->table()->item(0, 0)->text())
              .arg(results->table()->rowCount() - 1);
    return shot;
}

const GalleryPage page(QStringLiteral("pluginfind"), &pluginFindPage);

} // namespace
