#pragma once

#include <string>

#include "design/state.h"
#include "drawing/rail_geometry.h"

namespace mavrel {

// The two layout images: the main window's and the holes window's. Any
// other surface keeps the scale it is given.
enum class LayoutImageKind : std::uint8_t { Main, Holes, Other };

inline constexpr int kMainImageSize = 369;
inline constexpr int kHolesImageSize = 465;

// Length in mm that the layout of the current position spans on the main
// image (before the 80 % margin).
double layout_extent(const DesignState& s);

// drawing_scale for the image (zoom_factor included) and the on-screen
// strip width of the rails; an image of another kind keeps its scale.
void set_drawing_scale(DesignState& s, LayoutImageKind image, int image_height);

// The support centre to the middle of the image unless the view was moved;
// the one-sided layouts (internal corner, wall corner) then shift up and to
// the left by half a rail so that they fill the picture.
void centre_drawing(DesignState& s, LayoutImageKind image, int image_width, int image_height);
// The origin of an internal or wall corner moved up and to the left by half
// a rail at the current scale; other positions stay.
void shift_one_sided_layout(DesignState& s);

// The note under the area table and spacing_within_limit, from whether a
// tested side of the layout spaces its rails more than 1.5 d apart.
void set_spacing_verdict(DesignState& s, bool spacing_exceeded);
std::string spacing_note(double effective_depth, bool spacing_exceeded);

// The layout of the current position at the current origin on an image of
// that size; the scale is set for the image first (the wall corner keeps
// the one its caller set).
LayoutGeometry position_layout_geometry(LayoutImageKind kind, DesignState& s, int image_width, int image_height);
// What the drawing after a solve lays out: scale and centre for the image
// (the centre stays where a Move put it), the layout of the current
// position and the spacing verdict. Plain geometry: a batch run keeps the
// records of this layout and paints nothing.
LayoutGeometry lay_out_layout_picture(LayoutImageKind kind, DesignState& s, int image_width, int image_height);

}  // namespace mavrel
