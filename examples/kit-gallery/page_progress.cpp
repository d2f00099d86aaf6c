// The progress dialog of the kit part-way through, centred over a stand-in main window, with
// its Cancel button disabled as for an operation that cannot stop.
#include "gallerypage.h"

#include "ui/progressdialog.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QTest>

namespace {

GalleryShot progressPage(const Theme &theme)
{
    GalleryShot shot;
    const std::unique_ptr<QWidget> window = GalleryPage::showStandInMainWindow(theme);
    if (!window) {
        shot.description = QStringLiteral("the stand-in main window was never shown");
        return shot;
    }
    // Declared after the window and so destroyed before it. In the other order the window would
    // delete this stack object as one of its children.
    ProgressDialog dialog(QStringLiteral("Computing unique values..."), QStringLiteral("Cancel"), 0,
                          100, true, window.get());
    applyToolWindowTheme(&dialog, theme);
    dialog.setMinimumDuration(0);
    // With a range of 0 to 100 this is the 40% named in the description.
    dialog.setValue(40);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        shot.description = QStringLiteral("the progress dialog was never shown");
        return shot;
    }
    QTest::qWait(100);
    // The dialog is a window of its own, so a plain grab of the main window would not contain it.
    shot.image = GalleryPage::grabWithWindowsOver(*window, { &dialog });
    // The Manhattan length adds both distances: an offset of (3, -4) gives 7, and 0 means exactly
    // centred.
    const QPoint offset = dialog.geometry().center() - window->geometry().center();
    shot.description = QStringLiteral("a frameless progress dialog at 40%, no percentage text, "
                                      "Cancel disabled, %1 px from the window's centre")
                           .arg(offset.manhattanLength());
    return shot;
}

const GalleryPage page(QStringLiteral("progress"), &progressPage);

} // namespace
