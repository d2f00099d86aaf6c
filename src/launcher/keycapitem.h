#pragma once

#include <QString>

// How an element of a choice's shortcut is drawn: a framed key, plain text between the chords
// of a multi-chord shortcut, or the thin line between alternative shortcuts.
enum class KeycapKind : int { Keycap = 0, Text = 1, Separator = 2 };

// One element of a choice's shortcut, built once when the list is made so painting parses
// nothing.
struct KeycapItem
{
    QString text;
    KeycapKind kind = KeycapKind::Keycap;

    friend bool operator==(const KeycapItem &, const KeycapItem &) = default;
};
