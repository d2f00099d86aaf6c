#pragma once

#include <QWidget>

// The side bar's scrolled content; a class of its own so the style sheet can address it.
class SideBarWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
