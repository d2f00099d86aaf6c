#pragma once

#include "core/ziputils.h"

#include <QString>

namespace ExcelImport {

// The OpenXML workbook suffixes, in any case.
bool isWorkbookSuffix(const QString &suffix);

} // namespace ExcelImport
