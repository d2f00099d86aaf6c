#pragma once

#include "core/mainwindowconfig.h"

#include <QString>

#include <optional>

class QSettings;

// "Zelbrix.ini" as the window configuration's key tables describe it: every member read by the
// use its key names, older names tried in order, and every stored member written back.
namespace ConfigIni {

inline constexpr char preferenceFileVersionKey[] = "main/preference_file_version";
inline constexpr char updateIgnoreVersionKey[] = "main/update_ignore_version";
// An ignored version this long or longer is not taken from the file.
inline constexpr int updateIgnoreVersionLimit = 64;

struct ReadResult
{
    MainWindowConfig config;
    // The stored window state when the file holds one; a missing key is no state at all, so
    // that a first start does not read the default -1 as every flag, maximised among them.
    std::optional<int> windowState;
};

// The defaults with the home folder as the open folder, then whatever the file holds.
ReadResult read(const QSettings &ini);

// read() over these bytes as the whole file, parsed as Qt parses an INI file.
ReadResult readBytes(const QByteArray &bytes);

// The two version texts and every stored key of the configuration and its print options.
void write(QSettings &ini, const QString &updateIgnoreVersion, const MainWindowConfig &config);

// The keys write() stores, in its order.
QStringList writtenKeys();

// Stores write()'s keys in the file at path, over the keys it holds already. Qt counts a write
// that a full disk cut short as done, so the result is made beside the file and read back
// first: unless all of it arrived the old file stays whole and false comes back, with the
// reason.
bool writeFile(const QString &path, const QString &updateIgnoreVersion,
               const MainWindowConfig &config, QString *error);

} // namespace ConfigIni
