// The printed plan of the layout: the rail placement geometry of the screen
// and DXF drawings, put on the sheet at the plan's origin and scale, with
// the support, slab edges and walls drawn as the sheet shows them.

#include <QPolygon>
#include <algorithm>
#include <optional>

#include "design/text_number.h"
#include "drawing/rail_geometry.h"
#include "report/layout_sheet.h"
#include "report/print_marks.h"

namespace mavrel::report {

namespace {

int t(double v) { return sheet_pixel(v); }

const QColor kBodyGrey(214, 214, 214);
const QColor kGhostGrey(192, 192, 192);

struct Plan {
    const PlanPlacement& at;
    int x(double mm) const { return t(at.origin_x + mm * at.scale); }
    int y(double mm) const { return t(at.origin_y - mm * at.scale); }
    void line(PageCanvas& c, double x1, double y1, double x2, double y2) const { c.line(x(x1), y(y1), x(x2), y(y2)); }
};

// Sizes of the support on the plan, mm: a column's width W and depth H
// (W = b for a rectangular column), a wall's a and b.
struct Support {
    double a, b, w, h, c, e, rail;
};
Support support_of(const DesignState& s) {
    const double a = s.column_size_x, b = s.column_size_y == 0 ? a : s.column_size_y;
    return {a, b, s.column_shape == kRectangular ? b : a, a, double(s.edge_distance_x), double(s.edge_distance_y),
            double(s.rail_length)};
}

// The column, or the length of wall that carries the layout with its faces.
void print_support(PageCanvas& c, const Plan& p, const DesignState& s) {
    const Support u = support_of(s);
    const double a = u.a, b = u.b;
    c.set_pen(Qt::black, 5);
    c.set_brush(kBodyGrey);
    switch (s.column_position) {
        case kWallEnd:
            // b wide, a long; open where the wall runs on upward.
            c.set_pen_style(Qt::NoPen);
            c.rectangle(p.x(-b / 2), p.y(a / 2), p.x(b / 2), p.y(-a / 2));
            c.set_pen(Qt::black, 5);
            p.line(c, -b / 2, a / 2, -b / 2, -a / 2);
            p.line(c, -b / 2, -a / 2, b / 2, -a / 2);
            p.line(c, b / 2, -a / 2, b / 2, a / 2);
            break;
        case kWallCorner:
            // The corner of an L of walls b thick in the square of side a.
            c.set_pen_style(Qt::NoPen);
            c.rectangle(p.x(-a / 2), p.y(a / 2), p.x(a / 2), p.y(-a / 2));
            c.set_brush(Qt::white);
            c.rectangle(p.x(-a / 2), p.y(a / 2), p.x(a / 2 - b), p.y(-a / 2 + b));
            c.set_pen(Qt::black, 5);
            p.line(c, -a / 2, -a / 2, a / 2, -a / 2);
            p.line(c, a / 2, -a / 2, a / 2, a / 2);
            p.line(c, -a / 2, -a / 2 + b, a / 2 - b, -a / 2 + b);
            p.line(c, a / 2 - b, -a / 2 + b, a / 2 - b, a / 2);
            break;
        case kWallEdge:
            // a long, b wide; open where the wall runs on to the left.
            c.set_pen_style(Qt::NoPen);
            c.rectangle(p.x(-a / 2), p.y(b / 2), p.x(a / 2), p.y(-b / 2));
            c.set_pen(Qt::black, 5);
            p.line(c, -a / 2, b / 2, a / 2, b / 2);
            p.line(c, a / 2, b / 2, a / 2, -b / 2);
            p.line(c, a / 2, -b / 2, -a / 2, -b / 2);
            break;
        default:
            if (s.column_shape == kCircular) c.ellipse(p.x(-a / 2), p.y(a / 2), p.x(a / 2), p.y(-a / 2));
            else c.rectangle(p.x(-u.w / 2), p.y(a / 2), p.x(u.w / 2), p.y(-a / 2));
            break;
    }
    c.set_brush_clear();
}

// The slab edges of the column positions, as far as the layout reaches.
void print_slab_edges(PageCanvas& c, const Plan& p, const DesignState& s) {
    const Support u = support_of(s);
    const double hw = u.w / 2, hh = u.h / 2, L = u.rail;
    const double corner_x = -hw - u.e, corner_y = hh + u.c;
    c.set_pen(Qt::black, 25);
    switch (s.column_position) {
        case kEdge: p.line(c, -(L + hw), corner_y, L + hw, corner_y); break;
        case kInternalCorner:
            p.line(c, corner_x, corner_y, hw + L, corner_y);
            p.line(c, corner_x, corner_y, corner_x, -(hh + L));
            break;
        case kExternalCorner:
            // Out from the re-entrant corner past the layout, or a short
            // length of edge where the corner lies beyond it.
            p.line(c, corner_x - std::max(L - u.e, 200.0), corner_y, corner_x, corner_y);
            p.line(c, corner_x, corner_y + std::max(L - u.c, 200.0), corner_x, corner_y);
            break;
        default: break;
    }
    c.set_pen(Qt::black, 5);
}

// One chain of dimensions, each from where the one before ended.
void print_chain(PageCanvas& c, const Plan& p, const DimensionChain& chain) {
    double x = chain.start.x, y = chain.start.y;
    for (int length : chain.lengths) {
        if (chain.horizontal) print_horizontal_dimension(c, p.x(x), p.y(y), length, "", chain.level, p.at.scale);
        else print_vertical_dimension(c, p.x(x), p.y(y), length, "", chain.level, p.at.scale);
        if (chain.horizontal) x += length;
        else y -= length;
    }
}

// The internal plan measures the bottom and right sides only: the top and
// left mirror them.
bool chain_printed(const DesignState& s, const DimensionChain& chain) {
    return !(s.column_position == kInternal && chain.kind == DimensionChain::Kind::Spacings &&
             (chain.side == Side::Top || chain.side == Side::Left));
}

// The corner groups of each position whose stud spacings "Print all
// dimensions" adds beside the bottom and right chains.
struct DimensionedGroups {
    bool bottom_left = false, bottom_right = false, top_right = false;
};
DimensionedGroups dimensioned_groups(int position) {
    switch (position) {
        case kInternal: return {true, true, true};
        case kEdge:
        case kWallEnd: return {true, true, false};
        case kExternalCorner: return {true, true, true};
        case kInternalCorner:
        case kWallCorner:
        case kWallEdge: return {false, true, false};
        default: return {};
    }
}

// n - 1 dimensions of the stud spacing beside each corner group, where its
// studs stand: horizontal on the bottom chain's line, vertical on the right's.
void print_group_spacings(PageCanvas& c, const Plan& p, const DesignState& s, const LayoutGeometry& layout) {
    const int n = std::clamp(static_cast<int>(s.studs_per_rail), 0, 8);
    if (n < 2 || s.stud_spacing <= 0) return;
    const double hw = layout.support.right, hh = layout.support.top;
    const double s0 = s.first_stud_distance, sp = s.stud_spacing, r = p.at.scale;
    int bottom_line = trunc_mm(-hh - s.rail_length), right_line = trunc_mm(hw + s.rail_length);
    for (const DimensionChain& chain : layout.chains) {
        if (chain.kind != DimensionChain::Kind::Spacings) continue;
        if (chain.side == Side::Bottom) bottom_line = chain.start.y;
        if (chain.side == Side::Right) right_line = chain.start.x;
    }
    const DimensionedGroups groups = dimensioned_groups(s.column_position);
    for (int k = 0; k + 1 < n; ++k) {
        if (groups.bottom_left)
            print_horizontal_dimension(c, p.x(trunc_mm(-hw - s0 - (n - 1) * sp + k * sp)), p.y(bottom_line),
                                       s.stud_spacing, "", -1, r);
        if (groups.bottom_right) {
            print_horizontal_dimension(c, p.x(trunc_mm(hw + s0 + k * sp)), p.y(bottom_line), s.stud_spacing, "", -1, r);
            print_vertical_dimension(c, p.x(right_line), p.y(trunc_mm(-hh - s0 - k * sp)), s.stud_spacing, "", 1, r);
        }
        if (groups.top_right)
            print_vertical_dimension(c, p.x(right_line), p.y(trunc_mm(hh + s0 + (n - 1 - k) * sp)), s.stud_spacing, "",
                                     1, r);
    }
}

// A dashed line from a wall face to a fixed place on the sheet, drawn only
// where that place lies beyond the face.
void dashed_up_to(PageCanvas& c, int x, int face_y, int to_y) {
    if (to_y < face_y) c.line(x, face_y, x, to_y);
}
void dashed_left_to(PageCanvas& c, int face_x, int y, int to_x) {
    if (to_x < face_x) c.line(face_x, y, to_x, y);
}

}  // namespace

void print_layout_plan(PageCanvas& c, const ReportSource& source, const PlanPlacement& at) {
    const DesignState& s = *source.state;
    const Plan p{at};
    const LayoutGeometry layout = layout_geometry(s);

    print_support(c, p, s);
    print_slab_edges(c, p, s);

    // The wall edge's rails are drawn with the slab edge's pen reset to 1.
    const int rail_pen = s.column_position == kWallEdge ? 1 : 5;
    const PrintedRail rail = printed_rail(s, source.master_copy_mode);
    for (const Rail& r : layout.rails) {
        c.set_pen(Qt::black, rail_pen);
        print_rail(c, rail, at.scale, p.x(r.start.x), p.y(r.start.y), r.direction,
                   r.kind == RailKind::Ghost ? kGhostGrey : QColor(Qt::black));
    }
    c.set_brush_clear();
    for (const PointMm& mark : layout.spacing_marks) print_cross_marker(c, p.x(mark.x), p.y(mark.y), at.scale);

    for (const DimensionChain& chain : layout.chains)
        if (chain_printed(s, chain)) print_chain(c, p, chain);
    if (source.options.all_dimensions && (source.master_copy_mode || source.extra_dimensions_mode))
        print_group_spacings(c, p, s, layout);
    c.set_pen(Qt::black, 5);
    c.set_brush_clear();
}

void print_plan_page_lines(PageCanvas& c, const DesignState& s, const PlanPlacement& at) {
    const Plan p{at};
    const Support u = support_of(s);
    const double a = u.a, b = u.b;
    const int top = c.y(2.2), left = c.x(1.0);
    switch (s.column_position) {
        case kWallEnd:
            c.set_pen(Qt::black, 5, Qt::DashLine);
            dashed_up_to(c, p.x(-b / 2), p.y(a / 2), top);
            dashed_up_to(c, p.x(b / 2), p.y(a / 2), top);
            break;
        case kWallCorner:
            c.set_pen(Qt::black, 5, Qt::DashLine);
            dashed_left_to(c, p.x(-a / 2), p.y(-a / 2), left);
            dashed_left_to(c, p.x(-a / 2), p.y(-a / 2 + b), left);
            dashed_up_to(c, p.x(a / 2), p.y(a / 2), top);
            dashed_up_to(c, p.x(a / 2 - b), p.y(a / 2), top);
            break;
        case kWallEdge:
            c.set_pen(Qt::black, 5, Qt::DashLine);
            dashed_left_to(c, p.x(-a / 2), p.y(b / 2), left);
            dashed_left_to(c, p.x(-a / 2), p.y(-b / 2), left);
            c.set_pen(Qt::black, 25);
            c.line(c.x(0.5), p.y(b / 2 + u.c), c.x(7.6), p.y(b / 2 + u.c));
            break;
        default: break;
    }
    c.set_pen(Qt::black, 5);
}

void print_voids(PageCanvas& c, const MainInputs& inputs, const PlanPlacement& at) {
    // Row 1 only: e across y, f across x, centre offsets g and h; a cell that
    // is no whole number draws no box.
    std::array<int, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<int> n = parse_whole_number(inputs.voids[0][i]);
        if (!n || *n < -1000000 || *n > 1000000) return;
        v[i] = static_cast<int>(*n);
    }
    const double e = v[0], f = v[1], g = v[2], h = v[3], s = at.scale;
    // h is added on the page: a positive offset lies below the centre.
    const int left = t(at.origin_x + (g - f / 2) * s), right = t(at.origin_x + (g + f / 2) * s);
    const int top = t(at.origin_y + (h - e / 2) * s), bottom = t(at.origin_y + (h + e / 2) * s);
    c.set_pen(QColor(0, 0, 255), 5);
    c.set_brush_clear();
    c.rectangle(left, top, right, bottom);
    c.line(left, top, right, bottom);
    c.line(left, bottom, right, top);
    c.set_pen(Qt::black, 5);
}

}  // namespace mavrel::report
