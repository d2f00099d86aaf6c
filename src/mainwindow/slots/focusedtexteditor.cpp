/*
 * Tries the focused editor itself first, then the focused panel's current editor; without a panel
 * the answer is null.
 */
#include "mainwindow/slots/focusedtexteditor.h"

#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/texteditorpanelwidget.h"

AbstractTextEditorWidget *focusedTextEditor()
{
    if (AbstractTextEditorWidget *editor = findAbstractTextEditorWidget())
        return editor;
    TextEditorPanelWidget *panel = findTextEditorPanelWidget();
    return panel ? panel->currentTextEditor() : nullptr;
}
