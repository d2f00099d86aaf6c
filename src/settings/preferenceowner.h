#pragma once

#include <QString>

#include <initializer_list>

// Who owns a setting or a command, as the preference files decide it: the same rules for both.

// The owner as files name it: the source trimmed and lower-cased.
QString preferenceOwner(const QString &source);

// Built in, or external but saying exactly that it belongs to the core.
bool isCoreSource(const QString &source, bool external);

// External and of that owner.
bool isPluginSource(const QString &source, bool external, const QString &owner);

// The first candidate that is not empty once trimmed, trimmed; fallback when none is.
QString firstTrimmedKey(std::initializer_list<QString> candidates, const QString &fallback);
