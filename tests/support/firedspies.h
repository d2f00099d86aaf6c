#pragma once

#include <QSignalSpy>
#include <QStringList>

#include <initializer_list>

// One spy under the name a test reads it by.
struct NamedSpy
{
    const char *name;
    const QSignalSpy *spy;
};

// The names of the spies that fired, in the order given, each as often as its signal fired, so
// one comparison shows both a signal that fired too often and one that fired in its place.
inline QStringList firedSpyNames(std::initializer_list<NamedSpy> spies)
{
    QStringList names;
    for (const NamedSpy &named : spies) {
        for (qsizetype i = 0; i < named.spy->count(); ++i)
            names.append(QLatin1String(named.name));
    }
    return names;
}
