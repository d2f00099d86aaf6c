/*
 * Checks the command line on two levels: by calling the option walk, the usage text and the parser
 * directly, and by starting the built program as a child process. For the parser, describe turns
 * the filled record into a list of short facts, so a row states the whole outcome next to the
 * expected warnings. initTestCase first makes a work folder with files named like options and
 * values, which reveal an argument that was taken as a path. Child processes get the offscreen
 * platform and a run root of the test's choosing. Those that open the window do not end by
 * themselves, so guiStartReaches waits for a known warning and then stops them.
 */
#include "app/commandlinetools.h"
#include "app/openeditoroptions.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// The command line: the tools' option walk and usage, the options record, and how the
// program's entry answers as a process.
class TestAppCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void optionWalk_data();
    void optionWalk();
    void usageDescriptionsShareOneColumn();
    void parse_data();
    void parse();
    void relativePathMeansTheWorkingFolder();
    void helpWithVersionPrintsOnlyUsage_data();
    void helpWithVersionPrintsOnlyUsage();
    void optionsAfterDoubleDashArePaths();
    void runRootRefused_data();
    void runRootRefused();
    void missingRunRootIsCreated();

private:
    QTemporaryDir dir;
    QString work;
};

namespace {

// Global because a Qt message handler is a plain function and cannot carry state. parse empties it
// before a row.
QStringList warnings;

// While this is installed, messages of other kinds are dropped without a trace.
void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

// What a parse gave, one fact a line, paths relative to the working folder.
QStringList describe(const OpenEditorOptions &o, const QString &work)
{
    // The facts come in this fixed order whatever the order of the arguments. A value that was
    // refused leaves no fact, so an empty list means that nothing was taken over.
    QStringList facts;
    auto relative = [&work](const QStringList &paths) {
        QStringList names;
        for (const QString &path : paths)
            names.append(QDir(work).relativeFilePath(path));
        return names.join(u',');
    };
    if (o.widthGiven)
        facts << QStringLiteral("width %1").arg(o.width);
    if (o.heightGiven)
        facts << QStringLiteral("height %1").arg(o.height);
    if (o.xGiven)
        facts << QStringLiteral("x %1").arg(o.x);
    if (o.yGiven)
        facts << QStringLiteral("y %1").arg(o.y);
    // The brackets keep an empty delimiter or a tab visible in the comparison.
    if (o.delimiterGiven)
        facts << QStringLiteral("delimiter [%1]").arg(o.delimiter);
    if (o.encodingGiven)
        facts << QStringLiteral("encoding %1").arg(int(o.encoding));
    if (o.parsingGiven)
        facts << QStringLiteral("parsing %1").arg(int(o.parsingStandard));
    // The mode has no flag of its own; this value stands for none given.
    if (o.mode != NO_FILE_HANDLING_MODE)
        facts << QStringLiteral("mode %1").arg(int(o.mode));
    if (o.gotoGiven)
        facts << QStringLiteral("goto %1").arg(o.gotoCell);
    if (!o.files.isEmpty())
        facts << QStringLiteral("files ") + relative(o.files);
    if (!o.folders.isEmpty())
        facts << QStringLiteral("folders ") + relative(o.folders);
    if (!o.pluginPackages.isEmpty())
        facts << QStringLiteral("packages ") + relative(o.pluginPackages);
    return facts;
}

bool touch(const QString &path)
{
    return writeFile(path, "a,b\n1,2\n");
}

struct ProcessResult
{
    // Stays -1 when the program does not start, runs too long or crashes, so it cannot be mistaken
    // for one of the exit codes the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

ProcessResult runProgram(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZBRX_APP_BINARY), arguments);
    ProcessResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits for the killed process to be gone, as a QProcess should not be destroyed while its
        // program still runs.
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QProcessEnvironment environmentWithRoot(const QString &root)
{
    // Starts from the test's own environment, so library paths and the like carry over; only the
    // platform and the root are set anew.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZBRX_RUN_ROOT"), root);
    return environment;
}

// Starts the window and waits until its command-line pass reports the given warning, which
// shows that the GUI start went that far; the program is then ended.
bool guiStartReaches(const QStringList &arguments, const QProcessEnvironment &environment,
                     const QString &warning, QString &stdOut)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZBRX_APP_BINARY), arguments);
    if (!process.waitForStarted(30000))
        return false;
    QString err;
    QDeadlineTimer deadline(60000);
    // Ends on the warning, on the deadline or when the program quits early, so a start that fails
    // does not cost the full minute.
    while (!err.contains(warning) && !deadline.hasExpired()
           && process.state() == QProcess::Running) {
        // This waits on standard output, the default read channel. A warning on standard error
        // alone is therefore picked up when the 500 ms are over.
        process.waitForReadyRead(500);
        // The text is collected because a warning may arrive split over two reads.
        err += QString::fromLocal8Bit(process.readAllStandardError());
        stdOut += QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    // The answer depends on the collected text alone, not on how the program ends; kill follows
    // only if the polite request is ignored for ten seconds.
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return err.contains(warning);
}

} // namespace

void TestAppCli::initTestCase()
{
    QVERIFY(dir.isValid());
    work = dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/sub")));
    QVERIFY(touch(work + QStringLiteral("/a.csv")));
    QVERIFY(touch(work + QStringLiteral("/b.csv")));
    // Files named like a value and like options: if the parser takes 800, -x or --help for a path,
    // it finds a file and the name turns up in the list. A path that does not exist would vanish
    // without a warning and hide the mistake.
    QVERIFY(touch(work + QStringLiteral("/800")));
    QVERIFY(touch(work + QStringLiteral("/-x")));
    QVERIFY(touch(work + QStringLiteral("/--help")));
    // The capitals check that the suffix is matched without regard to letter case.
    QVERIFY(touch(work + QStringLiteral("/Thing.ZBRX-PLUGIN")));
    QVERIFY(touch(work + QStringLiteral("/base.zbrx-dependency")));
}

void TestAppCli::optionWalk_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("found");
    QTest::newRow("long form") << QStringList { "a.csv", "--help" } << true;
    QTest::newRow("short form") << QStringList { "-h" } << true;
    // The double dash ends the walk, so what follows is no longer an option.
    QTest::newRow("after the double dash") << QStringList { "--", "--help" } << false;
    QTest::newRow("value glued by equals") << QStringList { "--help=yes" } << false;
    QTest::newRow("part of an argument") << QStringList { "--helpful" } << false;
    QTest::newRow("other letter case") << QStringList { "--HELP" } << false;
    QTest::newRow("program path only") << QStringList {} << false;
}

void TestAppCli::optionWalk()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, found);
    std::vector<QByteArray> bytes { QByteArrayLiteral("zelbrix") };
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    // The pointers lead into bytes, so that vector is filled completely first and has to outlive
    // argv.
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    // Ends the array with a null pointer as main's argv does, without counting it: for two
    // arguments the count is 3 and argv[3] is null.
    argv.push_back(nullptr);
    QCOMPARE(hasCommandLineOption(int(bytes.size()), argv.data(), "-h", "--help"), found);
    // A tool without a short form never matches an empty short name.
    QCOMPARE(hasCommandLineOption(int(bytes.size()), argv.data(), "", "--help"),
             found && arguments.contains(QStringLiteral("--help")));
}

void TestAppCli::usageDescriptionsShareOneColumn()
{
    const QStringList lines = usageText().split(u'\n');
    QCOMPARE(lines.at(0), QStringLiteral("Zelbrix 3.0.2"));
    QCOMPARE(lines.at(1), QStringLiteral("Usage: zelbrix [options] [files-or-folders]"));
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(3), QStringLiteral("Options:"));
    const QStringList options = lines.mid(4, 16);
    QCOMPARE(options.size(), 16);
    QCOMPARE(lines.at(20), QString());
    for (const QString &line : options) {
        // Descriptions start at index 37, with at least one space before them. A name long enough
        // to reach index 36 would break the column.
        QVERIFY2(line.size() > 37 && line.at(36) == u' ' && line.at(37) != u' ', qPrintable(line));
        // In "  -h, --help" the character at index 3 is a letter. Lines without a short form are
        // indented by six, the width of "  -h, ", so the long names line up.
        const bool shortForm = line.startsWith(QLatin1String("  -")) && line.at(3) != u'-';
        QVERIFY2(line.startsWith(shortForm ? QLatin1String("  ") : QLatin1String("      ")),
                 qPrintable(line));
    }
    QVERIFY(options.first().startsWith(QLatin1String("  -h, --help ")));
    QVERIFY(options.last().startsWith(QLatin1String("      --   ")));
    QVERIFY(options.last().endsWith(QLatin1String("Treat remaining arguments as paths.")));
}

void TestAppCli::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<QStringList>("expectedWarnings");
    using L = QStringList;
    // The file 800 exists, so a value that was not consumed would appear among the files.
    QTest::newRow("width consumes its value, then a path")
        << L { "--width", "800", "a.csv" } << L { "width 800", "files a.csv" } << L {};
    QTest::newRow("width glued by equals") << L { "--width=800" } << L { "width 800" } << L {};
    QTest::newRow("width last") << L { "a.csv", "--width" } << L { "files a.csv" }
                                << L { "--width requires a value." };
    QTest::newRow("width zero") << L { "--width=0" } << L {}
                                << L { "--width must be a positive integer." };
    // An equals sign with nothing after it is a bad value, not a missing one, so the message
    // differs from that of the row where --width comes last.
    QTest::newRow("width empty after equals")
        << L { "--width=" } << L {} << L { "--width must be a positive integer." };
    // 99999999999 does not fit into a 32-bit int. The position is then dropped as a whole, the
    // valid y included, while the size before it stands.
    QTest::newRow("geometry with a position that overflows keeps the size")
        << L { "--geometry", "800x600+99999999999+0" } << L { "width 800", "height 600" }
        << L { "--geometry x must be an integer." };
    // The separator may be a capital X, and the sign belongs to the coordinate: -20 gives y = -20.
    QTest::newRow("geometry size and position")
        << L { "-g=800X600+10-20" } << L { "width 800", "height 600", "x 10", "y -20" } << L {};
    QTest::newRow("geometry with one coordinate")
        << L { "-g", "+10" } << L {}
        << L { "--geometry expects WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y." };
    QTest::newRow("four options equal the geometry")
        << L { "--width", "800", "--height", "600", "-x", "10", "-y", "20" }
        << L { "width 800", "height 600", "x 10", "y 20" } << L {};
    QTest::newRow("negative x glued") << L { "-x=-5" } << L { "x -5" } << L {};
    // The value is taken although it starts with a dash, so a negative position needs no equals
    // sign.
    QTest::newRow("negative x apart") << L { "-x", "-5" } << L { "x -5" } << L {};
    // A value cannot be attached without an equals sign. No file is called -x5, so the path is
    // dropped and nothing is left.
    QTest::newRow("x with the digit attached is a path") << L { "-x5" } << L {} << L {};
    QTest::newRow("a later value wins") << L { "--x", "1", "--x=2" } << L { "x 2" } << L {};
    // Neither is taken as an option. No file is called --WIDTH, but 800 exists and remains.
    QTest::newRow("option in other letter case and its value are paths")
        << L { "--WIDTH", "800" } << L { "files 800" } << L {};
    // Only the first double dash is special. The last one is a path like the others and drops out
    // because no such file exists.
    QTest::newRow("after the double dash options are paths")
        << L { "--", "-x", "--help", "--" } << L { "files -x,--help" } << L {};
    QTest::newRow("a lone dash is a path") << L { "-" } << L {} << L {};
    // An unknown option and a path that does not exist are treated alike: both disappear without a
    // warning.
    QTest::newRow("unknown option dropped silently")
        << L { "--disable-plugins", "a.csv", "missing.csv" } << L { "files a.csv" } << L {};
    // Underscores, spaces and capitals are accepted in place of the hyphenated lower-case name.
    QTest::newRow("mode with underscore and capitals")
        << L { "--mode", "Stream_Edit" } << L { "mode 1" } << L {};
    QTest::newRow("mode read only with a space")
        << L { "-m", "read only" } << L { "mode 3" } << L {};
    QTest::newRow("mode never selects preview")
        << L { "--mode", "preview" } << L {}
        << L { "--mode must be edit, stream-edit, or read-only." };
    QTest::newRow("delimiter AUTO")
        << L { "--delimiter", "AUTO" } << L { "delimiter [(auto)]" } << L {};
    QTest::newRow("delimiter tab") << L { "-d", "tab" } << L { "delimiter [\t]" } << L {};
    // The delimiter is kept whole and not cut down to its first character.
    QTest::newRow("delimiter of two characters")
        << L { "-d", ",;" } << L { "delimiter [,;]" } << L {};
    // Unlike an empty width, an empty delimiter is accepted and counts as given.
    QTest::newRow("delimiter empty after equals") << L { "-d=" } << L { "delimiter []" } << L {};
    QTest::newRow("encoding short form") << L { "-e", "utf16le" } << L { "encoding 3" } << L {};
    // Asking for auto sets the flag too, so it can be told from leaving the option out.
    QTest::newRow("encoding auto still given")
        << L { "--encoding=auto" } << L { "encoding 44" } << L {};
    QTest::newRow("encoding unknown")
        << L { "-e", "klingon" } << L {} << L { "--encoding has an unknown value." };
    QTest::newRow("parsing display name")
        << L { "--parsing-standard", "Sparse Quotes" } << L { "parsing 3" } << L {};
    QTest::newRow("parsing unknown")
        << L { "-p", "nonsense" } << L {} << L { "--parsing has an unknown value." };
    QTest::newRow("goto") << L { "--goto", "B7" } << L { "goto B7" } << L {};
    QTest::newRow("goto last") << L { "--goto" } << L {} << L { "--goto requires a value." };
    // Within a list the order of the command line is kept, so b.csv stays ahead of a.csv, even
    // though files, folders and packages are mixed.
    QTest::newRow("folders, files and packages in their lists")
        << L { "Thing.ZBRX-PLUGIN", "sub", "b.csv", "base.zbrx-dependency", "a.csv" }
        << L { "files b.csv,a.csv", "folders sub",
               "packages Thing.ZBRX-PLUGIN,base.zbrx-dependency" }
        << L {};
    // A bad value still uses up its argument: abc and nope do not turn into paths, and --height
    // after them is read as usual.
    QTest::newRow("problems one line each, the rest still applies")
        << L { "--width=abc", "-x", "nope", "--height", "300" } << L { "height 300" }
        << L { "--width must be a positive integer.", "-x must be an integer." };
}

void TestAppCli::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, facts);
    QFETCH(QStringList, expectedWarnings);
    // The parser gets the list with the program's name in front, as a process would receive it.
    arguments.prepend(QStringLiteral("zelbrix"));
    OpenEditorOptions options;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    parseOpenEditorOptions(arguments, work, options);
    // The former handler is back before the comparisons, which leave the method when they fail.
    qInstallMessageHandler(previous);
    QCOMPARE(describe(options, work), facts);
    QCOMPARE(warnings, expectedWarnings);
}

void TestAppCli::relativePathMeansTheWorkingFolder()
{
    // At parse time the process's current folder is the home folder; a file of the same name
    // there must not be what the user gets.
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(touch(home + QStringLiteral("/a.csv")));
    QVERIFY(touch(home + QStringLiteral("/home-only.csv")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home));
    OpenEditorOptions options;
    // a.csv exists in both folders and must come from work. home-only.csv exists only in the
    // current folder and must drop out, and the absolute path is kept as it is.
    parseOpenEditorOptions({ QStringLiteral("zelbrix"), QStringLiteral("a.csv"),
                             QStringLiteral("home-only.csv"), home + QStringLiteral("/a.csv") },
                           work, options);
    // Goes back before the comparison, because a failure there would otherwise leave the process
    // in this folder for the tests that follow.
    QDir::setCurrent(before);
    QCOMPARE(options.files,
             QStringList({ work + QStringLiteral("/a.csv"), home + QStringLiteral("/a.csv") }));

    // Without a working folder the current folder stands in.
    OpenEditorOptions fallback;
    QVERIFY(QDir::setCurrent(work));
    parseOpenEditorOptions({ QStringLiteral("zelbrix"), QStringLiteral("b.csv") }, QString(),
                           fallback);
    QDir::setCurrent(before);
    QCOMPARE(fallback.files, QStringList { work + QStringLiteral("/b.csv") });
}

void TestAppCli::helpWithVersionPrintsOnlyUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("help first") << QStringList { "--help", "--version" };
    QTest::newRow("version first") << QStringList { "-v", "-h" };
}

void TestAppCli::helpWithVersionPrintsOnlyUsage()
{
    QFETCH(QStringList, arguments);
    const ProcessResult result = runProgram(arguments, environmentWithRoot(dir.path()));
    QCOMPARE(result.exitCode, 0);
    // The whole output is compared, so an extra version line before or after the usage would fail.
    QCOMPARE(result.out, usageText());
    QCOMPARE(result.err, QString());
    // Shows that --version prints its line when it stands alone, so it was the help option that
    // kept it back above.
    const ProcessResult version
        = runProgram({ QStringLiteral("--version") }, environmentWithRoot(dir.path()));
    QCOMPARE(version.out, QStringLiteral("Zelbrix 3.0.2\n"));
}

void TestAppCli::optionsAfterDoubleDashArePaths()
{
    const QString root = dir.filePath(QStringLiteral("gui-root"));
    QString out;
    // The faulty width is there for its warning, which tells that the window's start has read the
    // command line. By then --help would have printed the usage if it had been taken as an option.
    QVERIFY(guiStartReaches(
        { QStringLiteral("--width=abc"), QStringLiteral("--"), QStringLiteral("--help") },
        environmentWithRoot(root), QStringLiteral("--width must be a positive integer."), out));
    QVERIFY2(!out.contains(QLatin1String("Usage:")), qPrintable(out));
}

void TestAppCli::runRootRefused_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("shown");
    // A relative root is refused, and the message shows the path tidied up: rel/../root/ becomes
    // root.
    QTest::newRow("relative") << "rel/../root/"
                              << "root";
    QTest::newRow("config cannot be created") << "@blocked/root"
                                              << "@blocked/root";
}

void TestAppCli::runRootRefused()
{
    QFETCH(QString, root);
    QFETCH(QString, shown);
    // A plain file where a folder of the root should be stops the folder from being made.
    QVERIFY(touch(dir.filePath(QStringLiteral("blocked"))));
    // The @ in a row stands for the temporary folder with its slash, so @blocked/root lies below
    // the plain file made above.
    root.replace(QStringLiteral("@"), dir.path() + u'/');
    shown.replace(QStringLiteral("@"), dir.path() + u'/');
    // A refused root ends the program by itself, so a plain run with its exit code is enough here.
    const ProcessResult result = runProgram({ QStringLiteral("a.csv") }, environmentWithRoot(root));
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(
        result.err,
        QStringLiteral("ZBRX_RUN_ROOT must name an absolute, writable directory: %1\n").arg(shown));
}

void TestAppCli::missingRunRootIsCreated()
{
    // None of the three levels exists yet, so the program has to create the whole chain.
    const QString root = dir.filePath(QStringLiteral("fresh/run/root"));
    QVERIFY(!QFileInfo::exists(root));
    QString out;
    // The detour through .. leads back to the same root. As that folder does not exist yet, the
    // path has to be tidied as text before anything is created.
    QVERIFY(guiStartReaches({ QStringLiteral("-x"), QStringLiteral("nope") },
                            environmentWithRoot(root + QStringLiteral("/../root/")),
                            QStringLiteral("-x must be an integer."), out));
    // The warning shows that the start went on past the root check, and the config folder shows
    // where the root was made.
    QVERIFY(QFileInfo(root + QStringLiteral("/config")).isDir());
}

QTEST_GUILESS_MAIN(TestAppCli)
#include "tst_app_cli.moc"
