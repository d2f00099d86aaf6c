// The standard widgets under the theme's application style sheet: checked and disabled check
// boxes, a checkable group box, radio buttons, a combo box, a line edit, a spin box, buttons
// and a progress bar.
//   kit-gallery --page stylesheet --theme NAME --screenshot OUT.png
#include "gallerypage.h"

#include "ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Puts the theme's style sheet on the whole application, fills a window with standard widgets in
// fixed states, and takes its picture once it is on screen. The sheet is set before the first
// widget exists and cleared after the grab, because it would otherwise style everything shown
// later in the same process. Child widgets are owned by the window on the stack and go with it on
// return.
GalleryShot styleSheetPage(const Theme &theme)
{
    GalleryShot shot;
    qApp->setStyleSheet(theme.styleSheet());
    QWidget window;
    window.resize(520, 340);
    auto *layout = new QVBoxLayout(&window);
    auto *group = new QGroupBox(QStringLiteral("Options"), &window);
    group->setCheckable(true);
    // A group box takes a checked state just when it is checkable, hence the order. While it is
    // checked its children stay enabled, apart from those disabled on their own.
    group->setChecked(true);
    auto *groupLayout = new QVBoxLayout(group);
    auto *checked = new QCheckBox(QStringLiteral("Checked"), group);
    checked->setChecked(true);
    auto *unchecked = new QCheckBox(QStringLiteral("Unchecked"), group);
    auto *disabled = new QCheckBox(QStringLiteral("Checked, disabled"), group);
    disabled->setChecked(true);
    disabled->setEnabled(false);
    auto *radio = new QRadioButton(QStringLiteral("Radio on"), group);
    radio->setChecked(true);
    groupLayout->addWidget(checked);
    groupLayout->addWidget(unchecked);
    groupLayout->addWidget(disabled);
    groupLayout->addWidget(radio);
    // Radio buttons with the same parent exclude each other, so this one stays off while the first
    // is on.
    groupLayout->addWidget(new QRadioButton(QStringLiteral("Radio off"), group));
    layout->addWidget(group);
    // Made without a parent; addLayout below hands it to the window's layout, which then owns it.
    auto *row = new QHBoxLayout;
    auto *combo = new QComboBox(&window);
    combo->addItems({ QStringLiteral("Comma"), QStringLiteral("Tab") });
    row->addWidget(combo);
    auto *edit = new QLineEdit(QStringLiteral("Some text"), &window);
    row->addWidget(edit);
    auto *spin = new QSpinBox(&window);
    spin->setValue(12);
    row->addWidget(spin);
    layout->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("Button"), &window));
    auto *pressed = new QPushButton(QStringLiteral("Checked"), &window);
    pressed->setCheckable(true);
    pressed->setChecked(true);
    buttons->addWidget(pressed);
    auto *progress = new QProgressBar(&window);
    // The default range is 0 to 100, so 60 fills the bar to 60%.
    progress->setValue(60);
    buttons->addWidget(progress);
    layout->addLayout(buttons);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        shot.description = QStringLiteral("the window was never shown");
        return shot;
    }
    QTest::qWait(100);
    shot.image = window.grab().toImage();
    shot.description = QStringLiteral("standard widgets under the style sheet; check mark %1")
                           .arg(Theme::checkBoxImagePath(theme.accentColor()));
    qApp->setStyleSheet(QString());
    return shot;
}

const GalleryPage page(QStringLiteral("stylesheet"), &styleSheetPage);

} // namespace
