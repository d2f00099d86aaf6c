// Fuzz target: any byte string as a file (and one edited cell) in the three storages. They
// must read it alike, and every save must read back as the table it was made from; anything
// else is reported and aborts.

#include "storage_roundtrip.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// The codecs and the storages' translations want an application object.
QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "storage_roundtrip_fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication *app
        = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app ? *app : *QCoreApplication::instance();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const StorageRoundTrip::Case c = StorageRoundTrip::fromBytes(data, size);
    const QString problem = StorageRoundTrip::problem(c, dir.path());
    if (!problem.isEmpty()) {
        std::fprintf(
            stderr, "storage round trip: %s\ninput: %s\n", qPrintable(problem),
            QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).toHex().constData());
        std::abort();
    }
    return 0;
}
