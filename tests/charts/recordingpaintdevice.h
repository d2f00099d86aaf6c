/*
 * Stands in for a real paint target so that a test can check the geometry a painter hands over. A
 * QPainter opened on the device draws through the device's engine, which appends shapes to its
 * lists; the test then reads them through recorded(). Nothing resets the lists, so several
 * painters on one device add up.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>

#include <cmath>
#include <vector>

// A paint device that keeps what was drawn on it instead of pixels: every line and ellipse in
// device coordinates, and whether any coordinate the painter was handed was not finite.
class RecordingPaintEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating what an engine lacks, which would turn
    // shapes into other primitives before they arrive here.
    RecordingPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    Type type() const override { return QPaintEngine::User; }

    void drawLines(const QLineF *l, int count) override
    {
        for (int i = 0; i < count; ++i) {
            note(l[i].p1());
            note(l[i].p2());
            lines.push_back(l[i]);
        }
    }
    // Goes through the floating-point overload, so integer lines land in the same list and get the
    // same check.
    void drawLines(const QLine *l, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF f(l[i]);
            drawLines(&f, 1);
        }
    }
    void drawEllipse(const QRectF &r) override
    {
        note(r.topLeft());
        note(r.bottomRight());
        ellipses.push_back(r);
    }
    void drawEllipse(const QRect &r) override { drawEllipse(QRectF(r)); }
    // Polygons are counted and their points checked, but the points are not kept.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        for (int i = 0; i < count; ++i)
            note(points[i]);
        ++polygons;
    }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        images.push_back(r);
    }
    void drawImage(const QRectF &r, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        images.push_back(r);
    }

    std::vector<QLineF> lines;
    std::vector<QRectF> ellipses;
    std::vector<QRectF> images;
    int polygons = 0;
    bool allFinite = true;

private:
    // Once a NaN or an infinity has been seen, allFinite stays false.
    void note(const QPointF &p)
    {
        allFinite = allFinite && std::isfinite(p.x()) && std::isfinite(p.y());
    }
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(QSize size)
        : size(size)
    { }
    ~RecordingPaintDevice() override { }

    QPaintEngine *paintEngine() const override { return &engine; }
    RecordingPaintEngine &recorded() { return engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            // Matches the 96 dpi reported below: 960 pixels are 10 inches, or 254 mm. The product
            // comes before the division so that integer arithmetic keeps the precision.
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size;
    // Mutable because paintEngine() is const but has to return a non-const pointer.
    mutable RecordingPaintEngine engine;
};
