#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// The key sequences of a shortcut text: alternatives separated by "|", each trimmed and
// lower-cased. An alternative naming the enter key also gets its return-key twin and the other
// way round, unless the twin is itself one of the alternatives, since keyboards send either.
// Alternatives that are no key sequence are left out.
QList<QKeySequence> parseShortcutString(const QString &text);
