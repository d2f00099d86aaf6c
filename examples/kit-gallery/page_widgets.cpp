// The widget kit's small widgets in the theme: pills beside row texts, the search field, the
// three side buttons (the middle one hovered), a segmented control, a titled group box, the
// painted and recoloured icons, toggle switches on, off and disabled, and the three caption
// buttons (the maximise one checked, the close one hovered).
#include "gallerypage.h"

#include "ui/kiticons.h"
#include "ui/labelwithpillwidget.h"
#include "ui/searchedit.h"
#include "ui/segmentedcontrol.h"
#include "ui/sidebutton.h"
#include "ui/theme.h"
#include "ui/titlebarbutton.h"
#include "ui/titlefontgroupbox.h"
#include "ui/togglebutton.h"
#include "ui/toolwindowtheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <tuple>

namespace {

// Stacks the kit's small widgets in one themed window and takes a single picture of them. States
// that need a pointer or an animation are set directly, because the picture is taken as soon as
// the window is exposed, with no further wait. The helper at the top turns an icon into a label of
// fixed size, so that icons of different sizes line up in the group box. The description is mostly
// fixed text, so a change to the widgets has to be repeated there.
QLabel *iconLabel(const QIcon &icon, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // An icon that lists no sizes is drawn at 24 x 24, which leaves 6 pixels on each side of the
    // 36 pixel label.
    const QSize size = icon.availableSizes().value(0, QSize(24, 24));
    label->setPixmap(icon.pixmap(size));
    label->setToolTip(name);
    label->setFixedSize(36, 36);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

GalleryShot widgetsPage(const Theme &theme)
{
    GalleryShot shot;
    QWidget window;
    applyToolWindowTheme(&window, theme);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    const QColor pillColor = theme.staticTextColor();
    const QColor selectedPillColor = theme.accentColor();
    // The first pass gives the plain row with pill 3, the second the selected row with rich text
    // and pill 12. Both rows get both colours, so setSelected is what tells them apart.
    for (const bool selected : { false, true }) {
        auto *row = new LabelWithPillWidget(&window);
        row->setText(selected ? QStringLiteral("<b>Saved filter</b> (selected)")
                              : QStringLiteral("Current filters"));
        row->setPillColors(pillColor, selectedPillColor);
        row->setPillText(selected ? QStringLiteral(" 12 ") : QStringLiteral("3"));
        row->setSelected(selected);
        layout->addWidget(row);
    }
    auto *blank = new LabelWithPillWidget(&window);
    blank->setText(QStringLiteral("Hidden rows (blank pill text: no pill)"));
    // Three spaces rather than an empty string, to show that blank text counts as no pill.
    blank->setPillText(QStringLiteral("   "));
    layout->addWidget(blank);

    auto *search = new SearchEdit(&window);
    search->setPlaceholderText(QStringLiteral("Search"));
    search->setText(QStringLiteral("city"));
    layout->addWidget(search);

    auto *sides = new QHBoxLayout;
    sides->setSpacing(12);
    const SideButton::Side order[] = { SideButton::Left, SideButton::Bottom, SideButton::Right };
    for (const SideButton::Side side : order) {
        auto *button = new SideButton(side, &window);
        button->setFixedSize(17, 13);
        button->setIconColor(theme.staticTextColor());
        button->setHoverColor(theme.hoverItemColor());
        // What a pointer resting on it would set; the picture has no pointer.
        if (side == SideButton::Bottom)
            button->setAttribute(Qt::WA_UnderMouse);
        sides->addWidget(button);
    }
    // The stretch takes the spare width, which keeps the buttons together at the left.
    sides->addStretch(1);
    layout->addLayout(sides);

    // The buttons are created without a parent and collected first, because the control is built
    // from the complete list.
    QList<QPushButton *> segments;
    for (const QString &text :
         { QStringLiteral("Rows"), QStringLiteral("Columns"), QStringLiteral("Cells") })
        segments.append(createSegmentedControlButton(text));
    segments.first()->setChecked(true);
    auto *segmentRow = new QHBoxLayout;
    segmentRow->addWidget(createSegmentedControl(segments, &window));
    segmentRow->addStretch(1);
    layout->addLayout(segmentRow);

    auto *box = new TitleFontGroupBox(QStringLiteral("Title font group box"), &window);
    auto *boxLayout = new QHBoxLayout(box);
    const QColor iconColor = theme.textColor();
    boxLayout->addWidget(iconLabel(makeSaveIcon(iconColor), QStringLiteral("save"), box));
    boxLayout->addWidget(iconLabel(makeDockIcon(iconColor), QStringLiteral("dock"), box));
    boxLayout->addWidget(iconLabel(makeUndockIcon(iconColor), QStringLiteral("undock"), box));
    boxLayout->addWidget(iconLabel(makeRunIcon(iconColor), QStringLiteral("run"), box));
    // The same glyph as the one before it, in the accent colour, to show that the icon follows the
    // colour it is given.
    boxLayout->addWidget(iconLabel(makeRunIcon(theme.accentColor()), QStringLiteral("run"), box));
    boxLayout->addStretch(1);
    layout->addWidget(box);

    auto *toggles = new QHBoxLayout;
    // Each entry is text, on, enabled. The last is on but disabled, so its track shows the
    // disabled look of a switch that is on.
    for (const auto &[text, on, enabled] :
         { std::tuple(QStringLiteral("On"), true, true),
           std::tuple(QStringLiteral("Off"), false, true),
           std::tuple(QStringLiteral("Disabled"), true, false) }) {
        auto *toggle = new ToggleButton(text, &window);
        toggle->setTrackTrueColor(theme.color(QStringLiteral("ToggleTrackTrueColor")));
        toggle->setTrackFalseColor(theme.color(QStringLiteral("ToggleTrackFalseColor")));
        toggle->setThumbTrueColor(theme.color(QStringLiteral("ToggleThumbTrueColor")));
        toggle->setThumbFalseColor(theme.color(QStringLiteral("ToggleThumbFalseColor")));
        // An animated change could still be under way when the picture is taken and would show the
        // thumb between its two ends.
        toggle->switchButton->setCheckedWithoutAnimation(on);
        toggle->setEnabled(enabled);
        toggles->addWidget(toggle);
    }
    toggles->addStretch(1);
    layout->addLayout(toggles);

    // The main window's title bar gives its caption buttons the same plain ground.
    auto *captionRow = new QWidget(&window);
    // The :checked selector is listed too, so the checked maximise button gets the same
    // transparent ground as the others.
    captionRow->setStyleSheet(QStringLiteral(
        "TitleBarButton, TitleBarButton:checked {background: transparent;border: none;"
        "border-radius: 0px;}"));
    auto *captions = new QHBoxLayout(captionRow);
    captions->setContentsMargins(0, 0, 0, 0);
    captions->setSpacing(0);
    // Placed before the buttons, the stretch pushes them to the right edge.
    captions->addStretch(1);
    for (const int kind :
         { TitleBarButton::Minimize, TitleBarButton::Maximize, TitleBarButton::Close }) {
        auto *button = new TitleBarButton(kind, captionRow);
        button->setLineColor(theme.staticTextColor());
        button->setHoverLineColor(theme.staticTextColor());
        button->setHoverBackgroundColor(theme.hoverItemColor());
        if (kind == TitleBarButton::Maximize) {
            // setChecked has no effect on a button that is not checkable, so this comes first.
            button->setCheckable(true);
            button->setChecked(true);
        }
        // What a pointer resting on it would set; the picture has no pointer.
        button->hovered = kind == TitleBarButton::Close;
        captions->addWidget(button);
    }
    layout->addWidget(captionRow);

    // The height comes from the finished layout, so this has to follow the last row; a row added
    // later would not be counted.
    window.resize(420, window.sizeHint().height());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        shot.description = QStringLiteral("the widgets were never shown");
        return shot;
    }
    shot.image = window.grab().toImage();
    // Just the search field's font size is read from a widget. pointSize() gives -1 for a font
    // whose size was set in pixels.
    shot.description
        = QStringLiteral(
              "two pills (unselected alpha 32, selected alpha 64), a blank pill hidden, "
              "a %1 pt search field, side buttons left/bottom (hovered)/right, a "
              "three-segment control, a group box with the save, dock, undock and two "
              "run icons, toggles on, off and disabled, and the minimise, checked maximise "
              "(restore glyph) and hovered close caption buttons")
              .arg(search->font().pointSize());
    return shot;
}

// Built during static initialisation, before main runs, from the page's name and the function that
// draws it.
const GalleryPage page(QStringLiteral("widgets"), &widgetsPage);

} // namespace
