#pragma once

#include "charts/chartconfiguration.h"
#include "charts/chartlegend.h"
#include "charts/chartpainters.h"
#include "charts/chartrenderrequest.h"
#include "charts/chartticks.h"
#include "charts/hoveritem.h"
#include "core/settingenums.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ChartRenderWorker;
class QAction;
class QMenu;
class ProgressDialog;
class QMutex;
class QPaintDevice;
class QPainter;
class QRubberBand;
class QTimer;

// The plotting canvas of the chart tab. It shows what its owner hands it (data through the
// three setters, the view through setConfiguration) and never changes its configuration on its
// own: a view change the user makes goes out in configurationChangedSignal and takes effect
// when the owner passes it back. Colours come from the style sheet's properties.
class Chart : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor initialPlotColor READ initialPlotColor WRITE setInitialPlotColor NOTIFY
                   initialPlotColorChangedSignal)
    Q_PROPERTY(QString plotColorMode READ plotColorMode WRITE setPlotColorMode NOTIFY
                   plotColorModeChangedSignal)
    Q_PROPERTY(QColor plotColorEndColor READ plotColorEndColor WRITE setPlotColorEndColor NOTIFY
                   plotColorEndColorChangedSignal)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChangedSignal)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor)
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor)
    Q_PROPERTY(QColor axisColor READ axisColor WRITE setAxisColor)

public:
    explicit Chart(QWidget *parent = nullptr);
    ~Chart() override;

    // Bar and pie data: one label per row; neighbouring equal labels become one category.
    void setData(const QStringList &yTitles, const QStringList &xLabels,
                 const std::vector<std::vector<float>> &yData);
    // Scatter and line data: one X value per row.
    void setData(const QStringList &yTitles, const std::vector<float> &xValues,
                 const std::vector<std::vector<float>> &yData);
    void setHistogramData(const QStringList &yTitles, const std::vector<float> &bins,
                          const std::vector<std::vector<int>> &frequencies);
    void clearData();
    void setConfiguration(ChartConfiguration newConfig);
    void setNumberFormat(NumberFormatType format);
    void setDataPointCount(qint64 count);

    // Paints the whole chart onto any target, at size (the widget's when invalid), with its
    // own background and foreground (the theme's text colour when invalid).
    void paintForExport(QPainter *painter, const QColor &background, const QColor &foreground,
                        const QSize &size);
    void paintForExport(QPainter *painter, const QColor &background, const QColor &foreground);
    void setExportPalette(const std::vector<QColor> &palette);
    void clearExportPalette();

    QColor initialPlotColor() const { return m_initialPlotColor; }
    QString plotColorMode() const { return m_plotColorMode; }
    QColor plotColorEndColor() const { return m_plotColorEndColor; }
    QColor textColor() const { return m_textColor; }
    QColor gridColor() const { return m_gridColor; }
    QColor tickColor() const { return m_tickColor; }
    QColor axisColor() const { return m_axisColor; }
    void setInitialPlotColor(const QColor &color);
    void setPlotColorMode(const QString &mode);
    void setPlotColorEndColor(const QColor &color);
    void setTextColor(const QColor &color);
    void setGridColor(const QColor &color);
    void setTickColor(const QColor &color);
    void setAxisColor(const QColor &color);

    const ChartConfiguration &configuration() const { return config; }
    const QStringList &seriesTitleList() const { return seriesTitles; }
    const QStringList &categoryList() const { return categories; }
    const std::vector<std::vector<float>> &categorySums() const { return categoryValues; }
    const std::vector<std::vector<float>> &seriesValueLists() const { return seriesValues; }
    const std::vector<std::vector<int>> &frequencyLists() const { return frequencies; }
    const std::vector<QColor> &plotColorList() const { return plotColors; }
    QChar decimalCharacter() const { return QChar::fromLatin1(decimalChar); }
    QChar groupCharacter() const { return QChar::fromLatin1(groupChar); }
    qint64 reportedDataPointCount() const { return dataPointCount; }
    // Raised by every change that throws away what was drawn.
    quint64 currentDataVersion() const { return dataVersion; }
    bool hasData() const;

    // Layout results of the last updatePlotLayout.
    QRect plotArea() const { return plotRect; }
    int xTickLabelRoom() const { return xLabelRoom; }
    int yTickLabelRoom() const { return yTickLabelWidth; }
    int histogramLabelRoom() const { return extraBottomSpace; }
    void updatePlotLayout();

    // Data coordinates of a widget point; (0, 0) for an empty plot area.
    QPointF pixelToData(const QPoint &p) const;
    bool xRangeContainsZero(double min, double max) const;
    bool yRangeContainsZero(double min, double max) const;
    QString formatXTickLabel(double x) const;

    // Where the tick marks of each axis stand now, in widget pixels; empty when the axis
    // shows none.
    std::vector<int> xTickPixels();
    std::vector<int> yTickPixels();

    // The plot area, ranges and export scales the series painters read.
    PlotFrame plotFrame() const;

    // The read-out of each chart kind under the cursor: a header and the rows below it.
    QString scatterHoverText(const QPoint &pos, std::vector<HoverItem> &items) const;
    QString lineHoverText(const QPoint &pos, std::vector<HoverItem> &items) const;
    QString histogramHoverText(const QPoint &pos, std::vector<HoverItem> &items) const;
    QString barHoverText(const QPoint &pos, std::vector<HoverItem> &items) const;
    QString pieHoverText(const QPoint &pos, std::vector<HoverItem> &items) const;
    bool isInspecting() const { return inspecting; }
    bool isDragging() const { return dragging; }

    // Large scatter and line plots are drawn on the render thread into an image.
    bool shouldUseRenderThread() const;
    bool shouldUseRenderThreadNow() const;
    bool shouldDeferRender() const;
    bool hasCurrentPlotImage() const;
    bool isRenderInFlight() const { return renderInFlight; }
    bool isRenderPending() const { return requestPending; }
    bool isWaitingForRender() const { return waitingForRender; }
    bool isRenderDeferred() const { return renderDeferred; }
    bool renderCancelRequested() const;
    quint64 lastRenderRequestId() const { return requestCounter; }
    // The running render's last progress report, 0 to 1.
    float plotRenderProgress() const { return renderProgress; }
    const QImage &currentPlotImage() const { return renderedImage; }
    // Tests answer the context menu instead of the user: the seam receives the built menu and
    // returns the chosen action (or null) in place of running it.
    using ContextMenuSeam = std::function<QAction *(QMenu *menu)>;
    static void setContextMenuSeam(ContextMenuSeam seam);

    // How the next view change is to be shown while a large plot renders again; the mouse and
    // menu set these before they propose a change.
    void prepareViewChange(int delay, bool keepImage, bool progress, bool snapshot);

    LegendContent buildLegendContent() const;
    int legendWidth() const;
    // The legend box drawLegend would use for this layout, for the layout's own tests.
    QRect legendBox(const LegendLayout &layout) const;

Q_SIGNALS:
    void initialPlotColorChangedSignal();
    void plotColorModeChangedSignal();
    void plotColorEndColorChangedSignal();
    void textColorChangedSignal();
    void configurationChangedSignal(ChartConfiguration config);
    void requestSaveAsFileSignal();
    void requestCopyToClipboardSignal();
    void startPlotRenderSignal(ChartRenderRequest request);

public Q_SLOTS:
    void onPlotRenderFinished(quint64 version, quint64 requestId, QImage image, bool ok);
    void onPlotRenderProgress(float progress);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setupRenderThread();
    void setDataChangeHints();
    void schedulePlotRender(int delay, bool keepImage, bool progress, bool snapshot);
    void buildRenderRequest();
    void dispatchRenderRequest();
    void cancelActiveRender();
    void showRenderProgressOverlay();
    void hideRenderProgressOverlay();
    void updateProgressOverlayGeometry();
    void resumeDeferredRender();
    void onWindowStateChanged();
    void watchTopLevelWindow();
    void deferRender();
    bool drawCachedPlotImage(QPainter *painter);
    void drawHoverReadout(QPainter *painter);

    void resetAxesToDefaults();
    void updatePan(const QPoint &pos);
    void updateZoomFromRubberBand();
    void applyWheelZoom(double factor, const QPoint &pos, bool zoomX, bool zoomY);

    void finishDataChange();
    void recomputePlotColors();
    void resetRenderState(bool rerender);
    double layoutScale() const;
    bool exportingThroughDevice() const;
    LegendSizes currentLegendSizes(int lineHeight) const;
    struct PlacedTicks
    {
        std::vector<double> values;
        std::vector<int> pixels;
        bool zeroAligned = false;
        double tol = 0;
        bool onZeroLine(size_t i) const { return zeroAligned && std::abs(values[i]) <= tol; }
    };
    PlacedTicks placedTicks(bool xAxisTicks);

    void drawTitle(QPainter *painter);
    void drawAxes(QPainter *painter);
    void drawGrid(QPainter *painter);
    void drawTicks(QPainter *painter);
    void drawLegend(QPainter *painter);
    void drawSeries(QPainter *painter);
    // plotColors regrown to count colours when it holds fewer.
    void ensurePlotColors(size_t count);

    QRect plotRect;
    QPaintDevice *exportDevice = nullptr;
    QSize exportSize;
    ChartConfiguration config;
    std::vector<float> xValues;
    QStringList xLabels;
    QStringList categories;
    std::vector<float> histogramBins;
    char decimalChar = '.';
    char groupChar = ',';
    std::vector<std::vector<float>> seriesValues;
    std::vector<std::vector<float>> categoryValues;
    std::vector<std::vector<int>> frequencies;
    QStringList seriesTitles;
    QColor m_textColor { 220, 220, 220 };
    QColor m_gridColor { 60, 60, 60 };
    QColor m_tickColor { 180, 180, 180 };
    QColor m_axisColor { 200, 200, 200 };
    std::vector<QColor> plotColors;
    QColor m_initialPlotColor { Qt::blue };
    QString m_plotColorMode = QStringLiteral("default");
    QColor m_plotColorEndColor;
    std::vector<QColor> paletteOverride;
    std::map<QString, QColor> sliceColors;
    qint64 dataPointCount = 0;
    quint64 dataVersion = 0;

    bool showXTickLabels = false;
    bool showYTickLabels = false;
    int xLabelRoom = 0;
    int yTickLabelWidth = 0;
    int extraBottomSpace = 0;

    ChartTicks::TickCache xTickCache;
    ChartTicks::TickCache yTickCache;

    // Mouse state.
    QRubberBand *rubberBand = nullptr;
    QPoint dragAnchor;
    QPoint dragPos;
    bool dragging = false;
    bool rubberBandMode = false;
    Qt::KeyboardModifiers dragModifiers;
    bool inspecting = false;
    QPoint inspectPos;

    // Render state of large plots.
    QThread renderThread;
    ChartRenderWorker *renderWorker = nullptr;
    QTimer *renderDelayTimer = nullptr;
    QTimer *overlayDelayTimer = nullptr;
    ProgressDialog *progressOverlay = nullptr;
    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    QImage renderedImage;
    quint64 renderedVersion = 0;
    QImage staleImage;
    QImage snapshotImage;
    quint64 requestCounter = 0;
    quint64 inFlightRequestId = 0;
    ChartRenderRequest pendingRequest;
    bool requestPending = false;
    bool renderInFlight = false;
    bool waitingForRender = false;
    bool keepImagePending = false;
    bool keepImageInFlight = false;
    bool snapshotPending = false;
    bool snapshotInFlight = false;
    bool progressPending = false;
    bool progressInFlight = false;
    bool overlayVisible = false;
    float renderProgress = 0;
    int hintDelay = -1;
    bool hintKeepImage = false;
    bool hintProgress = false;
    bool hintSnapshot = false;
    QPointer<QObject> watchedWindow;
    bool renderDeferred = false;
};
