#include "app/application.h"
#include "app/commandlinehandoff.h"
#include "app/commandlinetools.h"
#include "plugins/plugincompatibility.h"

#include <QTextStream>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    try {
        if (hasCommandLineOption(argc, argv, "-h", "--help")) {
            printUsage();
            return 0;
        }
        if (hasCommandLineOption(argc, argv, "-v", "--version")) {
            QTextStream(stdout) << versionText() << '\n';
            return 0;
        }
        if (hasCommandLineOption(argc, argv, nullptr, "--validate-plugin"))
            return validatePlugin(argc, argv);
        if (hasCommandLineOption(argc, argv, nullptr, "--validate-tls-runtime"))
            return validateTlsRuntime(argc, argv);

        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
        // Qt 6 always scales and only warns about the attribute; it is kept for the scale
        // factor policy the program was tuned with.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
        QT_WARNING_POP
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        setApplicationIdentity();
        const QString problem = runRootProblem();
        if (!problem.isEmpty()) {
            QTextStream(stderr) << problem << '\n';
            return 1;
        }
        Application app(argc, argv, true, 1, 1000);
        applyWindowsPlatformBehaviour(app);
        if (!app.isSecondary())
            return app.exec();
        return handOffCommandLine(app, makeCliHandoffMessage(QCoreApplication::arguments()));
    } catch (const std::exception &error) {
        QTextStream(stderr) << error.what() << '\n';
        return 1;
    }
}
