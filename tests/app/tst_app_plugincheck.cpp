/*
 * Feeds metadata rows, version pairs and real library files to the plug-in checks and compares the
 * exact texts that come back. compatibility() starts from metadata known to pass, applies the
 * changes of one row and uses host version 3.0.2 with a fixed profile, so those rows do not depend
 * on the machine that runs them. runningProfileAcceptsItsOwnMetadata() takes the profile of the
 * real build instead. validateTool() starts the application binary as a process of its own and
 * needs a POSIX system, because one row creates a FIFO.
 */
#include "plugins/plugincompatibility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Whether a plug-in library may be loaded: the ordered checks against a fixed build profile,
// the version comparison, and the "--validate-plugin" tool on real libraries.
class TestAppPluginCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compatibility_data();
    void compatibility();
    void runningProfileAcceptsItsOwnMetadata();
    void compareVersions_data();
    void compareVersions();
    void validateTool_data();
    void validateTool();
};

namespace {

// The constants of the Windows release build.
PluginBuildProfile windowsProfile()
{
    // These values and the base metadata in metadataWith() have to agree: a change to one without
    // the other makes the "all agree" row fail, and with it the rows that expect a later check to
    // speak.
    PluginBuildProfile profile;
    profile.platform = QStringLiteral("windows");
    profile.stdlibAbi = QStringLiteral("msvc-md-iter0");
    profile.architecture = QStringLiteral("x86_64");
    profile.qtRuntime = QStringLiteral("6.6.3");
    profile.buildMode = QStringLiteral("release");
    return profile;
}

// Text that is not a JSON object gives an empty object, not an error, so a typing slip in a row
// behaves as if its members were missing.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Metadata that passes every check, with the given members replaced (null removes one).
QJsonObject metadataWith(const QByteArray &changes)
{
    // The Qt version is 6.6.0 while the profile runs 6.6.3, so even the unchanged base relies on a
    // differing patch number being accepted.
    QJsonObject metadata = object(R"({"plugin_abi":2,"platform":"windows",
        "architectures":["x86_64"],"stdlib_abi":"msvc-md-iter0","qt_version":"6.6.0",
        "build_mode":"release"})");
    const QJsonObject replaced = object(changes);
    for (auto it = replaced.begin(); it != replaced.end(); ++it) {
        // A null cannot be stored as a value through this helper; it stands for an absent member,
        // as in {"plugin_abi":null}.
        if (it.value().isNull())
            metadata.remove(it.key());
        else
            metadata.insert(it.key(), it.value());
    }
    return metadata;
}

} // namespace

void TestAppPluginCheck::compatibility_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QByteArray>("changes");
    QTest::addColumn<QString>("expected");

    const QString abi = QStringLiteral("Plugin ABI does not match this application (required "
                                       "revision 2). Rebuild or update the plugin.");
    const QString os = QStringLiteral("Plugin was built for a different operating system.");
    const QString arch
        = QStringLiteral("Plugin does not contain the application's CPU architecture (x86_64).");
    // The plug-in's version appears as it was written, so an empty one gives "(; application
    // runtime 6.6.3)".
    auto qt = [](const char *plugin) {
        return QStringLiteral("Plugin requires an incompatible Qt runtime (%1; application "
                              "runtime 6.6.3).")
            .arg(QLatin1String(plugin));
    };

    // An empty expected text means that the plug-in is accepted.
    QTest::newRow("all agree") << QByteArray("{}") << QByteArray("{}") << QString();
    for (const char *minimum : { "3.0.2", "3.0", "3", "3.0.2.0" })
        QTest::newRow(qPrintable(QStringLiteral("minimum %1").arg(QLatin1String(minimum))))
            << QByteArray(R"({"min_app_version":")") + minimum + "\"}" << QByteArray("{}")
            << QString();
    QTest::newRow("minimum 3.0.3")
        << QByteArray(R"({"min_app_version":"3.0.3"})") << QByteArray("{}")
        << QStringLiteral("Requires Zelbrix 3.0.3 or newer.");
    // The blanks are dropped from the message too, not just for the comparison.
    QTest::newRow("minimum 3.1 among blanks")
        << QByteArray(R"({"min_app_version":"  3.1 "})") << QByteArray("{}")
        << QStringLiteral("Requires Zelbrix 3.1 or newer.");
    QTest::newRow("minimum without digits")
        << QByteArray(R"({"min_app_version":"latest"})") << QByteArray("{}")
        << QStringLiteral("Invalid minimum application version in plugin metadata.");
    // Both the minimum version and the ABI are wrong here; the text shows that the minimum is
    // examined first.
    QTest::newRow("minimum comes first")
        << QByteArray(R"({"min_app_version":"9"})") << QByteArray(R"({"plugin_abi":"2"})")
        << QStringLiteral("Requires Zelbrix 9 or newer.");
    // The text "2" is not converted to a number, whereas the next row's 2.0 is the same JSON
    // number as 2.
    QTest::newRow("ABI as text") << QByteArray("{}") << QByteArray(R"({"plugin_abi":"2"})") << abi;
    QTest::newRow("ABI 2.0") << QByteArray("{}") << QByteArray(R"({"plugin_abi":2.0})")
                             << QString();
    QTest::newRow("ABI 3") << QByteArray("{}") << QByteArray(R"({"plugin_abi":3})") << abi;
    QTest::newRow("ABI missing") << QByteArray("{}") << QByteArray(R"({"plugin_abi":null})") << abi;
    // The manifest may leave plugin_abi out, as the "{}" rows do, but a value it gives must equal
    // the one in the binary.
    QTest::newRow("manifest ABI agrees")
        << QByteArray(R"({"plugin_abi":2})") << QByteArray("{}") << QString();
    QTest::newRow("manifest ABI 3")
        << QByteArray(R"({"plugin_abi":3})") << QByteArray("{}")
        << QStringLiteral("Plugin manifest and binary ABI revisions disagree.");
    // The platform name is compared with its case, unlike the architecture, where AMD64 and x64
    // below count as x86_64.
    QTest::newRow("platform Windows")
        << QByteArray("{}") << QByteArray(R"({"platform":"Windows"})") << os;
    QTest::newRow("platform linux")
        << QByteArray("{}") << QByteArray(R"({"platform":"linux"})") << os;
    QTest::newRow("architecture AMD64")
        << QByteArray("{}") << QByteArray(R"({"architectures":["AMD64"]})") << QString();
    // One matching entry is enough, wherever it stands in the list.
    QTest::newRow("architecture x64 after others")
        << QByteArray("{}") << QByteArray(R"({"architectures":["arm64","x64"]})") << QString();
    QTest::newRow("architecture x86 only")
        << QByteArray("{}") << QByteArray(R"({"architectures":["x86"]})") << arch;
    QTest::newRow("architectures empty")
        << QByteArray("{}") << QByteArray(R"({"architectures":[]})") << arch;
    QTest::newRow("architectures missing")
        << QByteArray("{}") << QByteArray(R"({"architectures":null})") << arch;
    QTest::newRow("standard library of another build")
        << QByteArray("{}") << QByteArray(R"({"stdlib_abi":"msvc-mdd-iter2"})")
        << QStringLiteral("Plugin uses incompatible C++ runtime settings. Rebuild it with the "
                          "application's toolchain.");
    // Against runtime 6.6.3 the patch number does not count, so 6.6.9 passes, and "6" is read as
    // 6.0.
    for (const char *accepted : { "6.0", "6.6.9", "6" })
        QTest::newRow(qPrintable(QStringLiteral("Qt %1").arg(QLatin1String(accepted))))
            << QByteArray("{}") << QByteArray(R"({"qt_version":")") + accepted + "\"}" << QString();
    // A newer minor version, another major version and an empty version are each refused.
    for (const char *rejected : { "6.7.0", "5.15.2", "" })
        QTest::newRow(qPrintable(QStringLiteral("Qt [%1]").arg(QLatin1String(rejected))))
            << QByteArray("{}") << QByteArray(R"({"qt_version":")") + rejected + "\"}"
            << qt(rejected);
    QTest::newRow("debug build") << QByteArray("{}") << QByteArray(R"({"build_mode":"debug"})")
                                 << QStringLiteral("Plugin and application debug/release modes "
                                                   "do not match.");
    // Platform and build mode are both wrong; only the platform's text comes back, so the order of
    // the checks is part of what is tested.
    QTest::newRow("first failure wins")
        << QByteArray("{}") << QByteArray(R"({"platform":"linux","build_mode":"debug"})") << os;
}

void TestAppPluginCheck::compatibility()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QByteArray, changes);
    QFETCH(QString, expected);
    QCOMPARE(checkPluginCompatibility(object(manifest), metadataWith(changes),
                                      QStringLiteral("3.0.2"), windowsProfile()),
             expected);
}

void TestAppPluginCheck::runningProfileAcceptsItsOwnMetadata()
{
    // The profile is that of the build under test, so this catches a value which running() reports
    // but the check itself does not recognise.
    const PluginBuildProfile running = PluginBuildProfile::running();
    // The base still supplies the ABI revision; the five members inserted below replace all that
    // is tied to Windows.
    QJsonObject metadata = metadataWith("{}");
    metadata.insert(QStringLiteral("platform"), running.platform);
    metadata.insert(QStringLiteral("stdlib_abi"), running.stdlibAbi);
    metadata.insert(QStringLiteral("architectures"), QJsonArray { running.architecture });
    metadata.insert(QStringLiteral("qt_version"), running.qtRuntime);
    metadata.insert(QStringLiteral("build_mode"), running.buildMode);
    QCOMPARE(checkPluginCompatibility(QJsonObject(), metadata, QStringLiteral("3.0.2")), QString());
#if defined(__GLIBCXX__) && _GLIBCXX_USE_CXX11_ABI
    // The name is fixed only for libstdc++ with its newer string ABI; other builds skip this line.
    QCOMPARE(running.stdlibAbi, QStringLiteral("gnu-libstdcxx-cxx11"));
#endif
}

void TestAppPluginCheck::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("trailing zeros") << QStringLiteral("3.0") << QStringLiteral("3.0.0") << 0;
    QTest::newRow("longer is newer") << QStringLiteral("3.0.2.1") << QStringLiteral("3.0.2") << 1;
    QTest::newRow("numeric, not text") << QStringLiteral("3.10") << QStringLiteral("3.9") << 1;
    QTest::newRow("suffix case") << QStringLiteral("3.0.2-rc1") << QStringLiteral("3.0.2-RC1") << 0;
    // A version without a suffix sorts before the same numbers with one, so 3.0.2 counts as older
    // than 3.0.2-rc1.
    QTest::newRow("empty suffix first")
        << QStringLiteral("3.0.2") << QStringLiteral("3.0.2-rc1") << -1;
    QTest::newRow("blanks") << QStringLiteral(" 3.1 ") << QStringLiteral("3.1") << 0;
    QTest::newRow("words as text") << QStringLiteral("beta") << QStringLiteral("Alpha") << 1;
}

void TestAppPluginCheck::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int result = compareVersionStrings(a, b);
    // Reduces the result to its sign, so that the comparison may return a number of another size:
    // 5 gives 1 - 0 = 1 and -5 gives 0 - 1 = -1.
    QCOMPARE((result > 0) - (result < 0), sign);
    // Swapping the arguments must turn the sign round, otherwise the outcome would depend on which
    // version is passed first.
    const int reverse = compareVersionStrings(b, a);
    QCOMPARE((reverse > 0) - (reverse < 0), -sign);
}

void TestAppPluginCheck::validateTool_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("good") << QStringLiteral(ZBRX_GOOD_PLUGIN) << 0
                          << QStringLiteral("Plugin dependencies and ABI validated\n") << QString();
    QTest::newRow("built for windows")
        << QStringLiteral(ZBRX_BAD_PLUGIN) << 1 << QString()
        << QStringLiteral("Plugin was built for a different operating system.\n");
    // Names in parentheses are not paths but orders to validateTool() to prepare a folder first.
    QTest::newRow("no manifest") << QStringLiteral("(copy)") << 1 << QString()
                                 << QStringLiteral("Missing plugin manifest\n");
    // 1024 * 1024 = 1048576 bytes is the largest size accepted; the next row is one byte longer
    // and is refused.
    QTest::newRow("manifest of 1 MiB")
        << QStringLiteral("(copy, manifest of 1048576 bytes)") << 0
        << QStringLiteral("Plugin dependencies and ABI validated\n") << QString();
    QTest::newRow("manifest past 1 MiB")
        << QStringLiteral("(copy, manifest of 1048577 bytes)") << 1 << QString()
        << QStringLiteral("Plugin manifest is larger than 1 MiB\n");
    // Once the check waited for a writer to the FIFO, and the process never ended.
    QTest::newRow("manifest is a fifo")
        << QStringLiteral("(fifo)") << 1 << QString()
        << QStringLiteral("\"%1/package/lib/../manifest.json\" is not a regular file.\n");
    QTest::newRow("not a plug-in") << QStringLiteral(ZBRX_NOT_PLUGIN) << 1 << QString()
                                   << QStringLiteral("Plugin interface metadata is missing\n");
    // An empty path makes validateTool() leave the argument out altogether.
    QTest::newRow("no path") << QString() << 1 << QString()
                             << QStringLiteral("Missing plugin library path\n");
}

void TestAppPluginCheck::validateTool()
{
    QFETCH(QString, library);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (library.startsWith(QLatin1String("(copy")) || library == QLatin1String("(fifo)")) {
        // The good library where no manifest, its own padded to a size, or a FIFO in its place
        // lies above its folder.
        const bool fifo = library == QLatin1String("(fifo)");
        // The manifest is looked up at "../manifest.json" from the library's folder, so a library
        // in package/lib needs it in package/.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("package/lib"))));
        const QString copied
            = dir.filePath(QStringLiteral("package/lib/")
                           + QFileInfo(QStringLiteral(ZBRX_GOOD_PLUGIN)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(ZBRX_GOOD_PLUGIN), copied));
        static const QRegularExpression sized(QStringLiteral("manifest of (\\d+) bytes"));
        const QRegularExpressionMatch match = sized.match(library);
        if (match.hasMatch()) {
            QFile own(QFileInfo(QStringLiteral(ZBRX_GOOD_PLUGIN)).absolutePath()
                      + QStringLiteral("/../manifest.json"));
            QVERIFY(own.open(QIODevice::ReadOnly));
            QByteArray bytes = own.readAll();
            const qsizetype size = match.captured(1).toLongLong();
            // Padding can only lengthen, so the manifest must not already exceed the size asked
            // for.
            QVERIFY(bytes.size() <= size);
            // JSON allows blanks after the value, so the file grows to the exact size while its
            // meaning stays the same.
            bytes.append(QByteArray(size - bytes.size(), ' '));
            QFile manifest(dir.filePath(QStringLiteral("package/manifest.json")));
            QVERIFY(manifest.open(QIODevice::WriteOnly));
            // The file is closed, and its buffer written out, when it leaves this block, well
            // before the tool starts.
            QCOMPARE(manifest.write(bytes), qint64(size));
        }
        if (fifo) {
            const QString manifest = dir.filePath(QStringLiteral("package/manifest.json"));
            // No writer ever opens this FIFO, so a plain blocking open for reading would wait
            // without end.
            QVERIFY(::mkfifo(QFile::encodeName(manifest).constData(), 0600) == 0);
            // The expected text names the temporary folder, which is known only now.
            errors = errors.arg(dir.path());
        }
        library = copied;
    }
    QStringList arguments { QStringLiteral("--validate-plugin") };
    if (!library.isEmpty())
        arguments << library;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(ZBRX_APP_BINARY), arguments);
    // The limit turns a tool that hangs into a failed test after one minute.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The texts are compared before the exit code because the first mismatch ends the test, and a
    // text tells more about the cause than a number.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), output);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), errors);
    QCOMPARE(process.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(TestAppPluginCheck)
#include "tst_app_plugincheck.moc"
