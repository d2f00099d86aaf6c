#pragma once

#include <Qt>

// How this platform's file system compares path names.
namespace PlatformPaths {

// Case-sensitive on Linux and the other Unix systems; case-insensitive on Windows and macOS,
// whose usual file systems fold case.
Qt::CaseSensitivity pathCaseSensitivity();

} // namespace PlatformPaths
