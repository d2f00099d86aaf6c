#pragma once

// The web addresses the About window links to.
namespace ProductAddresses {

inline constexpr const char *productSite = "https://zelbrix.example.com";
inline constexpr const char *qtBaseSources = "https://code.qt.io/cgit/qt/qtbase.git/";
inline constexpr const char *singleInstanceLibrary =
    "https://github.com/itay-grudev/SingleApplication";

} // namespace ProductAddresses
