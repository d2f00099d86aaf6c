// Verifies a generated signed plug-in folder of 200 files and 50 MB under the plug-ins folder
// of a temporary run root: the full check (signature, file set, every hash), then the check
// the validation cache answers (signature, file set, fingerprint and the library's hash).
// Verification runs on one thread by design, so there is no many-thread figure.
#include "core/sha256.h"
#include "core/utilities_folders.h"
#include "plugins/pluginfolders.h"
#include "plugins/pluginverification.h"
#include "signedpackagebuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int fileCount = 200;
constexpr qint64 totalBytes = 50LL * 1024 * 1024;
constexpr int rounds = 5;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());

    const SigningKeyPair key = SigningKeyPair::generate();
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
    QRandomGenerator random(170);
    const qint64 fileBytes = totalBytes / fileCount;
    auto bytes = [&random](qint64 size) {
        QByteArray data(size, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
        return data;
    };
    SignedPackageBuilder builder
        = SignedPackageBuilder::plugin(key, QStringLiteral("plugin.bench"), bytes(fileBytes));
    // The builder's manifest, library and one payload file, and the rest to make up the count.
    for (int i = 3; i < fileCount; ++i)
        builder.addFile(QStringLiteral("data/part%1/file%2.bin").arg(i % 10).arg(i),
                        bytes(fileBytes));
    const QString folder = Utilities::pluginsLocation() + QStringLiteral("/bench");
    QString error;
    if (!builder.write(folder, &error)) {
        out << error << '\n';
        return 1;
    }
    const double megabytes = double(pathSizeBytes(folder)) / (1024.0 * 1024.0);

    std::vector<double> full;
    std::vector<double> cached;
    for (int round = 0; round < rounds; ++round) {
        removeValidationCacheEntry(folder);
        QElapsedTimer timer;
        timer.start();
        if (!verifyPluginPackageSignature(folder, &error)) {
            out << error << '\n';
            return 1;
        }
        full.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        if (!verifyPluginPackageSignature(folder, &error)) {
            out << error << '\n';
            return 1;
        }
        cached.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double fullMs = median(full);
    out << QStringLiteral("folder: %1 files, %2 MB (library %3 MB); SHA-256 %4\n")
               .arg(fileCount)
               .arg(megabytes, 0, 'f', 1)
               .arg(double(fileBytes) / (1024.0 * 1024.0), 0, 'f', 2)
               .arg(Sha256::accelerated() ? QStringLiteral("accelerated")
                                          : QStringLiteral("portable"));
    out << QStringLiteral("full check (1 thread): %1 ms, %2 MB/s\n")
               .arg(fullMs, 0, 'f', 1)
               .arg(megabytes / (fullMs / 1000.0), 0, 'f', 0);
    out << QStringLiteral("cached check (1 thread): %1 ms, including the library hash\n")
               .arg(median(cached), 0, 'f', 2);
    return 0;
}
