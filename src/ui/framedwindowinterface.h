#pragma once

struct MainWindowConfig;
class QWidget;

// What a window frame asks of the window it holds. The frame lies below the window's library,
// so it knows the window only through this; the window also emits
// setWindowTitleSignal(QString), which the frame follows by name.
class FramedWindowInterface
{
public:
    virtual ~FramedWindowInterface() = default;

    // The widget the frame embeds.
    virtual QWidget *framedWidget() = 0;
    // Runs the window's close flow with its questions; false when the window stays open.
    virtual bool closeFramedWindow() = 0;
    // Lets go of the file watchers before the frame hides a window that closed.
    virtual void releaseWatchers() = 0;

    // The remembered layout and options, once, after the frame applied the saved geometry.
    virtual void applyFramedWindowConfig(const MainWindowConfig &config) { (void)config; }

    // Side panel widths: puts the remembered widths back once the frame's size or state has
    // settled.
    virtual void restoreSidePanelWidths() { }

    // The caption buttons the frame keeps the hover of, by a point in the window's coordinates.
    virtual bool isOnMinimizeButton(int x, int y) const
    {
        (void)x;
        (void)y;
        return false;
    }
    virtual bool isOnMaximizeButton(int x, int y) const
    {
        (void)x;
        (void)y;
        return false;
    }
    virtual bool isOnCloseButton(int x, int y) const
    {
        (void)x;
        (void)y;
        return false;
    }
    virtual void clearTitleBarButtonHover() { }
};
