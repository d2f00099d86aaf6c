#pragma once

#include <QTextFormat>

// The kind of each stretch of terminal text, kept in its character format so that a colour
// change can find every stretch of one kind again.
enum class TerminalTextKind { Prompt = 1, Output = 2, Error = 3, Command = 4, Info = 5 };

// The character format property that holds the kind's number.
constexpr int terminalTextKindProperty = QTextFormat::UserProperty + 1;
