// The layout sheet: the plan of the chosen layout, section A-A and the
// requirement block beside the section.

#include <QColor>
#include <QPainter>
#include <algorithm>

#include "design/rail_code.h"
#include "report/ink_recorder.h"
#include "report/layout_sheet.h"
#include "report/report_pages.h"

namespace mavrel::report {

namespace {

bool rectangular(const DesignState& s) { return s.column_shape == kRectangular; }

// Pixels per mm that fit `span_mm` into `page_px`; 0 for a span that is no length.
double fit(double page_px, long long span_mm) { return span_mm > 0 ? page_px / static_cast<double>(span_mm) : 0; }

// Gives pixels per mm from the length the plan covers and the inches it may take. With rail length
// 500, a 300 and b 400 at an internal column, 1400 mm go into 5.5555 inches; at 600 pixels per
// inch that is about 2.38. An unknown position gives 0, which keeps plan and section off the
// sheet.
double plan_scale(const DesignState& s, const PageModel& page) {
    const long long a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, d = s.edge_distance_y;
    const long long L = s.rail_length, n = s.studs_per_rail;
    const double px = page.print_ppi_x, py = page.print_ppi_y;
    double scale = 0;
    switch (s.column_position) {
        case kInternal:
        case kExternalCorner:
            if (!rectangular(s)) scale = fit(5.2 * px, 2 * L + a);
            else if (2 * L + a < 2 * L + b) scale = fit(5.5555 * px, 2 * L + b);
            else scale = fit(5.12 * py, 2 * L + a);
            break;
        case kEdge: {
            const long long w = rectangular(s) ? b : a;
            // Whether the rail and 50 mm more reach past offset c decides the length to fit.
            // plan_placement makes the same test for the height of the edge, so the two must
            // agree.
            scale = L + 50 > c ? fit(5.5555 * px, 2 * L + w) : fit(5.5555 * px, L + w + c + 350 - 50 * n);
            break;
        }
        case kWallEnd: scale = fit(5.5555 * px, 2 * L + b); break;
        case kInternalCorner:
        case kWallCorner:
        case kWallEdge: {
            const long long across = rectangular(s) ? b : a;
            // The larger of the two extents governs: the one across is fitted to 4.7 inches, the
            // one down to 4.3.
            scale = across + d + L > a + c + L ? fit(4.7 * px, across + d + L) : fit(4.3 * py, a + c + L);
            break;
        }
        default: return 0;
    }
    // Rectangular supports with short rails are drawn smaller: the 2.38 of the example becomes
    // about 1.90 with three studs and 1.67 with two.
    if (rectangular(s)) {
        if (n == 3) scale *= 0.8;
        else if (n == 2) scale *= 0.7;
    }
    return scale;
}

}  // namespace

// The first guess for the plan, before its ink is measured. The origin is the middle of the
// support in page pixels, and the support's own sizes are scaled before they are added.
PlanPlacement plan_placement(const DesignState& s, const PageModel& page) {
    PlanPlacement p;
    p.scale = plan_scale(s, page);
    // The offsets are mm of the support at the plan's scale: the slab edge,
    // the wall end or the corner stands at the inches given, whatever the
    // printer's resolution.
    const double k = p.scale;
    const double a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, d = s.edge_distance_y;
    const double px = page.print_ppi_x, py = page.print_ppi_y;
    switch (s.column_position) {
        case kInternal:
        case kExternalCorner: p.origin_x = 4.134 * px, p.origin_y = 5.2968 * py; break;
        case kEdge: {
            const double top = s.rail_length + 50 > s.edge_distance_x ? 4 : 4.5;
            // The slab edge stands at the given height and the middle of the support lies c + a /
            // 2 below it. With 600 pixels per inch, scale 2, c 200 and a 300 this is 2400 + 350 *
            // 2 = 3100.
            p.origin_x = 4.134 * px, p.origin_y = top * py + (c + a / 2) * k;
            break;
        }
        case kWallEnd: p.origin_x = 4.134 * px, p.origin_y = 4 * py + (c + a / 2) * k; break;
        case kInternalCorner: {
            const double w = rectangular(s) ? b : a;
            p.origin_x = 3 * px + (d + w / 2) * k, p.origin_y = 4 * py + (c + a / 2) * k;
            break;
        }
        case kWallCorner: p.origin_x = 4 * px + a / 2 * k, p.origin_y = 4 * py + a / 2 * k; break;
        case kWallEdge: p.origin_x = 3 * px + a / 2 * k, p.origin_y = 4 * py + (c + b / 2) * k; break;
        default: break;
    }
    return p;
}

// Draws what has to fit the plan area, on paper and for the measuring alike. Something added to
// the plan elsewhere, like the page lines, is not counted when the plan is fitted.
void print_plan_ink(PageCanvas& c, const ReportSource& source, const PlanPlacement& at) {
    print_layout_plan(c, source, at);
    if (!source.link_conversion() && source.inputs->design_mode && source.inputs->voids_apply)
        print_voids(c, *source.inputs, at);
    if (section_scale(*source.state, c.page()) > 0) print_section_marks(c, *source.state, at);
}

// Draws the plan into a recorder with the printer's resolution and returns the box of its ink in
// pixels. Pen and brush are set as print_layout_page has them at this point, because pen width is
// part of the box.
QRectF plan_ink_box(const ReportSource& source, const PageModel& page, const PlanPlacement& at) {
    InkRecorder ink(page.printer_dpi_x, page.printer_dpi_y, page.x(kNominalPageWidth), page.y(kNominalPageHeight));
    QPainter painter(&ink);
    PageCanvas canvas(painter, page);
    canvas.set_pen(Qt::black, 5);
    canvas.set_brush_clear();
    print_plan_ink(canvas, source, at);
    painter.end();
    return ink.bounds();
}

PlanPlacement fitted_plan_placement(const ReportSource& source, const PageModel& page) {
    PlanPlacement at = plan_placement(*source.state, page);
    // Written as a negation so that a scale that is not a number ends here as well.
    if (!(at.scale > 0)) return at;
    const QRectF area(QPointF(page.x(kPlanArea.left), page.y(kPlanArea.top)),
                      QPointF(page.x(kPlanArea.right), page.y(kPlanArea.bottom)));
    // Aimed a little inside, so that a plan just fitted stays in.
    const QRectF aim = area.adjusted(3, 3, -3, -3);
    // Pens and the steps of the dimension font do not scale with the plan:
    // each try is measured again.
    for (int tries = 0; tries < 10; ++tries) {
        QRectF ink = plan_ink_box(source, page, at);
        // The test uses the full area while the corrections aim 3 pixels inside it, so small
        // rounding does not cause another try.
        if (ink.isEmpty() || area.contains(ink)) return at;
        // The limit of 1 means that a plan is shrunk or moved but never enlarged. Ink 2200 wide
        // for an aim of 2000 gives about 0.909.
        const double k = std::min({1.0, aim.width() / ink.width(), aim.height() / ink.height()});
        if (k < 1) {
            // Later tries take 2 % more off, since pens and dimension texts shrink less than the
            // plan and would keep it slightly too large.
            const double f = k * (tries == 0 ? 1.0 : 0.98);
            at.scale *= f;
            const QPointF origin(at.origin_x, at.origin_y);
            // Predicts the box after scaling, about the plan's origin, so that the move below
            // suits the new size without measuring first.
            ink = QRectF(origin + (ink.topLeft() - origin) * f, origin + (ink.bottomRight() - origin) * f);
        }
        // The box is no larger than the aim by now, so at most one side in each direction sticks
        // out and one move corrects it. Ink starting at 90 for an aim of 103 moves 13 to the
        // right.
        double dx = 0, dy = 0;
        if (ink.left() < aim.left()) dx = aim.left() - ink.left();
        else if (ink.right() > aim.right()) dx = aim.right() - ink.right();
        if (ink.top() < aim.top()) dy = aim.top() - ink.top();
        else if (ink.bottom() > aim.bottom()) dy = aim.bottom() - ink.bottom();
        at.origin_x += dx;
        at.origin_y += dy;
    }
    // After ten tries the last correction is returned without measuring it again.
    return at;
}

// The product is formed in 64 bits: 50000 rails at 50000 locations are 2500000000, more than a
// 32-bit int holds. print_layout_page reads three lines by index, so the list must not become
// shorter.
std::vector<std::string> requirement_lines(const DesignState& s) {
    const long long total = static_cast<long long>(s.rails_per_location) * s.number_of_locations;
    return {std::to_string(s.rails_per_location) + " rails per location",
            "Number of locations: " + std::to_string(s.number_of_locations),
            "Total number of rails: " + std::to_string(total)};
}

std::string requirement_rail_code_line(const DesignState& s, const ReportSource& source) {
    // The option counts only in master copy mode, while plain_rail_code works by itself. In other
    // cases the code stored in the state is printed.
    const bool standard = (source.master_copy_mode && source.options.standard_rail_code) || source.plain_rail_code;
    return "Rail code: " + (standard ? plain_rail_name(s) : s.rail_code);
}

void print_layout_page(PageCanvas& c, const ReportSource& source) {
    const DesignState& s = *source.state;
    c.set_pen(Qt::black, 15);
    c.set_brush(Qt::white);
    c.set_font(11, true);
    c.line_in(0.236, 8.55, 8.032, 8.55);
    c.line_in(5.551, 8.55, 5.551, 11.2);
    c.text_in(0.356, 1.994, "Layout Plan");
    c.text_in(0.356, 8.635, "Section A-A");
    c.text_in(5.671, 8.635, "Corvane\xc2\xae requirement");
    c.set_font_bold(false);
    c.set_pen_width(5);
    c.set_brush_clear();

    // Fitted once and shared by plan, page lines and section, so that all three refer to the same
    // placement.
    const PlanPlacement plan = fitted_plan_placement(source, c.page());
    if (plan.scale > 0) {
        print_plan_ink(c, source, plan);
        print_plan_page_lines(c, s, plan);
    }

    // Drawing the plan may leave another brush and font, so both are set again before the
    // requirement block. The block is printed even when there is no plan.
    c.set_brush(Qt::white);
    c.set_font(11, false);
    const std::vector<std::string> lines = requirement_lines(s);
    c.text_in(5.671, 8.985, lines[0]);
    c.text_in(5.671, 9.16, lines[1]);
    c.text_in(5.671, 9.335, lines[2]);
    c.text_in(5.671, 9.685, requirement_rail_code_line(s, source));

    if (plan.scale > 0) print_section_a_a(c, source, plan);
}

}  // namespace mavrel::report
