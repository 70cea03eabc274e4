#pragma once

#include <QColor>
#include <cstdint>
#include <string>

#include "design/state.h"
#include "report/page_canvas.h"

namespace mavrel::report {

// What a printed rail is drawn from (mm, the layout's own values).
struct PrintedRail {
    int rail_length = 0;
    int first_stud_distance = 0;
    int stud_spacing = 0;
    int rail_strip_width = 16;
    int studs_per_rail = 0;
    int stud_diameter = 0;
    bool master_copy_mode = false;
};
PrintedRail printed_rail(const DesignState& s, bool master_copy_mode);

// One rail with its studs at `scale` pixels per mm from its start point
// (x, y): direction 0 runs up the page, 90 to the left. Leaves the brush
// solid light grey and the pen in `colour`.
void print_rail(PageCanvas& canvas, const PrintedRail& rail, double scale, int x, int y, int direction,
                const QColor& colour);

// Pixels per mm of the input sketch's dimensions (the plans use their
// drawing scale, the section its section scale).
double sketch_scale_vertical(const PageModel& page);
double sketch_scale_horizontal(const PageModel& page);

// A dimension of `length` mm at `r` pixels per mm: the vertical one from
// (x, y) down the page, its line to the right for side +1 and to the left
// for -1; the horizontal one from (x, y) to the right, its line above for
// side +1 and below for -1. An empty text writes the length without sign;
// a length of 0 draws nothing.
// A vertical dimension's value stands beside the middle of its line, or
// for one too short to hold it clear of the ticks, above its start or below
// its end.
enum class DimensionText : std::uint8_t { Middle, AboveStart, BelowEnd };
void print_vertical_dimension(PageCanvas& canvas, int x, int y, int length, const std::string& text, int side,
                              double r, DimensionText place = DimensionText::Middle);
void print_horizontal_dimension(PageCanvas& canvas, int x, int y, int length, const std::string& text, int side,
                                double r);
// Font size of the dimension texts: trunc(3 r) x trunc(1200 / dpi) points, at least 4.
int dimension_font_points(double r, double dpi);

// The red cross over a rail gap wider than allowed.
void print_cross_marker(PageCanvas& canvas, int x, int y, double scale);

}  // namespace mavrel::report
