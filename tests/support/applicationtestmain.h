#pragma once

#include "app/application.h"

#include "core/utilities_appinfo.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

inline void seedCurrentConfiguration(const QString &configFolder)
{
    QDir().mkpath(configFolder);
    QSettings ini(QDir(configFolder).filePath(QStringLiteral("Zelbrix.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("main/preference_file_version"), Utilities::applicationVersion());
    ini.sync();
}

// The main of a suite that needs the program's own application object (and so its first
// window): a run root inside a temporary folder the suite also gets, so no preference file of
// the user is touched. TestObject is constructed from that folder. The run root holds a
// configuration of the current version, so the start is neither a first run (which would open
// the tutorial's table) nor an upgrade (which would show the changelog).
#define ZBRX_APPLICATION_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        QTemporaryDir dir; \
        if (!dir.isValid()) \
            return 1; \
        qputenv("ZBRX_RUN_ROOT", dir.filePath(QStringLiteral("root")).toUtf8()); \
        seedCurrentConfiguration(dir.filePath(QStringLiteral("root/config"))); \
        setApplicationIdentity(); \
        Application app(argc, argv, true, 1, 1000); \
        TestObject test(dir); \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }
