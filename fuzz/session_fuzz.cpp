// Fuzz target: any byte string as "Editor Session.json". The reader must take it without a
// fault and describe at most the windows and tabs a restore opens, counting what it left out.

#include "app/editorsessionfile.h"

#include <QJsonArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

[[noreturn]] void fail(const QString &what, size_t size)
{
    std::fprintf(stderr, "editor session (%zu bytes): %s\n", size, qPrintable(what));
    std::abort();
}

QJsonArray arrayOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace EditorSessionFile;
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Session session = parse(bytes);
    const qsizetype windows = session.windows.size();
    if (windows > maxWindows)
        fail(QStringLiteral("%1 windows").arg(windows), size);
    // Every window or tab left out took at least one byte of the file.
    if (session.skippedWindows < 0 || session.skippedTabs < 0
        || qint64(session.skippedWindows) + session.skippedTabs > qint64(size))
        fail(QStringLiteral("%1 windows and %2 tabs left out")
                 .arg(session.skippedWindows)
                 .arg(session.skippedTabs),
             size);
    if (session.skippedWindows > 0 && windows != maxWindows)
        fail(QStringLiteral("windows left out below the bound"), size);
    if (session.activeWindow < 0 || session.activeWindow >= std::max<qsizetype>(windows, 1))
        fail(QStringLiteral("current window %1 of %2").arg(session.activeWindow).arg(windows),
             size);
    for (const QJsonObject &window : session.windows) {
        for (const QJsonValue &column : arrayOf(window, "columns")) {
            for (const QJsonValue &pane : arrayOf(column.toObject(), "panes")) {
                const qsizetype files = arrayOf(pane.toObject(), "files").size();
                if (files > maxTabsPerPane)
                    fail(QStringLiteral("%1 tabs in a pane").arg(files), size);
            }
        }
    }
    return 0;
}
