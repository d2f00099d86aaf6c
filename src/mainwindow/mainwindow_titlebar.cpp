/*
 * Builds a title bar out of a toolbar and answers which of its buttons lies under a point. The bar
 * holds, from left to right, the icon, the menu bar, the title and the three window buttons. A
 * click is first sent out as a signal of the main window, and handlers on that signal then act on
 * the top-level window, so other code can listen at the same place. The hit tests work in the main
 * window's coordinates.
 */
#include "mainwindow/mainwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

const char *const hoverProperty = "zbrx_title_bar_hover";

// The button is made without a parent; the layout it is added to gives it one, and with it an
// owner.
QToolButton *titleBarButton(const QString &name, const QString &text)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(46, 32);
    return button;
}

} // namespace

// Meant to run once: each call adds another toolbar and connects the handlers again, so after a
// second call one click would toggle the maximised state twice.
void MainWindow::buildTitleBar()
{
    titleBar = new QToolBar;
    titleBar->setObjectName(QStringLiteral("title_bar"));
    titleBar->setFixedHeight(33);
    titleBar->setMovable(false);
    titleBar->setFloatable(false);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    titleIconLabel = new QLabel;
    titleIconLabel->setFixedSize(16, 16);
    menuBarContainer = new QWidget;
    menuBarContainer->setObjectName(QStringLiteral("menu_bar_container"));
    menuBarContainer->setFixedSize(menuAreaWidth, 32);
    auto *menuLayout = new QHBoxLayout(menuBarContainer);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    // Taken out of the window's own menu-bar slot: the title bar shows it instead.
    if (menuBarWidget)
        menuLayout->addWidget(menuBarWidget);
    titleLabel = new QLabel;
    titleLabel->setObjectName(QStringLiteral("title_label"));
    titleLabel->setAlignment(Qt::AlignCenter);
    // Clicks on the title pass through to the widget beneath it, so the label does not swallow
    // them.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (menuBarWidget)
        titleLabel->setFont(menuBarWidget->font());
    minimizeButton = titleBarButton(QStringLiteral("minimize_button"), QStringLiteral("\u2013"));
    maximizeButton = titleBarButton(QStringLiteral("maximize_button"), QStringLiteral("\u25a1"));
    maximizeButton->setCheckable(true);
    // The window may already be maximised when the bar is built.
    maximizeButton->setChecked(window()->isMaximized());
    closeButton = titleBarButton(QStringLiteral("close_button"), QStringLiteral("\u2715"));
    layout->addSpacing(8);
    layout->addWidget(titleIconLabel);
    layout->addSpacing(8);
    layout->addWidget(menuBarContainer);
    // As the only entry with a stretch factor, the title takes the spare width and pushes the
    // buttons to the right end.
    layout->addWidget(titleLabel, 1);
    layout->addWidget(minimizeButton);
    layout->addWidget(maximizeButton);
    layout->addWidget(closeButton);
    titleBar->addWidget(row);
    addToolBar(Qt::TopToolBarArea, titleBar);
    connect(minimizeButton, &QToolButton::clicked, this, &MainWindow::minimizeButtonClickedSignal);
    connect(maximizeButton, &QToolButton::clicked, this, &MainWindow::maximizeButtonClickedSignal);
    connect(closeButton, &QToolButton::clicked, this, &MainWindow::closeButtonClickedSignal);
    // The decorated frame stands in for the frameless one: the buttons act on it directly.
    connect(this, &MainWindow::minimizeButtonClickedSignal, this,
            [this] { window()->showMinimized(); });
    connect(this, &MainWindow::maximizeButtonClickedSignal, this, [this] {
        QWidget *frame = window();
        frame->isMaximized() ? frame->showNormal() : frame->showMaximized();
        // A checkable button flips its own mark on every click, so the mark is set again from the
        // window's real state.
        maximizeButton->setChecked(frame->isMaximized());
    });
    connect(this, &MainWindow::closeButtonClickedSignal, this, [this] { window()->close(); });
}

// Points above a button's top edge count, so the screen's top row reaches the buttons of a
// maximised window.
bool MainWindow::isOnTitleBarButton(const QToolButton *button, int x, int y) const
{
    // A button that has not been built is never hit.
    if (!button)
        return false;
    const QPoint topLeft = button->mapTo(this, QPoint(0, 0));
    // The right and bottom edges are excluded: a button 46 wide that starts at x = 100 covers 100
    // to 145, so neighbours do not both claim a point.
    return x >= topLeft.x() && x < topLeft.x() + button->width()
        && y < topLeft.y() + button->height();
}

bool MainWindow::isOnMinimizeButton(int x, int y) const
{
    return isOnTitleBarButton(minimizeButton, x, y);
}

bool MainWindow::isOnMaximizeButton(int x, int y) const
{
    return isOnTitleBarButton(maximizeButton, x, y);
}

bool MainWindow::isOnCloseButton(int x, int y) const
{
    return isOnTitleBarButton(closeButton, x, y);
}

// Drops the hover mark from all three buttons at once and asks for a repaint, since setting the
// property alone does not redraw them.
void MainWindow::clearTitleBarButtonHover()
{
    for (QToolButton *button : { minimizeButton, maximizeButton, closeButton }) {
        if (!button)
            continue;
        button->setProperty(hoverProperty, false);
        button->update();
    }
}
