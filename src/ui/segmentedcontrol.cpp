#include "ui/segmentedcontrol.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton *createSegmentedControlButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFlat(true);
    button->setProperty("segmentedControlButton", true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

QWidget *createSegmentedControl(const QList<QPushButton *> &buttons, QWidget *parent)
{
    auto *container = new QWidget(parent);
    container->setProperty("segmentedControl", true);
    container->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QList<QPushButton *> present;
    for (QPushButton *button : buttons) {
        if (button)
            present.append(button);
    }
    const qsizetype count = present.size();
    for (qsizetype i = 0; i < count; ++i) {
        QPushButton *button = present[i];
        button->setParent(container);
        button->setProperty("segmentedControlButton", true);
        const char *position = count == 1 ? "only"
            : i == 0                      ? "first"
            : i == count - 1              ? "last"
                                          : "middle";
        button->setProperty("segmentedPosition", QString::fromLatin1(position));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(button);
    }
    return container;
}
