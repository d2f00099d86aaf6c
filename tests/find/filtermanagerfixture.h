/*
 * Sets up a filter manager on a small grid and gives tests short ways to read and press what its
 * tables show. Filters go into the model first and the manager is then told to catch up, after
 * which its tables can be read row by row. The store, view and manager live and die together with
 * the fixture.
 */
#pragma once

#include "find/filtermanagerwidget.h"
#include "settings/settings.h"
#include "sql/saveditemsroot.h"
#include "table/view/viewfixture.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

// A filter manager bound to a shown view of a small grid, with a saved-items store of the
// test's own.
class FilterManagerFixture
{
public:
    explicit FilterManagerFixture(int rows = 12, int cols = 5)
        : store(std::make_unique<SavedItemsRoot>())
        , view(std::make_unique<ViewFixture>(rows, cols))
        , manager(std::make_unique<FilterManagerWidget>())
    {
        manager->resize(500, 700);
        manager->setView(&view->view);
    }

    TableModel *model() const { return view->model; }
    QTableWidget *table(const char *name) const
    {
        return manager->findChild<QTableWidget *>(QLatin1String(name));
    }
    QTableWidget *filters() const { return table("filtersTable"); }
    QTableWidget *saved() const { return table("savedFiltersTable"); }
    QTableWidget *hidden() const { return table("hiddenTable"); }

    // The action buttons sit in one cell widget in the last column. A row without such a widget
    // gives an empty list.
    static QList<QToolButton *> buttons(QTableWidget *table, int row)
    {
        QWidget *cell = table->cellWidget(row, table->columnCount() - 1);
        return cell ? cell->findChildren<QToolButton *>() : QList<QToolButton *>();
    }
    // The row's action button with this tool tip, clicked.
    static bool click(QTableWidget *table, int row, const QString &tip)
    {
        // The tip has to match in full. False means that no button carried it, so callers can
        // check that the action was there.
        for (QToolButton *button : buttons(table, row)) {
            if (button->toolTip() == tip) {
                button->click();
                return true;
            }
        }
        return false;
    }
    // Looks in the first column; null when the row has no check box.
    static QCheckBox *checkBox(QTableWidget *table, int row)
    {
        QWidget *cell = table->cellWidget(row, 0);
        return cell ? cell->findChild<QCheckBox *>() : nullptr;
    }
    // A missing item counts as an empty text, so the position in the list is always the row
    // number.
    static QStringList column(QTableWidget *table, int col)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (table->item(row, col) ? table->item(row, col)->text() : QString());
        return texts;
    }

    // The model must hold the new filters before the manager is notified, and the notification is
    // made by hand here.
    void setFilters(const std::vector<FilterData> &filters)
    {
        model()->setFilters(filters, false, false);
        manager->onFiltersChanged();
    }
    void showColumnsAsLetters(bool letters)
    {
        Settings settings = view->view.getSettings();
        settings.setBoolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
        view->view.propagateSettings(settings);
    }

    static FilterData patternFilter(RangeType type, int index, const QString &text)
    {
        FilterData filter;
        filter.location = Range(index, type, 0);
        filter.pattern = text;
        // Compiled last, once the pattern is in place.
        filter.compile();
        return filter;
    }
    // Here the text is an SQL condition, not a pattern, so compile() is not called; the slot only
    // decides the location.
    static FilterData sqlFilter(int slot, const QString &condition)
    {
        FilterData filter;
        filter.kind = FilterData::ExplicitIndex;
        filter.location = FilterData::sqlFilterLocation(slot);
        filter.pattern = condition;
        return filter;
    }

    // Order matters: members are built from top to bottom and destroyed in reverse, so the manager
    // goes before the view it is bound to, and the store goes last.
    std::unique_ptr<SavedItemsRoot> store;
    std::unique_ptr<ViewFixture> view;
    std::unique_ptr<FilterManagerWidget> manager;
};
