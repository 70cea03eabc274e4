/*
 * Works out how much of the perimeters round a column is lost to the shadows of voids in the slab,
 * and the lines that show it. Coordinates are in mm from the centre of the support. apply_voids
 * turns the entered rows into boxes, refuses the whole set at the first fault, and then, for voids
 * within 6d, takes the two corners from bounding_corners and lets perimeter_cuts clip the
 * perimeters to the cone between them. unchecked_void follows the same steps for one void without
 * the clash checks. shadow_lines needs the cuts already made for the same support and corners.
 */
#include "holes_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/text_number.h"

namespace mavrel::holes {

namespace {

// The sign tells which way b lies from a. Zero means that both are on one line through the centre,
// or that one is the zero vector.
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point lerp(Point a, Point b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }
double length(const Segment& s) { return std::hypot(s.to.x - s.from.x, s.to.y - s.from.y); }

// Lengths below this (mm) are rounding noise of the clipping.
constexpr double kTiny = 1e-9;

// Drops pieces no longer than kTiny, so a polyline can end up with fewer segments than it has
// steps, or none.
void add(std::vector<Segment>& out, Point a, Point b) {
    if (std::hypot(b.x - a.x, b.y - a.y) > kTiny) out.push_back({a, b});
}

// The open polyline a -> b -> c -> ... as segments.
std::vector<Segment> polyline(std::initializer_list<Point> points) {
    std::vector<Segment> out;
    const Point* prev = nullptr;
    for (const Point& p : points) {
        if (prev) add(out, *prev, p);
        prev = &p;
    }
    return out;
}

// The first corner is repeated at the end to close the outline.
std::vector<Segment> rectangle(double hx, double hy) {
    return polyline({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}});
}

// The part of the segment inside the closed cone spanned by u and v (less
// than half a turn), as parameters t0 <= t1 along it; none when it misses.
std::optional<std::pair<double, double>> clip_to_cone(const Segment& s, Point u, Point v) {
    const double turn = cross(u, v);
    if (turn == 0) return std::nullopt;
    // Makes the tests below independent of the order in which u and v come.
    const double sign = turn > 0 ? 1 : -1;
    const Point d = minus(s.to, s.from);
    double t0 = 0, t1 = 1;
    // Each side of the cone is a half-plane a + b t >= 0 along the segment.
    const auto limit = [&](double a, double b) {
        const double scale = std::max({std::abs(a), std::abs(b), 1.0});
        // The segment runs parallel to this side, so it is inside or outside as a whole and -a / b
        // would be useless. The tolerance counts a segment lying on the side as inside.
        if (std::abs(b) <= 1e-12 * scale) return a >= -1e-9 * scale;
        const double t = -a / b;
        // With b above 0 the segment enters the half-plane at t, which raises the start; otherwise
        // it leaves there, which lowers the end.
        if (b > 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return true;
    };
    // For u = (-100, -200), v = (100, -200) and a segment from (-300, -400) to (300, -400), the
    // first side gives t0 = 20000 / 120000 = 1/6 and the second t1 = 100000 / 120000 = 5/6: the
    // part from x = -200 to 200.
    if (!limit(sign * cross(u, s.from), sign * cross(u, d))) return std::nullopt;
    if (!limit(sign * cross(s.from, v), sign * cross(d, v))) return std::nullopt;
    // Also covers t1 below t0, where the segment misses the cone altogether.
    if (t1 - t0 <= kTiny) return std::nullopt;
    return std::make_pair(t0, t1);
}

// Distance along the ray from the centre through `dir` to the segment; none
// when the ray misses it.
std::optional<double> ray_hit(Point dir, const Segment& s) {
    const Point e = minus(s.to, s.from);
    const double denom = cross(dir, e);
    if (denom == 0) return std::nullopt;
    // centre + t dir = from + u e
    const double t = cross(s.from, e) / denom;
    const double u = cross(s.from, dir) / denom;
    // A t of 0 or less lies behind the centre or on it. The small margin on u keeps a ray through
    // the corner shared by two segments from slipping between them.
    if (t <= 0 || u < -1e-12 || u > 1 + 1e-12) return std::nullopt;
    return t;
}

std::optional<Point> nearest_hit(Point dir, const std::vector<Segment>& segments) {
    std::optional<double> best;
    for (const Segment& s : segments)
        if (const auto t = ray_hit(dir, s); t && (!best || *t < *best)) best = t;
    if (!best) return std::nullopt;
    // The hit is counted in lengths of `dir`, which need not be 1, so multiplying gives the point
    // directly.
    return Point{dir.x * *best, dir.y * *best};
}

// Measures to the endless line, not just the ray. A zero `dir` has no line, so the distance to the
// centre is used.
double distance_to_line(Point dir, Point p) {
    const double n = std::hypot(dir.x, dir.y);
    return n > 0 ? std::abs(cross(dir, p)) / n : std::hypot(p.x, p.y);
}

// Where line `dir` meets a perimeter: its hit; else (the line leaves the
// slab first) the end of the shadowed part nearest to the line; else where
// it crosses a slab edge; else the corner itself.
Point cut_point(Point dir, const std::vector<Segment>& perimeter, const std::vector<Segment>& pieces,
                const std::vector<Segment>& edges) {
    if (const auto hit = nearest_hit(dir, perimeter)) return *hit;
    if (!pieces.empty()) {
        Point best = pieces.front().from;
        for (const Segment& p : pieces)
            for (Point q : {p.from, p.to})
                if (distance_to_line(dir, q) < distance_to_line(dir, best)) best = q;
        return best;
    }
    if (const auto hit = nearest_hit(dir, edges)) return *hit;
    return dir;
}

// At an edge column a line that leaves the slab through the open side of
// a perimeter is cut where the perimeter meets the edge on the line's side
// (straight down: at the middle of the opening).
Point perimeter_end_at_edge(const HolesSupport& s, int i, Point cut) {
    if (s.position != kEdge || i < 1) return cut;
    const double ye = s.slab_edge_y(), hx = s.column_b / 2 + perimeter_offset(s.effective_depth, i);
    // Only a cut lying on the slab edge and between the two legs of the perimeter is moved; a hit
    // on the perimeter itself stays.
    if (std::abs(cut.y - ye) > 1e-6 || std::abs(cut.x) > hx) return cut;
    // With b = 300 and d = 200, perimeter 1 has hx = 150 + 300 = 450, so a cut at x = 120 on the
    // edge moves to x = 450 and one at x = -120 to -450.
    const double x = std::abs(cut.x) <= 1e-9 ? 0 : cut.x > 0 ? hx : -hx;
    return {x, ye};
}

std::optional<int> whole(const std::string& text) { return parse_whole_number(text); }

}  // namespace

// Brings the design's inputs to the form the other functions expect: sizes that do not apply to
// the shape or position are replaced, so that later code need not ask again.
HolesSupport holes_support(const DesignState& s) {
    HolesSupport h;
    h.shape = s.column_shape;
    h.position = s.column_position;
    h.column_a = s.column_size_x;
    h.column_b = s.column_shape == kRectangular ? s.column_size_y : h.column_a;
    h.edge_c = s.column_position == kInternal ? 0 : s.edge_distance_x;
    h.edge_d = (s.column_position == kInternal || s.column_position == kEdge) ? 0 : s.edge_distance_y;
    // A negative edge distance means that the column stands over the slab edge, so only the part
    // on the slab is kept: a = 400 with c = -50 becomes a = 350 with c = 0. column_b was set
    // before this and keeps its size.
    if (s.column_position != kInternal && h.edge_c < 0) {
        h.column_a += h.edge_c;
        h.edge_c = 0;
    }
    // Kept as entered, since edge_c may have been set to 0 above.
    h.entered_edge_c = s.edge_distance_x;
    h.effective_depth = s.effective_depth;
    // shadow_lines uses this number less 1 as a perimeter index, so it has to be bounded.
    h.studs_per_rail = std::clamp(static_cast<int>(s.studs_per_rail), 0, 8);
    return h;
}

double perimeter_offset(double effective_depth, int i) {
    // Perimeter 0 is the column face. With d = 200 the next ones lie 300, 450 and 600 mm out from
    // it.
    return i <= 0 ? 0 : 1.5 * effective_depth + 0.75 * effective_depth * (i - 1);
}

// Column side b runs along x and a along y, except at a wall edge. Outlines that reach a slab edge
// stay open there, because the edge itself is no part of the perimeter.
std::vector<Segment> perimeter_segments(const HolesSupport& s, int i) {
    const double o = perimeter_offset(s.effective_depth, i);
    const double hx = s.column_b / 2 + o, hy = s.column_a / 2 + o;
    const double ye = s.slab_edge_y(), xe = s.slab_edge_x();
    const double fx = s.column_b / 2, fy = s.column_a / 2;
    switch (s.position) {
    case kInternal: return rectangle(hx, hy);
    case kEdge:
    case kWallEnd:
        // The column face runs to the edge unless round the top face is shorter.
        if (i == 0 && s.position == kWallEnd) return {};
        // The closed face, 2a + 2b, is no longer than three sides with two runs to the edge, b +
        // 2a + 2c, just when b <= 2c. With b = 300 that holds from c = 150 up.
        if (i == 0 && s.column_b <= 2 * s.edge_c) return rectangle(fx, fy);
        return polyline({{-hx, ye}, {-hx, hy}, {hx, hy}, {hx, ye}});
    case kInternalCorner:
    case kWallCorner:
        // The design counts the whole face when it is shorter than the two
        // faces with their runs to the edges (a + b <= c + d).
        if (i == 0 && s.position == kInternalCorner && s.column_a + s.column_b <= s.edge_c + s.edge_d)
            return rectangle(fx, fy);
        if (i == 0 && s.position == kWallCorner) return {};
        return polyline({{xe, hy}, {hx, hy}, {hx, ye}});
    case kExternalCorner:
        if (i == 0) return rectangle(fx, fy);
        // The slab is missing in one quarter only, so the outline goes round the other three and
        // ends on both edges.
        return polyline({{-hx, ye}, {-hx, hy}, {hx, hy}, {hx, -hy}, {xe, -hy}});
    case kWallEdge: {
        // Along the wall: A across x, B across y.
        const double wx = s.column_a / 2 + o, wy = s.column_b / 2 + o;
        const double edge = -(s.column_b / 2 + s.edge_c);
        if (i == 0) return {};
        return polyline({{-s.column_a / 2, wy}, {wx, wy}, {wx, edge}});
    }
    default: return {};
    }
}

std::vector<Segment> slab_edge_lines(const HolesSupport& s) {
    // Long enough to meet any line drawn within the perimeters.
    const double far = 1e7;
    const double ye = s.slab_edge_y(), xe = s.slab_edge_x();
    switch (s.position) {
    case kEdge: return {{{-far, ye}, {far, ye}}};
    case kInternalCorner: return {{{xe, ye}, {far, ye}}, {{xe, ye}, {xe, far}}};
    case kExternalCorner: return {{{xe, ye}, {-far, ye}}, {{xe, ye}, {xe, -far}}};
    // Other positions have no edge lines, so cut_point then falls back on the void's corner.
    default: return {};
    }
}

VoidBox void_box(int e, int f, int g, int h) {
    // f is the size along x and e along y, with (g, h) the middle: e = 200, f = 300, g = 500, h =
    // 0 give x from 350 to 650 and y from -100 to 100. Dividing by 2.0 keeps the half millimetre
    // of an odd size.
    return {g - f / 2.0, h - e / 2.0, g + f / 2.0, h + e / 2.0};
}

VoidBox whole_mm_box(const VoidBox& b) {
    // trunc goes towards 0 on both sides of the centre: 350.5 becomes 350 and -350.5 becomes -350.
    return {std::trunc(b.x1), std::trunc(b.y1), std::trunc(b.x2), std::trunc(b.y2)};
}

bool boxes_overlap(const VoidBox& a, const VoidBox& b) {
    // The comparisons are strict, so boxes that only share a side do not clash.
    return a.x1 < b.x2 && a.x2 > b.x1 && a.y1 < b.y2 && a.y2 > b.y1;
}

// The column faces are cut to whole millimetres like the void's box, so both must be given in that
// form. On an axis where the two overlap the gap is 0: a 300 mm square column and a box from (350,
// -100) to (650, 100) are 350 - 150 = 200 apart.
double clear_distance(const HolesSupport& s, const VoidBox& v) {
    const double left = std::trunc(-s.column_b / 2), right = std::trunc(s.column_b / 2);
    const double top = std::trunc(-s.column_a / 2), bottom = std::trunc(s.column_a / 2);
    const double dx = std::max({left - v.x2, v.x1 - right, 0.0});
    const double dy = std::max({top - v.y2, v.y1 - bottom, 0.0});
    return std::hypot(dx, dy);
}

// The signs of the box's sides tell which of eight directions it lies in from the centre; the two
// corners returned are the outermost as seen from there. The box from (350, -100) to (650, 100)
// meets the last case and gives (350, -100) and (350, 100). A box with the centre inside it
// matches none, as no cone bounds it.
std::optional<BoundingCorners> bounding_corners(const VoidBox& b) {
    const double x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
    if (x1 > 0 && y1 < 0 && x2 > 0 && y2 < 0) return BoundingCorners{{x1, y1}, {x2, y2}};
    if (x1 <= 0 && y1 < 0 && x2 >= 0 && y2 < 0) return BoundingCorners{{x1, y2}, {x2, y2}};
    if (x1 < 0 && y1 < 0 && x2 < 0 && y2 < 0) return BoundingCorners{{x1, y2}, {x2, y1}};
    if (x1 < 0 && y1 <= 0 && x2 < 0 && y2 >= 0) return BoundingCorners{{x2, y2}, {x2, y1}};
    if (x1 < 0 && y1 > 0 && x2 < 0 && y2 > 0) return BoundingCorners{{x2, y2}, {x1, y1}};
    if (x1 <= 0 && y1 > 0 && x2 >= 0 && y2 > 0) return BoundingCorners{{x2, y1}, {x1, y1}};
    if (x1 > 0 && y1 > 0 && x2 > 0 && y2 > 0) return BoundingCorners{{x2, y1}, {x1, y2}};
    if (x1 > 0 && y1 <= 0 && x2 > 0 && y2 >= 0) return BoundingCorners{{x1, y1}, {x1, y2}};
    return std::nullopt;
}

bool in_shadow(const BoundingCorners& c, Point p) {
    const double turn = cross(c.first, c.second);
    if (turn == 0) return false;
    const double sign = turn > 0 ? 1 : -1;
    // Points on either line count as shadowed; points behind the centre fail at least one of the
    // tests.
    return sign * cross(c.first, p) >= 0 && sign * cross(p, c.second) >= 0;
}

VoidCuts perimeter_cuts(const HolesSupport& s, const BoundingCorners& c) {
    VoidCuts cuts;
    // Walls get no cuts, so their reductions add nothing in apply_voids.
    if (s.is_wall()) return cuts;
    const std::vector<Segment> edges = slab_edge_lines(s);
    for (int i = 0; i < kPerimeterCount; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        const std::vector<Segment> perimeter = perimeter_segments(s, i);
        std::vector<Segment>& pieces = cuts.ineffective[idx];
        double r = 0;
        for (const Segment& seg : perimeter) {
            if (const auto t = clip_to_cone(seg, c.first, c.second)) {
                const Segment piece{lerp(seg.from, seg.to, t->first), lerp(seg.from, seg.to, t->second)};
                // The reduction is the summed length of the pieces, since one shadow can cover
                // parts of several sides.
                r += length(piece);
                pieces.push_back(piece);
            }
        }
        cuts.reduction[idx] = r;
        // Needs the finished list of pieces, whose ends stand in when the line misses the
        // perimeter. cut_a belongs to the first corner and cut_b to the second; shadow_lines
        // relies on that pairing.
        cuts.cut_a[idx] = perimeter_end_at_edge(s, i, cut_point(c.first, perimeter, pieces, edges));
        cuts.cut_b[idx] = perimeter_end_at_edge(s, i, cut_point(c.second, perimeter, pieces, edges));
    }
    return cuts;
}

std::vector<Segment> shadow_lines(const HolesSupport& s, const BoundingCorners& c, const VoidCuts& cuts,
                                  bool main_layout) {
    std::vector<Segment> lines;
    const Point centre{0, 0};
    add(lines, centre, c.first);
    add(lines, centre, c.second);
    // Without a stud the index below would be -1.
    if (s.is_wall() || s.studs_per_rail < 1) return lines;
    // Three studs per rail give index 2, the perimeter 2.25 d from the column face.
    const int last = s.studs_per_rail - 1;
    const std::vector<Segment> perimeter = perimeter_segments(s, last);
    const std::vector<Segment> edges = slab_edge_lines(s);
    const auto idx = static_cast<std::size_t>(last);
    for (const auto& [dir, cut] : {std::pair{c.first, cuts.cut_a[idx]}, std::pair{c.second, cuts.cut_b[idx]}}) {
        const auto on_perimeter = nearest_hit(dir, perimeter);
        const auto on_edge = nearest_hit(dir, edges);
        // Infinity stands for a missed perimeter, so that any hit on a slab edge counts as nearer.
        const double reach = on_perimeter ? std::hypot(on_perimeter->x, on_perimeter->y)
                                          : std::numeric_limits<double>::infinity();
        if (on_edge && std::hypot(on_edge->x, on_edge->y) < reach) {
            // The line leaves the slab before it meets the perimeter.
            add(lines, centre, *on_edge);
            // Joins the point where the line leaves the slab to the cut belonging to it; the main
            // layout leaves this line out.
            if (!main_layout) add(lines, *on_edge, cut);
        } else {
            add(lines, centre, on_perimeter ? *on_perimeter : cut);
        }
    }
    return lines;
}

// The checks run in a fixed order: the numbers of all rows, then column and slab, then pairs of
// voids. The first fault returns before `accepted` is set and before any reduction is added, so a
// caller must look at `accepted` before using the sums.
ApplyOutcome apply_voids(const HolesSupport& s, const std::array<VoidRow, kVoidCount>& rows) {
    ApplyOutcome out;
    for (int r = 0; r < kVoidCount; ++r) {
        const VoidRow& row = rows[static_cast<std::size_t>(r)];
        VoidOutcome& v = out.voids[static_cast<std::size_t>(r)];
        // A row that is not applied is passed over before its cells are read, so blank or bad text
        // in it is no error.
        if (!row.apply) continue;
        const auto e = whole(row.cells[0]), f = whole(row.cells[1]), g = whole(row.cells[2]), h = whole(row.cells[3]);
        const std::string name = "Void No. " + std::to_string(r + 1);
        if (!e || !f || !g || !h) {
            out.error = name + ": e, f, g and h must be whole millimetres. Please re-check dimensions.";
            return out;
        }
        if (*e <= 0 || *f <= 0) {
            out.error = name + ": its sizes e and f must be above 0. Please re-check dimensions.";
            return out;
        }
        v.applied = true;
        v.box = void_box(*e, *f, *g, *h);
        v.whole_box = whole_mm_box(v.box);
    }

    const VoidBox column{-s.column_b / 2, -s.column_a / 2, s.column_b / 2, s.column_a / 2};
    for (const VoidOutcome& v : out.voids) {
        if (!v.applied) continue;
        // The clash tests use the exact box, while distance and shadow further down use the one in
        // whole millimetres.
        if (boxes_overlap(v.box, column)) {
            out.error = "Void position clashes with the column. Please re-check dimensions.";
            return out;
        }
        const double ye = s.slab_edge_y(), xe = s.slab_edge_x();
        bool outside = false;
        // At an internal corner crossing either edge is outside. At an external corner only the
        // quarter beyond both edges has no slab, so the box must pass both.
        if (s.position == kEdge) outside = v.box.y1 < ye;
        else if (s.position == kInternalCorner) outside = v.box.y1 < ye || v.box.x1 < xe;
        else if (s.position == kExternalCorner) outside = v.box.x1 < xe && v.box.y1 < ye;
        if (outside) {
            out.error = "Void position found outside the slab. Please re-check dimensions.";
            return out;
        }
    }
    for (int i = 0; i < kVoidCount; ++i)
        for (int j = 0; j < kVoidCount; ++j) {
            const VoidOutcome& a = out.voids[static_cast<std::size_t>(i)];
            const VoidOutcome& b = out.voids[static_cast<std::size_t>(j)];
            // Both orders of a pair are tried, but the first clash found has i below j, so the
            // message names the lower number first.
            if (i == j || !a.applied || !b.applied || !boxes_overlap(a.box, b.box)) continue;
            out.error = "Void No. " + std::to_string(i + 1) + " clashes with Void No. " + std::to_string(j + 1) +
                        ". Please re-check dimensions.";
            return out;
        }

    out.accepted = true;
    // With d = 200 the limit is 1200 mm; a void exactly that far away still counts.
    const double limit = 6 * s.effective_depth;
    for (int r = 0; r < kVoidCount; ++r) {
        VoidOutcome& v = out.voids[static_cast<std::size_t>(r)];
        if (!v.applied) continue;
        v.clear_distance = clear_distance(s, v.whole_box);
        // Set for voids beyond the limit as well, so it ends as the index of the last applied row.
        out.last_checked = r;
        v.within_6d = v.clear_distance <= limit;
        if (!v.within_6d) continue;
        v.corners = bounding_corners(v.whole_box);
        // Two corners in line with the centre span no cone. The corners are cleared so that later
        // code sees a void without a shadow, and the remaining voids are still worked out.
        if (!v.corners || cross(v.corners->first, v.corners->second) == 0) {
            v.corners.reset();
            out.skipped.push_back("Void No. " + std::to_string(r + 1) +
                                  " lies over the centre of the support: no shadow lines can be drawn for it and "
                                  "it reduces no perimeter. Please re-check dimensions.");
            continue;
        }
        v.cuts = perimeter_cuts(s, *v.corners);
        for (int i = 0; i < kPerimeterCount; ++i)
            out.perimeter_reductions[static_cast<std::size_t>(i)] += v.cuts.reduction[static_cast<std::size_t>(i)];
    }
    return out;
}

// Ignores the row's apply mark and tests neither clashes nor slab edges. Cuts are made beyond 6d
// too, so the caller has to look at `within_6d`. None is returned only for cells that are no whole
// numbers or sizes not above 0.
std::optional<VoidOutcome> unchecked_void(const HolesSupport& s, const VoidRow& row) {
    const auto e = whole(row.cells[0]), f = whole(row.cells[1]), g = whole(row.cells[2]), h = whole(row.cells[3]);
    if (!e || !f || !g || !h || *e <= 0 || *f <= 0) return std::nullopt;
    VoidOutcome v;
    v.applied = true;
    v.box = void_box(*e, *f, *g, *h);
    v.whole_box = whole_mm_box(v.box);
    v.clear_distance = clear_distance(s, v.whole_box);
    v.within_6d = v.clear_distance <= 6 * s.effective_depth;
    v.corners = bounding_corners(v.whole_box);
    if (v.corners && cross(v.corners->first, v.corners->second) != 0) v.cuts = perimeter_cuts(s, *v.corners);
    else v.corners.reset();
    return v;
}

// Tokens are counted from 1 and empty ones keep their place: in "a;b;;c" split at ";", token 3 is
// empty and token 4 is "c". A number below 1 or past the last token also gives an empty text.
std::string get_token(const std::string& line, const std::string& separator, int n) {
    if (n < 1) return {};
    std::size_t start = 0;
    for (int i = 1;; ++i) {
        // An empty separator would be found at every position without moving on, so the whole line
        // counts as token 1.
        const std::size_t at = separator.empty() ? std::string::npos : line.find(separator, start);
        if (i == n) return line.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (at == std::string::npos) return {};
        start = at + separator.size();
    }
}

}  // namespace mavrel::holes
