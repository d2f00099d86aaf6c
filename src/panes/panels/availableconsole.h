#pragma once

#include <QString>

// A console that can be started but need not be running: the command that opens it and the
// title its tab shows.
struct AvailableConsole
{
    QString id;
    QString title;
};
