/*
 * Turns the theme into one style sheet for the window and its title bar, then hands the theme on
 * to the panes. setTheme() derives the colours from the application palette and builds the sheet;
 * applyWindowActiveState() afterwards sets the windowActive property that some of its selectors
 * test. Colours for both window states are therefore already in the sheet, and a change of state
 * needs a new polish of the menu bar and title, not a new sheet.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_colors.h"
#include "mainwindow/fallbacktablestyle.h"
#include "panes/paneview.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace {

// The theme names its palette but carries no colours yet: the application palette stands in
// for the main background, the text on chrome and the selection colour.
struct ChromeColors
{
    QColor background;
    QColor staticText;
    QColor selectedItem;
};

ChromeColors chromeColors()
{
    const QPalette palette = QApplication::palette();
    return { palette.color(QPalette::Window), palette.color(QPalette::WindowText),
             palette.color(QPalette::Highlight) };
}

// The selector carries its opening brace.
QString rule(const char *selector, const QString &declarations)
{
    // rule("QMenuBar {", "margin: 0px;") gives "QMenuBar {margin: 0px;}", so a selector passed
    // without its brace would make the sheet invalid.
    return QLatin1String(selector) + declarations + QLatin1Char('}');
}

QString colorName(const QColor &color)
{
    // HexRgb gives "#rrggbb" and drops any alpha value.
    return color.name(QColor::HexRgb);
}

// Makes the style look at the widget again. Qt does not re-evaluate selectors that test a property
// when that property changes, so the old colours would stay.
void repolish(QWidget *widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

void MainWindow::setTheme(const Theme &newTheme)
{
    theme = newTheme;
    const ChromeColors colors = chromeColors();
    activeTextColor = colors.staticText;
    inactiveTextColor = Utilities::shadeColor(colors.staticText, 180, 150);
    // Used for the tool buttons, whose rule has no property selector: their colour is chosen here
    // for the state the window is in while the sheet is built.
    const QColor lineColor = windowActive ? activeTextColor : inactiveTextColor;
    const QColor hoverBackground = Utilities::shadeColor(colors.background, 150, 120);
    // An invalid colour has no usable name for the sheet, so the text colour steps in.
    const QColor overflow = colors.selectedItem.isValid() ? colors.selectedItem : activeTextColor;

    // The rules for the toolbar's extension button name it by id, which outranks the general
    // "QToolBar QToolButton" rule further down. That is how it keeps the overflow colour although
    // the general rule comes later.
    const QString sheet = rule("MainWindow {", QStringLiteral("border: transparent;padding: none;"))
        + rule("QToolBar {",
               QStringLiteral("border: none;margin: 0px;background-color: %1;")
                   .arg(colorName(colors.background)))
        + rule("QToolBarExtension, QToolBar QToolButton#qt_toolbar_ext_button {",
               QStringLiteral("background: transparent;border: none;color: %1;")
                   .arg(colorName(overflow)))
        + rule("QToolBarExtension:hover, QToolBar QToolButton#qt_toolbar_ext_button:hover {",
               QStringLiteral("background-color: %1;").arg(colorName(hoverBackground)))
        + rule("QMenuBar {", QStringLiteral("margin: 0px 3px 0px 3px;"))
        + rule("QMenuBar QMenu {", QStringLiteral("font-size: %1pt;").arg(10))
        + rule("QMenuBar[windowActive=true]::item {",
               QStringLiteral("color: %1;").arg(colorName(activeTextColor)))
        + rule("QMenuBar[windowActive=false]::item {",
               QStringLiteral("color: %1;").arg(colorName(inactiveTextColor)))
        + rule("QLabel#title_label {", QStringLiteral("margin-bottom: 4px;"))
        + rule("QLabel#title_label[windowActive=true] {",
               QStringLiteral("color: %1;").arg(colorName(activeTextColor)))
        + rule("QLabel#title_label[windowActive=false] {",
               QStringLiteral("color: %1;").arg(colorName(inactiveTextColor)))
        + rule("QToolBar QToolButton {",
               QStringLiteral("background: transparent;border: none;color: %1;border-radius: 0px;")
                   .arg(colorName(lineColor)))
        + rule("QToolBar QToolButton:hover {",
               QStringLiteral("background-color: %1;").arg(colorName(hoverBackground)))
        + rule("QToolBar QToolButton:checked {",
               QStringLiteral("background: transparent;border: none;"));
    // The table colours stay until the theme code gives the tables their own.
    setStyleSheet(sheet + fallbackTableStyleSheet());

    // Goes through the setter so that listeners also hear of the new colour.
    setTitleBarColor(colors.background);
    applyWindowActiveState();
    repolish(menuBarWidget);
    // The bar's margins come from the sheet.
    updateMenuAreaWidth();
    for (const QPointer<PaneView> &pane : std::as_const(panes)) {
        // The panes are held by QPointer, so one that has been destroyed reads as null and is
        // skipped.
        if (pane)
            pane->setSettings(settings, theme);
    }
}

void MainWindow::setTitleBarColor(const QColor &color)
{
    titleBarColorValue = color;
    Q_EMIT titleBarColorChangedSignal(color);
}

// Copies windowActive into a property on the menu bar and the title label. Either may not exist
// yet and is then passed over.
void MainWindow::applyWindowActiveState()
{
    for (QWidget *widget :
         { static_cast<QWidget *>(menuBarWidget), static_cast<QWidget *>(titleLabel) }) {
        if (!widget)
            continue;
        // The name must match the [windowActive=...] selectors in setTheme(); the repolish has to
        // follow the new value.
        widget->setProperty("windowActive", windowActive);
        repolish(widget);
    }
    update();
}
