// Installs a generated signed plug-in package of about 100 MB (the loader's test plug-in and
// 100 payload files of random bytes) into the plug-ins folder of a temporary run root: the
// first installation (extract, verify, stage, swap into an empty place, verify and load), then
// updates over the installed, loaded copy, which also release and delete it. Installation uses
// no thread pool; the run with the pool cut to one thread shows it does not depend on one.
#include "core/utilities_folders.h"
#include "plugins/pluginfolders.h"
#include "plugins/pluginmanager.h"
#include "plugins/pluginverification.h"
#include "signedpackagebuilder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <algorithm>
#include <vector>

namespace {

constexpr int payloadFiles = 100;
constexpr qint64 payloadFileBytes = 1024 * 1024;
constexpr int rounds = 5;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of each update, after one first installation.
bool installRounds(PluginManager &manager, const QString &package, std::vector<double> &updates,
                   double &firstMs, QTextStream &out)
{
    QString error;
    QElapsedTimer timer;
    timer.start();
    if (!manager.installPlugin(package, &error, {})) {
        out << error << '\n';
        return false;
    }
    firstMs = timer.nsecsElapsed() / 1e6;
    for (int round = 0; round < rounds; ++round) {
        timer.restart();
        if (!manager.installPlugin(package, &error, {})) {
            out << error << '\n';
            return false;
        }
        updates.push_back(timer.nsecsElapsed() / 1e6);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The test plug-in makes actions, which need the GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());

    const SigningKeyPair key = SigningKeyPair::generate();
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
    QFile library(QStringLiteral(ZBRX_FIXTURE_GOOD));
    if (!library.open(QIODevice::ReadOnly)) {
        out << "Cannot read " << library.fileName() << '\n';
        return 1;
    }
    SignedPackageBuilder builder
        = SignedPackageBuilder::plugin(key, QStringLiteral("plugin.bench"), library.readAll());
    QRandomGenerator random(198);
    for (int i = 0; i < payloadFiles; ++i) {
        QByteArray bytes(payloadFileBytes, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), payloadFileBytes / 4);
        builder.addFile(QStringLiteral("data/part%1/file%2.bin").arg(i % 10).arg(i), bytes);
    }
    const QString package = dir.filePath(QStringLiteral("bench.zbrx-plugin"));
    QString error;
    if (!builder.writeArchive(package, &error)) {
        out << error << '\n';
        return 1;
    }
    const QString installed = Utilities::pluginsLocation() + QStringLiteral("/plugin.bench");

    const int allThreads = QThreadPool::globalInstance()->maxThreadCount();
    double megabytes = 0;
    for (const int threads : { allThreads, 1 }) {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
        // No host: the refresh a loaded plug-in asks of the application has nobody to run.
        PluginManager manager;
        std::vector<double> updates;
        double firstMs = 0;
        if (!installRounds(manager, package, updates, firstMs, out))
            return 1;
        megabytes = double(pathSizeBytes(installed)) / (1024.0 * 1024.0);
        const double updateMs = median(updates);
        out << QStringLiteral("%1 thread(s): first install %2 ms (%3 MB/s), update over the "
                              "loaded copy %4 ms (%5 MB/s, median of %6)\n")
                   .arg(threads)
                   .arg(firstMs, 0, 'f', 0)
                   .arg(megabytes / (firstMs / 1000.0), 0, 'f', 0)
                   .arg(updateMs, 0, 'f', 0)
                   .arg(megabytes / (updateMs / 1000.0), 0, 'f', 0)
                   .arg(rounds);
        manager.unloadAllPlugins();
        removePath(Utilities::pluginsLocation());
        removePath(pluginValidationCachePath());
    }
    out << QStringLiteral("package: %1 MB installed, archive %2 MB\n")
               .arg(megabytes, 0, 'f', 1)
               .arg(double(QFileInfo(package).size()) / (1024.0 * 1024.0), 0, 'f', 1);
    return 0;
}
