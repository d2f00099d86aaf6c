#include "recovery/recoverystartup.h"

bool showRecoveryWindowIfNeeded(QWidget *window, bool atStartup)
{
    (void)window;
    (void)atStartup;
    return false;
}
