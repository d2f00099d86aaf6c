#pragma once

class QWidget;

// The start-up's two recovery steps. No snapshot is written yet, so there is nothing to remove
// and nothing to offer; the steps keep their place in the start so that the snapshots can fill
// them in.

// Removes stale temporary and lock files of recovery snapshots.
void cleanUpRecoveryLeftovers();

// Opens the recovery window over the window when recoverable tables exist (at start-up only
// when the recovery preferences allow it); whether it opened.
bool showRecoveryWindowIfNeeded(QWidget *window, bool atStartup);
