#pragma once

class QWidget;

// The start-up's recovery step after the clean-up of left-over files (recoverycleanup.h). No
// recovery window exists yet, so there is nothing to offer; the step keeps its place in the
// start so that the window can fill it in.

// Opens the recovery window over the window when recoverable tables exist (at start-up only
// when the recovery preferences allow it); whether it opened.
bool showRecoveryWindowIfNeeded(QWidget *window, bool atStartup);
