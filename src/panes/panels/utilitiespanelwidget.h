#pragma once

#include "core/filterdata.h"
#include "core/range.h"
#include "panes/panels/externalutilitiestab.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <vector>

class FilePropertiesWidget;
class FilterManagerWidget;
class QButtonGroup;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TableView;

// The panel at the right of the panes: one page at a time about the active table (its file
// properties, its filters, pages that plug-ins add), picked by a column of checkable buttons
// at the panel's right edge. The built-in pages are created when first needed.
class UtilitiesPanelWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor selectedIconColor READ selectedIconColor WRITE setSelectedIconColor)

public:
    enum Page { FilePropertiesPage = 0, FilterManagerPage = 1 };

    explicit UtilitiesPanelWidget(QWidget *parent = nullptr);
    ~UtilitiesPanelWidget() override;

    // Created on first use, and announced then.
    FilePropertiesWidget *filePropertiesWidget();
    FilterManagerWidget *filterManagerWidget();
    // Built-in pages only: 0 or 1.
    void showPage(int page);

    void setView(TableView *view);
    TableView *view() const;
    QAbstractItemModel *model() const { return currentModel; }

    // False, changing nothing, for an empty id, a null page or an id in use; the caller then
    // deletes the page.
    bool addExternalTab(const QString &id, const QString &tooltip, const QString &iconBaseName,
                        QWidget *widget);
    bool showExternalTab(const QString &id);
    void clearExternalTabs();
    int indexOfExternalTab(const QString &id) const;
    const std::vector<ExternalUtilitiesTab> &externalTabs() const { return pluginTabs; }

    void retranslateUi();
    int contentWidth() const;
    QSize sizeHint() const override;

    QColor iconColor() const { return m_iconColor; }
    QColor selectedIconColor() const { return m_selectedIconColor; }
    QStackedWidget *stack() const { return pages; }
    // 0 while File Properties shows, 1 for the Filter Manager, 2 for any other page or without
    // a page stack.
    int currentPageKind() const;
    QButtonGroup *buttonGroup() const { return group; }

public Q_SLOTS:
    void setIconColor(const QColor &color);
    void setSelectedIconColor(const QColor &color);
    void switchToWidget(int index);

Q_SIGNALS:
    void iconColorChangedSignal(QColor color);
    void filePropertiesWidgetCreatedSignal(FilePropertiesWidget *widget);
    void filterManagerWidgetCreatedSignal(FilterManagerWidget *widget);
    void refreshFiltersSignal();
    void removeAllFiltersSignal();
    void filterSelectedColumnsSignal();
    void addFilterSignal();
    void addSavedFilterSignal(FilterData filter);
    void changeFilterLocationSignal(FilterData filter);
    void editFilterPatternSignal(FilterData filter);
    void duplicateFilterSignal(FilterData filter);
    void runSavedFilterWithLocationPromptSignal(FilterData filter);
    void editSavedFilterLocationSignal(int index, FilterData filter);
    void editSavedFilterPatternSignal(int index, FilterData filter);
    void editSavedFilterSignal(int index, FilterData filter);
    void editSavedSqlFilterSignal(int index, FilterData filter);
    void showAllHiddenSignal();
    void hideSelectedRowsSignal();
    void hideSelectedColsSignal();
    void addHiddenRangeSignal();
    void changeHiddenRangeSignal(Range range);

protected:
    void changeEvent(QEvent *event) override;

private:
    QToolButton *createTabButton(const QString &name, const QString &tooltip, bool checked);
    void replacePage(int index, QWidget *widget);
    void connectFilterManagerSignals();
    void refreshFilePropertiesPage();
    void updateIcons();
    void applyButtonIcon(QToolButton *button, const QString &baseName);
    void onPluginPageDestroyed(QObject *page);
    // Every button's id becomes its page's current index.
    void renumberPluginButtons();

    FilePropertiesWidget *fileProperties = nullptr;
    FilterManagerWidget *filterManager = nullptr;
    QWidget *filePropertiesPlaceholder = nullptr;
    QWidget *filterManagerPlaceholder = nullptr;
    QToolButton *filePropertiesButton = nullptr;
    QToolButton *filterManagerButton = nullptr;
    QStackedWidget *pages = nullptr;
    QButtonGroup *group = nullptr;
    QVBoxLayout *buttonColumn = nullptr;
    std::vector<ExternalUtilitiesTab> pluginTabs;
    int iconSize = 24;
    QColor m_iconColor;
    QColor m_selectedIconColor;
    // Guarded: the table may close while the panel still points at it.
    QPointer<TableView> currentView;
    QPointer<QAbstractItemModel> currentModel;
};
