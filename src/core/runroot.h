#pragma once

#include <QString>

// The portable run root: ZBRX_RUN_ROOT cleaned of "." and ".." steps and a trailing separator,
// or empty when the variable is unset or empty. Never fails and creates nothing.
QString runRootPath();

// A plug-in id as folders and owners use it: trimmed, lower-cased and without a leading
// "plugin." (the text "plugin." alone stays as it is).
QString normalizedPluginId(const QString &text);

// Whether an id may name a folder of its own: only [a-z0-9._-], and neither "." nor "..", so it
// can never reach outside the folder it is placed in.
bool isSafePluginId(const QString &id);
