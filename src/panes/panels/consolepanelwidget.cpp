/*
 * Shows running consoles and start pages as tabs and keeps them in step with a list of available
 * consoles. A page that belongs to a listed console carries its id and untranslated title as
 * dynamic properties, so it is still recognised after its tab text is translated.
 * setAvailableConsoles filters the list, matches the existing tabs against it and appends start
 * pages for entries without a tab. A start button only emits the console's id; setConsole can then
 * swap the start page for the console in the same place, and closeConsole swaps it back. The two
 * buttons and the top line lie outside the layout and are placed by hand.
 */
#include "panes/panels/consolepanelwidget.h"

#include "ui/closebutton.h"
#include "ui/panelheaderbuttons.h"
#include "ui/statictabwidget.h"
#include "ui/theme.h"
#include "ui/themecolors.h"

#include <QCoreApplication>
#include <algorithm>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The marks live on the page itself, so they move with it and no list has to be kept parallel to
// the tab order.
const char *const idProperty = "consoleId";
const char *const titleProperty = "consoleTitle";
const char *const placeholderProperty = "consolePlaceholder";
const QString startButtonName = QStringLiteral("console_panel_start_button");

// A null page and a property that was never set both give an empty string, so callers need one
// test.
QString pageString(const QWidget *page, const char *property)
{
    return page ? page->property(property).toString() : QString();
}

void markAsConsoleOf(QWidget *page, const AvailableConsole &console)
{
    page->setProperty(idProperty, console.id);
    page->setProperty(titleProperty, console.title);
}

// The plug-in consoles whose tab titles the program translates.
constexpr const char *translatedTitles[] = {
    QT_TRANSLATE_NOOP("PluginManager", "Formulas"),
    QT_TRANSLATE_NOOP("PluginManager", "Scripts"),
};

} // namespace

// retranslateUi and updateTabVisibility come last because they reach the label, both buttons and
// the top line, which must exist by then.
ConsolePanelWidget::ConsolePanelWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("console_panel"));

    tabs = new StaticTabWidget(this);
    tabs->setObjectName(QStringLiteral("console_panel_tab_widget"));
    tabs->setStyleSheet(
        QStringLiteral("StaticTabWidget#console_panel_tab_widget::tab-bar { alignment: center; }"));
    // Expanding tabs would fill the bar and leave nothing to centre.
    tabs->tabBar()->setExpanding(false);

    noConsolesLabel = new QLabel(this);
    noConsolesLabel->setAlignment(Qt::AlignCenter);

    panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(tabs);
    panelLayout->addWidget(noConsolesLabel);

    placementToolButton = createPanelPlacementButton(this);
    connect(placementToolButton, &QToolButton::clicked, this, [this] {
        // The click only asks for the other placement; the panel itself changes when
        // setPanelPlacement is called.
        Q_EMIT panelPlacementChangeRequested(placement == SEPARATE ? DOCKED : SEPARATE);
    });

    panelCloseButton = createPanelCloseButton(this);
    panelCloseButton->setCheckable(false);
    panelCloseButton->setFocusPolicy(Qt::ClickFocus);
    panelCloseButton->setFlat(true);
    connect(panelCloseButton, &QPushButton::clicked, this,
            &ConsolePanelWidget::closeButtonClickedSignal);

    topBorder = new QWidget(this);
    // The line is laid over the panel outside its layout, so clicks on it have to pass through to
    // what is below.
    topBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    topBorder->setFixedHeight(1);

    connect(tabs, &QTabWidget::tabBarClicked, this, &ConsolePanelWidget::updateTabVisibility);
    connect(tabs, &QTabWidget::currentChanged, this, &ConsolePanelWidget::updateTabVisibility);
    connect(tabs->tabBar(), &QTabBar::currentChanged, this,
            &ConsolePanelWidget::positionCloseButton);

    retranslateUi();
    updateTabVisibility();
}

int ConsolePanelWidget::consoleCount() const
{
    return tabs->count();
}

QWidget *ConsolePanelWidget::consoleWidget(int index) const
{
    return index >= 0 && index < tabs->count() ? tabs->widget(index) : nullptr;
}

bool ConsolePanelWidget::isPlaceholderTab(int index) const
{
    const QWidget *page = consoleWidget(index);
    return page && page->property(placeholderProperty).toBool();
}

void ConsolePanelWidget::setCurrentIndex(int index)
{
    tabs->setCurrentIndex(index);
}

// Only the argument is trimmed here, as setAvailableConsoles has already trimmed the stored
// titles. The comparison is case-sensitive and uses the untranslated title.
int ConsolePanelWidget::availableConsoleIndex(const QString &title) const
{
    const QString trimmed = title.trimmed();
    for (int i = 0; i < available.size(); ++i) {
        if (available[i].title == trimmed)
            return i;
    }
    return -1;
}

// A translated title matches through the tab text, an untranslated one through the page's
// property. The first matching tab wins.
int ConsolePanelWidget::indexOfConsole(const QString &title) const
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title || pageString(tabs->widget(i), titleProperty) == title)
            return i;
    }
    return -1;
}

QWidget *ConsolePanelWidget::createPlaceholder(const AvailableConsole &console)
{
    auto *page = new QWidget(tabs);
    page->setProperty(placeholderProperty, true);
    markAsConsoleOf(page, console);

    auto *start = new QPushButton(tr("Start console"), page);
    start->setFlat(true);
    start->setObjectName(startButtonName);
    start->setStyleSheet(QStringLiteral("QPushButton { padding: 4px 12px; }"));
    start->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The lambda keeps its own copy of the id, because the reference may not outlive this call.
    const QString id = console.id;
    connect(start, &QPushButton::clicked, this,
            [this, id] { Q_EMIT startConsoleRequestedSignal(id); });

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(start, 0, Qt::AlignCenter);
    layout->addStretch(1);
    return page;
}

void ConsolePanelWidget::tabsChanged()
{
    retranslateUi();
    updateTabVisibility();
}

// Marks the page before tabsChanged runs, since retranslateUi reads the title mark to translate
// the tab. A title outside the available list sets no marks, and the tab text is then what
// identifies the console.
int ConsolePanelWidget::addConsoleTab(QWidget *console, const QString &title)
{
    if (!console)
        return -1;
    const int match = availableConsoleIndex(title);
    if (match >= 0) {
        markAsConsoleOf(console, available[match]);
        console->setProperty(placeholderProperty, false);
    }
    const int index = tabs->addTab(console, title);
    tabsChanged();
    return index;
}

int ConsolePanelWidget::setConsole(QWidget *console, const QString &title)
{
    if (!console)
        return -1;
    const int index = indexOfConsole(title);
    if (index < 0)
        return addConsoleTab(console, title);
    if (!isPlaceholderTab(index))
        return index;

    // removeTab makes another tab current, so whether this one was current has to be noted first.
    const bool wasCurrent = tabs->currentIndex() == index;
    QWidget *placeholder = tabs->widget(index);
    tabs->removeTab(index);
    // removeTab does not delete the page. Deletion waits for the event loop because this call may
    // come from a click on the page's own start button.
    placeholder->deleteLater();
    const int match = availableConsoleIndex(title);
    if (match >= 0)
        markAsConsoleOf(console, available[match]);
    console->setProperty(placeholderProperty, false);
    tabs->insertTab(index, console, title);
    retranslateUi();
    if (wasCurrent)
        tabs->setCurrentIndex(index);
    updateTabVisibility();
    return index;
}

// Puts a start page where a running console was. It returns false with the tabs untouched when the
// index is out of range, the tab is a start page already or its title is not available;
// closeConsole removes the tab itself after a false.
bool ConsolePanelWidget::restorePlaceholderTab(int index)
{
    if (index < 0 || index >= tabs->count() || isPlaceholderTab(index))
        return false;
    QString title = pageString(tabs->widget(index), titleProperty);
    if (title.isEmpty())
        title = tabs->tabText(index);
    const int match = availableConsoleIndex(title);
    if (match < 0)
        return false;
    const bool wasCurrent = tabs->currentIndex() == index;
    tabs->removeTab(index);
    const AvailableConsole console = available[match];
    tabs->insertTab(index, createPlaceholder(console), console.title);
    if (wasCurrent)
        tabs->setCurrentIndex(index);
    // The tab was inserted with the untranslated title, which is translated here.
    retranslateUi();
    return true;
}

void ConsolePanelWidget::closeConsole(int index)
{
    if (index < 0 || index >= tabs->count())
        return;
    if (!restorePlaceholderTab(index))
        tabs->removeTab(index);
    // Closing the last tab brings up the empty label.
    updateTabVisibility();
}

// Looking by id first lets a tab survive a rename: when id "py" is listed as "Python" and later as
// "Python 3", the tab is still found and gets the new text. The title serves pages without an id
// or with one that is no longer listed.
int ConsolePanelWidget::availableIndexOfTab(int index) const
{
    const QWidget *page = tabs->widget(index);
    const QString id = pageString(page, idProperty).trimmed();
    if (!id.isEmpty()) {
        for (int i = 0; i < available.size(); ++i) {
            if (available[i].id == id)
                return i;
        }
    }
    QString title = pageString(page, titleProperty);
    if (title.isEmpty())
        title = tabs->tabText(index);
    return availableConsoleIndex(title);
}

// Runs after setAvailableConsoles has put the untranslated titles back on the matched tabs, so the
// tab text can be compared with the entry's title.
bool ConsolePanelWidget::representsAvailable(const AvailableConsole &console) const
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (pageString(tabs->widget(i), idProperty).trimmed() == console.id
            || tabs->tabText(i) == console.title)
            return true;
    }
    return false;
}

void ConsolePanelWidget::setAvailableConsoles(const QList<AvailableConsole> &consoles)
{
    QList<AvailableConsole> kept;
    for (const AvailableConsole &entry : consoles) {
        const AvailableConsole console { entry.id.trimmed(), entry.title.trimmed() };
        if (console.id.isEmpty() || console.title.isEmpty())
            continue;
        // Ids and titles both serve as lookup keys, so neither may occur twice; the first entry
        // wins. Of (a, Py), (a, R) and (b, Py) only (a, Py) is kept.
        const bool repeated = std::any_of(kept.cbegin(), kept.cend(), [&](const auto &other) {
            return other.id == console.id || other.title == console.title;
        });
        if (!repeated)
            kept.append(console);
    }
    // Has to be replaced before the loop, as availableIndexOfTab searches it.
    available = kept;

    // Goes backwards, because removing a tab then moves only tabs that were already visited.
    for (int i = tabs->count() - 1; i >= 0; --i) {
        QWidget *page = tabs->widget(i);
        const int match = availableIndexOfTab(i);
        if (match >= 0) {
            const AvailableConsole &console = available[match];
            markAsConsoleOf(page, console);
            if (!isPlaceholderTab(i))
                page->setProperty(placeholderProperty, false);
            if (tabs->tabText(i) != console.title)
                tabs->setTabText(i, console.title);
            continue;
        }
        if (isPlaceholderTab(i)) {
            tabs->removeTab(i);
            page->deleteLater();
        } else if (!pageString(page, idProperty).trimmed().isEmpty()) {
            // A started console may still be running: it stays, as a console of no available
            // entry, and closes like any other.
            page->setProperty(idProperty, QVariant());
            // An invalid QVariant removes a dynamic property, so later title lookups fall back to
            // the tab text.
            page->setProperty(titleProperty, QVariant());
            page->setProperty(placeholderProperty, QVariant());
        }
    }

    for (const AvailableConsole &console : std::as_const(available)) {
        if (!representsAvailable(console))
            tabs->addTab(createPlaceholder(console), console.title);
    }
    tabsChanged();
}

// The tab widget's visibility is set before the buttons are placed, because positionCloseButton
// reads it.
void ConsolePanelWidget::updateTabVisibility()
{
    const bool any = tabs->count() > 0;
    tabs->setVisible(any);
    noConsolesLabel->setVisible(!any);
    updateTopBorder();
    positionCloseButton();
}

// Measures from the right edge. With the tabs at 0, 600 wide, and two buttons of 20, the pair
// needs 44, so x is 600 - 1 - 4 - 44 = 551 and the close button sits at 575. In a separate window
// the placement button alone needs 20 and moves to 575.
void ConsolePanelWidget::positionCloseButton()
{
    QRect reference;
    // isVisibleTo gives the right answer even while the panel itself is hidden.
    if (tabs->isVisibleTo(this)) {
        reference = tabs->geometry();
    } else {
        reference = QRect(0, 0, width(), tabs->tabBar()->sizeHint().height());
    }
    const bool separate = placement == SEPARATE;
    const int buttonsWidth = separate ? placementToolButton->width()
                                      : placementToolButton->width() + panelCloseButton->width() + 4;
    // In a panel too narrow for the buttons, x stops at 4 instead of going negative and cutting
    // off the left one.
    const int x = qMax(4, reference.left() + reference.width() - 1 - 4 - buttonsWidth);
    const int y = reference.top() + 4;
    placementToolButton->move(x, y);
    panelCloseButton->move(x + placementToolButton->width() + 4, y);
    placementToolButton->raise();
    panelCloseButton->raise();
    placementToolButton->show();
    panelCloseButton->setVisible(!separate);
}

void ConsolePanelWidget::updateTopBorder()
{
    layTopBorderLine(topBorder, width(), placement == SEPARATE);
}

// Repositions at the end, since hiding or showing the close button changes how much room the
// buttons need.
void ConsolePanelWidget::updatePlacementButton()
{
    showPanelPlacement(placementToolButton, placement == SEPARATE, placementIconColor,
                       tr("Move Console Panel back into MainWindow"),
                       tr("Open Console Panel in a Window"));
    panelCloseButton->setVisible(placement != SEPARATE);
    positionCloseButton();
}

void ConsolePanelWidget::setPanelPlacement(PanelPlacementType newPlacement)
{
    // UNDEFINED counts as DOCKED, so the stored placement is not UNDEFINED after this call.
    placement = newPlacement == UNDEFINED ? DOCKED : newPlacement;
    updatePlacementButton();
    updateTopBorder();
}

void ConsolePanelWidget::setTheme(const Theme &theme)
{
    // Kept so that later placement and language changes can redraw the icon in the same colour.
    placementIconColor = themeColor(theme, QStringLiteral("StaticTextColor"));
    updatePlacementButton();
    setTopBorderLineColor(topBorder, themeColor(theme, QStringLiteral("Background3Color")));
    updateTopBorder();
}

// Compares the title mark, not the tab text, with the translation sources. The tab text may
// already be in another language, so this can run again after each language change.
void ConsolePanelWidget::retranslateUi()
{
    noConsolesLabel->setText(tr("No consoles"));
    panelCloseButton->setToolTip(tr("Close Console Panel"));
    updatePlacementButton();
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget *page = tabs->widget(i);
        const QString title = pageString(page, titleProperty);
        for (const char *source : translatedTitles) {
            if (title == QLatin1String(source))
                tabs->setTabText(i, QCoreApplication::translate("PluginManager", source));
        }
        if (isPlaceholderTab(i)) {
            if (auto *start = page->findChild<QPushButton *>(startButtonName))
                start->setText(tr("Start console"));
        }
    }
}

// The floating buttons and the top line are in no layout, so the resize has to move them here.
void ConsolePanelWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTopBorder();
    positionCloseButton();
}

void ConsolePanelWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
