#pragma once

#include <QColor>
#include <QPaintDevice>

#include "drawing/input_preview.h"

namespace mavrel {

inline const QColor kPreviewSlabEdgeColour(100, 100, 100);

// The sketch of the support and its slab edges on an image cleared to
// `face`; nothing when the support is incomplete or gives no scale.
// Returns whether a sketch was drawn.
bool draw_input_preview(QPaintDevice& image, const PreviewSupport& p, int shape, int position, const QColor& face);

}  // namespace mavrel
