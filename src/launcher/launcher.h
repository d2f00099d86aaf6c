#pragma once

#include "settings/settings.h"

#include <QWidget>

class QLineEdit;

// The command prompt a pane hosts over its table: a question and a line for the answer. So far
// it carries what its host relies on: the signals, the prompt's focus and a settings copy.
class Launcher : public QWidget
{
    Q_OBJECT

public:
    explicit Launcher(QWidget *parent = nullptr);

    QLineEdit *promptEditor() const { return prompt; }
    const Settings &settings() const { return launcherSettings; }

    // A copy, so a later change of the window's settings reaches the launcher only through
    // this call.
    void propagateSettings(Settings settings);

public Q_SLOTS:
    void putFocusInPromptEditor();

Q_SIGNALS:
    void launcherResponseSignal(QString response);
    void launcherAboutToCloseSignal();
    void launcherClosedSignal();
    void goBackSignal();

private:
    QLineEdit *prompt = nullptr;
    Settings launcherSettings;
};
