#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class FrameHost;
class FramedWindowInterface;
class TitleBarButton;
struct MainWindowConfig;

// The frameless top-level frame of one main window. The window paints the whole window, its
// title bar included; the frame answers which screen points are resize bands or caption, turns
// presses and double-clicks on the painted title bar into the window system's moves, resizes,
// maximise toggles and system menu, keeps the caption buttons' hover, and carries out close
// requests. The window is made by the factory the application passes, so this library never
// needs to know the window's class.
class MainWindowWrapper : public QWidget
{
    Q_OBJECT

public:
    using WindowFactory = std::function<FramedWindowInterface *()>;

    explicit MainWindowWrapper(const WindowFactory &makeWindow, QWidget *parent = nullptr);
    ~MainWindowWrapper() override;

    FramedWindowInterface *framedWindow() const { return window; }
    FrameHost *frameHost() const { return host; }

    void showWindow(bool maximised);
    // Keeps the size.
    void moveWindow(int x, int y);
    // With keepCentre the new left edge is (old left + old right - width) / 2, else the left
    // edge stays; the top edge stays.
    void resizeWindow(int width, int height, bool keepCentre);
    // The frame's rectangle in screen pixels.
    QRect windowRect() const;
    // Hides a frame whose window closed while others stay open; the frame lives on hidden.
    void hideForRemoval();
    // Runs the window's close flow; true when it closed (or is closing already). A refused
    // close leaves the window as it was and allows a later one.
    bool requestClose();

    // A resize band, the caption or the client area (FrameGeometry::HitCode) of a screen point.
    int hitTest(QPoint screenPoint) const;
    // In the frame's logical coordinates.
    bool isInTitleBar(QPoint point) const;
    bool isOnTitleBarControl(QPoint point) const;
    bool isCaptionPoint(QPoint point) const;
    void updateCaptionButtonHover(QPoint globalPoint);
    void showSystemMenu(QPoint globalPoint);

public Q_SLOTS:
    void onMaximizeButtonClicked();
    void onMinimizeButtonClicked();
    void onCloseButtonClicked();

Q_SIGNALS:
    // Once, when the window accepted a close.
    void mainWindowClosedSignal();
    // A left press on the title bar outside its controls: a drag from here moves the frame.
    void captionPressedSignal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QWidget *framedWidget() const;
    QWidget *titleBarPart(const char *name) const;
    bool handleOwnWidgetEvent(QWidget *widget, QEvent *event);
    void syncMargins();

    FramedWindowInterface *window = nullptr;
    FrameHost *host = nullptr;
    bool closing = false;
    bool closed = false;
    // A left press on the caption that turns into a move once the pointer travels.
    bool captionPressPending = false;
    QPoint captionPressAt;
    // Minimise, maximise and close, found once: the hover follows every pointer move.
    QList<QPointer<TitleBarButton>> captionButtons;

    // The script surface: the launcher calls the panes make by name on their top-level
    // window, forwarded to the window.
public:
    Q_INVOKABLE void pluginScriptLauncherCreated(const QString &queryTitle);
    Q_INVOKABLE void pluginScriptLauncherDestroyed(const QString &queryTitle,
                                                   bool responseDelivered);
    Q_INVOKABLE QString pluginScriptTakeLauncherAnswer(const QString &queryTitle);

    // The saved geometry and configuration
public:
    // Takes the saved geometry, else the first-run size centred on the screen, and hands the
    // configuration to the window.
    void applySavedConfig(const MainWindowConfig &config);
};
