// The Settings page over the built-in settings, searched for "font":
//   kit-gallery --page settings --screenshot OUT.png
#include "gallerypage.h"

#include "preferences/settingsmanagerwidget.h"
#include "settings/settings.h"
#include "ui/searchedit.h"
#include "ui/theme.h"

#include <QTableWidget>
#include <QtTest>

namespace {

// The search hides rows and does not remove them, so rowCount() stays the same and the visible
// rows have to be counted one by one.
int shownRows(const QTableWidget *table)
{
    int shown = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        shown += table->isRowHidden(row) ? 0 : 1;
    return shown;
}

// Shows the page unfiltered, types the search text, then takes the picture and the counts from the
// filtered state.
GalleryShot settingsPage(const Theme &theme)
{
    GalleryShot shot;
    Settings settings;
    settings.setTheme(theme);
    SettingsManagerWidget page(settings);
    page.setStyleSheet(theme.styleSheet());
    page.resize(900, 900);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        shot.description = QStringLiteral("the page was never shown");
        return shot;
    }
    // Setting the text stands in for typing it. The wait runs the event loop so that the filter
    // and the repaint are done before the grab.
    page.searchField()->setText(QStringLiteral("font"));
    QTest::qWait(100);
    shot.image = page.grab().toImage();
    // Each section has a table of its own, so the totals and the visible rows are reported for
    // both.
    const QTableWidget *global = page.sectionTable(SettingsManagerWidget::GlobalSection);
    const QTableWidget *defaults = page.sectionTable(SettingsManagerWidget::DefaultTableSection);
    // Gives the totals before the visible rows: a search that matched nothing would read 0 shown
    // beside an unchanged total.
    shot.description = QStringLiteral("%1 global and %2 default table settings, %3 and %4 shown "
                                      "for \"font\"; text %5, matches %6")
                           .arg(global->rowCount())
                           .arg(defaults->rowCount())
                           .arg(shownRows(global))
                           .arg(shownRows(defaults))
                           .arg(page.textColor().name(), page.highlightedTextColor().name());
    return shot;
}

const GalleryPage page(QStringLiteral("settings"), &settingsPage);

} // namespace
