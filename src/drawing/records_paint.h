#pragma once

#include <QPaintDevice>

#include "design/state.h"
#include "drawing/layout_records.h"

namespace mavrel {

// The layout as its stud and rail records hold it, the way the holes window
// shows them: the support, every recorded rail along its direction and
// every recorded stud head, centred on the image at the fitted scale. A
// check that the records say what the drawing shows.
void draw_records_view(QPaintDevice& image, DesignState& s, const LayoutRecords& records);

}  // namespace mavrel
