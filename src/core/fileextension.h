#pragma once

#include <QString>

// The extension that stands for a file name without one. Stored in preference files and
// compared with, so it is never translated.
inline const QString noFileExtension = QStringLiteral("(none)");

// The extension that picks a file's profile: the lower-cased suffix of the file name; for a
// gzip file the suffix of the inner name, else the lower-cased fallback (noFileExtension when
// that is empty); noFileExtension for a name without suffix or without base name (".csv").
QString effectiveFileExtension(const QString &path, const QString &fallback = QString());

// The extension choice "(none)" as the user sees it: its translation in the context
// "FileExtension".
QString displayedNoneOption();
// "(none)" for the translated "(none)" of the context "FileExtension", else the text itself.
QString canonicalNoneOption(const QString &text);
// "." and the extension; nothing for "(none)" or an empty extension.
QString extensionSuffix(const QString &extension);
