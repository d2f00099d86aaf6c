#pragma once

class AbstractTextEditorWidget;

// The text editor that has the keyboard: the one the focus is in, else the current editor of
// the text editor panel the focus is in; null when the focus is in neither. A text editor keeps
// a side bar, a tab bar and a command launcher of its own, which the window's commands then
// act on instead of the table's.
AbstractTextEditorWidget *focusedTextEditor();
