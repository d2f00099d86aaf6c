#pragma once

#include <QString>

// The system file manager. Each returns false for an empty path, a path whose folder does not
// exist, or a file manager that could not be asked; none shows a message.
bool openFolderInFileSystem(const QString &path);
bool revealFileInFileSystem(const QString &path);       // selects a file, opens a folder
bool selectFileInFileSystem(const QString &path);       // the select step alone, no fallback
bool launchFileManager(const QString &nativeArguments); // "explorer.exe" on Windows only

namespace Utilities {

// Replace the clipboard's text with the path's file name, file path or folder path; the paths
// in the platform's native separators. An unknown path gives an empty text.
void copyFileNameToClipboard(const QString &path);
void copyFilePathToClipboard(const QString &path);
void copyFolderPathToClipboard(const QString &path);

// Available physical memory in MiB, or -1 when the system cannot tell. Tests fix the figure
// with PlatformMemory::setTestOverrideMiB.
int availablePhysicalMemoryMiB();

// The check before an operation that writes many cells: empty when cells x bytesPerCell, with
// keptBytes left over for the rest of the program, fit in the available memory (or when the
// system cannot tell), else the refusal naming the cells.
QString largeOperationMemoryRefusal(qint64 cells, qint64 bytesPerCell, qint64 keptBytes = 0);

// Lets the user pick the external text editor program; ok tells whether a path was chosen.
QString selectExternalTextEditor(bool &ok);

} // namespace Utilities
