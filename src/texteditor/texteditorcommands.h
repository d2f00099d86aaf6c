#pragma once

#include <QString>

class QPlainTextEdit;

// Carries out one line or selection command of the text editors at every cursor of the editor
// at once and answers whether it did something. The id is compared as given. Works on any
// QPlainTextEdit; a CodeEditor also gets all its cursors back after an undo of the edit.
bool textEditorCommand(QPlainTextEdit *editor, const QString &id);
