// A 100 MiB body fetched from a local server and taken in by the import window, with and
// without a Content-Length, from the click to the new tab: the chunked read into one buffer,
// the UTF-8 decoding, the type check and the preview.
// Run by hand: zbrx_bench_url_download [--mib N]. The download runs on the GUI thread's event
// loop whatever the pool holds.
#include "io/importwindow.h"
#include "support/httpstub.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

double timedDownload(const QTemporaryDir &dir, const QString &url, bool *added)
{
    ImportWindow window(Settings(), dir.path(), ExtensionDataVec());
    QElapsedTimer timer;
    timer.start();
    window.startUrlDownload(url);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (window.tabCount() > 0 || timer.elapsed() > 120'000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    *added = window.tabCount() == 1;
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qint64 mib = 100;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--mib"));
    if (at >= 0 && at + 1 < args.size())
        mib = args.at(at + 1).toLongLong();
    const qint64 bytes = std::min<qint64>(mib << 20, ImportWindow::downloadSizeLimit());
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    MsgBox::enableTestSeam({});
    QTemporaryDir dir;

    QByteArray body;
    body.reserve(bytes);
    body += '[';
    while (body.size() < bytes - 8)
        body += "12345,";
    body += '0';
    while (body.size() < bytes - 1)
        body += ' ';
    body += ']';

    HttpStub stub;
    stub.serve("/with-length.json", HttpStub::body(body, true));
    stub.serve("/no-length.json", HttpStub::body(body, false));
    std::printf("body: %lld bytes (limit %lld)\n", qlonglong(body.size()),
                qlonglong(ImportWindow::downloadSizeLimit()));
    for (const char *path : { "/with-length.json", "/no-length.json" }) {
        bool added = false;
        const double seconds = timedDownload(dir, stub.url(QString::fromLatin1(path)), &added);
        std::printf("%-18s %.3f s, tab added: %s, boxes: %lld\n", path, seconds,
                    added ? "yes" : "no", qlonglong(MsgBox::takeTestRequests().size()));
    }
    return 0;
}
