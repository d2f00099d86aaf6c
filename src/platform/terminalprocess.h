#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QSocketNotifier;

// A child process whose standard input and output are a terminal of their own (Linux: a
// pseudo-terminal), so programs see a terminal and write as they go, while standard error
// stays a pipe. Each start is a session and process group of its own, which the group calls
// end as a whole. Start failures, exit status and standard error are QProcess's.
class TerminalProcess : public QObject
{
    Q_OBJECT

public:
    explicit TerminalProcess(QObject *parent = nullptr);
    ~TerminalProcess() override;

    void setProgram(const QString &program);
    QString program() const;
    void setArguments(const QStringList &arguments);
    QStringList arguments() const;
    // Used by the Windows runner only; kept so one invocation serves both.
    void setNativeArguments(const QString &arguments);
    QString nativeArguments() const;
    void setWorkingDirectory(const QString &directory);
    QString workingDirectory() const;
    // Empty means the system environment; TERM=dumb and PAGER=cat are set on top at each start,
    // since the reader draws no escape sequences and drives no pager.
    void setProcessEnvironment(const QProcessEnvironment &environment);
    QProcessEnvironment processEnvironment() const;
    // The terminal's size, handed to the child at each start, and to a running child at once
    // (which then hears SIGWINCH), so a program that lays out its lines sees the new width.
    void setWindowSize(int rows, int columns);

    void start(QIODevice::OpenMode mode = QIODevice::ReadWrite);
    QProcess::ProcessState state() const;
    qint64 processId() const;
    bool waitForStarted(int msecs = 30000);
    bool waitForFinished(int msecs = 30000);

    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();

    // Every byte reaches the program as written: the terminal's interrupt, end-of-file and
    // literal-next bytes are escaped, and a line beyond the terminal's line limit goes in
    // pieces. Returns the number of bytes taken, or -1 when nothing runs.
    qint64 write(const QByteArray &data);
    // The end of input: a reader at a line start sees end of file.
    void endInput();
    // The interrupt of a terminal: SIGINT to the child's group.
    void interrupt();
    // SIGTERM and SIGKILL to every process of the child's group.
    void terminateGroup();
    void killGroup();
    // A running child's group is asked to end and given terminateWaitMs; then it is killed and
    // given killWaitMs more.
    void endGroup(int terminateWaitMs, int killWaitMs);

    // The longest line the terminal takes whole, in bytes without its line feed.
    static constexpr int lineLimit = 4095;

Q_SIGNALS:
    void readyReadStandardOutput();
    void readyReadStandardError();
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void errorOccurred(QProcess::ProcessError error);

private:
    void onMasterReadable();
    void onMasterWritable();
    void onChildFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onChildError(QProcess::ProcessError error);
    // Reads what the master holds, up to about limit bytes; false once the terminal has no
    // writer left.
    bool readMaster(qsizetype limit);
    // Reads until no writer is left or the time is up.
    void drainMaster(int msecs);
    void flushWrites();
    void closeTerminal();
    void signalGroup(int signalNumber);
    void passWindowSize();

    QProcess *child = nullptr;
    QString nativeArgs;
    int rows = 24;
    int columns = 80;
    int master = -1;
    int slave = -1;
    qint64 groupId = 0;
    QSocketNotifier *readNotifier = nullptr;
    QSocketNotifier *writeNotifier = nullptr;
    QByteArray output;
    QByteArray pendingWrites;
    // Bytes of the current input line already written, for the piece splitting.
    int lineLength = 0;
};
