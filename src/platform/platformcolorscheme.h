#pragma once

#include <optional>

// Whether the desktop runs in a light or a dark colour scheme.
namespace PlatformColorScheme {

enum class Scheme { Light, Dark };

// The desktop's scheme now. Qt 6.4 has no colour-scheme query of its own, so the lightness of
// the application palette's window colour decides; without a GUI application it is Light.
Scheme current();

bool isDark();

// While an override is set, current() returns it instead of asking the desktop; offscreen
// tests use it to pick a scheme. Pass std::nullopt to remove it.
void setTestOverride(std::optional<Scheme> scheme);

} // namespace PlatformColorScheme
