#pragma once

#include "app/application.h"

#include <QTemporaryDir>
#include <QtTest>

// The main of a suite that needs the program's own application object (and so its first
// window): a run root inside a temporary folder the suite also gets, so no preference file of
// the user is touched. TestObject is constructed from that folder.
#define ZBRX_APPLICATION_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        QTemporaryDir dir; \
        if (!dir.isValid()) \
            return 1; \
        qputenv("ZBRX_RUN_ROOT", dir.filePath(QStringLiteral("root")).toUtf8()); \
        setApplicationIdentity(); \
        Application app(argc, argv, true, 1, 1000); \
        TestObject test(dir); \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }
