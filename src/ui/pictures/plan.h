#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace mavrel::ui::sketch {

// Maps a model rectangle in mm into a frame in pixels at one uniform scale,
// centred; view() is the whole frame back in mm.
class Plan {
public:
    Plan(QPainter& p, const QRectF& frame, const QRectF& model);
    QPointF at(double x, double y) const { return {ox_ + x * s_, oy_ + y * s_}; }
    QPointF at(QPointF mm) const { return at(mm.x(), mm.y()); }
    QRectF at(const QRectF& mm) const { return {at(mm.topLeft()), at(mm.bottomRight())}; }
    double len(double mm) const { return mm * s_; }
    double scale() const { return s_; }
    const QRectF& frame() const { return frame_; }
    QRectF view() const;
    QPainter& painter() const { return p_; }

private:
    QPainter& p_;
    QRectF frame_;
    double s_, ox_, oy_;
};

}  // namespace mavrel::ui::sketch
