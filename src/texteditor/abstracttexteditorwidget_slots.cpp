/*
 * Carries out the editor window's commands by handing them to the code editor, the find tools, a
 * signal or the window itself. Undo, redo and the clipboard go straight to the editor, while line
 * and selection commands pass through one helper that looks them up by a text id. The returned
 * bool says whether the command had something to act on, so a missing editor or tools widget gives
 * false. The defaults at the end answer the file watching checks for editors that keep no file.
 */
#include "texteditor/abstracttexteditorwidget.h"

#include "texteditor/codeeditor.h"
#include "texteditor/texteditorcommands.h"
#include "texteditor/texteditortools.h"

// The && stops at a null editor, so textEditorCommand runs only with a real one, and its own
// result becomes the command's result. The ids are plain ASCII, which fromLatin1 converts
// unchanged.
bool AbstractTextEditorWidget::runLineCommand(const char *id)
{
    return editor && textEditorCommand(editor, QString::fromLatin1(id));
}

bool AbstractTextEditorWidget::commandUndo()
{
    if (!editor)
        return false;
    editor->undo();
    // True says that an editor was there to ask, not that the stack held a step to undo.
    return true;
}

bool AbstractTextEditorWidget::commandRedo()
{
    if (!editor)
        return false;
    editor->redo();
    return true;
}

bool AbstractTextEditorWidget::commandCut()
{
    if (!editor)
        return false;
    editor->cut();
    return true;
}

bool AbstractTextEditorWidget::commandCopy()
{
    if (!editor)
        return false;
    editor->copy();
    return true;
}

bool AbstractTextEditorWidget::commandPaste()
{
    if (!editor)
        return false;
    editor->paste();
    return true;
}

bool AbstractTextEditorWidget::commandFind()
{
    if (!tools)
        return false;
    // The flag is the only difference between Find and Replace; both use the same panel call.
    tools->showFindReplace(false);
    return true;
}

bool AbstractTextEditorWidget::commandReplace()
{
    if (!tools)
        return false;
    tools->showFindReplace(true);
    return true;
}

bool AbstractTextEditorWidget::commandCommandLauncher()
{
    showCommandLauncher();
    return true;
}

bool AbstractTextEditorWidget::commandSave()
{
    // Saving is left to whoever is connected to the signal, so true means the request went out,
    // not that a file was written.
    Q_EMIT saveRequested();
    return true;
}

bool AbstractTextEditorWidget::commandClose()
{
    close();
    return true;
}

bool AbstractTextEditorWidget::commandMoveLineUp()
{
    return runLineCommand("move_line_up");
}

bool AbstractTextEditorWidget::commandMoveLineDown()
{
    return runLineCommand("move_line_down");
}

bool AbstractTextEditorWidget::commandInsertLineBelow()
{
    return runLineCommand("insert_line_below");
}

bool AbstractTextEditorWidget::commandSelectCurrentLine()
{
    return runLineCommand("select_current_line");
}

bool AbstractTextEditorWidget::commandInsertLineAbove()
{
    return runLineCommand("insert_line_above");
}

bool AbstractTextEditorWidget::commandSelectUp()
{
    return runLineCommand("select_up");
}

bool AbstractTextEditorWidget::commandDeleteLine()
{
    return runLineCommand("delete_line");
}

bool AbstractTextEditorWidget::commandSelectDown()
{
    return runLineCommand("select_down");
}

bool AbstractTextEditorWidget::commandDeleteToEndOfLine()
{
    return runLineCommand("delete_to_end_of_line");
}

bool AbstractTextEditorWidget::commandSelectWord()
{
    return runLineCommand("select_word");
}

bool AbstractTextEditorWidget::commandDuplicateLine()
{
    return runLineCommand("duplicate_line");
}

bool AbstractTextEditorWidget::commandSelectAllWords()
{
    return runLineCommand("select_all_words");
}

bool AbstractTextEditorWidget::commandJoinLineBelow()
{
    return runLineCommand("join_line_below");
}

bool AbstractTextEditorWidget::commandCommentLine()
{
    return runLineCommand("comment_line");
}

bool AbstractTextEditorWidget::commandIndentLine()
{
    return runLineCommand("indent_line");
}

bool AbstractTextEditorWidget::commandOutdentLine()
{
    return runLineCommand("outdent_line");
}

// With this default a changed file under automatic refresh is reloaded without a prompt. A
// subclass that can hold unsaved text has to override it to get the prompt.
bool AbstractTextEditorWidget::hasUnsavedChangesFor(const QString &) const
{
    return false;
}

void AbstractTextEditorWidget::reloadFile(const QString &) { }

// Called after the check has recorded the file as missing, so one disappearance leads to one call.
void AbstractTextEditorWidget::fileRemoved(const QString &) { }
