#pragma once

#include "core/fileparams.h"

#include <QList>
#include <QMetaType>
#include <QString>

// The default file parameters of one file extension: one row of "File Extensions.csv".
struct ExtensionData {
    QString extension; // without the leading dot; "(none)" for files without one
    QString delimiter = QStringLiteral(",");
    QString saveDelimiter = QStringLiteral(",");
    LineEndingType lineEnding = WINDOWS;
    EncodingType encoding = UTF8;
    ParsingStandard parsingStandard = RFC_4180;

    bool isValid() const;
};

using ExtensionDataVec = QList<ExtensionData>;

Q_DECLARE_METATYPE(ExtensionData)
