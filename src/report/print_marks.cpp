/*
 * Draws rails with their studs, dimension lines with their values and the red cross onto a
 * PageCanvas. Callers give a point in device pixels and a scale in pixels per mm, and t() cuts
 * results to whole pixels toward zero. Both dimension routines go through the same helpers for
 * label, pen, font and character width, so text size and placing follow one scale. Pen and brush
 * settings stay on the canvas afterwards, so the order of drawing calls matters.
 */
#include "report/print_marks.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace mavrel::report {

namespace {

int t(double v) { return static_cast<int>(v); }

// Pixels one character is taken to need beside a dimension line.
double dimension_character_width(const PageModel& page, double r, double ppi) {
    // At 600 dpi the first factor is 2, so r = 2 and 600 pixels per inch give about 2 x 0.05 x 600
    // = 60 pixels.
    return t(1200 / page.printer_dpi_x) * (0.15 * r / 6) * ppi;
}

void dimension_pen_and_font(PageCanvas& canvas, double r, double dpi) {
    canvas.set_pen(Qt::black, 1);
    canvas.set_font(dimension_font_points(r, dpi), false, canvas.font_colour());
    canvas.set_brush_clear();
}

std::string dimension_text(const std::string& text, int length) {
    return text.empty() ? std::to_string(std::abs(length)) : text;
}

}  // namespace

PrintedRail printed_rail(const DesignState& s, bool master_copy_mode) {
    // Filled by position, so this order must match the fields of PrintedRail; two swapped int
    // values would still compile.
    return {s.rail_length,       s.first_stud_distance, s.stud_spacing,    s.rail_strip_width,
            s.studs_per_rail,    s.stud_diameter,       master_copy_mode};
}

void print_rail(PageCanvas& canvas, const PrintedRail& rail, double s, int x, int y, int direction,
                const QColor& colour) {
    // Other directions leave before the canvas is touched, so pen and brush stay as they were.
    if (direction != 0 && direction != 90) return;
    const double w = rail.rail_strip_width;
    const double length = rail.rail_length * s;
    canvas.set_pen_colour(colour);
    canvas.set_brush_clear();
    // Strips as offsets from the axis, mm: two normally, three for 20 mm
    // studs on a master copy.
    struct Strip {
        double from, to;
    };
    std::vector<Strip> strips;
    if (rail.master_copy_mode && rail.stud_diameter == 20) {
        // With w = 16 the strips cover -8 to 8, 11 to 27 and -27 to -11: one on the axis and 3 mm
        // gaps beside it.
        strips = {{-0.5 * w, 0.5 * w}, {3 + 0.5 * w, 3 + 1.5 * w}, {-(3 + 1.5 * w), -(3 + 0.5 * w)}};
    } else {
        // With w = 16 these run from 1.5 to 17.5 mm on both sides, a 3 mm gap along the axis.
        strips = {{-1.5 - w, -1.5}, {1.5, 1.5 + w}};
    }
    for (const Strip& strip : strips) {
        if (direction == 0)
            canvas.rectangle(t(x + strip.from * s), y, t(x + strip.to * s), t(y - length));
        else
            canvas.rectangle(x, t(y + strip.from * s), t(x - length), t(y + strip.to * s));
    }
    canvas.set_brush(QColor(235, 235, 235));
    // The circle is three stud diameters across: a 10 mm stud gives 30 mm.
    const double radius = 1.5 * rail.stud_diameter * s;
    double along = (direction == 0 ? y : x) - rail.first_stud_distance * s;
    for (int i = 0; i < rail.studs_per_rail; ++i) {
        const double cx = direction == 0 ? x : along;
        const double cy = direction == 0 ? along : y;
        canvas.ellipse(t(cx - radius), t(cy - radius), t(cx + radius), t(cy + radius));
        // Cut at every step, so lost fractions add up: from 1000 with 37.5 pixels of spacing the
        // next centres are 962 and 924, not 925.
        along = t(along - rail.stud_spacing * s);
    }
}

double sketch_scale_vertical(const PageModel& page) { return 0.942 * page.print_ppi_y / 300; }
double sketch_scale_horizontal(const PageModel& page) { return 0.942 * page.print_ppi_x / 300; }

int dimension_font_points(double r, double dpi) {
    // Both factors are cut before they are multiplied: r = 1.884 at 600 dpi gives 5 x 2 = 10
    // points.
    const int points = t(3 * r) * t(1200 / dpi);
    return points < 4 ? 4 : points;
}

void print_vertical_dimension(PageCanvas& canvas, int x, int y, int length, const std::string& text, int side,
                              double r, DimensionText place) {
    if (length == 0) return;
    const PageModel& page = canvas.page();
    const std::string label = dimension_text(text, length);
    dimension_pen_and_font(canvas, r, page.printer_dpi_y);
    const int line_x = x + side * t(100 * r);
    // A negative length puts the end above y, which is why the text placing below takes the min
    // and max of both ends.
    const int end_y = y + t(length * r);
    canvas.polyline({{x, y}, {line_x, y}, {line_x, end_y}, {x, end_y}});
    canvas.set_pen_width(10);
    for (int tick_y : {y, end_y})
        canvas.line(line_x - t(15 * r), tick_y + t(15 * r), line_x + t(15 * r), tick_y - t(15 * r));
    canvas.set_pen_width(1);
    const int n = static_cast<int>(character_count(label));
    // The text runs up the page from text_y; 20 mm clears a tick's 15.
    const int text_length = t(n * dimension_character_width(page, r, page.print_ppi_y));
    // Half the text length is added because the text runs upward: with the middle at 1200 and 180
    // pixels of text it starts at 1290 and ends at 1110.
    int text_y = y + t(length * r / 2) + text_length / 2;
    if (place == DimensionText::AboveStart) text_y = std::min(y, end_y) - t(20 * r);
    else if (place == DimensionText::BelowEnd) text_y = std::max(y, end_y) + t(20 * r) + text_length;
    const int text_x = side > 0 ? x + t(70 * r - 25 * r) : x - t(130 * r + 25 * r);
    canvas.rotated_text_out(90, text_x, text_y, label);
}

void print_horizontal_dimension(PageCanvas& canvas, int x, int y, int length, const std::string& text, int side,
                                double r) {
    if (length == 0) return;
    const PageModel& page = canvas.page();
    const std::string label = dimension_text(text, length);
    dimension_pen_and_font(canvas, r, page.printer_dpi_x);
    const int line_y = y - side * t(100 * r);
    const int end_x = x + t(length * r);
    canvas.polyline({{x, y}, {x, line_y}, {end_x, line_y}, {end_x, y}});
    canvas.set_pen_width(10);
    // Ticks reach from 85 to 115 mm out, centred on the line at 100; the sign of side mirrors
    // them.
    for (int tick_x : {x, end_x})
        canvas.line(tick_x - t(15 * r), y - side * t(85 * r), tick_x + t(15 * r), y - side * t(115 * r));
    canvas.set_pen_width(1);
    const int n = static_cast<int>(character_count(label));
    const int text_x = x + t(length * r / 2) - t(n * dimension_character_width(page, r, page.print_ppi_x) / 2);
    const int text_y = side > 0 ? y - t(130 * r + 25 * r) : y + t(70 * r - 25 * r);
    canvas.text_out(text_x, text_y, label);
}

void print_cross_marker(PageCanvas& canvas, int x, int y, double s) {
    canvas.set_pen(QColor(255, 0, 0), 2);
    canvas.line(t(x - 30 * s), t(y - 30 * s), t(x + 30 * s), t(y + 30 * s));
    canvas.line(t(x - 30 * s), t(y + 30 * s), t(x + 30 * s), t(y - 30 * s));
    // Back to a thin black pen, so that later drawing does not come out red.
    canvas.set_pen(Qt::black, 1);
}

}  // namespace mavrel::report
