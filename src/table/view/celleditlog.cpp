/*
 * Decides whether a recorded edit can be replayed on plain text, and does so by feeding the
 * operations in order to a CellTextModel. canUseTextModel and the model's applyKey belong
 * together: a key admitted here must have the same effect there as in an editor, so change both at
 * once.
 */
#include "table/view/celleditlog.h"

#include "table/view/celltextmodel.h"

#include <algorithm>

namespace {

bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 32 || (u >= 127 && u <= 159);
    });
}

} // namespace

bool CellEditLog::canUseTextModel(bool editorsWrap) const
{
    // Only key presses can rule the log out, and a single unsupported one does; word moves pass by
    // their recorded direction, and an empty log passes.
    return std::all_of(log.begin(), log.end(), [editorsWrap](const CellEditOperation &operation) {
        return operation.type != CellEditOperationType::KeyPress
            || operation.wordMove != CellEditOperation::NoWordMove
            || isModelKey(operation, editorsWrap);
    });
}

bool CellEditLog::isModelKey(const CellEditOperation &operation, bool editorsWrap)
{
    const Qt::KeyboardModifiers modifiers = operation.modifiers;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    const bool alt = modifiers & Qt::AltModifier;
    if (CellTextModel::isModifierKey(operation.key))
        return true;
    switch (operation.key) {
    case Qt::Key_A:
        if (ctrl && !alt)
            return true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return shift;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return !ctrl && !alt;
    // Ctrl+Home and Ctrl+End go to the ends of the whole text, which wrapping does not change.
    case Qt::Key_Home:
    case Qt::Key_End:
        return !alt && (ctrl || !editorsWrap);
    default:
        break;
    }
    // Ctrl together with Alt is let through because AltGr characters can arrive that way on
    // Windows.
    return !operation.text.isEmpty() && !holdsControlCharacter(operation.text) && (!ctrl || alt);
}

QString CellEditLog::replayOnText(const QString &startText, quint64 cellKey) const
{
    CellTextModel model(startText);
    for (const CellEditOperation &operation : log) {
        switch (operation.type) {
        case CellEditOperationType::KeyPress:
            model.applyKey(operation);
            break;
        case CellEditOperationType::InsertText:
            model.insertText(operation.text);
            break;
        case CellEditOperationType::RemoveSelectedText:
            // Inserting nothing removes the selection, and changes nothing when there is none.
            model.insertText(QString());
            break;
        case CellEditOperationType::InputMethod:
            // An event that only updates the preedit leaves the text alone. The start is relative
            // to the cursor: at 5, start -2 and length 2 replace units 3 to 5.
            if (!operation.commitText.isEmpty() || operation.replacementLength >= 1)
                model.replaceRange(model.position() + operation.replacementStart,
                                   operation.replacementLength, operation.commitText);
            break;
        case CellEditOperationType::SetCursor:
            // A recorded cursor belongs to one cell; the others keep their own position.
            if (operation.cellKey == cellKey)
                model.setCursor(operation.position, operation.anchor);
            break;
        case CellEditOperationType::SetText:
            model.setText(operation.text);
            break;
        }
    }
    return model.text();
}
