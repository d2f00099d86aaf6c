#pragma once

#include <QString>

// The tools the program runs without a window, before any application object exists.

// Whether the raw argument vector holds the option as a whole argument before any "--".
bool hasCommandLineOption(int argc, char *argv[], const char *shortName, const char *longName);

// The usage table: each description starts in the same column.
QString usageText();
void printUsage();
// "Zelbrix 3.0.2".
QString versionText();

// Reports the TLS backend; 1 when none works.
int validateTlsRuntime(int argc, char *argv[]);

// Empty when the run root is usable (unset, or absolute with a "config" folder that exists or
// could be created), else the message that ends the start.
QString runRootProblem();
