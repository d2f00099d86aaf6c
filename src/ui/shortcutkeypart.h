#pragma once

#include <QString>
#include <QStringList>

// One drawn element of a shortcut: a key cap, the "," between two strokes of a chord, or the
// line between two alternatives.
struct ShortcutKeyPart
{
    enum Kind { Key = 0, Text = 1, Separator = 2 };

    QString text;
    int kind = Key;
    // Lower-case words a search highlights the key cap for ("control" finds "Ctrl").
    QStringList aliases;

    // Key caps only: true when some trimmed, non-empty term occurs in an alias or in the
    // non-blank text, ignoring case.
    bool matches(const QStringList &terms) const;
};
