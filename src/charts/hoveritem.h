#pragma once

#include <QColor>
#include <QString>

// One row of the hover read-out box.
struct HoverItem
{
    QColor color; // invalid: no swatch
    QString text;
};
