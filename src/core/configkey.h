#pragma once

#include <QLatin1String>
#include <QList>

// Where the application shell keeps one member of a stored record in its INI file.
struct ConfigKey
{
    enum Use {
        Stored,       // read from and written to the key
        StoredByName, // an enum kind, written as its untranslated name
        ReadOnly,     // read from the key; another member writes it back
        Presence,     // true when the stored file held the key
        NotStored,
    };

    QLatin1String member;
    QLatin1String key; // empty for NotStored
    Use use = Stored;
    // The names older versions used, tried in this order when the key itself is missing. They
    // are only read: a write stores the key and leaves them in the file.
    QList<QLatin1String> fallbackKeys = {};
};
