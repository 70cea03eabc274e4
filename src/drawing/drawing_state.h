#pragma once

#include <string>

#include "design/state.h"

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

}  // namespace mavrel
