#pragma once

#include "panes/terminal/abstractterminalwidget.h"
#include "panes/terminal/terminalstreamdecoder.h"

#include <QProcess>

// An interactive Python console drawn in a text edit. One interpreter runs for the terminal's
// life, driven by a small read-evaluate loop that marks each prompt it prints; output and
// messages go in above the prompt line, so a half-typed line survives them.
class PythonTerminalWidget : public AbstractTerminalWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor infoColor READ infoColor WRITE setInfoColor
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit PythonTerminalWidget(QWidget *parent = nullptr);
    ~PythonTerminalWidget() override;

    void setPythonPath(const QString &path);
    QString currentPythonPath() const { return pythonPath; }
    void startProcess();
    void appendOutput(const QString &text);
    void appendError(const QString &text);
    void appendInfo(const QString &text);
    void clearTerminal() override;

    QColor infoColor() const { return kindColor(TerminalTextKind::Info); }
    void setInfoColor(const QColor &color);

    bool isProcessRunning() const { return processRunning; }
    QMenu *createContextMenu() override;

    // The fixed read-evaluate loop the interpreter runs.
    static QString bootstrapScript();

Q_SIGNALS:
    void commandEnteredSignal(QString command);
    void closeRequestedSignal();

public Q_SLOTS:
    void saveOutputToFile();
    void readProcessOutput();
    void readProcessError();
    void processFinished(int exit_code, QProcess::ExitStatus exit_status);

protected:
    // No input while the interpreter could not be started: there is nothing to send it to.
    bool acceptsInput() const override { return !startFailed; }
    bool interruptFromKeyboard() override;
    void submitLine() override;

private:
    void showPrompt();
    void insertAtOutput(const QString &text, TerminalTextKind kind);
    void writeLine(const QString &text);
    void showOutputText(const QString &text);
    void showErrorText(QString text);
    // The prompt line and the typed input make way for the text; then the prompt is drawn
    // again when one was shown or a new one came, and the typed input after it.
    void replacePromptLine(const QString &text, TerminalTextKind kind, bool promptArrived);
    void removeFromOutputPosition();
    void showStartFailure();

    QString pythonPath;
    bool processRunning = false;
    bool exitRequested = false;
    bool startFailed = false;
    int outputPosition = 0;
    QString currentPrompt;
    QString outputBuffer;

    // A character or CR LF pair split across reads stays whole.
    TerminalStreamDecoder outputDecoder { QStringConverter::Utf8 };
    TerminalStreamDecoder errorDecoder { QStringConverter::Utf8 };
    // The read loop answers every line with a prompt, so a line runs while lines sent outnumber
    // prompts received; only then does an interrupt stop the line rather than the read loop
    // that waits for one. Counted, since a line typed ahead is sent before the prompt of the
    // one before it arrives. The loop's own opening prompt answers no line.
    int unansweredLines = 0;
    bool readLoopStarted = false;
};
