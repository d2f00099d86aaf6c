#pragma once

#include "panes/terminal/terminalstreamdecoder.h"
#include "panes/terminal/terminaltext.h"
#include "panes/terminal/terminaltextkind.h"

#include <QColor>
#include <QProcess>
#include <QTextEdit>

#include <functional>

class PaneView;
class QMenu;
class QTimer;
class TerminalProcess;

// A command terminal drawn in a text edit: a prompt naming the working folder, one input line,
// each entered line run as a child of the system's command interpreter with its output and
// errors shown as they come.
class TerminalWidget : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor promptColor READ promptColor WRITE setPromptColor
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor outputColor READ outputColor WRITE setOutputColor
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor commandColor READ commandColor WRITE setCommandColor
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit TerminalWidget(QWidget *parent = nullptr);
    ~TerminalWidget() override;

    void setWorkingDirectory(const QString &path);
    QString currentWorkingDirectory() const { return workingDirectory; }
    void clearTerminal();
    bool runCommand(const QString &text);
    void showError(const QString &text);

    QColor promptColor() const { return colors.of(TerminalTextKind::Prompt); }
    QColor outputColor() const { return colors.of(TerminalTextKind::Output); }
    QColor errorColor() const { return colors.of(TerminalTextKind::Error); }
    QColor commandColor() const { return colors.of(TerminalTextKind::Command); }
    void setPromptColor(const QColor &color);
    void setOutputColor(const QColor &color);
    void setErrorColor(const QColor &color);
    void setCommandColor(const QColor &color);

    // The folder of the current window's active table's file; empty when any link is missing
    // or the file does not exist.
    static QString currentFileDirectory();
    // The window layer, which sits above the panes, tells where the current window's active
    // pane is. Pass an empty function to remove it.
    using ActivePaneSource = std::function<PaneView *()>;
    static void setActivePaneSource(ActivePaneSource source);

    bool isCommandRunning() const { return commandRunning; }
    bool isSessionActive() const { return sessionActive; }
    const QStringList &history() const { return commandHistory.list(); }
    // The menu a context request shows, owned by the caller.
    QMenu *createContextMenu();

Q_SIGNALS:
    void commandExecutedSignal(QString command);
    void outputReceivedSignal(QString output);
    void errorReceivedSignal(QString error);

public Q_SLOTS:
    void readProcessOutput();
    void readProcessError();
    void processFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void processError(QProcess::ProcessError error);
    void scrollToBottom();
    void startNewSession();
    void killRunningCommand();
    void copyAllOutput();
    void copyCommandAndOutput();
    void saveOutputToFile();
    void openWorkingDirectory();
    void copyWorkingDirectoryPath();
    void navigateToCurrentFileDirectory();
    void clearCommandHistory();
    void copyCommandHistory();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void appendText(const QString &text, TerminalTextKind kind);
    void showPrompt();
    QTextCharFormat formatForKind(TerminalTextKind kind) const;
    void recolorKind(TerminalTextKind kind);
    void setKindColor(TerminalTextKind kind, const QColor &color);
    void ensureCursorInInput();
    QString currentInput() const;
    void replaceInput(const QString &text);
    void addToHistory(const QString &line);
    void executeCommand(const QString &line);
    void changeDirectory(const QString &argument);
    void startProcess(const QString &line);
    void interruptCommand();
    void sendInputLine();
    void pasteClipboard();
    void enterLine();
    void keyWhileRunning(QKeyEvent *event);
    void keyWhileIdle(QKeyEvent *event);
    void browseHistory(int step);
    // Kills a running command the terminal ends itself, so its end report prints nothing.
    void endRunningCommand();
    void flushDecoders();
    int documentEnd() const;

    TerminalProcess *process = nullptr;
    QString workingDirectory;
    // Also the browsing position and the input as it was when browsing began.
    TerminalHistory commandHistory;
    QString pendingInput;
    bool commandRunning = false;
    int promptStart = 0;
    int inputStart = 0;
    int lastCommandStart = -1;
    int lastOutputEnd = -1;
    bool suppressProcessReport = false;
    QTimer *scrollTimer = nullptr;
    TerminalColors colors;
    TerminalMouseSelection mouse;
    bool sessionActive = true;

    TerminalStreamDecoder outputDecoder;
    TerminalStreamDecoder errorDecoder;
    // An interrupt asks the command's whole group to end and kills it when the grace period
    // runs out; the crash that results is the interrupt's own and is not reported again.
    QTimer *groupKillTimer = nullptr;
    bool interruptRequested = false;

public:
    // How long an interrupted command's group may take to end before it is killed.
    void setInterruptGracePeriod(int msecs);
    int interruptGracePeriod() const;
};
