#pragma once

#include "support/applicationchild.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

// A run root whose INI already names the current preference-file version, so a child's start
// is an ordinary one (no first run, no upgrade); each scenario runs in a child process there.
struct ApplicationRunRoot
{
    QTemporaryDir dir;
    QString root;
    // Echo the child's report lines, so a verbose run shows what each scenario said.
    bool echo = false;

    ApplicationRunRoot()
    {
        root = dir.filePath(QStringLiteral("root"));
        QDir().mkpath(root + QStringLiteral("/config"));
        QSettings ini(root + QStringLiteral("/config/Zelbrix.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2"));
        ini.sync();
    }

    ApplicationChild::Result run(const QString &scenario,
                                 const QMap<QString, QString> &extra = {}) const
    {
        const ApplicationChild::Result result = ApplicationChild::run(scenario, root, extra);
        if (echo) {
            for (const QString &line : result.output)
                qInfo().noquote() << scenario << ">" << line;
        }
        return result;
    }
};
