// The message box of the kit over a stand-in main window: a styled text, an informative text
// with a tab, two styled buttons and the theme's highlight colour.
#include "gallerypage.h"

#include "ui/msgbox.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QTest>

namespace {

GalleryShot dialogsPage(const Theme &theme)
{
    GalleryShot shot;
    const std::unique_ptr<QWidget> window = GalleryPage::showStandInMainWindow(theme);
    if (!window) {
        shot.description = QStringLiteral("the stand-in main window was never shown");
        return shot;
    }
    QSize buttonSize;
    MsgBox::enableTestSeam({ QMessageBox::NoButton }, [&](MsgBox &box) {
        box.show();
        if (!QTest::qWaitForWindowExposed(&box))
            return;
        // Let the box lay out its texts and buttons before the picture.
        QTest::qWait(100);
        buttonSize = box.buttons().value(0)->size();
        shot.image = GalleryPage::grabWithWindowsOver(*window, { &box });
        box.hide();
    });
    MsgBox box(window.get());
    box.applyTheme(theme);
    applyToolWindowTheme(&box, theme);
    box.setWindowTitle(QStringLiteral("Delete File"));
    box.setStyledText(QStringLiteral("Delete <b>people.csv</b> from the disk?"));
    box.setStyledInformativeText(QStringLiteral("Folder:<tab><b>~/data</b>"));
    box.addStyledButton(QStringLiteral("&Delete"), QMessageBox::AcceptRole);
    box.addStyledButton(QStringLiteral("&Keep"), QMessageBox::RejectRole);
    box.styleButtons();
    box.exec();
    MsgBox::disableTestSeam();
    if (shot.image.isNull()) {
        shot.description = QStringLiteral("the message box was never shown");
        return shot;
    }

    shot.description = QStringLiteral("a message box over a stand-in main window: styled text and "
                                      "informative text with a tab, \"<b>\" in %1, two flat "
                                      "buttons of %2x%3")
                           .arg(box.highlightedTextColor().name())
                           .arg(buttonSize.width())
                           .arg(buttonSize.height());
    return shot;
}

const GalleryPage page(QStringLiteral("dialogs"), &dialogsPage);

} // namespace
