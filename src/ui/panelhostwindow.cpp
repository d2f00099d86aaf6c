#include "ui/panelhostwindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

PanelHostWindow::PanelHostWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Closing it never ends the application, even when it is the last window shown.
    setAttribute(Qt::WA_QuitOnClose, false);
}

bool PanelHostWindow::hostPanel(QWidget *newPanel)
{
    if (newPanel == panel)
        return newPanel != nullptr;
    takePanel();
    if (!newPanel)
        return false;
    panel = newPanel;
    newPanel->setParent(this);
    layout()->addWidget(newPanel);
    newPanel->show();
    layout()->activate();
    return true;
}

QWidget *PanelHostWindow::takePanel()
{
    QWidget *taken = panel;
    if (!taken)
        return nullptr;
    layout()->removeWidget(taken);
    taken->setParent(nullptr);
    panel = nullptr;
    return taken;
}

void PanelHostWindow::closeEvent(QCloseEvent *event)
{
    // The main window decides what closing means: it docks or hides the panel.
    event->ignore();
    Q_EMIT closeRequested();
}
