#include "recovery/recoverystartup.h"

void cleanUpRecoveryLeftovers() { }

bool showRecoveryWindowIfNeeded(QWidget *window, bool atStartup)
{
    (void)window;
    (void)atStartup;
    return false;
}
