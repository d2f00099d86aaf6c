/*
 * Builds a toolbar that serves as the window's title bar and tells which of its buttons lies under
 * a point. buildTitleBar puts icon, menu bar, title and buttons into one row and relays the button
 * clicks as window signals, leaving the action itself to whoever is connected to them. The hit
 * tests and the hover reset work on the button pointers it stores, and accept null ones.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/window/spacerwidget.h"
#include "mainwindow/window/titlelabel.h"
#include "ui/themedapplicationicon.h"
#include "ui/titlebarbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

void MainWindow::buildTitleBar()
{
    titleBar = new QToolBar(this);
    titleBar->setObjectName(QStringLiteral("title_bar"));
    titleBar->setFixedHeight(33);
    titleBar->setMovable(false);
    titleBar->setFloatable(false);

    titleIconLabel = new QLabel;
    titleIconLabel->setObjectName(QStringLiteral("title_icon_label"));
    titleIconLabel->setPixmap(themedApplicationIcon(theme).pixmap(16, 16));

    menuBarContainer = new QWidget;
    menuBarContainer->setObjectName(QStringLiteral("menu_bar_container"));
    menuBarContainer->setFixedSize(menuAreaWidth, 32);
    auto *menuLayout = new QHBoxLayout(menuBarContainer);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    // Taken out of the window's own menu-bar slot: the title bar shows it instead.
    if (menuBarWidget)
        menuLayout->addWidget(menuBarWidget);

    titleLabel = new TitleLabel;
    // The title holds the file's name, which may look like markup.
    titleLabel->setTextFormat(Qt::PlainText);
    if (menuBarWidget)
        titleLabel->setFont(menuBarWidget->font());
    titleLabel->adjustSize();

    minimizeButton = new TitleBarButton(TitleBarButton::Minimize);
    minimizeButton->setObjectName(QStringLiteral("minimize_button"));
    maximizeButton = new TitleBarButton(TitleBarButton::Maximize);
    maximizeButton->setObjectName(QStringLiteral("maximize_button"));
    maximizeButton->setCheckable(true);
    maximizeButton->setChecked(window()->isMaximized());
    closeButton = new TitleBarButton(TitleBarButton::Close);
    closeButton->setObjectName(QStringLiteral("close_button"));
    connect(minimizeButton, &QPushButton::clicked, this, &MainWindow::minimizeButtonClickedSignal);
    connect(maximizeButton, &QPushButton::clicked, this, &MainWindow::maximizeButtonClickedSignal);
    connect(closeButton, &QPushButton::clicked, this, &MainWindow::closeButtonClickedSignal);

    // Only the last spacer is added with a stretch factor, so it takes the width left over in the
    // row and pushes the three buttons to the far end.
    titleSpacers
        = { new SpacerWidget(10), new SpacerWidget(15), new SpacerWidget(20), new SpacerWidget(0) };

    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("title_bar_row"));
    // Together with SetNoConstraint below, this lets the row become narrower than its contents ask
    // for. Otherwise a long title could keep the window from shrinking.
    row->setMinimumWidth(1);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(titleSpacers[0]);
    layout->addWidget(titleIconLabel);
    layout->addWidget(titleSpacers[1]);
    layout->addWidget(menuBarContainer);
    layout->addWidget(titleSpacers[2]);
    layout->addWidget(titleLabel);
    layout->addWidget(titleSpacers[3], 1);
    for (TitleBarButton *button : { minimizeButton, maximizeButton, closeButton })
        layout->addWidget(button, 0, Qt::AlignTop);
    titleBar->addWidget(row);
    addToolBar(Qt::TopToolBarArea, titleBar);
}

// Points above a button's top edge count, so the screen's top row reaches the buttons of a
// maximised window.
bool MainWindow::isOnTitleBarButton(const QWidget *button, int x, int y) const
{
    if (!button)
        return false;
    // The point must be in this window's coordinates, since the button's corner is mapped to them.
    // A button at x 100 with width 40 matches 100 to 139, so the pixel at 140 belongs to the next
    // one.
    const QPoint topLeft = button->mapTo(this, QPoint(0, 0));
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

void MainWindow::clearTitleBarButtonHover()
{
    for (TitleBarButton *button : { minimizeButton, maximizeButton, closeButton }) {
        if (!button)
            continue;
        // Setting the field does not redraw anything by itself, so update() has to follow it.
        button->hovered = false;
        button->update();
    }
}
