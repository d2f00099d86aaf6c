#pragma once

#include "panes/terminal/abstractterminalwidget.h"
#include "panes/terminal/terminalstreamdecoder.h"

#include <QProcess>

#include <functional>

class PaneView;
class QTimer;

// A command terminal drawn in a text edit: a prompt naming the working folder, one input line,
// each entered line run as a child of the system's command interpreter with its output and
// errors shown as they come.
class TerminalWidget : public AbstractTerminalWidget
{
    Q_OBJECT

public:
    explicit TerminalWidget(QWidget *parent = nullptr);
    ~TerminalWidget() override;

    void setWorkingDirectory(const QString &path);
    QString currentWorkingDirectory() const { return workingDirectory; }
    void clearTerminal() override;
    bool runCommand(const QString &text);
    void showError(const QString &text);

    // The folder of the current window's active table's file; empty when any link is missing
    // or the file does not exist.
    static QString currentFileDirectory();
    // The window layer, which sits above the panes, tells where the current window's active
    // pane is. Pass an empty function to remove it.
    using ActivePaneSource = std::function<PaneView *()>;
    static void setActivePaneSource(ActivePaneSource source);

    bool isCommandRunning() const { return commandRunning; }
    bool isSessionActive() const { return sessionActive; }
    QMenu *createContextMenu() override;

    // How long an interrupted command's group may take to end before it is killed.
    void setInterruptGracePeriod(int msecs);
    int interruptGracePeriod() const;

Q_SIGNALS:
    void commandExecutedSignal(QString command);
    void outputReceivedSignal(QString output);
    void errorReceivedSignal(QString error);

public Q_SLOTS:
    void readProcessOutput();
    void readProcessError();
    void processFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void processError(QProcess::ProcessError error);
    void startNewSession();
    void killRunningCommand();
    void copyCommandAndOutput();
    void saveOutputToFile();
    void openWorkingDirectory();
    void copyWorkingDirectoryPath();
    void navigateToCurrentFileDirectory();

protected:
    void insertFromMimeData(const QMimeData *source) override;
    bool acceptsInput() const override { return sessionActive; }
    bool interruptFromKeyboard() override;
    void submitLine() override;
    void pasteClipboard() override;
    void inputKeyPressEvent(QKeyEvent *event) override;

private:
    void showPrompt();
    void addToHistory(const QString &line);
    void executeCommand(const QString &line);
    void changeDirectory(const QString &argument);
    void startProcess(const QString &line);
    void interruptCommand();
    void sendInputLine();
    void keyWhileRunning(QKeyEvent *event);
    // Kills a running command the terminal ends itself, so its end report prints nothing.
    void endRunningCommand();
    void flushDecoders();

    QString workingDirectory;
    QString pendingInput;
    bool commandRunning = false;
    int promptStart = 0;
    int lastCommandStart = -1;
    int lastOutputEnd = -1;
    bool suppressProcessReport = false;
    bool sessionActive = true;

    TerminalStreamDecoder outputDecoder;
    TerminalStreamDecoder errorDecoder;
    // An interrupt asks the command's whole group to end and kills it when the grace period
    // runs out; the crash that results is the interrupt's own and is not reported again.
    QTimer *groupKillTimer = nullptr;
    bool interruptRequested = false;
};
