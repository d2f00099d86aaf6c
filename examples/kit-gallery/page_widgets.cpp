// The widget kit's small widgets in the theme: pills beside row texts, the search field, the
// three side buttons (the middle one hovered), a segmented control, a titled group box and the
// painted and recoloured icons.
#include "gallerypage.h"

#include "ui/kiticons.h"
#include "ui/labelwithpillwidget.h"
#include "ui/searchedit.h"
#include "ui/segmentedcontrol.h"
#include "ui/sidebutton.h"
#include "ui/theme.h"
#include "ui/titlefontgroupbox.h"
#include "ui/toolwindowtheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

QLabel *iconLabel(const QIcon &icon, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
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
    sides->addStretch(1);
    layout->addLayout(sides);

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
    boxLayout->addWidget(iconLabel(makeRunIcon(theme.accentColor()), QStringLiteral("run"), box));
    boxLayout->addStretch(1);
    layout->addWidget(box);

    window.resize(420, window.sizeHint().height());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        shot.description = QStringLiteral("the widgets were never shown");
        return shot;
    }
    shot.image = window.grab().toImage();
    shot.description
        = QStringLiteral("two pills (unselected alpha 32, selected alpha 64), a blank pill hidden, "
                         "a %1 pt search field, side buttons left/bottom (hovered)/right, a "
                         "three-segment control, a group box with the save, dock, undock and two "
                         "run icons")
              .arg(search->font().pointSize());
    return shot;
}

const GalleryPage page(QStringLiteral("widgets"), &widgetsPage);

} // namespace
