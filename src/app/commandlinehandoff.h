#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class SingleApplication;

// The command line a later start hands to the running primary, and how the primary reads it.

// {"arguments":[...],"cwd":...,"format":"zelbrix-cli-v1"} in compact UTF-8 JSON; cwd is the
// current folder.
QByteArray makeCliHandoffMessage(const QStringList &arguments);

struct HandoffRequest
{
    // Open a new empty window instead of processing arguments.
    bool newWindow = true;
    bool setsWorkingDirectory = false;
    QString workingDirectory;
    // Program path first.
    QStringList arguments;
};

// The JSON form, or the older form of "<"-separated text (folder, program path, arguments).
HandoffRequest parseHandoffMessage(const QByteArray &message);

// Sends the message, trying again while the primary is busy; prints why it failed on standard
// error. The process exit code: 0 when the primary took it, else 1.
int handOffCommandLine(SingleApplication &application, const QByteArray &message);
