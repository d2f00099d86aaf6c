#pragma once

#include "app/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTextStream>
#include <QtTest>

#include <functional>
#include <map>

// The application's master copies, for the scenarios that change them the way a window or a
// plug-in would.
class ApplicationTestAccess
{
public:
    static Settings &settings(Application &app) { return app.settings; }
    static CommandTable &commands(Application &app) { return app.commandTable; }
    static ExtensionDataVec &fileExtensions(Application &app) { return app.fileExtensions; }
};

// A suite whose cases need a whole start and shutdown of the application runs itself again as
// a child process per case: the child builds the application in the run root it is given, runs
// one scenario, reports on standard output and destroys the application, so the shutdown
// writes its files; the parent inspects the output and the files.
namespace ApplicationChild {

inline constexpr char scenarioVariable[] = "ZBRX_TEST_APP_SCENARIO";

struct Result
{
    bool finished = false;
    int exitCode = -1;
    QStringList output;

    // The words after "<key> " of the first line starting so; empty when there is none.
    QString value(const QString &key) const
    {
        const QString prefix = key + QLatin1Char(' ');
        for (const QString &line : output) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
        return QString();
    }
};

inline QProcessEnvironment childEnvironment(const QString &scenario, const QString &runRoot)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(scenarioVariable), scenario);
    environment.insert(QStringLiteral("ZBRX_RUN_ROOT"), runRoot);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("ZBRX_INTERACTION_TRACE_FILE"));
    return environment;
}

inline Result run(const QString &scenario, const QString &runRoot,
                  const QMap<QString, QString> &extra = {}, const QStringList &arguments = {})
{
    QProcessEnvironment environment = childEnvironment(scenario, runRoot);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    Result result;
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput())
                        .split(u'\n', Qt::SkipEmptyParts);
    return result;
}

// One line of the child's report.
inline void say(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

using Scenario = std::function<int(Application &app)>;

// Builds the application and runs the scenario; the application's destructor runs the
// shutdown when the scenario returns.
inline int runScenario(const std::map<QString, Scenario> &scenarios, int argc, char **argv)
{
    const QString name = qEnvironmentVariable(scenarioVariable);
    const auto found = scenarios.find(name);
    if (found == scenarios.end())
        return 90;
    setApplicationIdentity();
    Application app(argc, argv, true, 1, 1000);
    return found->second(app);
}

} // namespace ApplicationChild

// The main of such a suite: a child runs its scenario, the parent runs the test object.
#define ZBRX_APPLICATION_CHILD_MAIN(TestObject, scenarioTable) \
    int main(int argc, char *argv[]) \
    { \
        if (qEnvironmentVariableIsSet(ApplicationChild::scenarioVariable)) \
            return ApplicationChild::runScenario(scenarioTable(), argc, argv); \
        QCoreApplication app(argc, argv); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }
