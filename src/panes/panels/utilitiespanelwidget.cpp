/*
 * Shows one page at a time beside a column of checkable buttons. A page's index in the stack must
 * equal its button's id in the exclusive group, since a click sends that id to switchToWidget(),
 * which uses it as the index. Empty placeholders hold indexes 0 and 1 until the built-in pages are
 * needed, so plug-in pages start at 2. setView() hands the active table to the pages that exist,
 * and a built-in page made later picks it up on creation.
 */
#include "panes/panels/utilitiespanelwidget.h"

#include "core/utilities_fonts.h"
#include "core/utilities_icons.h"
#include "find/filtermanagerwidget.h"
#include "panes/panels/filepropertieswidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/themedicons.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int minimumPanelWidth = 450;

// The six hex digits that themedIconPath() is given, without the hash: QColor(255, 128, 0) gives
// "ff8000". Alpha is dropped.
QString colorText(const QColor &color)
{
    return color.name(QColor::HexRgb).right(6).toLower();
}

// Ids are stored and looked up in this form, so " Plugin.A " and "plugin.a" name the same tab.
QString tabKey(const QString &id)
{
    return id.trimmed().toLower();
}

// A widget without a layout reports a minimum size hint of -1, which must not shrink the sum in
// contentWidth().
int positiveOrZero(int width)
{
    return width > 0 ? width : 0;
}

// The tooltips of the plug-in pages the program knows, so they follow the language too.
struct KnownPluginTab
{
    // Compared with the stored key as it stands, so it has to be trimmed and lower case already.
    const char *id;
    const char *context;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; retranslateUi() does the lookup, so each
// switch of language gets a fresh translation.
constexpr KnownPluginTab knownPluginTabs[] = {
    { "plugin.formulas.formula_manager", "FormulasPlugin",
      QT_TRANSLATE_NOOP("FormulasPlugin", "Formula Manager") },
    { "plugin.scripts.script_manager", "ScriptsPlugin",
      QT_TRANSLATE_NOOP("ScriptsPlugin", "Script Manager") },
    { "plugin.terminal_commands.terminal_commands", "TerminalCommandsPlugin",
      QT_TRANSLATE_NOOP("TerminalCommandsPlugin", "Terminal Commands") },
};

} // namespace

TableView *UtilitiesPanelWidget::view() const
{
    return currentView;
}

UtilitiesPanelWidget::UtilitiesPanelWidget(QWidget *parent)
    : QWidget(parent)
{
    // Before any child exists, so that every page, plug-in pages too, inherits it.
    setFont(fontOnePointLarger(font()));
    setObjectName(QStringLiteral("utilities_panel"));

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    pages = new QStackedWidget(this);
    filePropertiesPlaceholder = new QWidget(pages);
    filterManagerPlaceholder = new QWidget(pages);
    pages->addWidget(filePropertiesPlaceholder);
    pages->addWidget(filterManagerPlaceholder);

    buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(5);
    buttonColumn->setAlignment(Qt::AlignTop);
    buttonColumn->setContentsMargins(5, 10, 5, 0);
    // Checked from the start because the stack opens on index 0, its first page.
    filePropertiesButton
        = createTabButton(QStringLiteral("Properties"), tr("File Properties"), true);
    filterManagerButton = createTabButton(QStringLiteral("Filter"), tr("Filter Manager"), false);
    buttonColumn->addWidget(filePropertiesButton);
    buttonColumn->addWidget(filterManagerButton);
    // The stretch stays the last item of the column; addExternalTab() counts on that to find its
    // insertion point.
    buttonColumn->addStretch();

    outer->addWidget(pages, 1);
    outer->addLayout(buttonColumn, 0);

    group = new QButtonGroup(this);
    group->setExclusive(true);
    // The ids are the stack indexes of the two placeholders added above.
    group->addButton(filePropertiesButton, FilePropertiesPage);
    group->addButton(filterManagerButton, FilterManagerPage);
    connect(group, &QButtonGroup::idClicked, this, &UtilitiesPanelWidget::switchToWidget);
    // Needs both built-in buttons, so it comes after they are made.
    updateIcons();
}

UtilitiesPanelWidget::~UtilitiesPanelWidget()
{
    // The pages die with the stack after this object's own members: their destruction must
    // not reach the renumbering any more.
    for (const ExternalUtilitiesTab &tab : pluginTabs) {
        if (tab.widget)
            disconnect(tab.widget, &QObject::destroyed, this,
                       &UtilitiesPanelWidget::onPluginPageDestroyed);
    }
}

QToolButton *UtilitiesPanelWidget::createTabButton(const QString &name, const QString &tooltip,
                                                   bool checked)
{
    auto *button = new QToolButton(this);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setCheckable(true);
    button->setChecked(checked);
    button->setToolTip(tooltip);
    button->setObjectName(name.toLower() + QStringLiteral("_button"));
    return button;
}

// Swaps the page at an index while the same index stays current. The old page is deleted from the
// event loop, not at once, so a call made from one of its own handlers can still return.
void UtilitiesPanelWidget::replacePage(int index, QWidget *widget)
{
    if (!pages || !widget)
        return;
    const int current = pages->currentIndex();
    QWidget *old = pages->widget(index);
    if (old == widget)
        return;
    if (old) {
        pages->removeWidget(old);
        old->deleteLater();
    }
    pages->insertWidget(index, widget);
    // Removing and inserting shift the stack's current index. With page 0 of 2 showing, the
    // removal makes the other page current at 0, and the insertion pushes it to 1; this line goes
    // back to 0, now the new page.
    if (current >= 0 && current < pages->count())
        pages->setCurrentIndex(current);
}

FilePropertiesWidget *UtilitiesPanelWidget::filePropertiesWidget()
{
    if (fileProperties)
        return fileProperties;
    // The member is set before the page is announced, so a listener that calls this method again
    // gets the same page rather than a second one.
    fileProperties = new FilePropertiesWidget(this);
    replacePage(FilePropertiesPage, fileProperties);
    // Filled before the signal goes out, so listeners receive a page that already shows the
    // current model.
    if (currentModel)
        refreshFilePropertiesPage();
    updateGeometry();
    Q_EMIT filePropertiesWidgetCreatedSignal(fileProperties);
    return fileProperties;
}

FilterManagerWidget *UtilitiesPanelWidget::filterManagerWidget()
{
    if (filterManager)
        return filterManager;
    filterManager = new FilterManagerWidget(this);
    replacePage(FilterManagerPage, filterManager);
    // Connected before the view is handed over, so a request the page raises while taking the view
    // is forwarded too.
    connectFilterManagerSignals();
    if (currentView)
        filterManager->setView(currentView);
    updateGeometry();
    Q_EMIT filterManagerWidgetCreatedSignal(filterManager);
    return filterManager;
}

// Passes the page's requests on as the panel's own signals, so that others can connect to the
// panel before the page exists. Call it once per page: a second call would deliver each request
// twice.
void UtilitiesPanelWidget::connectFilterManagerSignals()
{
    using F = FilterManagerWidget;
    using U = UtilitiesPanelWidget;
    F *f = filterManager;
    connect(f, &F::refreshFiltersSignal, this, &U::refreshFiltersSignal);
    connect(f, &F::removeAllFiltersSignal, this, &U::removeAllFiltersSignal);
    connect(f, &F::filterSelectedColumnsSignal, this, &U::filterSelectedColumnsSignal);
    connect(f, &F::addFilterSignal, this, &U::addFilterSignal);
    connect(f, &F::addSavedFilterSignal, this, &U::addSavedFilterSignal);
    connect(f, &F::changeFilterLocationSignal, this, &U::changeFilterLocationSignal);
    connect(f, &F::editFilterPatternSignal, this, &U::editFilterPatternSignal);
    connect(f, &F::duplicateFilterSignal, this, &U::duplicateFilterSignal);
    connect(f, &F::runSavedFilterWithLocationPromptSignal, this,
            &U::runSavedFilterWithLocationPromptSignal);
    connect(f, &F::editSavedFilterLocationSignal, this, &U::editSavedFilterLocationSignal);
    connect(f, &F::editSavedFilterPatternSignal, this, &U::editSavedFilterPatternSignal);
    connect(f, &F::editSavedFilterSignal, this, &U::editSavedFilterSignal);
    connect(f, &F::editSavedSqlFilterSignal, this, &U::editSavedSqlFilterSignal);
    connect(f, &F::showAllHiddenSignal, this, &U::showAllHiddenSignal);
    connect(f, &F::hideSelectedRowsSignal, this, &U::hideSelectedRowsSignal);
    connect(f, &F::hideSelectedColsSignal, this, &U::hideSelectedColsSignal);
    connect(f, &F::addHiddenRangeSignal, this, &U::addHiddenRangeSignal);
    connect(f, &F::changeHiddenRangeSignal, this, &U::changeHiddenRangeSignal);
}

void UtilitiesPanelWidget::refreshFilePropertiesPage()
{
    if (!fileProperties)
        return;
    // Null when there is no model or it is not a TableModel; the page is updated either way, so it
    // does not keep the previous table's model.
    fileProperties->model = qobject_cast<TableModel *>(currentModel.data());
    fileProperties->updateFromModel();
}

// Receives the clicked button's id. The built-in page is created first, so that the index leads to
// the real page and not its placeholder. The checked button is left alone, as the click has
// already moved the mark.
void UtilitiesPanelWidget::switchToWidget(int index)
{
    if (index == FilePropertiesPage)
        filePropertiesWidget();
    else if (index == FilterManagerPage)
        filterManagerWidget();
    pages->setCurrentIndex(index);
    // The size hint depends on the current page, so the surrounding layout has to ask for it again
    // after a switch.
    updateGeometry();
}

void UtilitiesPanelWidget::showPage(int page)
{
    if (page < 0 || page == 2 || page >= pages->count())
        return;
    if (page == FilePropertiesPage)
        filePropertiesWidget();
    else if (page == FilterManagerPage)
        filterManagerWidget();
    pages->setCurrentIndex(page);
    // Checking a button in code does not emit idClicked, so this only moves the mark and does not
    // run switchToWidget().
    if (QAbstractButton *button = group->button(page))
        button->setChecked(true);
    updateGeometry();
}

// Gives the position in pluginTabs, not the stack index: the first plug-in tab is 0 here while its
// page was added at 2. Returns -1 for an unknown id.
int UtilitiesPanelWidget::indexOfExternalTab(const QString &id) const
{
    const QString key = tabKey(id);
    for (std::size_t i = 0; i < pluginTabs.size(); ++i) {
        if (pluginTabs[i].id == key)
            return int(i);
    }
    return -1;
}

bool UtilitiesPanelWidget::showExternalTab(const QString &id)
{
    const int position = indexOfExternalTab(id);
    if (position < 0)
        return false;
    const ExternalUtilitiesTab &tab = pluginTabs[std::size_t(position)];
    // Asks the stack for the index instead of using the stored one. A tab whose page is gone gives
    // -1 and the call returns false, with the current page unchanged.
    const int index = tab.widget ? pages->indexOf(tab.widget) : -1;
    if (index < 0 || index >= pages->count())
        return false;
    pages->setCurrentIndex(index);
    if (tab.button)
        tab.button->setChecked(true);
    updateGeometry();
    return true;
}

// A null view clears the current table and is passed on to the pages as well.
void UtilitiesPanelWidget::setView(TableView *view)
{
    currentView = view;
    currentModel = view ? view->model() : nullptr;
    if (fileProperties)
        refreshFilePropertiesPage();
    if (filterManager)
        filterManager->setView(view);
    // Plug-in pages share no base class here, so the method is found by name at run time. A page
    // takes part only if it declares setView(TableView*) as a slot or Q_INVOKABLE; others are
    // skipped without a warning.
    const QByteArray signature = QMetaObject::normalizedSignature("setView(TableView*)");
    for (const ExternalUtilitiesTab &tab : pluginTabs) {
        QWidget *page = tab.widget;
        if (!page || page->metaObject()->indexOfMethod(signature.constData()) < 0)
            continue;
        // Direct, so the page has taken the view, or dropped the old one, before this method
        // returns.
        QMetaObject::invokeMethod(page, "setView", Qt::DirectConnection, Q_ARG(TableView *, view));
    }
}

bool UtilitiesPanelWidget::addExternalTab(const QString &id, const QString &tooltip,
                                          const QString &iconBaseName, QWidget *widget)
{
    const QString key = tabKey(id);
    if (key.isEmpty() || !widget || indexOfExternalTab(key) >= 0)
        return false;
    if (widget->parentWidget() != pages)
        widget->setParent(pages);
    // Appended at the end, so the indexes of earlier pages and the ids of their buttons stay
    // valid.
    const int stackIndex = pages->addWidget(widget);
    QToolButton *button = createTabButton(key, tooltip, false);
    group->addButton(button, stackIndex);
    // The position of the trailing stretch. With two buttons and the stretch the count is 3, so
    // the new button goes in at 2, below the others and above the stretch.
    const int stretchPosition = buttonColumn->count() - 1;
    if (stretchPosition >= 0)
        buttonColumn->insertWidget(stretchPosition, button);
    else
        buttonColumn->addWidget(button);
    pluginTabs.push_back({ key, tooltip, iconBaseName, widget, button, stackIndex });
    connect(widget, &QObject::destroyed, this, &UtilitiesPanelWidget::onPluginPageDestroyed);
    updateIcons();
    updateGeometry();
    return true;
}

void UtilitiesPanelWidget::onPluginPageDestroyed(QObject *page)
{
    // Still in the stack while it is being destroyed: take it out first so that the later
    // pages' indexes are the ones they will keep.
    pages->removeWidget(static_cast<QWidget *>(page));
    renumberPluginButtons();
}

// With plug-in pages at 2, 3 and 4, losing the one at 3 moves the last to 3, and its button's id
// must follow from 4 to 3. Entries are kept even without a page, so positions in pluginTabs do not
// move and the id stays taken until clearExternalTabs().
void UtilitiesPanelWidget::renumberPluginButtons()
{
    for (ExternalUtilitiesTab &tab : pluginTabs) {
        tab.stackIndex = tab.widget ? pages->indexOf(tab.widget) : -1;
        if (!tab.button)
            continue;
        // A button whose page is gone leads nowhere: out of the group, so no click reaches
        // another page.
        if (tab.stackIndex < 0)
            group->removeButton(tab.button);
        else
            group->setId(tab.button, tab.stackIndex);
    }
}

void UtilitiesPanelWidget::clearExternalTabs()
{
    for (ExternalUtilitiesTab &tab : pluginTabs) {
        if (tab.button) {
            group->removeButton(tab.button);
            buttonColumn->removeWidget(tab.button);
            tab.button->deleteLater();
        }
        if (tab.widget) {
            // The page is taken out of the stack here and deleted later, when its entry is gone,
            // so its destruction has nothing left to renumber.
            disconnect(tab.widget, &QObject::destroyed, this,
                       &UtilitiesPanelWidget::onPluginPageDestroyed);
            pages->removeWidget(tab.widget);
            tab.widget->deleteLater();
        }
    }
    pluginTabs.clear();
    updateIcons();
    updateGeometry();
}

// The width the current page needs without being cut, plus the button column, the margins and the
// spacing.
int UtilitiesPanelWidget::contentWidth() const
{
    int width = 0;
    QWidget *current = pages->currentWidget();
    if (auto *scrollArea = qobject_cast<QScrollArea *>(current)) {
        int scrolled = 0;
        // A scroll area's own minimum says little about its content, so the inner widget is
        // measured with the frame on both sides: 500 wide with a frame of 1 gives 502.
        if (QWidget *inner = scrollArea->widget())
            scrolled
                = positiveOrZero(inner->minimumSizeHint().width() + 2 * scrollArea->frameWidth());
        width = qMax(scrollArea->minimumSizeHint().width(), scrolled);
    } else if (current) {
        width = positiveOrZero(current->minimumSizeHint().width());
    } else {
        width = positiveOrZero(pages->minimumSizeHint().width());
    }
    width += buttonColumn->sizeHint().width();
    if (QLayout *outer = layout()) {
        const QMargins margins = outer->contentsMargins();
        width += margins.left() + margins.right() + outer->spacing();
    }
    return width;
}

QSize UtilitiesPanelWidget::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // Content of 380 still gives 450, while content of 520 gives 520.
    hint.setWidth(qMax(minimumPanelWidth, contentWidth()));
    return hint;
}

void UtilitiesPanelWidget::setIconColor(const QColor &color)
{
    // An unchanged colour neither redraws the icons nor emits the signal.
    if (color == m_iconColor)
        return;
    m_iconColor = color;
    updateIcons();
    Q_EMIT iconColorChangedSignal(color);
}

void UtilitiesPanelWidget::setSelectedIconColor(const QColor &color)
{
    if (color == m_selectedIconColor)
        return;
    m_selectedIconColor = color;
    updateIcons();
}

void UtilitiesPanelWidget::updateIcons()
{
    applyButtonIcon(filePropertiesButton, QStringLiteral("File Properties"));
    applyButtonIcon(filterManagerButton, QStringLiteral("Filter Manager"));
    for (const ExternalUtilitiesTab &tab : pluginTabs) {
        if (tab.button)
            applyButtonIcon(tab.button, tab.iconBaseName);
    }
}

// Until a style sheet gives the colours, the palette's do: the buttons are never blank squares,
// whatever the theme.
void UtilitiesPanelWidget::applyButtonIcon(QToolButton *button, const QString &baseName)
{
    if (!button)
        return;
    const QColor normal
        = m_iconColor.isValid() ? m_iconColor : palette().color(QPalette::ButtonText);
    // Falls back in steps: the selected colour, then the normal icon colour, then the palette's
    // highlight. With only iconColor set, checked and unchecked buttons share one colour.
    const QColor selected = m_selectedIconColor.isValid() ? m_selectedIconColor
        : m_iconColor.isValid()                           ? m_iconColor
                                                          : palette().color(QPalette::Highlight);
    const QString normalPath = themedIconPath(baseName, colorText(normal));
    const QString selectedPath = themedIconPath(baseName, colorText(selected));
    // The first image that loads is used, the normal colour before the selected one; only when
    // both fail is another colour variant looked up.
    QString baseImage;
    if (Utilities::isLoadableImage(normalPath))
        baseImage = normalPath;
    else if (Utilities::isLoadableImage(selectedPath))
        baseImage = selectedPath;
    else
        baseImage = findIconColorVariant(baseName);
    button->setIcon(
        Utilities::makeCheckableIcon(normalPath, selectedPath, selected, baseImage, normal));
}

void UtilitiesPanelWidget::retranslateUi()
{
    filePropertiesButton->setToolTip(tr("File Properties"));
    filterManagerButton->setToolTip(tr("Filter Manager"));
    for (const ExternalUtilitiesTab &tab : pluginTabs) {
        if (!tab.button)
            continue;
        // A tab that is not in the known table keeps the tooltip it was added with.
        QString tooltip = tab.tooltip;
        for (const KnownPluginTab &known : knownPluginTabs) {
            if (tab.id == QLatin1String(known.id))
                tooltip = QCoreApplication::translate(known.context, known.text);
        }
        tab.button->setToolTip(tooltip);
    }
    if (fileProperties)
        fileProperties->retranslateUi();
    if (filterManager)
        filterManager->retranslateUi();
    updateGeometry();
}

void UtilitiesPanelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // With both colours set, the icons take nothing from the palette and need no redraw when it
    // changes.
    const bool paletteColours = !m_iconColor.isValid() || !m_selectedIconColor.isValid();
    if (paletteColours
        && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        updateIcons();
    QWidget::changeEvent(event);
}

int UtilitiesPanelWidget::currentPageKind() const
{
    const int index = pages ? pages->currentIndex() : -1;
    // The 2 is a kind and not an index: a plug-in page at index 4 gives 2 as well.
    return index == FilePropertiesPage || index == FilterManagerPage ? index : 2;
}
