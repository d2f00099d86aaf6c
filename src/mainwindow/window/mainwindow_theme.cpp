/*
 * Applies a theme to the main window and passes it on to panes, panels and tool windows. setTheme
 * stores the theme, derives the chrome colours from it and writes the style sheets, then hands out
 * the theme itself or a settings copy that carries it. setThemeSetting only saves a choice and
 * announces it by signal. The title bar has one text colour for an active window and one for an
 * inactive window; applyWindowActiveState switches between them through the "windowActive"
 * property, which the sheet's selectors test, and colours the caption buttons directly.
 */
#include "mainwindow/mainwindow.h"

#include "columntools/comparecolumnswindow.h"
#include "core/utilities_colors.h"
#include "fileops/mergefileswindow.h"
#include "mainwindow/window/titlelabel.h"
#include "mainwindow/window/tutorialwindow.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/consolewindow.h"
#include "panes/paneview.h"
#include "table/view/abstracttableview.h"
#include "texteditor/texteditorpanelwidget.h"
#include "texteditor/texteditorwindow.h"
#include "ui/themedapplicationicon.h"
#include "ui/titlebarbutton.h"
#include "ui/windowtitlebarcolor.h"

#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The selector carries its opening brace.
QString rule(const char *selector, const QString &declarations)
{
    return QLatin1String(selector) + declarations + QLatin1Char('}');
}

QString colorName(const QColor &color)
{
    // The HexRgb form drops the alpha channel: a half-transparent red comes out as "#ff0000".
    return color.name(QColor::HexRgb);
}

void repolish(QWidget *widget)
{
    if (!widget)
        return;
    // A changed property doesn't make Qt look at the style sheet's property selectors again.
    // Unpolishing and polishing does, so a new "windowActive" value takes effect.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// Colours derived from one theme. setTheme and titleBarStyleSheet both get them through
// chromeColors, so the fields and the sheet agree.
struct ChromeColors
{
    QColor background;
    QColor activeText;
    QColor inactiveText;
    QColor hoverBackground;
    QColor overflow;
};

ChromeColors chromeColors(const Theme &theme)
{
    ChromeColors colors;
    colors.background = theme.color(QStringLiteral("Background1Color"));
    colors.activeText = theme.color(QStringLiteral("StaticTextColor"));
    // The same two factors as in the fallback of applyWindowActiveState, so an inactive text is
    // shaded alike in both places.
    colors.inactiveText = Utilities::shadeColor(colors.activeText, 180, 150);
    colors.hoverBackground = Utilities::shadeColor(colors.background, 150, 120);
    const QColor selected = theme.color(QStringLiteral("SelectedItemColor"));
    // A theme may lack a valid selection colour. The text colour steps in, as an invalid QColor
    // would be written into the sheet as black.
    colors.overflow = selected.isValid() ? selected : colors.activeText;
    return colors;
}

} // namespace

QString MainWindow::windowStyleSheet()
{
    return rule("MainWindow {", QStringLiteral("border: transparent;padding: none;"));
}

// Menu bar and title rules are written for both states, so a change of focus needs no new sheet,
// only a new "windowActive" value. The caption buttons have no such selector: their line colour
// depends on the active argument, and applyWindowActiveState sets it on the buttons afterwards.
QString MainWindow::titleBarStyleSheet(const Theme &theme, bool active, const QString &chevron)
{
    const ChromeColors colors = chromeColors(theme);
    const QColor lineColor = active ? colors.activeText : colors.inactiveText;
    return rule("QToolBar {",
                QStringLiteral("border: none;margin: 0px;background-color: %1;")
                    .arg(colorName(colors.background)))
        + rule("QToolBarExtension, QToolBar QToolButton#qt_toolbar_ext_button {",
               QStringLiteral("background: transparent;border: none;color: %1;"
                              "qproperty-icon: url(\"%2\");")
                   .arg(colorName(colors.overflow), chevron))
        + rule("QToolBarExtension:hover, QToolBar QToolButton#qt_toolbar_ext_button:hover {",
               QStringLiteral("background-color: %1;").arg(colorName(colors.hoverBackground)))
        + rule("QMenuBar {", QStringLiteral("margin: 0px 3px 0px 3px;"))
        + rule("QMenuBar QMenu {", QStringLiteral("font-size: %1pt;").arg(10))
        + rule("QMenuBar[windowActive=true]::item {",
               QStringLiteral("color: %1;").arg(colorName(colors.activeText)))
        + rule("QMenuBar[windowActive=false]::item {",
               QStringLiteral("color: %1;").arg(colorName(colors.inactiveText)))
        + rule("TitleLabel {", QStringLiteral("margin-bottom: 4px;"))
        + rule("TitleLabel[windowActive=true] {",
               QStringLiteral("color: %1;").arg(colorName(colors.activeText)))
        + rule("TitleLabel[windowActive=false] {",
               QStringLiteral("color: %1;").arg(colorName(colors.inactiveText)))
        + rule("TitleBarButton {",
               QStringLiteral("background: transparent;border: none;qproperty-lineColor: %1;"
                              "qproperty-hoverLineColor: %1;"
                              "qproperty-hoverBackgroundColor: %2;border-radius: 0px;")
                   .arg(colorName(lineColor), colorName(colors.hoverBackground)))
        + rule("TitleBarButton:checked {", QStringLiteral("background: transparent;border: none;"))
        + rule("SpacerWidget {", QStringLiteral("background-color: none;border: none;"));
}

void MainWindow::setTheme(const Theme &newTheme)
{
    // A table polished during the change (by the application's sheet, when it comes with one)
    // lays itself out once at the end, a hidden one when it is shown.
    const AbstractTableView::GeometryBatch geometryBatch;
    // Stored first, because the settings copy, the colours and the sheet below are all built from
    // this field.
    theme = newTheme;
    // The tool windows and panels get a copy carrying the theme; the window's own settings
    // keep theirs.
    const Settings themed = themedSettingsCopy();

    const ChromeColors colors = chromeColors(theme);
    // The fields are set directly and not through their setters, so no colour signals go out and
    // the active state is applied once, further down, after the sheet is in place.
    activeTextColor = colors.activeText;
    inactiveTextColor = colors.inactiveText;

    if (titleIconLabel) {
        const QIcon icon = themedApplicationIcon(theme);
        // A null icon leaves the label's present pixmap as it is.
        if (!icon.isNull())
            titleIconLabel->setPixmap(icon.pixmap(16, 16));
    }

    // Needed before the title bar's sheet is built, as the path is written into it.
    chevronPath = theme.chevronIconPath(Theme::ChevronRight, colors.overflow);
    // A sheet polishes every widget below the one that holds it, so the window keeps only its
    // frame rule, which no theme changes, and the title bar, the nearest parent of everything
    // the theme's chrome rules style (its menus included), holds those. The tables take their
    // colours from the application's sheet, which a rule here would hide.
    const QString frameSheet = windowStyleSheet();
    // Setting a sheet polishes the widgets again even if its text is the same, so both sheets are
    // compared first.
    if (frameSheet != styleSheet())
        setStyleSheet(frameSheet);
    if (titleBar) {
        const QString sheet = titleBarStyleSheet(theme, windowActive, chevronPath);
        if (sheet != titleBar->styleSheet())
            titleBar->setStyleSheet(sheet);
    }

    if (titleBar) {
        const QList<QToolButton *> buttons = titleBar->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            // The overflow button belongs to Qt's private part and has no public class to cast to,
            // so it is found by its object name or its class name.
            if (button->objectName() == QLatin1String("qt_toolbar_ext_button")
                || button->inherits("QToolBarExtension"))
                button->setIcon(QIcon(chevronPath));
        }
    }

    fitTitleBar(-1);
    // Runs after the new sheet is set, so that the menu bar and the title are polished against its
    // rules.
    applyWindowActiveState();
    repolish(menuBarWidget);
    // The bar's margins come from the sheet.
    updateMenuAreaWidth();

    // The frame reads the window's caption colour; the tool windows take it along.
    setTitleBarColor(colors.background);

    handSettingsToToolWindows(themed);
    if (tutorialWindow)
        tutorialWindow->loadDocument(theme, currentLanguage());
    for (const QPointer<PaneView> &pane : std::as_const(panes)) {
        // The list holds QPointers; a pane deleted in the meantime reads as null and is skipped.
        if (pane)
            pane->setTheme(theme);
    }
    if (consolePanel)
        consolePanel->setTheme(theme);
    if (textEditorPanel)
        textEditorPanel->propagateSettings(themed);
    // An analysis panel belongs to its table, so every table is asked and not just the active one.
    for (TableView *view : getAllTableViews()) {
        if (DataAnalysisPanelWidget *panel = view->dataAnalysisPanel())
            panel->updateSettings(themed);
    }
}

Settings MainWindow::themedSettingsCopy() const
{
    Settings themed = settings.clone();
    themed.setTheme(theme);
    return themed;
}

void MainWindow::handSettingsToToolWindows(const Settings &themed)
{
    if (mergeFilesWindow)
        mergeFilesWindow->setSettings(themed);
    if (compareColumnsWindow)
        compareColumnsWindow->setSettings(themed);
}

// With store false the choice is announced but not saved, so the theme in use can differ from the
// one in the settings.
void MainWindow::setThemeSetting(const Theme &newTheme, bool store)
{
    Theme chosen = newTheme;
    if (store)
        settings.setTheme(chosen);
    // Filled in after the save and on the local copy, so the names travel with the signal and are
    // not part of the theme given to the settings.
    chosen.setSystemThemeNames(settings.valueText(DEFAULT_LIGHT_THEME_SETTING),
                               settings.valueText(DEFAULT_DARK_THEME_SETTING));
    Q_EMIT setThemeSignal(chosen);
}

// Only the windows that exist at the moment are returned, so callers can use the entries without a
// null check.
QList<QWidget *> MainWindow::captionedToolWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *window : { static_cast<QWidget *>(consoleWindowPointer.data()),
                             static_cast<QWidget *>(fileAnalysisWindowPointer.data()),
                             static_cast<QWidget *>(textEditorWindowPointer.data()) }) {
        if (window)
            windows.append(window);
    }
    return windows;
}

void MainWindow::setTitleBarColor(const QColor &color)
{
    // Stored before the signal, so a receiver that reads the value back finds the new one.
    titleBarColorValue = color;
    Q_EMIT titleBarColorChangedSignal(color);
    for (QWidget *window : captionedToolWindows())
        setWindowTitleBarColor(window, color);
}

void MainWindow::setActiveTextColor(const QColor &color)
{
    activeTextColor = color;
    Q_EMIT activeTextColorChangedSignal(color);
    // Applied whichever state the window is in. While it is inactive, the new active colour shows
    // only after setWindowActive(true).
    applyWindowActiveState();
}

void MainWindow::setInactiveTextColor(const QColor &color)
{
    inactiveTextColor = color;
    Q_EMIT inactiveTextColorChangedSignal(color);
    applyWindowActiveState();
}

void MainWindow::setWindowActive(bool activeNow)
{
    // Applying the state repolishes widgets, so a repeated report of the same state ends here.
    if (activeNow == windowActive)
        return;
    windowActive = activeNow;
    applyWindowActiveState();
}

void MainWindow::applyWindowActiveState()
{
    QColor color = windowActive ? activeTextColor : inactiveTextColor;
    // Covers the time before a valid colour has been set. The text colour then comes from the
    // theme in the settings, shaded if the window is inactive.
    if (!color.isValid()) {
        color = settings.theme().color(QStringLiteral("StaticTextColor"));
        if (!windowActive)
            color = Utilities::shadeColor(color, 180, 150);
    }
    for (QWidget *widget :
         { static_cast<QWidget *>(menuBarWidget), static_cast<QWidget *>(titleLabel) }) {
        if (!widget)
            continue;
        // The property has to change before the repolish, which picks the matching rule. These two
        // widgets take their colour from the sheet; the colour worked out above goes to the
        // caption buttons only.
        widget->setProperty("windowActive", windowActive);
        repolish(widget);
    }
    for (TitleBarButton *caption : { minimizeButton, maximizeButton, closeButton }) {
        if (caption) {
            caption->setLineColor(color);
            caption->setHoverLineColor(color);
        }
    }
    update();
}

void MainWindow::setMaximized(bool maximized)
{
    // Only the maximized bit changes, so other states such as full screen are kept.
    setWindowState(maximized ? windowState() | Qt::WindowMaximized
                             : windowState() & ~Qt::WindowMaximized);
    // Keeps the button's checked state in step when the change didn't come from a click on it.
    if (maximizeButton)
        maximizeButton->setChecked(maximized);
    clearTitleBarButtonHover();
}
