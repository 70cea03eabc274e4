#include "rail_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mavrel {

namespace {

using Table = std::array<int, 100>;

// A spacing table holds 100 gaps: at most 99 rails and the gap after them.
constexpr int kMaxRails = 99;

// One whole-mm step along a side; far-out sums stay defined.
int step(int at, long long by) { return static_cast<int>(std::clamp<long long>(at + by, -1000000000, 1000000000)); }

int gap(const Table& t, int i) { return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(i)] : 0; }

int rail_count(int rails) { return std::clamp(rails, 0, kMaxRails); }

bool needs_rail(const DesignState& s, Side side) {
    switch (side) {
        case Side::Top: return s.needs_rail_top;
        case Side::Bottom: return s.needs_rail_bottom;
        case Side::Left: return s.needs_rail_left;
        case Side::Right: break;
    }
    return s.needs_rail_right;
}

class Builder {
public:
    explicit Builder(const DesignState& s) : s_(s) {
        const int a = s.column_size_x;
        const int b = s.column_size_y == 0 ? a : s.column_size_y;
        switch (s.column_position) {
            case kWallEnd: w_ = b, h_ = a; break;
            case kWallCorner: w_ = h_ = a; break;
            case kWallEdge: w_ = a, h_ = b; break;
            default: w_ = s.column_shape == kRectangular ? b : a, h_ = a; break;
        }
    }

    double half_width() const { return w_ / 2.0; }
    double half_height() const { return h_ / 2.0; }

    void add_rail(int x, int y, int direction, RailKind kind) {
        Rail r;
        r.start = {x, y};
        r.direction = direction;
        r.kind = kind;
        r.number = kind == RailKind::Design ? next_design_++ : next_ghost_++;
        const int n = std::clamp(static_cast<int>(s_.studs_per_rail), 0, 8);
        for (int i = 0; i < n; ++i) {
            const long long along = s_.first_stud_distance + static_cast<long long>(i) * s_.stud_spacing;
            r.studs.push_back(direction == 0 ? PointMm{x, step(y, along)} : PointMm{step(x, -along), y});
        }
        rails_.push_back(std::move(r));
    }

    // The n x n stud grid beyond a column corner, by vertical (direction 0)
    // or horizontal (direction 90) rails as the corner's rotation byte says.
    enum Corner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    void corner_group(Corner corner) {
        const double hw = half_width(), hh = half_height();
        const double s0 = s_.first_stud_distance, sp = s_.stud_spacing, rail = s_.rail_length;
        const int n = std::clamp(static_cast<int>(s_.studs_per_rail), 0, 8);
        const bool left = corner == TopLeft || corner == BottomLeft;
        const bool top = corner == TopLeft || corner == TopRight;
        const bool horizontal = s_.side_rotation[static_cast<std::size_t>(corner)];
        for (int k = 0; k < n; ++k) {
            if (!horizontal) {
                const double x = left ? -hw - s0 - (n - 1) * sp + k * sp : hw + s0 + k * sp;
                add_rail(trunc_mm(x), trunc_mm(top ? hh : -hh - rail), 0, RailKind::Design);
            } else {
                const double y = top ? hh + s0 + (n - 1) * sp - k * sp : -hh - s0 - k * sp;
                add_rail(trunc_mm(left ? -hw : hw + rail), trunc_mm(y), 90, RailKind::Design);
            }
        }
    }

    // A side that starts at the line s0 outside the column corner: its rails
    // and, when its spacing exceeds 1.5 d, a mark in every one of its gaps.
    void fixed_side(Side side) {
        const double hw = half_width(), hh = half_height();
        const double s0 = s_.first_stud_distance, rail = s_.rail_length;
        const bool along_x = side == Side::Top || side == Side::Bottom;
        const Table& table = table_of(side);
        const int rails = rail_count(rails_on(side));
        // Along the top and bottom from x = -W/2 - s0 in +x, along the left
        // and right from y = H/2 + s0 in -y.
        const double line = along_x ? -hw - s0 : hh + s0;
        const int sign = along_x ? 1 : -1;
        double across = 0;
        switch (side) {
            case Side::Top: across = hh; break;
            case Side::Bottom: across = -hh - rail; break;
            case Side::Left: across = -hw; break;
            case Side::Right: across = hw + rail; break;
        }
        const int direction = along_x ? 0 : 90;
        DimensionChain chain = side_chain(side, line);
        std::vector<int> at;
        int p = trunc_mm(line + sign * gap(table, 0));
        for (int k = 0; k < rails; ++k) {
            if (k > 0) p = step(p, static_cast<long long>(sign) * gap(table, k));
            at.push_back(p);
            place(along_x, p, trunc_mm(across), direction);
        }
        // From the line to the first rail as drawn, then the table's gaps.
        chain.lengths.push_back(rails > 0 ? along_chain(chain, at.front()) : gap(table, 0));
        for (int i = 1; i <= rails; ++i) chain.lengths.push_back(gap(table, i));
        end_at_corner_line(chain);
        chains_.push_back(std::move(chain));
        if (!needs_rail(s_, side)) return;
        for (int i = 0; i <= rails; ++i) {
            const double from = i == 0 ? line : at[static_cast<std::size_t>(i - 1)];
            mark(along_x, from + sign * gap(table, i) / 2.0, across, direction);
        }
    }

    // A side laid from a slab edge or wall line inward: first rail 0.75 d from
    // the line (or the first gap, when the side was spread to the line), one
    // middle rail or none as its rail-group switches say.
    struct FreeSide {
        Side side;
        double line;     // the slab edge or wall line, along the side
        int sign;        // +1: the rails step in +x, -1: in -y
        double face;     // the support face opposite the line
        double across;   // the rails' start coordinate across the side
        bool off, middle, spread;
    };
    void free_side(const FreeSide& f) {
        const bool along_x = f.side == Side::Top || f.side == Side::Bottom;
        const int direction = along_x ? 0 : 90;
        if (f.off) return;
        DimensionChain chain = side_chain(f.side, f.line);
        if (f.middle) {
            // Half-way between the line and the face, then on to the corner
            // line s0 beyond the face.
            const int mid = trunc_mm((f.line + f.face) / 2);
            place(along_x, mid, trunc_mm(f.across), direction);
            chain.lengths = {along_chain(chain, mid), 0};
            end_at_corner_line(chain);
            chains_.push_back(std::move(chain));
            return;
        }
        const Table& table = table_of(f.side);
        // A side the user took every rail off draws none: the picture shows
        // the rails the design counts.
        const int rails = rail_count(rails_on(f.side));
        const double q = 0.75 * s_.effective_depth;
        std::vector<int> at;
        int p = trunc_mm(f.line + f.sign * (f.spread ? gap(table, 0) : q));
        for (int k = 0; k < rails; ++k) {
            if (k > 0) p = step(p, static_cast<long long>(f.sign) * gap(table, f.spread ? k : k - 1));
            at.push_back(p);
            place(along_x, p, trunc_mm(f.across), direction);
        }
        // From the line to the first rail as drawn (0.75 d, or the first gap
        // of a spread side), then the gaps that place the others, on to the
        // corner group.
        const int first = f.spread ? 1 : 0;
        if (rails > 0) chain.lengths.push_back(along_chain(chain, at.front()));
        else if (f.spread) chain.lengths.push_back(gap(table, 0));
        for (int i = first; i < rails + first; ++i) chain.lengths.push_back(gap(table, i));
        end_at_corner_line(chain);
        chains_.push_back(std::move(chain));
        if (!needs_rail(s_, f.side)) return;
        // The gaps of the side's table: from each rail to the next and on to
        // the corner group; a spread side's first gap starts at the line.
        // The distance from the line to an unspread side's first rail is
        // fixed at 0.75 d and is no spacing.
        if (f.spread) mark(along_x, f.line + f.sign * gap(table, 0) / 2.0, f.across, direction);
        for (int k = 0; k < rails; ++k) {
            const int i = f.spread ? k + 1 : k;
            mark(along_x, at[static_cast<std::size_t>(k)] + f.sign * gap(table, i) / 2.0, f.across, direction);
        }
    }

    // Rails beyond a free slab edge standing on the top face at y, the first
    // the table's first gap from first_x; their chain runs along the slab
    // edge at edge_y.
    void ghost_along_x(double first_x, const Table& gaps, int count, double y, double edge_y) {
        if (count <= 0) return;
        int x = trunc_mm(first_x + gap(gaps, 0));
        DimensionChain chain{DimensionChain::Kind::EdgeRails, Side::Top, true, {trunc_mm(first_x), trunc_mm(edge_y)}, 1, {}};
        chain.lengths.push_back(x - chain.start.x);
        for (int k = 0; k < count; ++k) {
            if (k > 0) x = step(x, gap(gaps, k));
            add_rail(x, trunc_mm(y), 0, RailKind::Ghost);
        }
        for (int k = 1; k <= count; ++k) chain.lengths.push_back(gap(gaps, k));
        chains_.push_back(std::move(chain));
    }

    // Rails along the left face at x, the first the table's first gap below
    // first_y (the top slab edge); their chain runs down the left slab edge
    // at edge_x.
    void ghost_along_y(double first_y, const Table& gaps, int count, double x, double edge_x) {
        if (count <= 0) return;
        int y = trunc_mm(first_y - gap(gaps, 0));
        DimensionChain chain{DimensionChain::Kind::EdgeRails, Side::Left, false, {trunc_mm(edge_x), trunc_mm(first_y)}, -1, {}};
        chain.lengths.push_back(chain.start.y - y);
        for (int k = 0; k < count; ++k) {
            if (k > 0) y = step(y, -static_cast<long long>(gap(gaps, k)));
            add_rail(trunc_mm(x), y, 90, RailKind::Ghost);
        }
        for (int k = 1; k <= count; ++k) chain.lengths.push_back(gap(gaps, k));
        chains_.push_back(std::move(chain));
    }

    // The distance from a slab edge to the support face: c down the centre
    // line from the edge above, e along it from the edge on the left.
    void edge_distances() {
        const double hw = half_width(), hh = half_height();
        const int c = s_.edge_distance_x, e = s_.edge_distance_y;
        const auto vertical = [&] {
            if (c > 0) chains_.push_back({DimensionChain::Kind::EdgeDistance, Side::Top, false, {0, trunc_mm(hh + c)}, 1, {c}});
        };
        const auto horizontal = [&] {
            if (e > 0) chains_.push_back({DimensionChain::Kind::EdgeDistance, Side::Left, true, {trunc_mm(-hw - e), 0}, 1, {e}});
        };
        switch (s_.column_position) {
            case kEdge:
            case kWallEdge: vertical(); break;
            case kInternalCorner:
            case kExternalCorner:
                vertical();
                horizontal();
                break;
            default: break;
        }
    }

    void ghosts() {
        const DesignState& s = s_;
        const double hw = half_width(), hh = half_height();
        const int far = s.rail_length + 50;
        const int c = s.edge_distance_x, e = s.edge_distance_y;
        const int count_a = rail_count(s.edge_rail_counts[0]), count_b = rail_count(s.edge_rail_counts[2]);
        const double s0 = s.first_stud_distance;
        switch (s.column_position) {
            case kEdge:
                if (c >= far) ghost_along_x(-hw - s0, s.edge_rail_gaps_a, count_a, hh, hh + c);
                break;
            case kInternalCorner:
                if (e >= far) ghost_along_y(hh + c, s.edge_rail_gaps_b, count_b, -hw, -hw - e);
                if (c >= far && e < far) ghost_along_x(-hw - e, s.edge_rail_gaps_a, count_a, hh, hh + c);
                if (c >= far && e >= far) ghost_along_x(-hw - s0, s.edge_rail_gaps_a, count_a, hh, hh + c);
                break;
            case kWallEdge:
                if (c >= far) ghost_along_x(-hw, s.edge_rail_gaps_a, count_a, hh, hh + c);
                break;
            default: break;
        }
    }

    std::vector<Rail> take_rails() { return std::move(rails_); }
    std::vector<PointMm> take_marks() { return std::move(marks_); }
    std::vector<DimensionChain> take_chains() { return std::move(chains_); }

private:
    const Table& table_of(Side side) const {
        switch (side) {
            case Side::Top: return s_.rail_spacing_top;
            case Side::Bottom: return s_.rail_spacing_bottom;
            case Side::Left: return s_.rail_spacing_left;
            case Side::Right: break;
        }
        return s_.rail_spacing_right;
    }
    int rails_on(Side side) const {
        switch (side) {
            case Side::Top: return s_.rails_top;
            case Side::Bottom: return s_.rails_bottom;
            case Side::Left: return s_.rails_left;
            case Side::Right: break;
        }
        return s_.rails_right;
    }
    // A side's spacing chain from its reference line, standing at the far
    // ends of the side's rails.
    DimensionChain side_chain(Side side, double line) const {
        const bool along_x = side == Side::Top || side == Side::Bottom;
        const int across = trunc_mm(outer_end(side));
        const int from = trunc_mm(line);
        const int level = side == Side::Top || side == Side::Right ? 1 : -1;
        return {DimensionChain::Kind::Spacings, side, along_x, along_x ? PointMm{from, across} : PointMm{across, from},
                level, {}};
    }
    // The last dimension of a side's chain ends where the corner group's
    // first rail or stud is drawn, s0 beyond the face.
    void end_at_corner_line(DimensionChain& chain) const {
        if (chain.lengths.empty()) return;
        const double s0 = s_.first_stud_distance;
        const int far = chain.horizontal ? trunc_mm(half_width() + s0) : trunc_mm(-half_height() - s0);
        long long before = chain.horizontal ? chain.start.x : chain.start.y;
        for (std::size_t i = 0; i + 1 < chain.lengths.size(); ++i)
            before += chain.horizontal ? chain.lengths[i] : -static_cast<long long>(chain.lengths[i]);
        chain.lengths.back() = static_cast<int>(chain.horizontal ? far - before : before - far);
    }
    // How far along the chain's direction `at` lies from its start.
    static int along_chain(const DimensionChain& chain, int at) {
        return chain.horizontal ? at - chain.start.x : chain.start.y - at;
    }
    void place(bool along_x, int along, int across, int direction) {
        if (along_x) add_rail(along, across, direction, RailKind::Design);
        else add_rail(across, along, direction, RailKind::Design);
    }
    // The far end of a side's rails from the support.
    double outer_end(Side side) const {
        const double rail = s_.rail_length;
        switch (side) {
            case Side::Top: return half_height() + rail;
            case Side::Bottom: return -half_height() - rail;
            case Side::Left: return -half_width() - rail;
            case Side::Right: break;
        }
        return half_width() + rail;
    }
    // Half-way along the rails of the side.
    void mark(bool along_x, double along, double across, int direction) {
        const double mid = direction == 0 ? across + s_.rail_length / 2.0 : across - s_.rail_length / 2.0;
        marks_.push_back(along_x ? PointMm{trunc_mm(along), trunc_mm(mid)} : PointMm{trunc_mm(mid), trunc_mm(along)});
    }

    const DesignState& s_;
    double w_ = 0, h_ = 0;
    int next_design_ = 1, next_ghost_ = kFirstGhostRailNumber;
    std::vector<Rail> rails_;
    std::vector<PointMm> marks_;
    std::vector<DimensionChain> chains_;
};

SupportOutline support_outline(const DesignState& s, const Builder& g, const ViewBox& view) {
    SupportOutline o;
    const double hw = g.half_width(), hh = g.half_height();
    o.left = -hw, o.right = hw, o.bottom = -hh, o.top = hh;
    const auto face = [&o](PointF from, PointF to) { o.wall_faces.push_back({from, to}); };
    switch (s.column_position) {
        case kWallEnd:
            // The wall runs on upward past the top of the picture.
            o.shape = SupportOutline::Shape::Wall;
            o.wall_area = {{-hw, view.top}, {-hw, -hh}, {hw, -hh}, {hw, view.top}};
            face({-hw, view.top}, {-hw, -hh});
            face({-hw, -hh}, {hw, -hh});
            face({hw, -hh}, {hw, view.top});
            break;
        case kWallCorner: {
            // Outer faces y = -a/2 and x = a/2; the arms run to the left and
            // top borders.
            o.shape = SupportOutline::Shape::Wall;
            const double a = s.column_size_x;
            const double b = s.column_size_y == 0 ? a : s.column_size_y;
            const PointF outer{a / 2, -a / 2}, inner{a / 2 - b, -a / 2 + b};
            o.wall_area = {{view.left, outer.y}, outer, {outer.x, view.top}, {inner.x, view.top}, inner,
                           {view.left, inner.y}};
            face({view.left, outer.y}, outer);
            face(outer, {outer.x, view.top});
            face({view.left, inner.y}, inner);
            face(inner, {inner.x, view.top});
            break;
        }
        case kWallEdge: {
            // The wall runs on to the left, 100 mm short of the border.
            o.shape = SupportOutline::Shape::Wall;
            const double end = view.left + 100;
            o.wall_area = {{end, -hh}, {hw, -hh}, {hw, hh}, {end, hh}};
            face({-hw, -hh}, {hw, -hh});
            face({hw, -hh}, {hw, hh});
            face({hw, hh}, {-hw, hh});
            face({-hw, hh}, {-hw, -hh});
            face({-hw, hh}, {end, hh});
            face({-hw, -hh}, {end, -hh});
            break;
        }
        default:
            o.shape = s.column_shape == kCircular ? SupportOutline::Shape::Ellipse : SupportOutline::Shape::Rectangle;
            break;
    }
    return o;
}

std::vector<SegmentF> slab_edges(const DesignState& s, const Builder& g, const ViewBox& view) {
    const double hw = g.half_width(), hh = g.half_height();
    const double c = s.edge_distance_x, e = s.edge_distance_y;
    const PointF corner{-hw - e, hh + c};
    switch (s.column_position) {
        case kEdge:
        case kWallEdge: return {{{view.left + 100, hh + c}, {view.right - 100, hh + c}}};
        case kInternalCorner:
            return {{corner, {view.right - 200, corner.y}}, {corner, {corner.x, view.bottom + 200}}};
        case kExternalCorner: return {{corner, {view.left + 200, corner.y}}, {corner, {corner.x, view.top - 200}}};
        default: return {};
    }
}

}  // namespace

ViewBox view_box(const DesignState& s, int image_width, int image_height) {
    ViewBox v;
    if (!(s.drawing_scale > 0)) return v;
    v.left = -s.drawing_origin_x / s.drawing_scale;
    v.right = (image_width - s.drawing_origin_x) / s.drawing_scale;
    v.top = s.drawing_origin_y / s.drawing_scale;
    v.bottom = (s.drawing_origin_y - image_height) / s.drawing_scale;
    return v;
}

std::vector<Side> tested_sides(int column_position) {
    switch (column_position) {
        case kInternal:
        case kExternalCorner: return {Side::Top, Side::Bottom, Side::Left, Side::Right};
        case kEdge:
        case kWallEnd: return {Side::Bottom, Side::Left, Side::Right};
        default: return {Side::Bottom, Side::Right};
    }
}

std::vector<Rail> ghost_rails(const DesignState& s) {
    Builder g(s);
    g.ghosts();
    return g.take_rails();
}

LayoutGeometry layout_geometry(const DesignState& s, const ViewBox& view) {
    Builder g(s);
    const double hw = g.half_width(), hh = g.half_height();
    const double c = s.edge_distance_x, e = s.edge_distance_y, rail = s.rail_length;
    const RailGroupFlags& f = s.rail_group_flags;
    const auto& spread = s.side_gap_reset;  // left, right, bottom, top
    using B = Builder;

    switch (s.column_position) {
        case kInternal:
            g.corner_group(B::TopLeft);
            g.fixed_side(Side::Top);
            g.corner_group(B::TopRight);
            g.corner_group(B::BottomLeft);
            g.fixed_side(Side::Bottom);
            g.corner_group(B::BottomRight);
            g.fixed_side(Side::Left);
            g.fixed_side(Side::Right);
            break;
        case kInternalCorner:
            g.free_side({Side::Bottom, -hw - e, 1, hw, -hh - rail, f.bottom_dropped, f.bottom_single, spread[2]});
            g.corner_group(B::BottomRight);
            g.free_side({Side::Right, hh + c, -1, -hh, hw + rail, f.right_dropped, f.right_single, spread[1]});
            break;
        case kExternalCorner:
            g.free_side({Side::Top, -hw - e, 1, hw, hh, f.top_dropped, f.top_single, spread[3]});
            g.corner_group(B::TopRight);
            g.corner_group(B::BottomLeft);
            g.fixed_side(Side::Bottom);
            g.corner_group(B::BottomRight);
            g.fixed_side(Side::Right);
            g.free_side({Side::Left, hh + c, -1, -hh, -hw, f.left_dropped, f.left_single, spread[0]});
            break;
        case kEdge:
        case kWallEnd:
            g.corner_group(B::BottomLeft);
            g.fixed_side(Side::Bottom);
            g.corner_group(B::BottomRight);
            g.free_side({Side::Left, hh + c, -1, -hh, -hw, f.sides_dropped, f.sides_single, spread[0]});
            g.free_side({Side::Right, hh + c, -1, -hh, hw + rail, f.sides_dropped, f.sides_single, spread[1]});
            break;
        case kWallCorner:
        case kWallEdge: {
            // The bottom side starts at the wall line x = -a/2; the right side
            // at the wall line y = a/2 (wall corner) or the slab edge.
            const double right_line = s.column_position == kWallCorner ? hh : hh + c;
            g.free_side({Side::Bottom, -hw, 1, hw, -hh - rail, f.bottom_dropped, f.bottom_single, spread[2]});
            g.corner_group(B::BottomRight);
            g.free_side({Side::Right, right_line, -1, -hh, hw + rail, f.right_dropped, f.right_single, spread[1]});
            break;
        }
        default: break;
    }
    g.edge_distances();
    g.ghosts();

    LayoutGeometry out;
    out.support = support_outline(s, g, view);
    out.slab_edges = slab_edges(s, g, view);
    out.rails = g.take_rails();
    out.spacing_marks = g.take_marks();
    out.chains = g.take_chains();
    for (Side side : tested_sides(s.column_position))
        if (needs_rail(s, side)) out.spacing_exceeded.push_back(side);
    return out;
}

}  // namespace mavrel
