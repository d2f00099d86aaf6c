#include "ui/panelhostwindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

PanelHostWindow::PanelHostWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

bool PanelHostWindow::hostPanel(QWidget *newPanel)
{
    if (!newPanel || panel)
        return false;
    panel = newPanel;
    layout()->addWidget(newPanel);
    newPanel->show();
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
    Q_EMIT closeRequested();
    QWidget::closeEvent(event);
}
