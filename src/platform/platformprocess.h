#pragma once

#include <QString>
#include <QtGlobal>

// Who runs this process, whether another process still exists, and ending the event loop on
// the system's termination requests.
namespace PlatformProcess {

// The account name of the effective user (Linux: the password database, else USER; Windows:
// GetUserNameW, else USERNAME); empty when nothing names it.
QString currentUserName();

// Whether a process with this id exists, including one of another user that we may not signal.
bool isProcessAlive(qint64 processId);

// SIGTERM and SIGINT ask the application object to quit, so its destructor runs and frees what
// it holds. Call once, after the application object exists; does nothing on Windows.
void installQuitOnTerminationSignals();

// Gives the calling thread the lowest scheduling priority, for work that may wait for any other
// (Linux: the thread's nice value 19; Windows: the idle priority); nothing where it cannot.
void lowerCurrentThreadPriority();

} // namespace PlatformProcess
