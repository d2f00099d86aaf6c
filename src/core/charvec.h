#pragma once

#include <QMetaType>

#include <vector>

// The bytes of one cell (or one file buffer) in the file's own encoding; never decoded text.
using CharVec = std::vector<char>;

Q_DECLARE_METATYPE(CharVec)
