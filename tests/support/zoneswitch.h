#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Switches the process's local zone for one test and puts the old one back afterwards.
class ZoneSwitch
{
public:
    explicit ZoneSwitch(const QByteArray &zone)
        : hadOld(qEnvironmentVariableIsSet("TZ"))
        , old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneSwitch()
    {
        if (hadOld)
            qputenv("TZ", old);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZoneSwitch(const ZoneSwitch &) = delete;
    ZoneSwitch &operator=(const ZoneSwitch &) = delete;

private:
    bool hadOld;
    QByteArray old;
};
