#include "panes/terminal/pythonterminalwidget.h"

#include "panes/terminal/pythonterminalprompt.h"
#include "platform/platformshell.h"
#include "platform/terminalprocess.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int scrollDelayMs = 50;
constexpr int startWaitMs = 5000;
constexpr int endWaitMs = 3000;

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
    : QTextEdit(parent)
    , process(new TerminalProcess(this))
    , scrollTimer(new QTimer(this))
    , currentPrompt(primaryPrompt)
{
    TerminalText::setUpEdit(this);
    scrollTimer->setSingleShot(true);
    connect(scrollTimer, &QTimer::timeout, this, &PythonTerminalWidget::scrollToBottom);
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
    process->endGroup(endWaitMs, endWaitMs);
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
    const QSize grid = TerminalText::gridSize(this);
    process->setWindowSize(grid.height(), grid.width());
    process->start(QIODevice::ReadWrite);
    if (process->waitForStarted(startWaitMs)) {
        processRunning = true;
        exitRequested = false;
        lineRunning = false;
        return;
    }
    insertAtOutput(tr("Failed to start Python process: ") + pythonPath + QLatin1Char('\n'),
                   TerminalTextKind::Error);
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

void PythonTerminalWidget::setPromptColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Prompt, color);
}

void PythonTerminalWidget::setOutputColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Output, color);
}

void PythonTerminalWidget::setErrorColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Error, color);
}

void PythonTerminalWidget::setCommandColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Command, color);
}

void PythonTerminalWidget::setInfoColor(const QColor &color)
{
    setKindColor(TerminalTextKind::Info, color);
}

void PythonTerminalWidget::setKindColor(TerminalTextKind kind, const QColor &color)
{
    if (colors.set(kind, color))
        recolorKind(kind);
}

// --- text ----------------------------------------------------------------------------------

void PythonTerminalWidget::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void PythonTerminalWidget::showPrompt()
{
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
    scrollTimer->start(scrollDelayMs);
}

void PythonTerminalWidget::appendText(const QString &text, TerminalTextKind kind)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, formatForKind(kind));
    setTextCursor(cursor);
    scrollTimer->start(scrollDelayMs);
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

QTextCharFormat PythonTerminalWidget::formatForKind(TerminalTextKind kind) const
{
    return TerminalText::formatForKind(kind, colors.of(kind));
}

void PythonTerminalWidget::recolorKind(TerminalTextKind kind)
{
    TerminalText::recolorKind(document(), kind, colors.of(kind));
}

void PythonTerminalWidget::ensureCursorInInput()
{
    if (textCursor().position() < inputStart)
        TerminalText::moveCursorToEnd(this);
}

QString PythonTerminalWidget::currentInput() const
{
    return TerminalText::inputText(this, inputStart);
}

void PythonTerminalWidget::replaceInput(const QString &text)
{
    TerminalText::replaceInput(this, inputStart, text, formatForKind(TerminalTextKind::Command));
}

int PythonTerminalWidget::documentEnd() const
{
    return TerminalText::documentEnd(document());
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
        lineRunning = false;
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

void PythonTerminalWidget::submitInput()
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
    lineRunning = true;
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
    lineRunning = false;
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

// --- keys, paste and mouse -----------------------------------------------------------------

void PythonTerminalWidget::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->matches(QKeySequence::Copy) || (event->key() == Qt::Key_C && control)) {
        if (textCursor().hasSelection())
            copy();
        // At a prompt the interrupt would end the interpreter's read loop, and with it the
        // interpreter; only a line that runs is stopped.
        else if (processRunning && lineRunning)
            process->interrupt();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        if (data && data->hasText())
            insertFromMimeData(data);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (event->key() == Qt::Key_L && control) {
        clearTerminal();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        submitInput();
        return;
    case Qt::Key_Up:
        browseHistory(+1);
        return;
    case Qt::Key_Down:
        browseHistory(-1);
        return;
    default:
        break;
    }
    if (!TerminalText::editInputLine(this, event, inputStart))
        TerminalText::insertTypedText(this, event->text(), inputStart,
                                      formatForKind(TerminalTextKind::Command));
}

void PythonTerminalWidget::browseHistory(int step)
{
    if (const std::optional<QString> entry = commandHistory.browse(step, currentInput()))
        replaceInput(*entry);
}

void PythonTerminalWidget::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    TerminalText::insertTypedText(this, TerminalText::singleLine(source->text()), inputStart,
                                  formatForKind(TerminalTextKind::Command));
}

void PythonTerminalWidget::mousePressEvent(QMouseEvent *event)
{
    if (!mouse.press(this, event))
        QTextEdit::mousePressEvent(event);
}

void PythonTerminalWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mouse.release(this, event)) {
        if (event->button() != Qt::LeftButton)
            QTextEdit::mouseReleaseEvent(event);
        return;
    }
    ensureCursorInInput();
}

void PythonTerminalWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    mouse.doubleClick();
    QTextEdit::mouseDoubleClickEvent(event);
}

void PythonTerminalWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!mouse.move(this, event))
        QTextEdit::mouseMoveEvent(event);
}

// --- menu, copying and saving --------------------------------------------------------------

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

void PythonTerminalWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->exec(event->globalPos());
    delete menu;
}

void PythonTerminalWidget::copyAllOutput()
{
    TerminalText::copyAllOutput(this);
}

void PythonTerminalWidget::clearCommandHistory()
{
    commandHistory.clear();
}

void PythonTerminalWidget::copyCommandHistory()
{
    QApplication::clipboard()->setText(commandHistory.joinedOldestFirst());
}

void PythonTerminalWidget::saveOutputToFile()
{
    TerminalText::saveOutput(this,
                             { tr("Save Output"), QString(),
                               tr("Text Files (*.txt);;All Files (*.*)"), tr("Save Failed"),
                               tr("Unable to save output to %1.") });
}

void PythonTerminalWidget::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (!TerminalText::changesColors(event))
        return;
    for (const TerminalTextKind kind :
         { TerminalTextKind::Prompt, TerminalTextKind::Output, TerminalTextKind::Error,
           TerminalTextKind::Command, TerminalTextKind::Info })
        recolorKind(kind);
}
