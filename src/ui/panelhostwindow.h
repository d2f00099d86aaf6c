#pragma once

#include <QPointer>
#include <QWidget>

class QCloseEvent;

// A separate top-level window that hosts one docked panel while the panel is placed on its
// own. Closing it only asks the main window to hide the panel and leaves the window open: the
// panel's show setting is the main window's to change.
class PanelHostWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PanelHostWindow(QWidget *parent = nullptr);

    // A panel hosted before is taken out, without a parent, and left to its caller; null hosts
    // nothing. True when the given panel is hosted.
    bool hostPanel(QWidget *panel);
    QWidget *hostedPanel() const { return panel; }
    // Out of the layout and without a parent; null when none is hosted.
    QWidget *takePanel();

Q_SIGNALS:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> panel;
};

// The same window for one kind of panel.
template<class Panel>
class PanelHostWindowOf : public PanelHostWindow
{
public:
    using PanelHostWindow::PanelHostWindow;

protected:
    bool hostTyped(Panel *newPanel) { return hostPanel(newPanel); }
    Panel *hostedTyped() const { return qobject_cast<Panel *>(hostedPanel()); }
    // Null also for a hosted widget of another kind, which then stays in the window.
    Panel *takeTyped()
    {
        return hostedTyped() ? qobject_cast<Panel *>(takePanel()) : nullptr;
    }
};
