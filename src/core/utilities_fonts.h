#pragma once

#include <QFont>
#include <QString>

// Font families and screen scaling. GUI thread only: these touch the font database.

// Looked up on first use and kept for the life of the process, so every widget created later
// agrees even if fonts are installed meanwhile.
QString monospaceFontFamily();
QString uiFontFamily();
// The uncached look-ups: the first installed candidate, else the system font's family.
QString findMonospaceFontFamily();
QString findUiFontFamily();
// Works for fonts sized in pixels too (their point size is taken from the font's metrics).
QFont fontOnePointLarger(QFont font);

namespace Utilities {

// Exact, case-sensitive family name as the font database lists it.
bool isFontFamilyInstalled(const QString &family);
// Logical DPI of the first screen over 96; 1 without screens. Every size that follows the
// screen reads it here, so an override set beforehand gives the sizes of another screen.
float screenScaleFactor();
// Tests and pictures use this to see the sizes at 1.25, 1.5 or 2 on a platform whose screen
// never changes; 0 (or any value not above 0) goes back to the screen's own factor.
void setScreenScaleFactorOverride(float factor);

} // namespace Utilities
