#pragma once

class QWidget;
class RecoveryWindow;

// The start-up's recovery step after the clean-up of left-over files (recoverycleanup.h).

// Opens the recovery window over the window when recoverable tables exist (at start-up only
// when the recovery preferences allow it); whether it opened. At most one window exists.
bool showRecoveryWindowIfNeeded(QWidget *window, bool atStartup);
// The open recovery window; null when none is open.
RecoveryWindow *currentRecoveryWindow();
