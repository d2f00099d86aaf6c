#pragma once

#include <QStringList>
#include <QWidget>

// The docked panel under the panes where consoles run; the consoles arrive with the plug-in
// consoles, so for now it keeps the list of those that can be opened.
class ConsolePanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ConsolePanelWidget(QWidget *parent = nullptr);

    void setAvailableConsoles(const QStringList &keys) { consoles = keys; }
    QStringList availableConsoles() const { return consoles; }

Q_SIGNALS:
    void closeButtonClickedSignal();
    void startConsoleRequestedSignal(QString key);

private:
    QStringList consoles;
};
