#pragma once

#include <QRect>
#include <QWidget>

#include <functional>

class FramedWindowInterface;
struct MainWindowConfig;

// The top-level frame of one main window: a decorated window of the desktop around the
// window widget. The window is made by the factory the application passes, so this library
// never needs to know the window's class.
class MainWindowWrapper : public QWidget
{
    Q_OBJECT

public:
    using WindowFactory = std::function<FramedWindowInterface *()>;

    explicit MainWindowWrapper(const WindowFactory &makeWindow, QWidget *parent = nullptr);
    ~MainWindowWrapper() override;

    FramedWindowInterface *framedWindow() const { return window; }

    void showWindow(bool maximised);
    // Keeps the size.
    void moveWindow(int x, int y);
    // Without centring the left and top edges stay; with it the new left edge is
    // (old left + old right - width) / 2.
    void resizeWindow(int width, int height, bool centreHorizontally);
    // The frame's rectangle in screen coordinates, decoration included.
    QRect nativeWindowRect() const;
    // Hides a frame whose window closed while others stay open; the frame lives on hidden.
    void retire();

public Q_SLOTS:
    void onCloseButtonClicked();

Q_SIGNALS:
    void mainWindowClosedSignal();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    FramedWindowInterface *window = nullptr;
    // Set once the window agreed to close, so that the frame's own close goes through.
    bool windowClosed = false;

    // Caption and script surface: the title bar's buttons and presses, and the launcher calls
    // the panes make by name on their top-level window, forwarded to the window.
public:
    Q_INVOKABLE void pluginScriptLauncherCreated(const QString &queryTitle);
    Q_INVOKABLE void pluginScriptLauncherDestroyed(const QString &queryTitle,
                                                   bool responseDelivered);
    Q_INVOKABLE QString pluginScriptTakeLauncherAnswer(const QString &queryTitle);

public Q_SLOTS:
    void toggleMaximized();

Q_SIGNALS:
    // A left press on the title bar outside its controls: the frame starts a system move.
    void captionPressedSignal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectCaption(QWidget *widget);

    // The saved geometry and configuration
public:
    // Takes the saved geometry (when there is one) and hands the configuration to the window.
    void applySavedConfig(const MainWindowConfig &config);
};
