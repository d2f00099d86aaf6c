#include "table/view/tableviewkeys.h"

#include <Qt>

#include <iterator>

namespace TableViewKeys {

namespace {

// Key_Paste sits inside the launcher span and is a character key, so the span is split round it.
constexpr KeySpan spans[] = {
    { Qt::Key_Escape, Qt::Key_ScrollLock },
    { Qt::Key_F1, Qt::Key_Refresh },
    { Qt::Key_VolumeDown, Qt::Key_TrebleDown },
    { Qt::Key_MediaPlay, Qt::Key_MediaTogglePlayPause },
    { Qt::Key_HomePage, Qt::Key_OpenUrl },
    { Qt::Key_LaunchMail, Qt::Key_Paste - 1 },
    { Qt::Key_Paste + 1, Qt::Key_Redo },
    { Qt::Key_AltGr, Qt::Key_AltGr },
    { Qt::Key_Multi_key, Qt::Key_Hangul_Special },
    { Qt::Key_Mode_switch, Qt::Key_Mode_switch },
    { Qt::Key_Dead_Grave, Qt::Key_Dead_Horn },
    { Qt::Key_MediaLast, Qt::Key_MediaLast },
    { Qt::Key_Select, Qt::Key_Select },
    { Qt::Key_Yes, Qt::Key_Yes },
    { Qt::Key_No, Qt::Key_No },
    { Qt::Key_Cancel, Qt::Key_Zoom },
    { Qt::Key_Exit, Qt::Key_Exit },
    { Qt::Key_Context1, Qt::Key_LastNumberRedial },
    { Qt::Key_Camera, Qt::Key_CameraFocus },
    { Qt::Key_unknown, Qt::Key_unknown },
};

} // namespace

bool isCharacterKey(int key)
{
    for (const KeySpan &span : spans) {
        if (key >= span.first && key <= span.last)
            return false;
    }
    return true;
}

const KeySpan *nonCharacterSpans(int &count)
{
    count = int(std::size(spans));
    return spans;
}

} // namespace TableViewKeys
