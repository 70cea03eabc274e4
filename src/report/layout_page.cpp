// The layout sheet: the plan of the chosen layout, section A-A and the
// requirement block beside the section.

#include <QColor>

#include "design/rail_code.h"
#include "report/layout_sheet.h"
#include "report/report_pages.h"

namespace mavrel::report {

namespace {

bool rectangular(const DesignState& s) { return s.column_shape == kRectangular; }

// Pixels per mm that fit `span_mm` into `page_px`; 0 for a span that is no length.
double fit(double page_px, long long span_mm) { return span_mm > 0 ? page_px / static_cast<double>(span_mm) : 0; }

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
            scale = L + 50 > c ? fit(5.5555 * px, 2 * L + w) : fit(5.5555 * px, L + w + c + 350 - 50 * n);
            break;
        }
        case kWallEnd: scale = fit(5.5555 * px, 2 * L + b); break;
        case kInternalCorner:
        case kWallCorner:
        case kWallEdge: {
            const long long across = rectangular(s) ? b : a;
            scale = across + d + L > a + c + L ? fit(4.7 * px, across + d + L) : fit(4.3 * py, a + c + L);
            break;
        }
        default: return 0;
    }
    if (rectangular(s)) {
        if (n == 3) scale *= 0.8;
        else if (n == 2) scale *= 0.7;
    }
    return scale;
}

}  // namespace

PlanPlacement plan_placement(const DesignState& s, const PageModel& page) {
    PlanPlacement p;
    p.scale = plan_scale(s, page);
    // The offsets are in mm of the support; they are taken as pixels of the
    // 600 dpi sheet the layout was drawn for, so that the plan stands at the
    // same place on the sheet at any resolution.
    const double kx = page.print_ppi_x / 600, k = page.print_ppi_y / 600;
    const double a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, d = s.edge_distance_y;
    const double px = page.print_ppi_x, py = page.print_ppi_y;
    switch (s.column_position) {
        case kInternal:
        case kExternalCorner: p.origin_x = 4.134 * px, p.origin_y = 5.2968 * py; break;
        case kEdge: {
            const double top = s.rail_length + 50 > s.edge_distance_x ? 4 : 4.5;
            p.origin_x = 4.134 * px, p.origin_y = top * py + (c + a / 2) * k;
            break;
        }
        case kWallEnd: p.origin_x = 4.134 * px, p.origin_y = 4 * py + (c + a / 2) * k; break;
        case kInternalCorner: {
            const double w = rectangular(s) ? b : a;
            p.origin_x = 3 * px + (d + w / 2) * kx, p.origin_y = 4 * py + (c + a / 2) * k;
            break;
        }
        case kWallCorner: p.origin_x = 4 * px + a / 2 * kx, p.origin_y = 4 * py + a / 2 * k; break;
        case kWallEdge: p.origin_x = 3 * px + a / 2 * kx, p.origin_y = 4 * py + (c + b / 2) * k; break;
        default: break;
    }
    return p;
}

std::vector<std::string> requirement_lines(const DesignState& s) {
    const long long total = static_cast<long long>(s.rails_per_location) * s.number_of_locations;
    return {std::to_string(s.rails_per_location) + " rails per location",
            "Number of locations: " + std::to_string(s.number_of_locations),
            "Total number of rails: " + std::to_string(total)};
}

std::string requirement_rail_code_line(const DesignState& s, const ReportSource& source) {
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

    const PlanPlacement plan = plan_placement(s, c.page());
    if (plan.scale > 0) {
        print_layout_plan(c, source, plan);
        if (!source.link_conversion() && source.inputs->design_mode && source.inputs->voids_apply)
            print_voids(c, *source.inputs, plan);
    }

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
