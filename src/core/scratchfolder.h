#pragma once

#include <QCoreApplication>
#include <QString>

// The one folder of this process's own under the temporary folder, for staging parts and spill
// files that must not outlive the run. It is removed at a normal exit; a process killed before
// that leaves it behind, so a start removes the folders whose process is gone.
class ScratchFolder
{
    Q_DECLARE_TR_FUNCTIONS(ScratchFolder)

public:
    // Creates the folder on first use (owner-only), holding its lock for the process's life.
    // Empty, with the reason in error (may be null), when it cannot be made.
    static QString path(QString *error = nullptr);

    // Removes the folders of the program's own name pattern in folder whose lock no living
    // process holds; nothing else in folder is looked at. Answers how many were removed.
    static int removeStale(const QString &folder);
    static int removeStale();

    // The file name pattern: a fixed prefix and six letters or digits.
    static bool isScratchFolderName(const QString &name);
};
