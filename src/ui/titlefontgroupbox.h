#pragma once

#include <QFont>
#include <QGroupBox>

// A group box whose title keeps the interface font at a fixed size, bold, whatever font its
// contents use. No meta-object of its own: the style sheet reaches it as a QGroupBox.
class TitleFontGroupBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

    // The interface family at 10 points over the screen scale, bold.
    static QFont titleFont();

protected:
    void paintEvent(QPaintEvent *event) override;
};
