// The printed plan of the layout: the rail placement geometry of the screen
// and DXF drawings, put on the sheet at the plan's origin and scale.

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
};

// The part of the plane the plan may use: between the sheet's side margins,
// from 2.2 in (below the heading) down to the rule above the section.
ViewBox plan_view(const PageModel& page, const PlanPlacement& at) {
    ViewBox v;
    v.left = (page.x(0.5) - at.origin_x) / at.scale - 100;
    v.right = (page.x(7.6) - at.origin_x) / at.scale + 100;
    v.top = (at.origin_y - page.y(2.2)) / at.scale;
    v.bottom = (at.origin_y - page.y(8.45)) / at.scale;
    return v;
}

void print_support(PageCanvas& c, const Plan& p, const SupportOutline& o) {
    c.set_brush(kBodyGrey);
    if (o.shape == SupportOutline::Shape::Wall) {
        QPolygon area;
        for (const PointF& pt : o.wall_area) area << QPoint(p.x(pt.x), p.y(pt.y));
        c.set_pen_style(Qt::NoPen);
        c.polygon(area);
        c.set_pen(Qt::black, 5);
        for (const SegmentF& f : o.wall_faces) c.line(p.x(f.from.x), p.y(f.from.y), p.x(f.to.x), p.y(f.to.y));
    } else if (o.shape == SupportOutline::Shape::Ellipse) {
        c.ellipse(p.x(o.left), p.y(o.top), p.x(o.right), p.y(o.bottom));
    } else {
        c.rectangle(p.x(o.left), p.y(o.top), p.x(o.right), p.y(o.bottom));
    }
    c.set_brush_clear();
}

// One side's chain of spacings; the edge distance one row further out.
void print_chain(PageCanvas& c, const Plan& p, const DimensionChain& chain) {
    const double r = p.at.scale;
    const bool along_x = chain.side == Side::Top || chain.side == Side::Bottom;
    const int side = chain.side == Side::Top || chain.side == Side::Right ? 1 : -1;
    long long at = chain.start;
    for (int length : chain.lengths) {
        if (along_x) print_horizontal_dimension(c, p.x(static_cast<double>(at)), p.y(chain.across), length, "", side, r);
        else print_vertical_dimension(c, p.x(chain.across), p.y(static_cast<double>(at)), length, "", side, r);
        at += along_x ? length : -static_cast<long long>(length);
    }
    if (chain.edge_distance > 0) {
        const int out = side * t(100 * r);
        if (along_x)
            print_horizontal_dimension(c, p.x(chain.start), p.y(chain.across) - out, chain.edge_distance, "", side, r);
        else
            print_vertical_dimension(c, p.x(chain.across) + out, p.y(chain.start), chain.edge_distance, "", side, r);
    }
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
        if (chain.side == Side::Bottom) bottom_line = chain.across;
        if (chain.side == Side::Right) right_line = chain.across;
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

}  // namespace

void print_layout_plan(PageCanvas& c, const ReportSource& source, const PlanPlacement& at) {
    const DesignState& s = *source.state;
    const Plan p{at};
    const LayoutGeometry layout = layout_geometry(s, plan_view(c.page(), at));

    c.set_pen(Qt::black, 5);
    print_support(c, p, layout.support);

    c.set_pen(Qt::black, 25);
    for (const SegmentF& edge : layout.slab_edges)
        c.line(p.x(edge.from.x), p.y(edge.from.y), p.x(edge.to.x), p.y(edge.to.y));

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

    for (const DimensionChain& chain : layout.chains) print_chain(c, p, chain);
    if (source.options.all_dimensions && (source.master_copy_mode || source.extra_dimensions_mode))
        print_group_spacings(c, p, s, layout);
    c.set_pen(Qt::black, 5);
    c.set_brush_clear();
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
