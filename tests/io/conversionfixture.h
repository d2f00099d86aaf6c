#pragma once

#include "core/extensiondata.h"

#include <QByteArray>
#include <QStringList>

// What the conversion suites compare against: a table written with "," and LF as UTF-8.
inline ExtensionData csvParameters()
{
    ExtensionData parameters;
    parameters.extension = QStringLiteral("csv");
    parameters.lineEnding = UNIX;
    parameters.encoding = UTF8;
    parameters.parsingStandard = RFC_4180;
    return parameters;
}

// Rows of the expected file as written with csvParameters().
inline QByteArray csv(const QStringList &rows)
{
    QByteArray bytes;
    for (const QString &row : rows)
        bytes += row.toUtf8() + '\n';
    return bytes;
}
