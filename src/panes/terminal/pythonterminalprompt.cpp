#include "panes/terminal/pythonterminalprompt.h"

namespace PythonPrompt {

namespace {

// The length of the longest end of the text, shorter than the start marker, that the start
// marker begins with.
qsizetype possibleMarkerStart(QStringView text)
{
    for (qsizetype length = qMin(text.size(), startMarker.size() - 1); length > 0; --length) {
        if (text.last(length) == startMarker.first(length))
            return length;
    }
    return 0;
}

} // namespace

Split split(QStringView buffer, const QString &currentPrompt)
{
    Split result;
    result.promptText = currentPrompt;
    QStringView rest = buffer;
    while (true) {
        const qsizetype start = rest.indexOf(startMarker);
        if (start < 0) {
            const qsizetype kept = possibleMarkerStart(rest);
            result.plainText += rest.first(rest.size() - kept);
            rest = rest.last(kept);
            break;
        }
        result.plainText += rest.first(start);
        rest = rest.sliced(start);
        const qsizetype end = rest.indexOf(endMarker, startMarker.size());
        if (end < 0)
            break;
        result.promptText = rest.sliced(startMarker.size(), end - startMarker.size()).toString();
        result.promptSeen = true;
        ++result.promptCount;
        rest = rest.sliced(end + endMarker.size());
    }
    result.rest = rest.toString();
    return result;
}

} // namespace PythonPrompt
