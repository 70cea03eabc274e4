/*
 * Fits a model rectangle into a frame by one scale and offset; view() inverts that mapping.
 */
#include "ui/pictures/plan.h"

#include <algorithm>

namespace mavrel::ui::sketch {

// The smaller ratio keeps the whole model inside the frame. s_ is declared before ox_ and oy_,
// which are computed from it.
Plan::Plan(QPainter& p, const QRectF& frame, const QRectF& model)
    : p_(p),
      frame_(frame),
      s_(std::min(frame.width() / model.width(), frame.height() / model.height())),
      ox_(frame.center().x() - model.center().x() * s_),
      oy_(frame.center().y() - model.center().y() * s_) {}

QRectF Plan::view() const {
    return {(frame_.left() - ox_) / s_, (frame_.top() - oy_) / s_, frame_.width() / s_, frame_.height() / s_};
}

}  // namespace mavrel::ui::sketch
