#pragma once

#include <QColor>
#include <QImage>

#include <vector>

// One dot per opacity, painted once and then copied per occupied pixel: far cheaper than
// rasterising up to a plot's worth of ellipses, and the same pixels.
class DotSprites
{
public:
    DotSprites(const QColor &color, int diameter, bool antialiased);

    // The dot of colour at alpha (0 to 255), diameter pixels square.
    const QImage &sprite(int alpha);

private:
    QColor color;
    int diameter;
    bool antialiased;
    std::vector<QImage> sprites;
};
