/*
 * Answers the command line questions that need no window: whether an option is present, what the
 * usage and version texts say, whether TLS works, and whether the run root can be used. The option
 * search reads the raw argument vector, and the text builders return strings which the printing
 * functions send to standard output through one helper. The TLS check makes a core application of
 * its own for as long as it runs. Fixed English texts are looked up for translation in the
 * "CommandLine" context.
 */
#include "app/commandlinetools.h"

#include "core/runroot.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QSslSocket>
#include <QTextStream>

#include <cstdio>

namespace {

// Width of the option column, indent included.
constexpr int optionColumnWidth = 37;

struct UsageLine
{
    // Picks the indent in usageText(): 2 spaces, or 6 for a long option alone. In "-h, --help" the
    // long name comes 4 characters after the short one, so both kinds put "--" in the same column.
    bool hasShortForm;
    const char *option;
    const char *description;
};

// QT_TRANSLATE_NOOP only marks a text for extraction; usageText() looks it up when it runs. The
// context given here must stay the one CommandLineText declares, or the lookup finds nothing and
// the English text is shown.
const UsageLine usageLines[] = {
    { true, "-h, --help", QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.") },
    { true, "-v, --version", QT_TRANSLATE_NOOP("CommandLine", "Show version and exit.") },
    { false, "--validate-plugin <library>",
      QT_TRANSLATE_NOOP("CommandLine", "Validate native plugin dependencies and ABI, then exit.") },
    { false, "--disable-plugins",
      QT_TRANSLATE_NOOP("CommandLine", "Start without loading plugins.") },
    { false, "--validate-tls-runtime",
      QT_TRANSLATE_NOOP("CommandLine", "Validate the packaged TLS runtime and exit.") },
    { false, "--width <pixels>", QT_TRANSLATE_NOOP("CommandLine", "Set window width.") },
    { false, "--height <pixels>", QT_TRANSLATE_NOOP("CommandLine", "Set window height.") },
    { true, "-g, --geometry <geometry>",
      QT_TRANSLATE_NOOP("CommandLine", "Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.") },
    { true, "-x, --x <pixels>", QT_TRANSLATE_NOOP("CommandLine", "Set window x position.") },
    { true, "-y, --y <pixels>", QT_TRANSLATE_NOOP("CommandLine", "Set window y position.") },
    { true, "-d, --delimiter <delimiter>",
      QT_TRANSLATE_NOOP(
          "CommandLine",
          "Override open delimiter. Use tab, space, semicolon, none, or one character.") },
    { true, "-e, --encoding <encoding>",
      QT_TRANSLATE_NOOP("CommandLine", "Override open encoding.") },
    { true, "-p, --parsing <standard>",
      QT_TRANSLATE_NOOP("CommandLine", "Override parsing standard.") },
    { true, "-m, --mode <mode>",
      QT_TRANSLATE_NOOP("CommandLine", "Open mode: edit, stream-edit, or read-only.") },
    { false, "--goto <cell>",
      QT_TRANSLATE_NOOP("CommandLine", "Go to a cell using Go to Cell syntax.") },
    { false, "--", QT_TRANSLATE_NOOP("CommandLine", "Treat remaining arguments as paths.") },
};

struct CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void writeOut(const QString &text)
{
    // The flush puts the report out before validateTlsRuntime() goes on to write its failure text
    // to standard error.
    QTextStream out(stdout);
    out << text;
    out.flush();
}

} // namespace

bool hasCommandLineOption(int argc, char *argv[], const char *shortName, const char *longName)
{
    const QString shortOption = shortName ? QString::fromLocal8Bit(shortName) : QString();
    const QString longOption = longName ? QString::fromLocal8Bit(longName) : QString();
    // Starts at 1 because argv[0] is the program, not an option.
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--"))
            return false;
        // A null name became an empty string above; the isEmpty() tests keep an empty argument
        // from matching it.
        if ((!shortOption.isEmpty() && argument == shortOption)
            || (!longOption.isEmpty() && argument == longOption))
            return true;
    }
    return false;
}

QString versionText()
{
    return Utilities::applicationName() + u' ' + Utilities::applicationVersion();
}

QString usageText()
{
    QString text = versionText() + u'\n';
    text += CommandLineText::tr("Usage: zelbrix [options] [files-or-folders]") + u'\n';
    text += u'\n';
    text += CommandLineText::tr("Options:") + u'\n';
    for (const UsageLine &line : usageLines) {
        const QString indent(line.hasShortForm ? 2 : 6, u' ');
        const QString option = indent + QLatin1String(line.option);
        // leftJustified() pads but does not cut: "--validate-plugin <library>" takes 6 + 27 = 33
        // columns and gets 4 spaces, while an option reaching 37 would touch its description.
        const QString column = option.leftJustified(optionColumnWidth);
        text += column + CommandLineText::tr(line.description) + u'\n';
    }
    return text;
}

void printUsage()
{
    writeOut(usageText());
}

int validateTlsRuntime(int argc, char *argv[])
{
    // Qt looks for its TLS backend plugins with the help of the application object, so this has to
    // exist before the first QSslSocket call.
    QCoreApplication app(argc, argv);
    const bool supported = QSslSocket::supportsSsl();
    QString report;
    report += CommandLineText::tr("TLS supported: %1")
                  .arg(supported ? CommandLineText::tr("yes") : CommandLineText::tr("no"))
        + u'\n';
    report += CommandLineText::tr("TLS backend: %1").arg(QSslSocket::activeBackend()) + u'\n';
    report += CommandLineText::tr("TLS library build version: %1")
                  .arg(QSslSocket::sslLibraryBuildVersionString())
        + u'\n';
    report += CommandLineText::tr("TLS library runtime version: %1")
                  .arg(QSslSocket::sslLibraryVersionString())
        + u'\n';
    writeOut(report);
    if (supported)
        return 0;
    QTextStream err(stderr);
    err << CommandLineText::tr(
        "TLS runtime validation failed: no functional TLS backend was found.")
        << '\n';
    return 1;
}

QString runRootProblem()
{
    const QString root = runRootPath();
    if (root.isEmpty())
        return QString();
    // The relative path test comes first, so that mkpath() does not create folders below whatever
    // the current folder happens to be.
    if (!QDir::isRelativePath(root) && QDir().mkpath(Utilities::appConfigLocation()))
        return QString();
    return CommandLineText::tr("ZBRX_RUN_ROOT must name an absolute, writable directory: %1")
        .arg(root);
}
