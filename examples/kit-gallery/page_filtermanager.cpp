// The filter manager panel bound to a small table with a row, a column and a SQL filter, two
// saved filters and hidden rows and columns; --hover-row N puts the pointer over a current
// filter.
#include "gallerypage.h"

#include "find/filtermanagerwidget.h"
#include "settings/settings.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {

// Must stay above the page object at the end of the file, whose constructor reads it.
const QString hoverOption = QStringLiteral("hover-row");

// A row or column filter; index counts from 0. compile() comes last, when the location and the
// pattern it belongs to are both set.
FilterData patternFilter(RangeType type, int index, const QString &text)
{
    FilterData filter;
    filter.location = Range(index, type, 0);
    filter.pattern = text;
    filter.compile();
    return filter;
}

// An SQL filter belongs to no row or column: its location is worked out from a slot number, and
// the kind is set by hand. The condition stays plain text and is not compiled here.
FilterData sqlFilter(int slot, const QString &condition)
{
    FilterData filter;
    filter.kind = FilterData::ExplicitIndex;
    filter.location = FilterData::sqlFilterLocation(slot);
    filter.pattern = condition;
    return filter;
}

GalleryShot filterManagerPage(const Theme &theme)
{
    GalleryShot shot;
    // Saved filters go to a folder of this run, never to the user's own.
    QTemporaryDir dir;
    // Set before the model, the view and the panel are made, so that the filters saved below land
    // in the temporary folder, which is deleted with dir when the function returns.
    QCoreApplication::instance()->setProperty("zbrx_app_config_location", dir.path());
    const QString path = dir.filePath(QStringLiteral("people.csv"));
    QFile file(path);
    // A header and 13 people. The first is "Person 1,Town 1,21,7"; the ages run from 21 to 33, so
    // the age filter has rows on both sides of its lower bound.
    QByteArray csv("Name,City,Age,Score\n");
    for (int row = 1; row < 14; ++row)
        csv += "Person " + QByteArray::number(row) + ",Town " + QByteArray::number(row % 4)
            + "," + QByteArray::number(20 + row) + "," + QByteArray::number(row * 7 % 10) + "\n";
    // Comparing the written size catches a short write as well as an error. The close() after it
    // flushes the buffer, which has to happen before the model reads the file by its path.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
        shot.description = QStringLiteral("the table could not be written");
        return shot;
    }
    file.close();

    auto *model = new TableModel(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    TableView view;
    view.setModel(model);
    // A copy: the change reaches the view only through propagateSettings().
    Settings settings = view.getSettings();
    settings.setBoolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, true);
    view.propagateSettings(settings);
    model->rowNumberOffset = 1;
    // One filter of each kind: row 0, column 2 (Age, counted from 0) and an SQL condition. The
    // line break and blanks in the age pattern show how the panel presents a pattern of two lines.
    model->setFilters({ patternFilter(RangeType::Row, 0, QStringLiteral("Person*")),
                        patternFilter(RangeType::Column, 2, QStringLiteral(">25\n  <40")),
                        sqlFilter(0, QStringLiteral("\"Score\" >= 3")) },
                      false, false);
    // Rows 2 to 4 are neighbours and 9 stands alone, so the panel gets both a run and a single row
    // to list. Columns 0 and 1 are Name and City.
    model->setHiddenRows({ 2, 3, 4, 9 }, true);
    model->setHiddenCols({ 0, 1 }, true);

    FilterManagerWidget manager;
    applyToolWindowTheme(&manager, theme);
    manager.setButtonColor(theme.staticTextColor());
    manager.setHoverRowColor(theme.hoverItemColor());
    // The view is handed over when its model already has the filters and the hidden rows and
    // columns.
    manager.setView(&view);
    manager.saveFilter(-1, patternFilter(RangeType::Column, 1, QStringLiteral("Town 2")));
    manager.saveFilter(-1, sqlFilter(0, QStringLiteral("\"Age\" BETWEEN 25 AND 30")));
    manager.resize(520, 640);
    manager.show();
    if (!QTest::qWaitForWindowExposed(&manager)) {
        shot.description = QStringLiteral("the filter manager was never shown");
        return shot;
    }
    QTest::qWait(50);
    auto *filters = manager.findChild<QTableWidget *>(QStringLiteral("filtersTable"));
    // Text that is no number becomes 0 and hovers the first row. The check below leaves out -1,
    // the default, and rows past the end.
    const int hover = GalleryPage::optionValue(hoverOption).toInt();
    if (filters && hover >= 0 && hover < filters->rowCount()) {
        const QPoint at = filters->visualItemRect(filters->item(hover, 1)).center();
        // An item view takes mouse events on its viewport, and visualItemRect() answers in the
        // viewport's coordinates, so the event is aimed there. It is delivered at once and the
        // real pointer stays where it is.
        QMouseEvent move(QEvent::MouseMove, QPointF(at),
                         QPointF(filters->viewport()->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(filters->viewport(), &move);
    }
    QTest::qWait(50);
    shot.image = manager.grab().toImage();

    QStringList sections;
    for (const char *name : { "filtersTable", "savedFiltersTable", "hiddenTable" }) {
        const auto *table = manager.findChild<QTableWidget *>(QLatin1String(name));
        QStringList rows;
        // Picks the column that holds the text: 1 in a table of four columns and in hiddenTable,
        // otherwise 0.
        const int textColumn = table->columnCount() == 4 || QLatin1String(name) == "hiddenTable"
            ? 1
            : 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            QString text = table->item(row, textColumn)->text();
            // Adds the next column unless that is the table's last. With four columns the text is
            // in 1 and column 2 is added; in a hiddenTable of three, column 2 is the last and is
            // left out.
            if (textColumn + 1 < table->columnCount() - 1 && table->item(row, textColumn + 1))
                text += QStringLiteral(" / ") + table->item(row, textColumn + 1)->text();
            rows << text;
        }
        sections << QStringLiteral("%1: %2").arg(QLatin1String(name), rows.join(QStringLiteral("; ")));
    }
    shot.description = QStringLiteral("the filter manager, hovered row %1; %2")
                           .arg(hover)
                           .arg(sections.join(QStringLiteral(" | ")));
    // An invalid QVariant removes the dynamic property again, so code that runs later does not
    // look into the deleted folder.
    QCoreApplication::instance()->setProperty("zbrx_app_config_location", QVariant());
    return shot;
}

const GalleryPage page(QStringLiteral("filtermanager"), &filterManagerPage,
                       { QCommandLineOption(hoverOption,
                                            QStringLiteral("The current filter the pointer is "
                                                           "over, from 0 (none when -1)."),
                                            QStringLiteral("row"), QStringLiteral("-1")) });

} // namespace
