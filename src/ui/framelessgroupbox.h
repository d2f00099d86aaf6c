#pragma once

#include "ui/titlefontgroupbox.h"

// A titled group box the style sheet draws without a frame, found by its class name.
class FramelessGroupBox : public TitleFontGroupBox
{
    Q_OBJECT

public:
    using TitleFontGroupBox::TitleFontGroupBox;
};
