#pragma once

#include "support/fixtures.h"
#include "support/testfiles.h"

#include <QFile>
#include <QString>
#include <QStringList>

// The expected outcome of a migration case, kept beside its fixture folder as
// "<case>.expected": the listing of the configuration folder, a line "log:", then the log lines.
// ZBRX_WRITE_EXPECTED=1 writes the actual outcome there instead, for review in the diff.
// The log names the temporary folder, so its lines stand in for its hash.
inline QStringList outcomeLines(QStringList listing, const QStringList &logLines)
{
    const QString log = QStringLiteral("config-migration.log");
    for (QString &entry : listing) {
        if (entry.startsWith(log + QLatin1Char(' ')))
            entry = log;
    }
    return listing + QStringList { QStringLiteral("log:") } + logLines;
}

inline QString expectedOutcomePath(const QString &fixture)
{
    return fixturePath("/migration/") + fixture + QStringLiteral(".expected");
}

inline QStringList expectedOutcome(const QString &fixture, const QStringList &actual)
{
    const QString path = expectedOutcomePath(fixture);
    if (qEnvironmentVariableIntValue("ZBRX_WRITE_EXPECTED") == 1)
        writeFile(path, actual.join(QLatin1Char('\n')).toUtf8() + '\n');
    QString text = QString::fromUtf8(readFile(path));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
