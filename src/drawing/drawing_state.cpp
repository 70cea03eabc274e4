/*
 * Sets the scale, origin and spacing verdict in DesignState for a layout image and obtains the
 * layout's geometry from them. lay_out_layout_picture runs the full sequence: scale, centre,
 * geometry, verdict. The order matters, because the shift of the one-sided layouts is computed
 * from the scale and the geometry is laid out with both.
 */
#include "drawing_state.h"

#include <algorithm>
#include <cmath>

#include "design/number_format.h"

namespace mavrel {

double layout_extent(const DesignState& s) {
    const double a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, e = s.edge_distance_y;
    const double rail = s.rail_length;
    const bool rectangular = s.column_shape == kRectangular;
    const double width = rectangular ? std::max(a, b) : a;
    const double corner = rectangular ? std::max(a + c, b + e) : a + std::max(c, e);
    switch (s.column_position) {
        // A 300 mm column with 500 mm rails spans 300 + 2 x 500 = 1300 mm.
        case kInternal: return width + 2 * rail;
        case kInternalCorner: return corner + 300 + rail;
        case kExternalCorner: return corner + 2 * rail;
        case kEdge: return rectangular ? std::max(a + c + rail, b + 2 * rail) : std::max(a + c + rail, a + 2 * rail);
        case kWallEnd: return 3 * a + rail;
        case kWallCorner: return a + 300 + rail;
        case kWallEdge: return 2 * a + 300 + rail;
        default: return width + 2 * rail;
    }
}

void set_drawing_scale(DesignState& s, LayoutImageKind image, int image_height) {
    if (image == LayoutImageKind::Main)
        s.drawing_scale = 0.8 * image_height / (layout_extent(s) + 0.01) * s.zoom_factor;
    else if (image == LayoutImageKind::Holes)
        // The holes window shows eight depths around the support, whatever the position.
        s.drawing_scale = 0.5 * image_height / (8 * s.effective_depth) * s.zoom_factor;
    // A strip is drawn at least one pixel wide: 3 mm at scale 0.2 would be 0.6 pixels, so 1 / 0.2
    // = 5 mm is used instead.
    s.rail_strip_width_screen =
        s.rail_strip_width * s.drawing_scale >= 1 ? s.rail_strip_width : 1 / s.drawing_scale;
}

void centre_drawing(DesignState& s, LayoutImageKind image, int image_width, int image_height) {
    if (image == LayoutImageKind::Other || s.view_moved) return;
    s.drawing_origin_x = image_width / 2;
    s.drawing_origin_y = image_height / 2;
    shift_one_sided_layout(s);
}

void shift_one_sided_layout(DesignState& s) {
    if (s.column_position != kInternalCorner && s.column_position != kWallCorner) return;
    const double shift = std::trunc(s.rail_length / 2.0 * s.drawing_scale);
    // An effective depth of 0 makes the holes scale infinite; the origin then stays where it is.
    if (std::isfinite(shift)) {
        s.drawing_origin_x -= shift;
        s.drawing_origin_y -= shift;
    }
}

std::string spacing_note(double effective_depth, bool spacing_exceeded) {
    // The limit is cut, not rounded: a depth of 205 mm gives 307.5, shown as 307.
    const std::string limit = fmt_int(static_cast<long long>(std::trunc(1.5 * effective_depth)));
    return spacing_exceeded ? "Spacing exceeds 1.5*d (" + limit + " mm)" : "Maximum spacing: " + limit + " mm";
}

void set_spacing_verdict(DesignState& s, bool spacing_exceeded) {
    // result_status_code reads this flag to choose among its layout codes, so it must belong to
    // the layout just made.
    s.spacing_within_limit = !spacing_exceeded;
    s.view.spacing_note = spacing_note(s.effective_depth, spacing_exceeded);
    s.view.spacing_note_red = spacing_exceeded;
}

LayoutGeometry position_layout_geometry(LayoutImageKind kind, DesignState& s, int image_width, int image_height) {
    // Called on its own for a wall corner, this works with whatever scale the state already holds.
    if (s.column_position != kWallCorner) set_drawing_scale(s, kind, image_height);
    return layout_geometry(s, view_box(s, image_width, image_height));
}

LayoutGeometry lay_out_layout_picture(LayoutImageKind kind, DesignState& s, int image_width, int image_height) {
    set_drawing_scale(s, kind, image_height);
    centre_drawing(s, kind, image_width, image_height);
    LayoutGeometry layout = position_layout_geometry(kind, s, image_width, image_height);
    set_spacing_verdict(s, !layout.spacing_exceeded.empty());
    return layout;
}

}  // namespace mavrel
