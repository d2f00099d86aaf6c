#pragma once

#include <QGroupBox>

// A group box without a title. It adds only its class name, which the style sheet addresses.
class TitlelessGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TitlelessGroupBox(QWidget *parent = nullptr);
};
