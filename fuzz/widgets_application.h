#pragma once

// The table model's progress dialogs are widgets, so a target that loads through it needs a
// QApplication; under libFuzzer there is no main() to make one.
namespace FuzzApplication {

// Makes the offscreen application on the first call (unless one exists) and keeps it.
void widgets(const char *name);

} // namespace FuzzApplication
