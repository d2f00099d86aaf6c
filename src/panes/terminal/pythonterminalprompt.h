#pragma once

#include <QString>
#include <QStringView>

// The interpreter's bootstrap marks every prompt it prints on standard output: the start
// marker, the prompt text, the end marker. Everything else there is the program's output.
namespace PythonPrompt {

inline constexpr QStringView startMarker = u"\u001eZB_PROMPT:";
inline constexpr QStringView endMarker = u"\u001f";

struct Split
{
    // Output to show, in order, with the markers and prompt texts taken out.
    QString plainText;
    // The last prompt's text; the given current prompt when no marker was complete.
    QString promptText;
    bool promptSeen = false;
    // How many complete prompts the text held.
    int promptCount = 0;
    // What waits for the next chunk: an incomplete marker, or an end that may begin one.
    QString rest;
};

// Splits the received text that has not been shown yet.
Split split(QStringView buffer, const QString &currentPrompt);

} // namespace PythonPrompt
