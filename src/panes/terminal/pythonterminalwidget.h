#pragma once

#include "panes/terminal/terminalstreamdecoder.h"
#include "panes/terminal/terminaltext.h"
#include "panes/terminal/terminaltextkind.h"

#include <QColor>
#include <QProcess>
#include <QTextEdit>

class QMenu;
class QTimer;
class TerminalProcess;

// An interactive Python console drawn in a text edit. One interpreter runs for the terminal's
// life, driven by a small read-evaluate loop that marks each prompt it prints; output and
// messages go in above the prompt line, so a half-typed line survives them.
class PythonTerminalWidget : public QTextEdit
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
    void clearTerminal();

    QColor promptColor() const { return colors.of(TerminalTextKind::Prompt); }
    QColor outputColor() const { return colors.of(TerminalTextKind::Output); }
    QColor errorColor() const { return colors.of(TerminalTextKind::Error); }
    QColor commandColor() const { return colors.of(TerminalTextKind::Command); }
    QColor infoColor() const { return colors.of(TerminalTextKind::Info); }
    void setPromptColor(const QColor &color);
    void setOutputColor(const QColor &color);
    void setErrorColor(const QColor &color);
    void setCommandColor(const QColor &color);
    void setInfoColor(const QColor &color);

    bool isProcessRunning() const { return processRunning; }
    const QStringList &history() const { return commandHistory.list(); }
    // The menu a context request shows, owned by the caller.
    QMenu *createContextMenu();

    // The fixed read-evaluate loop the interpreter runs.
    static QString bootstrapScript();

Q_SIGNALS:
    void commandEnteredSignal(QString command);
    void closeRequestedSignal();

public Q_SLOTS:
    void scrollToBottom();
    void copyAllOutput();
    void clearCommandHistory();
    void copyCommandHistory();
    void saveOutputToFile();
    void readProcessOutput();
    void readProcessError();
    void processFinished(int exit_code, QProcess::ExitStatus exit_status);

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
    void showPrompt();
    void insertAtOutput(const QString &text, TerminalTextKind kind);
    void submitInput();
    void writeLine(const QString &text);
    void showOutputText(const QString &text);
    void showErrorText(QString text);
    // The prompt line and the typed input make way for the text; then the prompt is drawn
    // again when one was shown or a new one came, and the typed input after it.
    void replacePromptLine(const QString &text, TerminalTextKind kind, bool promptArrived);
    void appendText(const QString &text, TerminalTextKind kind);
    void removeFromOutputPosition();
    QTextCharFormat formatForKind(TerminalTextKind kind) const;
    void recolorKind(TerminalTextKind kind);
    void setKindColor(TerminalTextKind kind, const QColor &color);
    void ensureCursorInInput();
    QString currentInput() const;
    void replaceInput(const QString &text);
    void browseHistory(int step);
    int documentEnd() const;

    TerminalProcess *process = nullptr;
    QString pythonPath;
    bool processRunning = false;
    bool exitRequested = false;
    // Also the browsing position and the input as it was when browsing began.
    TerminalHistory commandHistory;
    int outputPosition = 0;
    int inputStart = 0;
    QTimer *scrollTimer = nullptr;
    QString currentPrompt;
    QString outputBuffer;
    TerminalColors colors;
    TerminalMouseSelection mouse;

    // A character or CR LF pair split across reads stays whole.
    TerminalStreamDecoder outputDecoder { QStringConverter::Utf8 };
    TerminalStreamDecoder errorDecoder { QStringConverter::Utf8 };
    // A sent line runs until the next marked prompt; only then does an interrupt stop the
    // line rather than the read loop that waits for one.
    bool lineRunning = false;
};
