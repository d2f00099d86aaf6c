#pragma once

#include "settings/settings.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

// The command prompt a pane hosts over its table: a question, a line for the answer and, for
// a question with choices, the list of options. It carries what its host relies on: the
// signals, the one-shot close, the heights, the prompt's focus and a settings copy.
class Launcher : public QWidget
{
    Q_OBJECT

public:
    struct Option
    {
        QString text;     // shown
        QString response; // given back when chosen
    };

    explicit Launcher(const QString &question = QString(), QWidget *parent = nullptr);

    QLineEdit *promptEditor() const { return prompt; }
    QLabel *promptLabel() const { return question; }
    QString promptText() const;
    const Settings &settings() const { return launcherSettings; }
    void setOptions(const QList<Option> &options);
    const QList<Option> &optionList() const { return options; }
    // A leading option whose response follows the current file.
    void setCurrentFileOption(bool on) { currentFileOption = on; }
    int maximumLauncherHeight() const { return maxHeight; }

    // A copy, so a later change of the window's settings reaches the launcher only through
    // this call.
    void propagateSettings(Settings settings);
    void reapplyHeight();
    void adjustMaxHeight(int height);
    void onCurrentFileChanged(const QString &file);
    // Answers as if the user had chosen the option shown with the text (or, without options,
    // typed it); a text that names no option is refused and the launcher stays open.
    void selectOption(const QString &text);

public Q_SLOTS:
    void putFocusInPromptEditor();
    // One-shot: a second call does nothing.
    void closeLauncher();
    void closeLauncherAggresively();
    // The user's way out (Escape): the prompt ends with its breadcrumbs.
    void dismiss();

Q_SIGNALS:
    void launcherResponseSignal(QString response);
    void launcherAboutToCloseSignal();
    void launcherClosedSignal();
    void goBackSignal();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void answer(const QString &response);

    QLabel *question = nullptr;
    QLineEdit *prompt = nullptr;
    QListWidget *optionView = nullptr;
    QTimer *selectionTimer = nullptr;
    QString pendingSelection;
    QList<Option> options;
    bool currentFileOption = false;
    bool closing = false;
    int maxHeight = 600;
    Settings launcherSettings;
};
