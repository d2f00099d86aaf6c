#pragma once

#include "core/externaleditortarget.h"

#include <QString>
#include <QStringList>

struct ExternalEditorCommand
{
    QString program;
    QStringList arguments;
    bool valid = false;
};

// The editor setting as a program and its arguments: a command template with "{file}",
// "{folder}", "{line}" or "{column}" (case-sensitive), else the whole text as the program path
// with the arguments the known editors expect.
ExternalEditorCommand buildExternalEditorCommand(const QString &editorSetting,
                                                 const ExternalEditorTarget &target);
bool hasEditorPlaceholders(const QString &text);
// 0 to 10 for the known editors by the lower-cased complete base name, 11 for any other.
int editorKindForProgram(const QString &programPath);
ExternalEditorCommand expandEditorTemplate(const QString &commandTemplate,
                                           const ExternalEditorTarget &target);
// Appends the file (with its position in the style 0 to 6) to the arguments.
void appendEditorFileArguments(QStringList &arguments, int positionStyle,
                               const ExternalEditorTarget &target);
// Blanks separate arguments, double quotes group and vanish; there is no escape character.
QStringList splitCommandLine(const QString &text);

// Starts the editor detached; whether it started. The untouched Windows default, which names
// no program here, stands for the desktop's handler of the file.
bool openInExternalTextEditor(const QString &editorSetting, const ExternalEditorTarget &target);
