#pragma once

#include <QString>

#include <functional>
#include <vector>

class JobGate;
class QWidget;

// One piece of work on a thread of its own while the GUI thread waits in an event loop under
// the kit's progress dialog with Cancel. The gates of the tables the work reads stay shut
// until it ends, so that no input edits, sorts or closes them meanwhile and their views
// draw placeholders instead of reading them.
class WaitedJob
{
public:
    // Returns once work has returned. cancel runs on the GUI thread when the user cancels; it
    // must make work return soon. False when the user cancelled.
    static bool run(QWidget *parent, const QString &label, const std::vector<JobGate *> &gates,
                    const std::function<void()> &work, const std::function<void()> &cancel);
};
