#include "ui/mainwindowwrapper.h"

#include "ui/framedwindowinterface.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>

namespace {

// Side panel widths: once the shown frame has been laid out at its size, the window puts its
// remembered side widths back. Only once: later resizes keep the widths the user dragged to.
class SidePanelWidthRestorer : public QObject
{
public:
    explicit SidePanelWidthRestorer(MainWindowWrapper *frame)
        : QObject(frame)
    {
        frame->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Compared as the parent object: the frame's own type is gone while its base destructor
        // still sends events.
        if (watched == parent() && pending
            && (type == QEvent::Resize || type == QEvent::WindowStateChange))
            QTimer::singleShot(0, this, [this] { restore(); });
        return false;
    }

private:
    void restore()
    {
        // Only a timer of this child calls here, so the frame is whole.
        auto *frame = static_cast<MainWindowWrapper *>(parent());
        FramedWindowInterface *window = frame->framedWindow();
        if (!pending || !window)
            return;
        window->restoreSidePanelWidths();
        if (frame->isVisible())
            pending = false;
    }

    bool pending = true;
};

} // namespace

MainWindowWrapper::MainWindowWrapper(const WindowFactory &makeWindow, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    window = makeWindow ? makeWindow() : nullptr;
    QWidget *widget = window ? window->framedWidget() : nullptr;
    if (!widget)
        return;
    // The window's close flow runs through this frame; the frame owns the window.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    widget->setWindowFlags(Qt::Widget);
    const QSize size = widget->size();
    layout->addWidget(widget);
    resize(size);
    setWindowTitle(widget->windowTitle());
    connect(widget, SIGNAL(setWindowTitleSignal(QString)), this, SLOT(setWindowTitle(QString)));
    connectCaption(widget);
    new SidePanelWidthRestorer(this);
}

MainWindowWrapper::~MainWindowWrapper() = default;

void MainWindowWrapper::showWindow(bool maximised)
{
    if (maximised)
        showMaximized();
    else
        showNormal();
}

void MainWindowWrapper::moveWindow(int x, int y)
{
    move(x, y);
}

void MainWindowWrapper::resizeWindow(int width, int height, bool centreHorizontally)
{
    const QRect before = frameGeometry();
    resize(width, height);
    if (centreHorizontally)
        move((before.left() + before.right() - frameGeometry().width()) / 2, before.top());
}

QRect MainWindowWrapper::nativeWindowRect() const
{
    return frameGeometry();
}

void MainWindowWrapper::retire()
{
    if (window) {
        window->releaseWatchers();
        if (QWidget *widget = window->framedWidget())
            widget->hide();
    }
    hide();
}

void MainWindowWrapper::onCloseButtonClicked()
{
    close();
}

void MainWindowWrapper::closeEvent(QCloseEvent *event)
{
    if (windowClosed) {
        event->accept();
        return;
    }
    if (window && !window->closeFramedWindow()) {
        event->ignore();
        return;
    }
    windowClosed = true;
    event->accept();
    hide();
    Q_EMIT mainWindowClosedSignal();
}

void MainWindowWrapper::connectCaption(QWidget *widget)
{
    connect(widget, SIGNAL(minimizeButtonClickedSignal()), this, SLOT(showMinimized()));
    connect(widget, SIGNAL(maximizeButtonClickedSignal()), this, SLOT(toggleMaximized()));
    connect(widget, SIGNAL(closeButtonClickedSignal()), this, SLOT(onCloseButtonClicked()));
    // Presses on the bar's transparent spacers and title land on the bar's row or the bar.
    for (const char *name : { "title_bar", "title_bar_row" }) {
        if (QWidget *part = widget->findChild<QWidget *>(QString::fromLatin1(name)))
            part->installEventFilter(this);
    }
}

void MainWindowWrapper::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

bool MainWindowWrapper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Q_EMIT captionPressedSignal();
        if (QWindow *handle = windowHandle())
            handle->startSystemMove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindowWrapper::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    QWidget *widget = window ? window->framedWidget() : nullptr;
    if (!widget)
        return;
    if (event->type() == QEvent::WindowStateChange)
        QMetaObject::invokeMethod(widget, "setMaximized", Qt::DirectConnection,
                                  Q_ARG(bool, isMaximized()));
    else if (event->type() == QEvent::ActivationChange)
        QMetaObject::invokeMethod(widget, "setWindowActive", Qt::DirectConnection,
                                  Q_ARG(bool, isActiveWindow()));
}

void MainWindowWrapper::pluginScriptLauncherCreated(const QString &queryTitle)
{
    if (QWidget *widget = window ? window->framedWidget() : nullptr)
        QMetaObject::invokeMethod(widget, "pluginScriptLauncherCreated", Qt::DirectConnection,
                                  Q_ARG(QString, queryTitle));
}

void MainWindowWrapper::pluginScriptLauncherDestroyed(const QString &queryTitle,
                                                      bool responseDelivered)
{
    if (QWidget *widget = window ? window->framedWidget() : nullptr)
        QMetaObject::invokeMethod(widget, "pluginScriptLauncherDestroyed", Qt::DirectConnection,
                                  Q_ARG(QString, queryTitle), Q_ARG(bool, responseDelivered));
}

QString MainWindowWrapper::pluginScriptTakeLauncherAnswer(const QString &queryTitle)
{
    QString reply = QStringLiteral("{\"has_answer\":false}");
    if (QWidget *widget = window ? window->framedWidget() : nullptr)
        QMetaObject::invokeMethod(widget, "pluginScriptTakeLauncherAnswer", Qt::DirectConnection,
                                  Q_RETURN_ARG(QString, reply), Q_ARG(QString, queryTitle));
    return reply;
}
