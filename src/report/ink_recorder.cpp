/*
 * Runs ordinary QPainter drawing through a paint engine that only measures it. The painter asks
 * the device for its metrics and its engine, then hands the engine rectangles, lines, paths, texts
 * and images. The engine maps each one by the current transform, widens outlines by half the pen,
 * and unites the result into one bounding box; ellipses are also listed with their colours. Box
 * and list grow for as long as the recorder lives, so a fresh measurement needs a new recorder.
 */
#include "report/ink_recorder.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>
#include <QTransform>
#include <algorithm>

namespace mavrel::report {

class InkRecorder::Engine : public QPaintEngine {
public:
    // Every feature, so the painter hands each shape over as it was drawn
    // and this engine maps it by the painter's transform itself.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Returning true lets the painter become active. Nothing is reset here, so a second painter on
    // the same device adds to the ink of the first.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing to copy: the drawing methods read pen, brush and transform from the engine's state
    // at the moment of each call.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) shape(rects[i], true);
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) shape(QRectF(rects[i]), true);
    }
    void drawLines(const QLineF* lines, int count) override {
        // A line may run right to left or upwards, so its box is normalized to a positive size. A
        // level line has a box of no height; shape gives it thickness from the pen.
        for (int i = 0; i < count; ++i) shape(QRectF(lines[i].p1(), lines[i].p2()).normalized(), false);
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) shape(QRectF(QLineF(lines[i]).p1(), QLineF(lines[i]).p2()).normalized(), false);
    }
    void drawEllipse(const QRectF& box) override {
        shape(box, true);
        Ellipse e;
        // The listed box is the mapped ellipse without the pen's half width, unlike the ink box.
        // An ellipse with neither pen nor brush is still listed, with both colours invalid, though
        // it adds no ink.
        e.box = state->transform().mapRect(box);
        if (state->pen().style() != Qt::NoPen) e.pen = state->pen().color();
        if (state->brush().style() != Qt::NoBrush) e.brush = state->brush().color();
        ellipses.push_back(e);
    }
    void drawEllipse(const QRect& box) override { drawEllipse(QRectF(box)); }
    void drawPath(const QPainterPath& path) override { shape(path.boundingRect(), true); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << points[i];
        // A polyline is open and has no inside, so a brush alone makes no ink for it.
        shape(polygon.boundingRect(), mode != PolylineMode);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
        shape(polygon.boundingRect(), mode != PolylineMode);
    }
    void drawPoints(const QPointF* points, int count) override {
        for (int i = 0; i < count; ++i) shape(QRectF(points[i], points[i]), false);
    }
    void drawTextItem(const QPointF& at, const QTextItem& text) override {
        // An empty text would otherwise add a box of no width at its position.
        if (text.text().isEmpty()) return;
        // The point given is on the baseline. With y 100, ascent 12 and descent 3 the box runs
        // from 88 to 103 before mapping; for turned text mapRect yields the upright box round it.
        ink(state->transform().mapRect(QRectF(at.x(), at.y() - text.ascent(), text.width(), text.ascent() + text.descent())));
    }
    // Images count with their whole target box, transparent parts included.
    void drawPixmap(const QRectF& box, const QPixmap&, const QRectF&) override { ink(state->transform().mapRect(box)); }
    void drawImage(const QRectF& box, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ink(state->transform().mapRect(box));
    }
    void drawTiledPixmap(const QRectF& box, const QPixmap&, const QPointF&) override {
        ink(state->transform().mapRect(box));
    }

    QRectF bounds;
    std::vector<Ellipse> ellipses;

private:
    // An outline with the pen (half its width beyond the line) and, when
    // `filled`, the inside with the brush.
    void shape(const QRectF& box, bool filled) {
        const bool outlined = state->pen().style() != Qt::NoPen;
        const bool fill = filled && state->brush().style() != Qt::NoBrush;
        if (!outlined && !fill) return;
        QRectF mapped = state->transform().mapRect(box);
        // Shapes are drawn untransformed: only texts are turned.
        if (outlined) {
            // A pen of width 0 still draws a line one pixel wide, hence the minimum: it adds 0.5
            // on each side, a pen of 5 adds 2.5.
            const double half = std::max(1.0, state->pen().widthF()) / 2;
            mapped.adjust(-half, -half, half, half);
        }
        ink(mapped);
    }
    void ink(const QRectF& box) { bounds = bounds.isNull() ? box : bounds.united(box); }
};

InkRecorder::InkRecorder(double dpi_x, double dpi_y, int width, int height)
    : engine_(std::make_unique<Engine>()), dpi_x_(dpi_x), dpi_y_(dpi_y), width_(width), height_(height) {}

// Defined here because unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
InkRecorder::~InkRecorder() = default;

QPaintEngine* InkRecorder::paintEngine() const { return engine_.get(); }

QRectF InkRecorder::bounds() const { return engine_->bounds; }

const std::vector<InkRecorder::Ellipse>& InkRecorder::ellipses() const { return engine_->ellipses; }

// The painter turns point sizes into pixels through these resolutions, so they decide how large a
// measured text is. Width in mm follows from pixels and must have a resolution above zero: 4960
// pixels at 600 dpi give 209.97, cut to 209.
int InkRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        case PdmWidthMM: return static_cast<int>(width_ * 25.4 / dpi_x_);
        case PdmHeightMM: return static_cast<int>(height_ * 25.4 / dpi_y_);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return static_cast<int>(dpi_x_);
        case PdmDpiY:
        case PdmPhysicalDpiY: return static_cast<int>(dpi_y_);
        // A ratio of 1 keeps one painter unit equal to one device pixel, so the recorded boxes
        // need no further scaling.
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
    }
}

}  // namespace mavrel::report
