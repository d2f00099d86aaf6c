// Event delivery through the application with its application-wide filters installed: the
// splitter handle marking, the dialog centring and the caption colouring see every event.
//   zbrx_bench_event_filters [events]
// Mouse moves and paints, once to a plain widget and once to a splitter handle; each run also
// without the filters, for the difference. Then four shown main windows with two text editors
// each, the editors and each window's text editor panel seeing every event of the program, and
// the same without the editors' filter and without the panels' filters. Then with eight main
// windows' filters as well, each window filtering every event of the program.

#include "app/splitterhandlecursorfilter.h"
#include "mainwindow/mainwindow.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/texteditoreventfilter.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/popupwindowcenteringfilter.h"
#include "ui/windowtitlebarcolorsync.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSplitter>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

double nanosecondsPerEvent(QWidget *receiver, QEvent::Type type, qint64 count)
{
    const QPointF at(2, 2);
    QElapsedTimer clock;
    clock.start();
    if (type == QEvent::MouseMove) {
        for (qint64 i = 0; i < count; ++i) {
            QMouseEvent event(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(receiver, &event);
        }
    } else {
        for (qint64 i = 0; i < count; ++i) {
            QPaintEvent event(QRect(0, 0, 1, 1));
            QCoreApplication::sendEvent(receiver, &event);
        }
    }
    return double(clock.nsecsElapsed()) / double(count);
}

void report(const char *filters, QWidget *plain, QWidget *handle, qint64 count)
{
    for (const auto &[name, type] :
         { std::pair { "mouse move", QEvent::MouseMove }, std::pair { "paint", QEvent::Paint } }) {
        std::printf("%-16s %-10s plain widget %7.1f ns  splitter handle %7.1f ns\n", filters, name,
                    nanosecondsPerEvent(plain, type, count),
                    nanosecondsPerEvent(handle, type, count));
    }
}

// Installed first, so it runs after every other filter: it takes the paint events, so that
// outside a paint cycle no widget paints and only the delivery is measured.
class PaintSink : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Paint; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qint64 count = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    QSplitter splitter(Qt::Horizontal);
    auto *plain = new QLabel(QStringLiteral("left"));
    splitter.addWidget(plain);
    splitter.addWidget(new QLabel(QStringLiteral("right")));
    splitter.resize(300, 100);
    splitter.show();
    QSplitterHandle *handle = splitter.handle(1);
    QCoreApplication::processEvents();
    app.installEventFilter(new PaintSink(&app));

    report("without filters", plain, handle, count);
    app.installEventFilter(new SplitterHandleCursorFilter(&app));
    installPopupWindowCentering(&app);
    WindowTitleBarColorSyncFilter::installOnce(&app);
    report("with filters", plain, handle, count);
    std::vector<std::unique_ptr<MainWindow>> windows;
    QList<AbstractTextEditorWidget *> editors;
    for (int i = 0; i < 4; ++i) {
        windows.push_back(std::make_unique<MainWindow>());
        windows.back()->show();
        windows.back()->showTextEditorPanel(true, false);
        editors += windows.back()->findChildren<AbstractTextEditorWidget *>();
    }
    QCoreApplication::processEvents();
    int visible = 0;
    for (AbstractTextEditorWidget *editor : std::as_const(editors)) {
        // Shown where they can be, so that each editor goes past its visibility test.
        editor->setVisible(true);
        visible += editor->isVisible() ? 1 : 0;
    }
    report("four windows", plain, handle, count);
    char label[32];
    // The editors see the events through one shared filter; without it, for the difference.
    const QList<TextEditorEventFilter *> editorFilters
        = app.findChildren<TextEditorEventFilter *>();
    for (TextEditorEventFilter *filter : editorFilters)
        app.removeEventFilter(filter);
    std::snprintf(label, sizeof label, "- %lld editors", static_cast<long long>(editors.size()));
    report(label, plain, handle, count);
    for (TextEditorEventFilter *filter : editorFilters)
        app.installEventFilter(filter);
    // Each panel watches the whole program for files dropped on it.
    QList<TextEditorPanelWidget *> panels;
    for (const std::unique_ptr<MainWindow> &window : windows)
        panels += window->findChildren<TextEditorPanelWidget *>();
    for (TextEditorPanelWidget *panel : std::as_const(panels))
        app.removeEventFilter(panel);
    std::snprintf(label, sizeof label, "- %lld panels", static_cast<long long>(panels.size()));
    report(label, plain, handle, count);
    for (TextEditorPanelWidget *panel : std::as_const(panels))
        app.installEventFilter(panel);
    std::printf("(%d of the %lld editors shown)\n", visible,
                static_cast<long long>(editors.size()));
    for (int i = 0; i < 4; ++i)
        windows.push_back(std::make_unique<MainWindow>());
    report("eight windows", plain, handle, count);
    return 0;
}
