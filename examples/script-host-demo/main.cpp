// A framed main window over the files given, which calls host operations by name as a plug-in
// does and prints each reply on a line of its own:
//   script-host-demo [--call SLOT [ARG...]]... [--screenshot PNG [--after MS]] [files...]
// The arguments of a call run up to the next argument that begins with "--" ("--" alone ends
// them too); an argument written @PATH is the text of that file. The calls run in order once
// the tables have loaded. With --screenshot a picture of the window is written after MS
// milliseconds (1500 unless told) and the program quits; a call that still waits in a nested
// event loop then is ended by closing the window, and its reply is printed first.

#include "mainwindow/mainwindow.h"
#include "mainwindow/window/fallbacktablestyle.h"
#include "support/hostcall.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <vector>

namespace {

struct HostCall
{
    QByteArray slot;
    QStringList arguments;
};

struct Options
{
    std::vector<HostCall> calls;
    QString screenshot;
    int after = 1500;
    QStringList files;
    QString error;
};

// Limits what an @PATH argument may bring in: a host payload, not an arbitrary file.
constexpr qint64 maxArgumentFileSize = 256 * 1024 * 1024;

bool readArgumentFile(const QString &path, QString &text, QString &error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > maxArgumentFileSize
        || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1 (a regular file of at most 256 MiB)").arg(path);
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

Options parseOptions(const QStringList &args)
{
    Options options;
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--call")) {
            if (++i >= args.size()) {
                options.error = QStringLiteral("--call needs a slot name");
                return options;
            }
            HostCall call { args.at(i).toUtf8(), {} };
            while (i + 1 < args.size() && !args.at(i + 1).startsWith(QLatin1String("--"))) {
                QString value = args.at(++i);
                if (value.startsWith(QLatin1Char('@'))
                    && !readArgumentFile(value.mid(1), value, options.error))
                    return options;
                call.arguments << value;
            }
            if (i + 1 < args.size() && args.at(i + 1) == QLatin1String("--"))
                ++i;
            options.calls.push_back(call);
        } else if (arg == QLatin1String("--screenshot") && i + 1 < args.size()) {
            options.screenshot = args.at(++i);
        } else if (arg == QLatin1String("--after") && i + 1 < args.size()) {
            bool ok = false;
            options.after = args.at(++i).toInt(&ok);
            if (!ok || options.after < 0) {
                options.error = QStringLiteral("--after needs a number of milliseconds");
                return options;
            }
        } else if (arg.startsWith(QLatin1String("--"))) {
            options.error = QStringLiteral("unknown option %1").arg(arg);
            return options;
        } else {
            options.files << arg;
        }
    }
    return options;
}

QString replyLine(const QVariant &reply)
{
    if (!reply.isValid())
        return QString();
    if (reply.typeId() == QMetaType::Bool)
        return reply.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (reply.typeId() == QMetaType::QStringList)
        return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(reply.toStringList()))
                                     .toJson(QJsonDocument::Compact));
    return reply.toString();
}

bool anyTableBusy(const MainWindow &window)
{
    for (TableView *view : window.getAllTableViews()) {
        if (view->isBusy())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Preferences of a run of its own, so the demo never touches the user's.
    QTemporaryDir runRoot;
    qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
    QApplication app(argc, argv);
    const Options options = parseOptions(app.arguments());
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!options.error.isEmpty()) {
        err << "script-host-demo: " << options.error << Qt::endl;
        return 2;
    }
    app.setStyleSheet(fallbackTableStyleSheet());

    MainWindow *window = nullptr;
    MainWindowWrapper frame([&window] {
        window = new MainWindow(Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig());
        return window;
    });
    frame.resize(1280, 720);
    frame.show();
    window->setLanguage(MainWindow::currentLanguage());
    for (const QString &file : options.files)
        window->openFiles({ file });

    int status = 0;
    bool callsRunning = false;
    bool quitAfterCalls = false;
    const auto runCalls = [&] {
        callsRunning = true;
        for (const HostCall &call : options.calls) {
            const QMetaMethod method = hostMethod(window, call.slot, int(call.arguments.size()));
            QVariant reply;
            if (!method.isValid() || !callHostMethod(window, method, call.arguments, reply)) {
                err << "script-host-demo: no host operation " << call.slot << " taking "
                    << call.arguments.size() << " argument(s) of these types" << Qt::endl;
                status = 1;
                out << Qt::endl;
                continue;
            }
            out << replyLine(reply) << Qt::endl;
        }
        callsRunning = false;
        if (quitAfterCalls)
            app.exit(status);
    };
    // The calls wait for the tables to load, as a plug-in acts on what the user sees.
    QTimer callTimer;
    callTimer.setInterval(0);
    QObject::connect(&callTimer, &QTimer::timeout, &app, [&] {
        if (anyTableBusy(*window))
            return;
        callTimer.stop();
        runCalls();
    });
    if (!options.calls.empty())
        callTimer.start();

    if (options.screenshot.isEmpty())
        return app.exec();
    QTimer::singleShot(options.after, &app, [&] {
        // The screen under the frame, so that a dialog a call shows over it is in the picture.
        const QRect area = frame.frameGeometry();
        QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                       area.width(), area.height());
        if (picture.isNull())
            picture = frame.grab();
        if (!picture.save(options.screenshot))
            status = 1;
        if (!callsRunning) {
            app.exit(status);
            return;
        }
        // A call still waits in its own event loop (a launcher, a progress dialog): the window
        // is closed as a user would close it, which ends a launcher's wait with its reply
        // and closes the window once the wait is over.
        err << "script-host-demo: closing the window while a call waits" << Qt::endl;
        quitAfterCalls = true;
        frame.close();
    });
    app.exec();
    return status;
}
