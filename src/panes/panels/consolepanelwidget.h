#pragma once

#include "core/settingenums.h"
#include "panes/panels/availableconsole.h"

#include <QColor>
#include <QList>
#include <QWidget>

class CloseButton;
class QLabel;
class QToolButton;
class QVBoxLayout;
class StaticTabWidget;
class Theme;

// The tabbed panel under the panes where consoles run. Besides the open consoles it keeps a
// "Start console" tab for every console that can be started and is not running. Two buttons
// float at the top right: one moves the panel into a window of its own and back, one closes it.
class ConsolePanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ConsolePanelWidget(QWidget *parent = nullptr);

    // -1 for a null widget. The current tab stays.
    int addConsoleTab(QWidget *console, const QString &title);
    // Over the placeholder of that title when there is one, else appended. A title that names a
    // running console gives its index and leaves the widget with the caller.
    int setConsole(QWidget *console, const QString &title);
    // The widget itself is the caller's to delete.
    void closeConsole(int index);
    int indexOfConsole(const QString &title) const;
    bool isPlaceholderTab(int index) const;
    QWidget *consoleWidget(int index) const;
    int consoleCount() const;
    void setCurrentIndex(int index);
    void setAvailableConsoles(const QList<AvailableConsole> &consoles);
    const QList<AvailableConsole> &availableConsoles() const { return available; }
    int availableConsoleIndex(const QString &title) const;

    void setPanelPlacement(PanelPlacementType placement);
    PanelPlacementType panelPlacement() const { return placement; }
    void setTheme(const Theme &theme);
    void retranslateUi();

    StaticTabWidget *tabWidget() const { return tabs; }
    QLabel *emptyLabel() const { return noConsolesLabel; }
    QToolButton *placementButton() const { return placementToolButton; }
    CloseButton *closeButton() const { return panelCloseButton; }
    QWidget *topBorderLine() const { return topBorder; }
    QColor iconColor() const { return placementIconColor; }

public Q_SLOTS:
    void updateTabVisibility();
    void positionCloseButton();

Q_SIGNALS:
    void closeButtonClickedSignal();
    void panelPlacementChangeRequested(PanelPlacementType placement);
    void startConsoleRequestedSignal(QString key);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *createPlaceholder(const AvailableConsole &console);
    bool restorePlaceholderTab(int index);
    void updatePlacementButton();
    void updateTopBorder();
    // The available console a tab belongs to, by its id first and then by its title; -1.
    int availableIndexOfTab(int index) const;
    bool representsAvailable(const AvailableConsole &console) const;
    // Shared by every change of the tab set.
    void tabsChanged();

    StaticTabWidget *tabs = nullptr;
    QLabel *noConsolesLabel = nullptr;
    QVBoxLayout *panelLayout = nullptr;
    QToolButton *placementToolButton = nullptr;
    CloseButton *panelCloseButton = nullptr;
    QWidget *topBorder = nullptr;
    QColor placementIconColor = Qt::black;
    PanelPlacementType placement = PanelPlacementType(0);
    QList<AvailableConsole> available;
};
