#pragma once

#include <QString>

// The light table colours a window shows until a theme's style sheet gives its own: a table
// whose colour properties nobody set paints black on black.
QString fallbackTableStyleSheet();
