#include "updatefixture.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// The loopback version service as a program: prints its address, then answers every request
// with the given reply until it is stopped.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption reply(QStringLiteral("reply"), QStringLiteral("The reply body."),
                                   QStringLiteral("text"), QStringLiteral("3.1.0"));
    const QCommandLineOption status(QStringLiteral("status"), QStringLiteral("The HTTP status."),
                                    QStringLiteral("code"), QStringLiteral("200"));
    parser.addOptions({ reply, status });
    parser.addHelpOption();
    parser.process(app);
    UpdateFixture fixture({ { parser.value(status).toInt(), parser.value(reply).toUtf8() } });
    if (!fixture.listen())
        return 1;
    QTextStream(stdout) << fixture.address() << Qt::endl;
    return app.exec();
}
