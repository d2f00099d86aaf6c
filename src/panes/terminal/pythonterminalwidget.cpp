#include "panes/terminal/pythonterminalwidget.h"

#include "panes/terminal/pythonterminalprompt.h"
#include "platform/platformshell.h"
#include "platform/terminalprocess.h"

#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>

namespace {

constexpr int startWaitMs = 5000;
constexpr int pythonEndWaitMs = 3000;

const QString primaryPrompt = QStringLiteral(">>> ");

bool isExitWord(const QString &word)
{
    return word == QLatin1String("exit") || word == QLatin1String("quit")
        || word == QLatin1String("exit()") || word == QLatin1String("quit()");
}

} // namespace

QString PythonTerminalWidget::bootstrapScript()
{
    // The markers go in as they are: their control characters stand in a Python string
    // literal unescaped, and the reader splits on the very same constants.
    return QStringLiteral(R"(import code
import sys

PROMPT_START = "%1"
PROMPT_END = "%2"
console = code.InteractiveConsole()

def emit_prompt(more=False):
    sys.stdout.write(PROMPT_START + ("... " if more else ">>> ") + PROMPT_END)
    sys.stdout.flush()
emit_prompt(more=False)
for line in sys.stdin:
    if line.endswith("\n"):
        line = line[:-1]
    emit_prompt(console.push(line))
)")
        .arg(PythonPrompt::startMarker, PythonPrompt::endMarker);
}

PythonTerminalWidget::PythonTerminalWidget(QWidget *parent)
    : AbstractTerminalWidget(parent)
    , currentPrompt(primaryPrompt)
{
    connect(process, &TerminalProcess::readyReadStandardOutput, this,
            &PythonTerminalWidget::readProcessOutput);
    connect(process, &TerminalProcess::readyReadStandardError, this,
            &PythonTerminalWidget::readProcessError);
    connect(process, &TerminalProcess::finished, this, &PythonTerminalWidget::processFinished);
    showPrompt();
}

PythonTerminalWidget::~PythonTerminalWidget()
{
    process->disconnect(this);
    process->endGroup(pythonEndWaitMs, pythonEndWaitMs);
}

void PythonTerminalWidget::setPythonPath(const QString &path)
{
    pythonPath = path;
}

void PythonTerminalWidget::startProcess()
{
    if (processRunning)
        return;
    outputBuffer.clear();
    currentPrompt = primaryPrompt;
    if (pythonPath.isEmpty())
        pythonPath = PlatformShell::defaultPythonProgram();
    process->setProgram(pythonPath);
    process->setArguments({ QStringLiteral("-u"), QStringLiteral("-c"), bootstrapScript() });
    process->setProcessEnvironment(PlatformShell::pythonEnvironment());
    passWindowSize();
    process->start(QIODevice::ReadWrite);
    if (process->waitForStarted(startWaitMs)) {
        processRunning = true;
        exitRequested = false;
        unansweredLines = 0;
        readLoopStarted = false;
        startFailed = false;
        setReadOnly(false);
        return;
    }
    showStartFailure();
}

void PythonTerminalWidget::showStartFailure()
{
    insertAtOutput(tr("Failed to start Python process: ") + pythonPath + QLatin1Char('\n'),
                   TerminalTextKind::Error);
    // A prompt would take lines that reach no interpreter; the way to one is said instead.
    removeFromOutputPosition();
    startFailed = true;
    setReadOnly(true);
    appendText(tr("Install Python 3 or put it on PATH, then close this tab and start the "
                  "console again.\n"),
               TerminalTextKind::Info);
    outputPosition = inputStart = documentEnd();
}

void PythonTerminalWidget::appendOutput(const QString &text)
{
    insertAtOutput(text, TerminalTextKind::Output);
}

void PythonTerminalWidget::appendError(const QString &text)
{
    insertAtOutput(text, TerminalTextKind::Error);
}

void PythonTerminalWidget::appendInfo(const QString &text)
{
    insertAtOutput(text, TerminalTextKind::Info);
}

void PythonTerminalWidget::clearTerminal()
{
    clear();
    outputBuffer.clear();
    currentPrompt = primaryPrompt;
    outputPosition = 0;
    inputStart = 0;
    showPrompt();
}

void PythonTerminalWidget::setInfoColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Info, color);
}

// --- text ----------------------------------------------------------------------------------

void PythonTerminalWidget::showPrompt()
{
    if (startFailed)
        return;
    appendText(currentPrompt, TerminalTextKind::Prompt);
    inputStart = documentEnd();
    outputPosition = inputStart - int(currentPrompt.size());
}

void PythonTerminalWidget::insertAtOutput(const QString &text, TerminalTextKind kind)
{
    QTextCursor cursor(document());
    cursor.setPosition(qMin(outputPosition, documentEnd()));
    const int before = documentEnd();
    cursor.insertText(text, formatForKind(kind));
    const int inserted = documentEnd() - before;
    outputPosition = cursor.position();
    inputStart += inserted;
    restartScrollTimer();
}

void PythonTerminalWidget::removeFromOutputPosition()
{
    QTextCursor cursor(document());
    cursor.setPosition(qMin(outputPosition, documentEnd()));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void PythonTerminalWidget::replacePromptLine(const QString &text, TerminalTextKind kind,
                                             bool promptArrived)
{
    const QString typed = currentInput();
    const bool promptShown = inputStart > outputPosition;
    const int cursorInInput = textCursor().position() - inputStart;
    removeFromOutputPosition();
    if (!text.isEmpty())
        appendText(text, kind);
    outputPosition = inputStart = documentEnd();
    if (promptArrived || promptShown)
        showPrompt();
    if (typed.isEmpty())
        return;
    appendText(typed, TerminalTextKind::Command);
    if (cursorInInput >= 0 && cursorInInput < typed.size()) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(inputStart + cursorInInput);
        setTextCursor(cursor);
    }
}

// --- the interpreter -----------------------------------------------------------------------

void PythonTerminalWidget::readProcessOutput()
{
    showOutputText(outputDecoder.decode(process->readAllStandardOutput()));
}

void PythonTerminalWidget::showOutputText(const QString &text)
{
    if (text.isEmpty())
        return;
    outputBuffer += text;
    const PythonPrompt::Split split = PythonPrompt::split(outputBuffer, currentPrompt);
    outputBuffer = split.rest;
    if (split.plainText.isEmpty() && !split.promptSeen)
        return;
    if (split.promptSeen) {
        currentPrompt = split.promptText.isEmpty() ? primaryPrompt : split.promptText;
        int answers = split.promptCount;
        if (!readLoopStarted) {
            readLoopStarted = true;
            --answers;
        }
        unansweredLines = qMax(0, unansweredLines - answers);
    }
    replacePromptLine(split.plainText, TerminalTextKind::Output, split.promptSeen);
}

void PythonTerminalWidget::readProcessError()
{
    showErrorText(errorDecoder.decode(process->readAllStandardError()));
}

void PythonTerminalWidget::showErrorText(QString text)
{
    static const QRegularExpression echoedPrompt(QStringLiteral(R"(^(>>>|\.\.\.) )"),
                                                 QRegularExpression::MultilineOption);
    text.remove(echoedPrompt);
    if (!text.isEmpty())
        replacePromptLine(text, TerminalTextKind::Error, false);
}

void PythonTerminalWidget::submitLine()
{
    const QString line = currentInput();
    const QString word = line.trimmed().toLower();
    const bool exitWord = isExitWord(word);
    appendText(QStringLiteral("\n"), TerminalTextKind::Command);
    commandHistory.add(line);
    commandHistory.stopBrowsing();
    if (!processRunning) {
        exitRequested = false;
        if (exitWord) {
            Q_EMIT closeRequestedSignal();
            return;
        }
        Q_EMIT commandEnteredSignal(line);
        showPrompt();
        return;
    }
    exitRequested = exitWord;
    const bool bareWord = word == QLatin1String("exit") || word == QLatin1String("quit");
    writeLine(bareWord ? word + QStringLiteral("()") : line);
    ++unansweredLines;
    Q_EMIT commandEnteredSignal(line);
    outputPosition = inputStart = documentEnd();
}

void PythonTerminalWidget::writeLine(const QString &text)
{
    if (!processRunning || process->state() != QProcess::Running)
        return;
    process->write(text.toUtf8() + '\n');
}

void PythonTerminalWidget::processFinished(int, QProcess::ExitStatus)
{
    const QString outputRest = outputDecoder.finish();
    const QString errorRest = errorDecoder.finish();
    if (!exitRequested) {
        showOutputText(outputRest);
        showErrorText(errorRest);
    }
    processRunning = false;
    unansweredLines = 0;
    readLoopStarted = false;
    outputBuffer.clear();
    currentPrompt = primaryPrompt;
    if (exitRequested) {
        exitRequested = false;
        Q_EMIT closeRequestedSignal();
        return;
    }
    removeFromOutputPosition();
    appendText(QLatin1Char('\n') + tr("Python process exited.\n"), TerminalTextKind::Info);
    outputPosition = inputStart = documentEnd();
    showPrompt();
}

// --- keys ----------------------------------------------------------------------------------

bool PythonTerminalWidget::interruptFromKeyboard()
{
    // At a prompt the interrupt would end the interpreter's read loop, and with it the
    // interpreter; only a line that runs is stopped. Otherwise the key does nothing.
    if (processRunning && readLoopStarted && unansweredLines > 0)
        process->interrupt();
    return true;
}

// --- menu and saving --------------------------------------------------------------

QMenu *PythonTerminalWidget::createContextMenu()
{
    auto *menu = new QMenu(this);
    const bool hasText = !document()->isEmpty();
    const bool hasHistory = !commandHistory.isEmpty();
    using TerminalText::addMenuEntry;
    addMenuEntry(
        menu, tr("Copy"), textCursor().hasSelection(), [this] { copy(); }, QKeySequence::Copy);
    addMenuEntry(menu, tr("Copy All Output"), hasText, [this] { copyAllOutput(); });
    addMenuEntry(
        menu, tr("Select All"), true, [this] { selectAll(); }, QKeySequence::SelectAll);
    menu->addSeparator();
    addMenuEntry(
        menu, tr("Clear"), true, [this] { clearTerminal(); },
        QKeySequence(QStringLiteral("Ctrl+L")));
    addMenuEntry(menu, tr("Clear Command History"), hasHistory, [this] { clearCommandHistory(); });
    addMenuEntry(menu, tr("Copy Command History"), hasHistory, [this] { copyCommandHistory(); });
    menu->addSeparator();
    addMenuEntry(menu, tr("Save Output to File..."), hasText, [this] { saveOutputToFile(); });
    return menu;
}

void PythonTerminalWidget::saveOutputToFile()
{
    TerminalText::saveOutput(this,
                             { tr("Save Output"), QString(),
                               tr("Text Files (*.txt);;All Files (*.*)"), tr("Save Failed"),
                               tr("Unable to save output to %1.") });
}
