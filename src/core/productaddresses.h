#pragma once

// The web addresses the About window links to, and the host of the product's own web pages
// (documentation, contact, problem reports, feature requests, survey), which the help commands
// open by their paths.
namespace ProductAddresses {

inline constexpr const char *productSite = "https://zelbrix.example.com";
inline constexpr const char *documentationSite = "https://zelbrix.example.com";
inline constexpr const char *qtBaseSources = "https://code.qt.io/cgit/qt/qtbase.git/";
inline constexpr const char *singleInstanceLibrary =
    "https://github.com/itay-grudev/SingleApplication";

} // namespace ProductAddresses
