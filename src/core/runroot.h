#pragma once

#include <QString>

// The portable run root: ZBRX_RUN_ROOT cleaned of "." and ".." steps and a trailing separator,
// or empty when the variable is unset or empty. Never fails and creates nothing.
QString runRootPath();
