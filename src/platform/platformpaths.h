#pragma once

#include <Qt>

#include <optional>

// How this platform's file system compares path names.
namespace PlatformPaths {

// Case-sensitive on Linux and the other Unix systems; case-insensitive on Windows and macOS,
// whose usual file systems fold case. A test override, when set, is the answer instead.
Qt::CaseSensitivity pathCaseSensitivity();

// Lets a test run the other platform's rule; nullopt returns to the platform's own.
void setPathCaseSensitivityOverride(std::optional<Qt::CaseSensitivity> sensitivity);

} // namespace PlatformPaths
