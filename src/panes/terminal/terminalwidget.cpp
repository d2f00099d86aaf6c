#include "panes/terminal/terminalwidget.h"

#include "core/utilities_desktop.h"
#include "panes/paneview.h"
#include "panes/terminal/terminallineclassifier.h"
#include "platform/platformshell.h"
#include "platform/terminalprocess.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringEncoder>
#include <QTimer>

namespace {

constexpr int defaultGracePeriodMs = 2000;
constexpr int endWaitMs = 3000;
constexpr int destructionWaitMs = 5000;

TerminalWidget::ActivePaneSource &activePaneSource()
{
    static TerminalWidget::ActivePaneSource source;
    return source;
}

QString processErrorMessage(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart:
        return TerminalWidget::tr("Failed to start process");
    case QProcess::Crashed:
        return TerminalWidget::tr("Process crashed");
    case QProcess::Timedout:
        return TerminalWidget::tr("Process timed out");
    case QProcess::ReadError:
        return TerminalWidget::tr("Read error");
    case QProcess::WriteError:
        return TerminalWidget::tr("Write error");
    default:
        return TerminalWidget::tr("Unknown error");
    }
}

} // namespace

TerminalWidget::TerminalWidget(QWidget *parent)
    : AbstractTerminalWidget(parent)
    , workingDirectory(QDir::currentPath())
    , outputDecoder(PlatformShell::pipeEncoding())
    , errorDecoder(PlatformShell::pipeEncoding())
    , groupKillTimer(new QTimer(this))
{
    process->setWorkingDirectory(workingDirectory);
    connect(process, &TerminalProcess::readyReadStandardOutput, this,
            &TerminalWidget::readProcessOutput);
    connect(process, &TerminalProcess::readyReadStandardError, this,
            &TerminalWidget::readProcessError);
    connect(process, &TerminalProcess::finished, this, &TerminalWidget::processFinished);
    connect(process, &TerminalProcess::errorOccurred, this, &TerminalWidget::processError);
    groupKillTimer->setSingleShot(true);
    groupKillTimer->setInterval(defaultGracePeriodMs);
    connect(groupKillTimer, &QTimer::timeout, process, &TerminalProcess::killGroup);
    showPrompt();
}

TerminalWidget::~TerminalWidget()
{
    process->disconnect(this);
    groupKillTimer->stop();
    process->endGroup(destructionWaitMs, endWaitMs);
}

void TerminalWidget::setWorkingDirectory(const QString &path)
{
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isDir())
        return;
    workingDirectory = folder.absoluteFilePath();
    process->setWorkingDirectory(workingDirectory);
}

void TerminalWidget::clearTerminal()
{
    lastCommandStart = -1;
    lastOutputEnd = -1;
    clear();
    promptStart = 0;
    inputStart = 0;
    if (sessionActive)
        showPrompt();
}

bool TerminalWidget::runCommand(const QString &text)
{
    if (!sessionActive || commandRunning || text.isEmpty())
        return false;
    ensureCursorInInput();
    replaceInput(text);
    appendText(QStringLiteral("\n"), TerminalTextKind::Command);
    inputStart = documentEnd();
    lastCommandStart = promptStart;
    lastOutputEnd = -1;
    addToHistory(text);
    executeCommand(text);
    commandHistory.stopBrowsing();
    return true;
}

void TerminalWidget::showError(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    appendText(QLatin1Char('\n') + trimmed + QLatin1Char('\n'), TerminalTextKind::Error);
    if (sessionActive && !commandRunning)
        showPrompt();
}

QString TerminalWidget::currentFileDirectory()
{
    if (!activePaneSource())
        return {};
    const PaneView *pane = activePaneSource()();
    const TableView *view = pane ? pane->currentTableView() : nullptr;
    const auto *model = view ? qobject_cast<const TableModel *>(view->model()) : nullptr;
    const QString path = model ? model->filePath() : QString();
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    return file.absolutePath();
}

void TerminalWidget::setActivePaneSource(ActivePaneSource source)
{
    activePaneSource() = std::move(source);
}

void TerminalWidget::setInterruptGracePeriod(int msecs)
{
    groupKillTimer->setInterval(qMax(0, msecs));
}

int TerminalWidget::interruptGracePeriod() const
{
    return groupKillTimer->interval();
}

void TerminalWidget::showPrompt()
{
    if (!sessionActive)
        return;
    if (lastCommandStart != -1 && lastCommandStart < documentEnd())
        lastOutputEnd = documentEnd();
    QString name = QDir(workingDirectory).dirName();
    if (name.isEmpty())
        name = workingDirectory;
    const QString prompt = QStringLiteral("[%1]> ").arg(name);
    appendText(prompt, TerminalTextKind::Prompt);
    inputStart = documentEnd();
    promptStart = inputStart - int(prompt.size());
    pendingInput.clear();
}

// --- commands ------------------------------------------------------------------------------

void TerminalWidget::addToHistory(const QString &line)
{
    commandHistory.add(line);
}

void TerminalWidget::submitLine()
{
    const QString line = currentInput();
    appendText(QStringLiteral("\n"), TerminalTextKind::Command);
    inputStart = documentEnd();
    if (line.isEmpty()) {
        showPrompt();
    } else {
        lastCommandStart = promptStart;
        lastOutputEnd = -1;
        addToHistory(line);
        executeCommand(line);
    }
    commandHistory.stopBrowsing();
}

void TerminalWidget::executeCommand(const QString &line)
{
    Q_EMIT commandExecutedSignal(line);
    if (!sessionActive)
        return;
    const TerminalLine classified = TerminalLine::classify(line);
    switch (classified.action) {
    case TerminalLine::Action::Exit:
        endRunningCommand();
        sessionActive = false;
        setReadOnly(true);
        appendText(tr("Terminal session closed. Use Start New Terminal Session from the context "
                      "menu to restart.\n"),
                   TerminalTextKind::Output);
        TerminalText::moveCursorToEnd(this);
        inputStart = promptStart = lastOutputEnd = documentEnd();
        return;
    case TerminalLine::Action::Clear:
        clearTerminal();
        return;
    case TerminalLine::Action::ChangeDirectory:
        changeDirectory(classified.argument);
        showPrompt();
        return;
    case TerminalLine::Action::RefusedInterpreter:
        appendText(tr("Interactive %1 REPL is not supported in this terminal. Run the interpreter "
                      "with arguments or modules instead.\n")
                       .arg(classified.argument),
                   TerminalTextKind::Error);
        showPrompt();
        return;
    case TerminalLine::Action::Run:
        startProcess(line);
        return;
    }
}

void TerminalWidget::changeDirectory(const QString &argument)
{
    QDir folder(workingDirectory);
    if (!argument.isEmpty() && folder.cd(argument)) {
        workingDirectory = folder.absolutePath();
        process->setWorkingDirectory(workingDirectory);
        return;
    }
    appendText(tr("cd: %1: No such file or directory\n").arg(argument), TerminalTextKind::Error);
}

void TerminalWidget::startProcess(const QString &line)
{
    commandRunning = true;
    pendingInput.clear();
    interruptRequested = false;
    const PlatformShell::Invocation call = PlatformShell::invocation(line);
    process->setProgram(call.program);
    process->setArguments(call.arguments);
    process->setNativeArguments(call.nativeArguments);
    passWindowSize();
    process->start(QIODevice::ReadWrite);
}

void TerminalWidget::endRunningCommand()
{
    groupKillTimer->stop();
    suppressProcessReport = process->state() != QProcess::NotRunning;
    if (suppressProcessReport) {
        process->killGroup();
        process->waitForFinished(endWaitMs);
    }
    commandRunning = false;
    pendingInput.clear();
}

void TerminalWidget::readProcessOutput()
{
    const QString text = outputDecoder.decode(process->readAllStandardOutput());
    if (text.isEmpty())
        return;
    appendText(text, TerminalTextKind::Output);
    inputStart = documentEnd();
    Q_EMIT outputReceivedSignal(text);
}

void TerminalWidget::readProcessError()
{
    const QString text = errorDecoder.decode(process->readAllStandardError());
    if (text.isEmpty())
        return;
    appendText(text, TerminalTextKind::Error);
    inputStart = documentEnd();
    Q_EMIT errorReceivedSignal(text);
}

void TerminalWidget::flushDecoders()
{
    const QString output = outputDecoder.finish();
    if (!output.isEmpty()) {
        appendText(output, TerminalTextKind::Output);
        Q_EMIT outputReceivedSignal(output);
    }
    const QString error = errorDecoder.finish();
    if (!error.isEmpty()) {
        appendText(error, TerminalTextKind::Error);
        Q_EMIT errorReceivedSignal(error);
    }
    inputStart = documentEnd();
}

void TerminalWidget::processFinished(int, QProcess::ExitStatus)
{
    commandRunning = false;
    // What is left of an interrupted group is not given more time than its leader took.
    if (groupKillTimer->isActive()) {
        groupKillTimer->stop();
        process->killGroup();
    }
    if (suppressProcessReport) {
        suppressProcessReport = false;
        outputDecoder.finish();
        errorDecoder.finish();
        return;
    }
    flushDecoders();
    if (sessionActive)
        showPrompt();
}

void TerminalWidget::processError(QProcess::ProcessError error)
{
    commandRunning = false;
    // The finished report of a killed command follows its crash report, and clears the flag.
    if (suppressProcessReport)
        return;
    if (error == QProcess::Crashed && interruptRequested)
        return;
    if (!sessionActive)
        return;
    appendText(processErrorMessage(error) + QLatin1Char('\n'), TerminalTextKind::Error);
    // A crash is followed by the finished report, which shows the prompt.
    if (error != QProcess::Crashed)
        showPrompt();
}

void TerminalWidget::interruptCommand()
{
    if (!commandRunning)
        return;
    interruptRequested = true;
    process->terminateGroup();
    groupKillTimer->start();
    appendText(QStringLiteral("\n^C\n"), TerminalTextKind::Error);
    pendingInput.clear();
    inputStart = documentEnd();
}

void TerminalWidget::killRunningCommand()
{
    interruptCommand();
}

void TerminalWidget::sendInputLine()
{
    appendText(QStringLiteral("\n"), TerminalTextKind::Command);
    QStringEncoder encoder(PlatformShell::pipeEncoding());
    const QByteArray bytes = encoder.encode(pendingInput);
    process->write(bytes + PlatformShell::inputLineTerminator());
    pendingInput.clear();
    inputStart = documentEnd();
}

void TerminalWidget::startNewSession()
{
    endRunningCommand();
    sessionActive = true;
    setReadOnly(false);
    commandHistory.clear();
    clearTerminal();
}

// --- keys, paste and mouse -----------------------------------------------------------------

bool TerminalWidget::interruptFromKeyboard()
{
    if (!commandRunning)
        return false;
    interruptCommand();
    return true;
}

void TerminalWidget::inputKeyPressEvent(QKeyEvent *event)
{
    if (commandRunning)
        keyWhileRunning(event);
    else if (event->key() != Qt::Key_Tab)
        editLineKey(event);
}

void TerminalWidget::keyWhileRunning(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sendInputLine();
        return;
    case Qt::Key_Backspace:
        if (pendingInput.isEmpty())
            return;
        pendingInput.chop(1);
        if (inputStart < documentEnd()) {
            QTextCursor cursor(document());
            cursor.movePosition(QTextCursor::End);
            cursor.deletePreviousChar();
            restartScrollTimer();
        }
        return;
    default:
        break;
    }
    if (event->key() == Qt::Key_Z && (event->modifiers() & Qt::ControlModifier)) {
        process->endInput();
        return;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return;
    appendText(text, TerminalTextKind::Command);
    pendingInput += text;
}

void TerminalWidget::pasteClipboard()
{
    if (!sessionActive)
        return;
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    if (!commandRunning) {
        insertFromMimeData(data);
        return;
    }
    QString text = data->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QChar character : std::as_const(text)) {
        if (character == QLatin1Char('\n')) {
            sendInputLine();
        } else {
            appendText(QString(character), TerminalTextKind::Command);
            pendingInput += character;
        }
    }
}

void TerminalWidget::insertFromMimeData(const QMimeData *source)
{
    // A running command takes pasted text as its input, character by character.
    if (!commandRunning)
        AbstractTerminalWidget::insertFromMimeData(source);
}

// --- menu, copying, saving and folders -----------------------------------------------------

QMenu *TerminalWidget::createContextMenu()
{
    auto *menu = new QMenu(this);
    const bool hasText = !document()->isEmpty();
    using TerminalText::addMenuEntry;
    addMenuEntry(
        menu, tr("Copy"), textCursor().hasSelection(), [this] { copy(); }, QKeySequence::Copy);
    addMenuEntry(menu, tr("Copy All Output"), hasText, [this] { copyAllOutput(); });
    addMenuEntry(menu, tr("Copy Last Command + Output"),
                 lastCommandStart >= 0 && (commandRunning || lastCommandStart < lastOutputEnd),
                 [this] { copyCommandAndOutput(); });
    addMenuEntry(menu, tr("Copy Command History"), !commandHistory.isEmpty(),
                 [this] { copyCommandHistory(); });
    menu->addSeparator();
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    addMenuEntry(
        menu, tr("Paste"), clipboard && clipboard->hasText(), [this] { paste(); },
        QKeySequence::Paste);
    addMenuEntry(
        menu, tr("Select All"), true, [this] { selectAll(); }, QKeySequence::SelectAll);
    menu->addSeparator();
    addMenuEntry(
        menu, tr("Clear"), true, [this] { clearTerminal(); },
        QKeySequence(QStringLiteral("Ctrl+L")));
    addMenuEntry(menu, tr("Clear Command History"), !commandHistory.isEmpty(),
                 [this] { clearCommandHistory(); });
    menu->addSeparator();
    addMenuEntry(menu, tr("Kill Running Command"), commandRunning,
                 [this] { killRunningCommand(); });
    addMenuEntry(menu, tr("Start New Terminal Session"), true, [this] { startNewSession(); });
    const QString fileFolder = commandRunning ? QString() : currentFileDirectory();
    addMenuEntry(menu, tr("Navigate to Current File's Directory"),
                 !fileFolder.isEmpty() && QFileInfo(fileFolder).isDir(),
                 [this] { navigateToCurrentFileDirectory(); });
    addMenuEntry(menu, tr("Save Output..."), hasText, [this] { saveOutputToFile(); });
    addMenuEntry(menu, tr("Open Working Directory"),
                 !workingDirectory.isEmpty() && QFileInfo(workingDirectory).isDir(),
                 [this] { openWorkingDirectory(); });
    addMenuEntry(menu, tr("Copy Working Directory Path"), !workingDirectory.isEmpty(),
                 [this] { copyWorkingDirectoryPath(); });
    return menu;
}

void TerminalWidget::copyCommandAndOutput()
{
    if (lastCommandStart < 0)
        return;
    int end = lastOutputEnd;
    if (commandRunning || lastOutputEnd <= lastCommandStart)
        end = documentEnd();
    end = qMin(end, documentEnd());
    if (end <= lastCommandStart)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(lastCommandStart);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QApplication::clipboard()->setText(TerminalText::plainSelectionText(cursor.selectedText()));
}

void TerminalWidget::copyWorkingDirectoryPath()
{
    if (!workingDirectory.isEmpty())
        QApplication::clipboard()->setText(workingDirectory);
}

void TerminalWidget::saveOutputToFile()
{
    TerminalText::saveOutput(this,
                             { tr("Save Terminal Output"), workingDirectory,
                               tr("Text Files (*.txt);;All Files (*.*)"), tr("Save Failed"),
                               tr("Unable to save terminal output to %1.") });
}

void TerminalWidget::openWorkingDirectory()
{
    if (workingDirectory.isEmpty())
        return;
    if (QFileInfo(workingDirectory).isDir()) {
        openFolderInFileSystem(workingDirectory);
        return;
    }
    MsgBox::showMessage(this, tr("Directory Not Found"),
                        tr("The working directory %1 does not exist.")
                            .arg(workingDirectory.toHtmlEscaped()),
                        QMessageBox::Ok);
}

void TerminalWidget::navigateToCurrentFileDirectory()
{
    if (commandRunning)
        return;
    const QString folder = currentFileDirectory();
    const QFileInfo info(folder);
    if (folder.isEmpty()) {
        appendText(QLatin1Char('\n') + tr("No current file directory is available.\n"),
                   TerminalTextKind::Error);
    } else if (!info.isDir()) {
        appendText(QLatin1Char('\n') + tr("Directory does not exist: %1\n").arg(folder),
                   TerminalTextKind::Error);
    } else if (info.absoluteFilePath() == workingDirectory) {
        appendText(QLatin1Char('\n') + tr("Working directory is already set to %1\n").arg(folder),
                   TerminalTextKind::Output);
    } else {
        workingDirectory = info.absoluteFilePath();
        process->setWorkingDirectory(workingDirectory);
        appendText(QLatin1Char('\n')
                       + tr("Working directory changed to %1\n").arg(workingDirectory),
                   TerminalTextKind::Output);
    }
    lastCommandStart = -1;
    lastOutputEnd = -1;
    showPrompt();
}
