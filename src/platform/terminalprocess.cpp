/*
 * Runs a program with a pseudo-terminal as its standard input and output, while its standard error
 * stays on a QProcess pipe. start() opens the terminal, gives the slave side to the child and
 * watches the master side with two notifiers. Input is escaped by write(), queued in pendingWrites
 * and sent by flushWrites(); readMaster() gathers output until readAllStandardOutput() takes it.
 * When the child ends, remaining output is drained before the terminal is closed and finished is
 * emitted. Signals go to the child's process group.
 */
#include "platform/terminalprocess.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <limits>
#include <utility>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

constexpr char interruptByte = 0x03;
constexpr char endOfFileByte = 0x04;
constexpr char literalNextByte = 0x16;
// A piece pushed with the end-of-file byte stays below the line limit with room for that
// byte, so the kernel never drops input while the program has not read the piece before.
constexpr int pieceLength = 4000;
// How long output may still arrive after the child ended while something else holds the
// terminal open (a program left running in the background).
constexpr int drainAfterEndMs = 250;
// A program that writes without pause would keep one read loop going; the event loop gets a
// turn after this much.
constexpr qsizetype readPerTurn = 256 * 1024;

#if !defined(Q_OS_WIN)
// Canonical input without echo or post-processing; of the special bytes only the interrupt,
// end of file and literal next act, and flow control is off, so typed data cannot freeze
// the command's output.
void configureTerminal(termios &settings)
{
    // Without these translations a carriage return reaches the program as typed and bytes keep
    // their eighth bit.
    settings.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP);
    // With OPOST off, a line feed the program writes is not turned into CR LF.
    settings.c_oflag &= ~tcflag_t(OPOST);
    // ICANON makes the end-of-file byte work, ISIG turns the interrupt byte into a signal, and
    // IEXTEN is what lets literal next act.
    settings.c_lflag |= tcflag_t(ICANON | ISIG | IEXTEN);
    settings.c_lflag
        &= ~tcflag_t(ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOKE | ECHOPRT | TOSTOP);
    // A disabled character passes as plain data; an active erase character, for instance, would
    // delete the byte typed before it.
    for (const int index :
         { VQUIT, VERASE, VKILL, VEOL, VEOL2, VSTART, VSTOP, VSUSP, VREPRINT, VDISCARD, VWERASE })
        settings.c_cc[index] = _POSIX_VDISABLE;
    settings.c_cc[VINTR] = interruptByte;
    settings.c_cc[VEOF] = endOfFileByte;
    settings.c_cc[VLNEXT] = literalNextByte;
}

void setCloseOnExec(int fd)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}
#endif

} // namespace

TerminalProcess::TerminalProcess(QObject *parent)
    : QObject(parent)
    , child(new QProcess(this))
{
    connect(child, &QProcess::readyReadStandardError, this,
            &TerminalProcess::readyReadStandardError);
    connect(child, &QProcess::finished, this, &TerminalProcess::onChildFinished);
    connect(child, &QProcess::errorOccurred, this, &TerminalProcess::onChildError);
}

TerminalProcess::~TerminalProcess()
{
    // Disconnected first, so that the wait below cannot call slots of an object being destroyed or
    // report the end to its receivers.
    child->disconnect(this);
    if (child->state() != QProcess::NotRunning) {
        signalGroup(SIGKILL);
        child->waitForFinished(1000);
    }
    delete child;
    child = nullptr;
    closeTerminal();
}

void TerminalProcess::setProgram(const QString &program)
{
    child->setProgram(program);
}

QString TerminalProcess::program() const
{
    return child->program();
}

void TerminalProcess::setArguments(const QStringList &arguments)
{
    child->setArguments(arguments);
}

QStringList TerminalProcess::arguments() const
{
    return child->arguments();
}

void TerminalProcess::setNativeArguments(const QString &arguments)
{
    nativeArgs = arguments;
}

QString TerminalProcess::nativeArguments() const
{
    return nativeArgs;
}

void TerminalProcess::setWorkingDirectory(const QString &directory)
{
    child->setWorkingDirectory(directory);
}

QString TerminalProcess::workingDirectory() const
{
    return child->workingDirectory();
}

void TerminalProcess::setProcessEnvironment(const QProcessEnvironment &environment)
{
    child->setProcessEnvironment(environment);
}

QProcessEnvironment TerminalProcess::processEnvironment() const
{
    return child->processEnvironment();
}

void TerminalProcess::setWindowSize(int newRows, int newColumns)
{
    // The kernel's size fields hold 16 bits and a terminal needs at least one cell: 0 becomes 1
    // and 70000 becomes 65535.
    const int boundRows = qBound(1, newRows, 0xffff);
    const int boundColumns = qBound(1, newColumns, 0xffff);
    if (boundRows == rows && boundColumns == columns)
        return;
    rows = boundRows;
    columns = boundColumns;
    passWindowSize();
}

void TerminalProcess::passWindowSize()
{
#if !defined(Q_OS_WIN)
    // Without an open terminal the size is only remembered; the next start() gives it to
    // openpty().
    if (master < 0)
        return;
    winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(master, TIOCSWINSZ, &size);
#endif
}

void TerminalProcess::start(QIODevice::OpenMode mode)
{
    if (child->state() != QProcess::NotRunning) {
        qWarning("TerminalProcess::start: a process is already running");
        return;
    }
    // Nothing of an earlier run may carry over: unread output is dropped, and a group id of 0
    // keeps signalGroup() quiet if this start fails.
    closeTerminal();
    output.clear();
    groupId = 0;

    QProcessEnvironment environment = child->processEnvironment();
    // An empty environment means that the child inherits ours. It has to be filled in before the
    // inserts, or the child would get just the two variables below.
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    // A dumb terminal tells programs to leave out cursor and colour sequences, and cat as the
    // pager keeps them from waiting for a key. Both replace what the caller set.
    environment.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    environment.insert(QStringLiteral("PAGER"), QStringLiteral("cat"));
    // Put back after the start, so that processEnvironment() still returns the caller's own
    // setting and an empty one inherits afresh next time.
    const QProcessEnvironment callerEnvironment = child->processEnvironment();
    child->setProcessEnvironment(environment);

#if !defined(Q_OS_WIN)
    winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        master = slave = -1;
        child->setProcessEnvironment(callerEnvironment);
        Q_EMIT errorOccurred(QProcess::FailedToStart);
        return;
    }
    termios settings {};
    ::tcgetattr(slave, &settings);
    // Applied before the child exists, so its first read already meets these settings.
    configureTerminal(settings);
    ::tcsetattr(slave, TCSANOW, &settings);
    // Other programs started by this process would otherwise inherit the descriptors and hold the
    // terminal open. The copies that dup2() makes in the child do not carry the flag, so they
    // survive its exec.
    setCloseOnExec(master);
    setCloseOnExec(slave);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    // In the modifier, setsid() comes first because only a session leader without a terminal can
    // take one with TIOCSCTTY. It also makes the child the leader of a new process group. Standard
    // error is not redirected there and stays on its pipe.
    const int terminal = slave;
    // Runs in the child between fork and exec: async-signal-safe calls only.
    child->setChildProcessModifier([terminal] {
        ::setsid();
        ::ioctl(terminal, TIOCSCTTY, 0);
        ::dup2(terminal, STDIN_FILENO);
        ::dup2(terminal, STDOUT_FILENO);
    });
    // The null devices keep QProcess from making pipes for these two channels; the modifier runs
    // after that set-up and puts the terminal in their place.
    child->setStandardInputFile(QProcess::nullDevice());
    child->setStandardOutputFile(QProcess::nullDevice());
#endif

    child->start(mode);
    child->setProcessEnvironment(callerEnvironment);

#if !defined(Q_OS_WIN)
    // The child holds its own copy now; ours would keep the terminal open after it ended.
    ::close(slave);
    slave = -1;
    // A start that failed at once leaves nothing to watch.
    if (child->state() == QProcess::NotRunning) {
        closeTerminal();
        return;
    }
    // After setsid() the child's process id is also its group id. It is stored because processId()
    // returns 0 once the child has ended.
    groupId = child->processId();
    readNotifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(readNotifier, &QSocketNotifier::activated, this, &TerminalProcess::onMasterReadable);
    writeNotifier = new QSocketNotifier(master, QSocketNotifier::Write, this);
    // Off until a write finds the terminal full: a terminal with room would wake the event loop
    // again and again.
    writeNotifier->setEnabled(false);
    connect(writeNotifier, &QSocketNotifier::activated, this, &TerminalProcess::onMasterWritable);
#endif
}

QProcess::ProcessState TerminalProcess::state() const
{
    return child->state();
}

qint64 TerminalProcess::processId() const
{
    return child->processId();
}

bool TerminalProcess::waitForStarted(int msecs)
{
    return child->waitForStarted(msecs);
}

bool TerminalProcess::waitForFinished(int msecs)
{
    return child->waitForFinished(msecs);
}

QByteArray TerminalProcess::readAllStandardOutput()
{
    return std::exchange(output, {});
}

QByteArray TerminalProcess::readAllStandardError()
{
    return child->readAllStandardError();
}

qint64 TerminalProcess::write(const QByteArray &data)
{
    if (master < 0 || child->state() == QProcess::NotRunning)
        return -1;
    QByteArray escaped;
    escaped.reserve(data.size() + data.size() / pieceLength + 16);
    for (const char byte : data) {
        // The line feed is tested before the length, so a line of exactly 4000 bytes gets no
        // end-of-file byte before its end.
        if (byte == '\n') {
            escaped.append(byte);
            lineLength = 0;
            continue;
        }
        // The end-of-file byte hands the program the piece so far without adding a line end. Of
        // 9000 bytes without a line feed, pieces go out after 4000 and 8000; the last 1000 wait
        // for a line feed, more data or endInput().
        if (lineLength == pieceLength) {
            escaped.append(endOfFileByte);
            lineLength = 0;
        }
        // The prefix makes the terminal take the byte as data: 0x03 is sent as 0x16 0x03 and
        // interrupts nothing. The terminal drops the prefix, so it is not counted in lineLength.
        if (byte == interruptByte || byte == endOfFileByte || byte == literalNextByte)
            escaped.append(literalNextByte);
        escaped.append(byte);
        ++lineLength;
    }
    pendingWrites.append(escaped);
    flushWrites();
    // Counts the caller's bytes, not the escaped ones; some may still be queued in pendingWrites.
    return data.size();
}

void TerminalProcess::endInput()
{
    if (master < 0)
        return;
    // Queued behind earlier input and without the literal-next prefix, so the terminal acts on it
    // instead of passing it on.
    pendingWrites.append(endOfFileByte);
    lineLength = 0;
    flushWrites();
}

void TerminalProcess::interrupt()
{
    // The group is the terminal's foreground group; signalling it directly does what the
    // interrupt byte does without waiting for the terminal to read it.
    signalGroup(SIGINT);
}

void TerminalProcess::terminateGroup()
{
    signalGroup(SIGTERM);
}

void TerminalProcess::killGroup()
{
    signalGroup(SIGKILL);
}

void TerminalProcess::endGroup(int terminateWaitMs, int killWaitMs)
{
    if (child->state() == QProcess::NotRunning)
        return;
    terminateGroup();
    // A child that ends within the first wait spares its group the SIGKILL. Both waits block the
    // calling thread.
    if (!child->waitForFinished(terminateWaitMs)) {
        killGroup();
        child->waitForFinished(killWaitMs);
    }
}

void TerminalProcess::signalGroup(int signalNumber)
{
#if !defined(Q_OS_WIN)
    // A negative id addresses the whole group, so programs the child started are reached too. The
    // check matters because kill() with 0 would signal this process's own group.
    if (groupId > 0)
        ::kill(-static_cast<pid_t>(groupId), signalNumber);
#else
    Q_UNUSED(signalNumber);
#endif
}

void TerminalProcess::onMasterReadable()
{
    // False means that no writer is left, and a hung-up terminal would keep the notifier firing.
    // The pointer is tested after the read, because a receiver of the output signal may have
    // caused the terminal to close.
    if (!readMaster(readPerTurn) && readNotifier)
        readNotifier->setEnabled(false);
}

void TerminalProcess::onMasterWritable()
{
    flushWrites();
}

// Returns true while more output may come, also when the limit stopped the loop; the notifier then
// fires again for the rest. The limit is checked between reads, so it can be passed by less than
// one buffer.
bool TerminalProcess::readMaster(qsizetype limit)
{
#if !defined(Q_OS_WIN)
    if (master < 0)
        return false;
    bool open = true;
    const qsizetype before = output.size();
    char buffer[65536];
    while (output.size() - before < limit) {
        const ssize_t count = ::read(master, buffer, sizeof buffer);
        if (count > 0) {
            output.append(buffer, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // EAGAIN: nothing more for now; EIO or 0: no writer is left.
        open = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        break;
    }
    // One signal covers all the reads of this call.
    if (output.size() > before)
        Q_EMIT readyReadStandardOutput();
    return open;
#else
    return false;
#endif
}

void TerminalProcess::drainMaster(int msecs)
{
#if !defined(Q_OS_WIN)
    const QDeadlineTimer deadline(msecs);
    // Ends as soon as no writer is left. While something still holds the terminal, each wait gets
    // what remains of msecs: output after 100 of 250 ms leaves about 150 ms for the next.
    while (master >= 0 && readMaster(std::numeric_limits<qsizetype>::max())) {
        pollfd entry { master, POLLIN, 0 };
        const int remaining = static_cast<int>(deadline.remainingTime());
        if (remaining <= 0 || ::poll(&entry, 1, remaining) <= 0)
            break;
    }
#else
    Q_UNUSED(msecs);
#endif
}

void TerminalProcess::flushWrites()
{
#if !defined(Q_OS_WIN)
    while (master >= 0 && !pendingWrites.isEmpty()) {
        const ssize_t count = ::write(master, pendingWrites.constData(), pendingWrites.size());
        if (count > 0) {
            // A partial write leaves the rest at the front, so the byte order holds.
            pendingWrites.remove(0, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // The terminal's input buffer is full. The rest stays queued, and onMasterWritable()
        // continues once there is room.
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (writeNotifier)
                writeNotifier->setEnabled(true);
            return;
        }
        // After another error the queue is dropped, which also ends the loop.
        pendingWrites.clear();
    }
    if (writeNotifier)
        writeNotifier->setEnabled(false);
#endif
}

void TerminalProcess::onChildFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Drained before the close, which would discard unread output, and before the signal, so that
    // a receiver of finished can already collect it.
    drainMaster(drainAfterEndMs);
    closeTerminal();
    Q_EMIT finished(exitCode, exitStatus);
}

void TerminalProcess::onChildError(QProcess::ProcessError error)
{
    // No finished signal follows a failed start, so the terminal is closed here; after a crash
    // onChildFinished() still comes and closes it.
    if (error == QProcess::FailedToStart)
        closeTerminal();
    // What the program wrote before it died comes before the report of its death.
    if (error == QProcess::Crashed)
        drainMaster(drainAfterEndMs);
    Q_EMIT errorOccurred(error);
}

void TerminalProcess::closeTerminal()
{
    // The notifiers go before the descriptors they watch are closed.
    delete readNotifier;
    readNotifier = nullptr;
    delete writeNotifier;
    writeNotifier = nullptr;
#if !defined(Q_OS_WIN)
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
#endif
    // -1 marks both sides as closed: a second call closes nothing, and write() refuses data until
    // the next start.
    master = slave = -1;
    pendingWrites.clear();
    lineLength = 0;
}
