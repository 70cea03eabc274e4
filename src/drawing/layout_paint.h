#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>

#include "design/settings.h"
#include "design/state.h"
#include "drawing/drawing_state.h"
#include "drawing/rail_geometry.h"

namespace mavrel {

// The screen drawing of the layout with QPainter. Layout mm map to image
// pixels as x_px = Trunc(drawing_origin_x + x * drawing_scale) and
// y_px = Trunc(drawing_origin_y - y * drawing_scale).

inline const QColor kSupportFill(230, 230, 230);
inline const QColor kStudHeadFill(235, 235, 235);
inline const QColor kDesignRailColour(0, 0, 0);
inline const QColor kGhostRailColour(192, 192, 192);
inline const QColor kSlabEdgeColour(200, 135, 0);
inline const QColor kSpacingMarkColour(255, 0, 0);

// A pixel coordinate truncated toward zero. Pixels far off the image are
// still drawn as lines toward it; the clamp keeps the conversion defined.
int pixel_coordinate(double v);

QPoint layout_pixel(const DesignState& s, double x_mm, double y_mm);

// What the drawing after a solve paints: the layout of
// lay_out_layout_picture on the image, painted. Returns what was drawn, for
// the stud and rail records.
LayoutGeometry draw_layout_picture(QPaintDevice& image, LayoutImageKind kind, DesignState& s,
                                   const Settings& settings);

// The drawing of the current position at the current origin, as the redraw
// commands (zoom, move, stud diameter, rails added or removed) need it: the
// support, its slab edges, the rails and studs, the ghost rails and a red
// cross in every gap of a side spaced over 1.5 d; sets the spacing verdict
// and the note under the area table. Paints over what the image holds.
LayoutGeometry draw_position_layout(QPaintDevice& image, LayoutImageKind kind, DesignState& s,
                                    const Settings& settings);

// The whole image in the button-face colour (the holes image only once a
// calculation has been made).
void clear_layout_canvas(QPaintDevice& image, LayoutImageKind kind, const DesignState& s, const QColor& face);

// One rail: its outline strips (three for 20 mm studs in the master-copy
// mode) in the colour and its stud heads, three stud diameters across.
void draw_rail(QPainter& p, const DesignState& s, const Rail& rail, const QColor& colour, bool three_strips);

// A red cross 60 mm across, centred on the pixel.
void draw_coloured_line(QPainter& p, const DesignState& s, QPoint centre);

// A box in pixels, right and bottom exclusive.
struct BoxPx {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The full ellipse box that a quarter box stands for, mirrored by the
// quadrant: 0 up and to the right, 1 up and to the left, 2 down and to the
// left, 3 down and to the right; any other value takes the box as it is.
BoxPx mirrored_box(int quadrant, const BoxPx& quarter);

// One quarter of a rounded corner: the arc of the mirrored box's ellipse,
// counter-clockwise from the radial through (x3, y3) to the one through
// (x4, y4), in the colour.
void draw_quarter_arc(QPainter& p, const QColor& colour, int quadrant, int x3, int y3, int x4, int y4,
                      const BoxPx& quarter);

}  // namespace mavrel
