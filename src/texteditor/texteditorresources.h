#pragma once

// Registers the style schemes and word lists compiled into the text editor library, for
// callers that may run before anything else of the library has touched them.
void ensureTextEditorResources();
