#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QMenu;
class QWidget;

// The native side of a frameless main window: what the window system does for a framed
// window (move, resize by its edges, maximise, minimise, the system menu), done for a window
// that paints its own title bar. This implementation makes the widget itself a frameless
// top-level window and asks the window system through Qt; rectangles are in screen pixels.
class FrameHost : public QObject
{
    Q_OBJECT

public:
    enum class Command { Restore, Minimize, Maximize, Close };
    Q_ENUM(Command)

    // The window becomes a frameless top-level window at least 300 x 50 logical pixels large.
    explicit FrameHost(QWidget *window);

    void show(bool maximised);
    void move(int x, int y);
    // With keepCentre the left edge becomes (left + right - width) / 2; the top edge stays.
    void resize(int width, int height, bool keepCentre);
    // The window's rectangle in screen pixels, empty when it has no native window yet.
    QRect windowRect() const;
    // The rectangle the window returns to when it is neither maximised nor minimised.
    QRect normalGeometry() const;
    bool isMaximized() const;
    void setMaximized(bool maximised);
    void toggleMaximized();
    void minimize();
    // Hand a press on the caption or on a resize band to the window system, which then moves
    // or sizes the window as long as the button is held. Without a window manager that offers
    // this the host drags the window itself, fed by dragTo and endDrag.
    void startMove(QPoint globalPress);
    void startResize(Qt::Edges edges, QPoint globalPress);
    // True while the host drags the window itself; the pointer's moves then belong to it.
    bool dragTo(QPoint globalPoint);
    void endDrag();
    // Restore, Minimise, Maximise and Close at a screen point; the choice comes back as
    // commandChosen. Not reopened while it is open.
    void showSystemMenu(QPoint globalPoint);
    QMenu *systemMenu() const { return menu; }
    void setTitle(const QString &title);
    // The work area of the screen that holds the window, and its logical DPI.
    QRect workArea() const;
    int dpi() const;
    void restorePlacement(const QRect &normalRect);

Q_SIGNALS:
    void commandChosen(FrameHost::Command command);

private:
    QPointer<QWidget> window;
    QMenu *menu = nullptr;
    // Where a maximised window returns to; a window manager keeps its own, this serves when
    // there is none.
    QRect restoreRect;
    // A drag the host carries out itself: the edges (none for a move), the geometry and the
    // pointer where it started.
    bool dragging = false;
    Qt::Edges dragEdges;
    QRect dragStartGeometry;
    QPoint dragStartPoint;
};
