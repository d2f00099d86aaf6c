#pragma once

class QObject;
class QRect;
class QScreen;
class QSize;
class QWidget;

// No dialog or tool window of the program positions itself: one filter on the application
// centres each over the main window it belongs to when it is shown, inside the screen's
// available area, and again after the event loop ran once and at its first expose, so late
// size changes and the native frame count. Installed once, by the application's constructor.
void installPopupWindowCentering(QObject *application);

// The main window a widget belongs to: the first "MainWindow" up its parent chain, or the
// MainWindow directly inside a "MainWindowWrapper" on it; null when there is none.
QWidget *mainWindowOf(QWidget *widget);
// Moves the window's frame to centredRect of its frame size.
void centreWindowOver(QWidget *window, QWidget *anchor);
// A rectangle of that size centred over the anchor and pushed into the available area of its
// screen; over the area's centre when the anchor lies outside it. Empty without an anchor.
QRect centredRect(const QSize &size, QWidget *anchor);
// The anchor in global coordinates; for a minimised window where it will be once restored.
// screen gets the screen the platform names for that, else stays as it was.
QRect anchorGlobalRect(QWidget *anchor, QScreen **screen);
