/*
 * Checks how voids beside a column shorten the perimeters around it. Coordinates start at the
 * column's centre with y growing downwards, so a void above has negative y. Perimeter 0 is the
 * column's face, perimeter 1 lies 1.5 d outside it and each further one 0.75 d beyond the last.
 * Most tests send table rows through apply_voids, which checks them, finds the two corners that
 * bound a void's shadow and measures what the shadow cuts off; others call those steps directly.
 * Two helpers measure perimeters and shadows independently, as a cross-check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "holes/holes_geometry.h"

namespace mavrel::holes {
namespace {

// The sizes a and b are full widths, while c and d run from the column's face to the slab edge: a
// 400 mm column with c = 100 has its edge 300 mm from the centre. The shape follows from a == b,
// so a circular column cannot be made here.
HolesSupport support(std::uint8_t position, double a, double b, double c, double d, double depth, int studs = 8) {
    HolesSupport s;
    s.position = position;
    s.shape = a == b ? kSquare : kRectangular;
    s.column_a = a;
    s.column_b = b;
    s.edge_c = c;
    s.edge_d = d;
    s.effective_depth = depth;
    s.studs_per_rail = studs;
    return s;
}

// A void row from its box edges (x1, y1, x2, y2), whole mm.
VoidRow row_of_box(int x1, int y1, int x2, int y2) {
    // The cells hold height, width, centre x and centre y: the box (60, -600, 1100, -220) becomes
    // 380, 1040, 580, -410. The centre is an integer division, so the two x values, and likewise
    // the two y values, need an even sum; otherwise the box read back is shifted by half a
    // millimetre.
    VoidRow r;
    r.apply = true;
    r.cells = {std::to_string(y2 - y1), std::to_string(x2 - x1), std::to_string((x1 + x2) / 2),
               std::to_string((y1 + y2) / 2)};
    return r;
}

std::array<VoidRow, kVoidCount> one_void(VoidRow r) {
    std::array<VoidRow, kVoidCount> rows{};
    rows[0] = std::move(r);
    return rows;
}

TEST(HolesGeometry, TheEightHundredAndFiftyMillimetreCase) {
    const HolesSupport s = support(kInternal, 400, 400, 0, 0, 200);
    const ApplyOutcome out = apply_voids(s, one_void(row_of_box(60, -600, 1100, -220)));
    ASSERT_TRUE(out.accepted) << out.error;
    const VoidOutcome& v = out.voids[0];
    ASSERT_TRUE(v.corners);
    EXPECT_EQ(v.corners->first, (Point{60, -600}));
    EXPECT_EQ(v.corners->second, (Point{1100, -220}));
    // Line A runs from the centre through (60, -600) and meets the top side y = -500 at x = 50;
    // line B through (1100, -220) meets the right side x = 500 at y = -100. Between them lie 450
    // mm of the top and 400 mm of the right side, 850 mm together.
    EXPECT_NEAR(v.cuts.cut_a[1].x, 50, 1e-9);
    EXPECT_NEAR(v.cuts.cut_a[1].y, -500, 1e-9);
    EXPECT_NEAR(v.cuts.cut_b[1].x, 500, 1e-9);
    EXPECT_NEAR(v.cuts.cut_b[1].y, -100, 1e-9);
    EXPECT_NEAR(out.perimeter_reductions[1], 850, 1e-9);
    // Two red pieces that meet at the perimeter's corner.
    ASSERT_EQ(v.cuts.ineffective[1].size(), 2u);
    EXPECT_NEAR(v.cuts.ineffective[1][0].to.x, 500, 1e-9);
    EXPECT_NEAR(v.cuts.ineffective[1][0].to.y, -500, 1e-9);
    // The void spans part of the column's width, so only the vertical gap counts: from -220 to the
    // face at -200.
    EXPECT_NEAR(v.clear_distance, 20, 1e-9);
}

TEST(HolesGeometry, ChecksGiveTheVoidErrorMessages) {
    struct Case {
        const char* what;
        HolesSupport support;
        std::vector<std::pair<int, VoidRow>> voids;
        std::string error;  // "" when accepted
    };
    const HolesSupport internal = support(kInternal, 400, 400, 0, 0, 200);
    const HolesSupport edge = support(kEdge, 400, 400, 100, 0, 200);
    const HolesSupport external = support(kExternalCorner, 400, 400, 100, 100, 200);
    const std::string clash = "Void position clashes with the column. Please re-check dimensions.";
    const std::string outside = "Void position found outside the slab. Please re-check dimensions.";
    VoidRow empty_cell = row_of_box(300, -50, 400, 50);
    empty_cell.cells[2] = "";
    VoidRow fraction = row_of_box(300, -50, 400, 50);
    fraction.cells[0] = "100.5";
    VoidRow zero_size = row_of_box(300, -50, 400, 50);
    zero_size.cells[1] = "0";
    // The slab edge of the edge column is at y = -300 and both edges of the external corner are at
    // -300. At that corner only the quarter beyond both edges is outside the slab, so a void past
    // just one of them is accepted. The pairs one millimetre apart fix the limits as inclusive:
    // touching passes.
    const std::vector<Case> cases = {
        {"touching the face passes", internal, {{0, row_of_box(200, -50, 300, 50)}}, ""},
        {"one mm into the face clashes", internal, {{0, row_of_box(199, -50, 299, 50)}}, clash},
        {"spanning the column clashes", internal, {{0, row_of_box(-500, -10, 500, 10)}}, clash},
        {"edge: upper edge on the slab edge passes", edge, {{0, row_of_box(-50, -300, 50, -200)}}, ""},
        {"edge: one mm beyond the slab edge", edge, {{0, row_of_box(-50, -301, 49, -201)}}, outside},
        {"external corner: left of the edge, below it", external, {{0, row_of_box(-400, -100, -350, -50)}}, ""},
        {"external corner: left of and above both edges", external, {{0, row_of_box(-400, -400, -350, -350)}},
         outside},
        {"voids 2 and 5 overlap",
         internal,
         {{1, row_of_box(300, 300, 500, 500)}, {4, row_of_box(400, 400, 600, 600)}, {6, row_of_box(-600, -600, -400, -400)}},
         "Void No. 2 clashes with Void No. 5. Please re-check dimensions."},
        {"an empty cell", internal, {{0, empty_cell}}, "Void No. 1: e, f, g and h must be whole millimetres. Please re-check dimensions."},
        {"a fraction", internal, {{0, fraction}}, "Void No. 1: e, f, g and h must be whole millimetres. Please re-check dimensions."},
        {"a void without width", internal, {{0, zero_size}}, "Void No. 1: its sizes e and f must be above 0. Please re-check dimensions."},
    };
    for (const Case& c : cases) {
        std::array<VoidRow, kVoidCount> rows{};
        // Rows count from 0 but messages count voids from 1, so rows 1 and 4 are reported as Void
        // No. 2 and Void No. 5.
        for (const auto& [r, row] : c.voids) rows[static_cast<std::size_t>(r)] = row;
        const ApplyOutcome out = apply_voids(c.support, rows);
        EXPECT_EQ(out.error, c.error) << c.what;
        EXPECT_EQ(out.accepted, c.error.empty()) << c.what;
        if (!out.accepted) {
            // A refused Apply must not leave part of a reduction behind, even from voids that
            // passed their own checks.
            for (double r : out.perimeter_reductions) EXPECT_EQ(r, 0) << c.what;
        }
    }
}

TEST(HolesGeometry, OnlyVoidsWithinSixDepthsReduce) {
    // Six depths are 480 mm here, just short of the void's 500 mm.
    const HolesSupport s = support(kInternal, 400, 400, 0, 0, 80);
    // Right of and above the column: 300 mm across, 400 mm up: 500 mm clear.
    ApplyOutcome out = apply_voids(s, one_void(row_of_box(500, -700, 600, -600)));
    ASSERT_TRUE(out.accepted);
    EXPECT_NEAR(out.voids[0].clear_distance, 500, 1e-9);
    EXPECT_FALSE(out.voids[0].within_6d);
    EXPECT_FALSE(out.voids[0].corners);
    for (double r : out.perimeter_reductions) EXPECT_EQ(r, 0);
    // At d = 84, 6 d = 504: within.
    out = apply_voids(support(kInternal, 400, 400, 0, 0, 84), one_void(row_of_box(500, -700, 600, -600)));
    EXPECT_TRUE(out.voids[0].within_6d);
    EXPECT_GT(out.perimeter_reductions[1], 0);
    // A void touching the face is 0 mm clear of it.
    out = apply_voids(support(kInternal, 400, 400, 0, 0, 200), one_void(row_of_box(200, -50, 300, 50)));
    EXPECT_EQ(out.voids[0].clear_distance, 0);
    EXPECT_TRUE(out.voids[0].within_6d);
}

TEST(HolesGeometry, EachVoidAddsItsOwnCutsOnly) {
    const HolesSupport s = support(kInternal, 400, 400, 0, 0, 200);
    const VoidRow near = row_of_box(60, -600, 1100, -220);
    // This void lies left of the column and the other above and right of it, so their shadows
    // share no length and the separate reductions can simply be added.
    const VoidRow far_left = row_of_box(-900, 100, -600, 300);
    std::array<VoidRow, kVoidCount> both{};
    both[0] = near;
    both[3] = far_left;
    const ApplyOutcome sum = apply_voids(s, both);
    const ApplyOutcome a = apply_voids(s, one_void(near)), b = apply_voids(s, one_void(far_left));
    ASSERT_TRUE(sum.accepted);
    for (std::size_t i = 0; i < kPerimeterCount; ++i) {
        EXPECT_NEAR(sum.perimeter_reductions[i], a.perimeter_reductions[i] + b.perimeter_reductions[i], 1e-9);
        EXPECT_GE(sum.perimeter_reductions[i], 0);
    }
    // An Apply with nothing ticked reduces nothing.
    const ApplyOutcome none = apply_voids(s, {});
    EXPECT_TRUE(none.accepted);
    for (double r : none.perimeter_reductions) EXPECT_EQ(r, 0);
}

TEST(HolesGeometry, BoundingCornersFollowTheSidesOfTheBox) {
    struct Case {
        VoidBox box;
        std::optional<BoundingCorners> corners;
    };
    // The first corner leads to the second clockwise on the screen, through the shadow. A box
    // beside an axis is bounded by opposite corners; one straddling an axis by the two corners of
    // its near side. With the centre inside or on the box no two corners can bound a shadow, so
    // there is no result.
    const std::vector<Case> cases = {
        {{100, -300, 200, -100}, BoundingCorners{{100, -300}, {200, -100}}},
        {{-100, -300, 200, -100}, BoundingCorners{{-100, -100}, {200, -100}}},
        {{0, -300, 200, -100}, BoundingCorners{{0, -100}, {200, -100}}},  // an edge on the axis straddles
        {{-300, -300, -100, -100}, BoundingCorners{{-300, -100}, {-100, -300}}},
        {{-300, -100, -100, 100}, BoundingCorners{{-100, 100}, {-100, -100}}},
        {{-300, 100, -100, 300}, BoundingCorners{{-100, 300}, {-300, 100}}},
        {{-100, 100, 200, 300}, BoundingCorners{{200, 100}, {-100, 100}}},
        {{100, 100, 300, 300}, BoundingCorners{{300, 100}, {100, 300}}},
        {{100, -100, 300, 100}, BoundingCorners{{100, -100}, {100, 100}}},
        {{-100, -100, 100, 100}, std::nullopt},  // holds the centre
        {{-100, -100, 100, 0}, std::nullopt},    // the centre on its edge
    };
    for (const Case& c : cases) {
        const auto got = bounding_corners(c.box);
        ASSERT_EQ(got.has_value(), c.corners.has_value()) << c.box.x1 << " " << c.box.y1;
        if (!got) continue;
        EXPECT_EQ(got->first, c.corners->first) << c.box.x1 << " " << c.box.y1;
        EXPECT_EQ(got->second, c.corners->second) << c.box.x1 << " " << c.box.y1;
    }
}

TEST(HolesGeometry, AVerticalOrHorizontalShadowLineCutsOneSide) {
    const HolesSupport s = support(kInternal, 400, 400, 0, 0, 200);
    // A corner on x = 0 gives a vertical line; one on y = 0 a horizontal one.
    const VoidCuts up = perimeter_cuts(s, {{0, -600}, {400, -600}});
    EXPECT_NEAR(up.cut_a[1].x, 0, 1e-9);
    EXPECT_NEAR(up.cut_a[1].y, -500, 1e-9);
    const VoidCuts right = perimeter_cuts(s, {{300, -100}, {300, 0}});
    EXPECT_NEAR(right.cut_b[1].x, 500, 1e-9);
    EXPECT_NEAR(right.cut_b[1].y, 0, 1e-9);
    // The line through (300, -100) falls by a third of x: it is at y = -166.7 on perimeter 1's
    // side x = 500 and at -66.7 on the column's face x = 200. The other line stays on y = 0, so
    // these heights are the lengths cut.
    EXPECT_NEAR(right.reduction[1], 500.0 / 3, 1e-9);
    EXPECT_NEAR(right.reduction[0], 200.0 / 3, 1e-9);
}

TEST(HolesGeometry, WallsReduceNothing) {
    for (std::uint8_t position : {kWallEnd, kWallCorner, kWallEdge}) {
        // The void is about 212 mm from the column's corner, well within 6 d = 1200 mm, so the
        // zeros come from the wall position and not from distance.
        const ApplyOutcome out = apply_voids(support(position, 300, 300, 0, 0, 200), one_void(row_of_box(300, -400, 500, -300)));
        ASSERT_TRUE(out.accepted);
        for (double r : out.perimeter_reductions) EXPECT_EQ(r, 0);
    }
}

// The length of each perimeter as the design counts it (square and
// rectangular columns): the cuts are taken off these same pieces.
double design_perimeter_length(const HolesSupport& s, int i) {
    const double a = s.column_a, b = s.column_b, c = s.edge_c, dd = s.edge_d, d = s.effective_depth;
    // Holds for i from 1, since perimeter 0 is the face and does not fit the step of 0.75 d. For
    // an internal 400 by 300 mm column with d = 180, perimeter 1 is 800 + 600 + 2160 = 3560 mm and
    // perimeter 2 is 8 * 135 = 1080 mm longer.
    const double k = i - 1;
    switch (s.position) {
    case kInternal: return 2 * a + 2 * b + 12 * d + 8 * k * 0.75 * d;
    case kEdge: return 2 * a + b + 2 * c + 6 * d + 4 * k * 0.75 * d;
    case kInternalCorner: return a + b + c + dd + 3 * d + 2 * k * 0.75 * d;
    case kExternalCorner: return 2 * a + 2 * b + c + dd + 9 * d + 6 * k * 0.75 * d;
    default: return 0;
    }
}

double total_length(const std::vector<Segment>& segments) {
    double sum = 0;
    for (const Segment& s : segments) sum += std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
    return sum;
}

TEST(HolesGeometry, PerimetersAreTheOnesTheDesignMeasures) {
    for (std::uint8_t position : {kInternal, kEdge, kInternalCorner, kExternalCorner})
        for (double c : {50.0, 200.0, 700.0})
            for (int i = 1; i <= 8; ++i) {
                const HolesSupport s = support(position, 400, 300, c, 120, 180);
                EXPECT_NEAR(total_length(perimeter_segments(s, i)), design_perimeter_length(s, i), 1e-6)
                    << int(position) << " c " << c << " perimeter " << i;
            }
}

// Length of the perimeter within the void's shadow, by walking it in 0.1 mm
// steps and asking of each step's midpoint whether its direction from the
// centre lies between the two corners' directions.
double sampled_shadow_length(const std::vector<Segment>& perimeter, const BoundingCorners& corners) {
    const double a1 = std::atan2(corners.first.y, corners.first.x), a2 = std::atan2(corners.second.y, corners.second.x);
    // A void that does not hold the centre covers less than half a turn, so the difference is
    // brought into that range. Corners (-100, 100) and (-100, -100) are at 135 and -135 degrees:
    // -270 becomes 90, the short way across the left side.
    double span = a2 - a1;
    while (span > std::numbers::pi) span -= 2 * std::numbers::pi;
    while (span < -std::numbers::pi) span += 2 * std::numbers::pi;
    double sum = 0;
    for (const Segment& seg : perimeter) {
        const double len = std::hypot(seg.to.x - seg.from.x, seg.to.y - seg.from.y);
        // At least one step, so that a segment of no length does not divide by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(len / 0.1)));
        for (int k = 0; k < steps; ++k) {
            const double t = (k + 0.5) / steps;
            const double x = seg.from.x + t * (seg.to.x - seg.from.x), y = seg.from.y + t * (seg.to.y - seg.from.y);
            double off = std::atan2(y, x) - a1;
            while (off > std::numbers::pi) off -= 2 * std::numbers::pi;
            while (off < -std::numbers::pi) off += 2 * std::numbers::pi;
            const bool inside = span > 0 ? off >= 0 && off <= span : off <= 0 && off >= span;
            // Adding len / steps instead of 0.1 makes the steps of a segment add up to its exact
            // length.
            if (inside) sum += len / steps;
        }
    }
    return sum;
}

TEST(HolesGeometry, CutLengthsAgreeWithTheSampledShadowAtEveryPosition) {
    // The fixed seed repeats the same voids on every run, though another standard library may draw
    // different ones from the distributions.
    std::mt19937 random(15);
    int compared = 0, reduced = 0;
    for (std::uint8_t position : {kInternal, kEdge, kInternalCorner, kExternalCorner})
        for (bool rectangular : {false, true}) {
            const HolesSupport s = support(position, 400, rectangular ? 650 : 400, 150, 220, 190);
            std::uniform_int_distribution<int> at(-1400, 1400), size(20, 600);
            int found = 0;
            while (found < 12) {
                const int x1 = at(random), y1 = at(random);
                // Doubled sizes keep the sums of the box edges even, so row_of_box loses no half
                // millimetre.
                const VoidRow row = row_of_box(x1, y1, x1 + 2 * size(random), y1 + 2 * size(random));
                const ApplyOutcome out = apply_voids(s, one_void(row));
                // Refused voids and those without a shadow, such as any beyond 6 d, are drawn
                // again until twelve count.
                if (!out.accepted || !out.voids[0].corners) continue;
                ++found;
                for (int i = 0; i < kPerimeterCount; ++i) {
                    const double sampled = sampled_shadow_length(perimeter_segments(s, i), *out.voids[0].corners);
                    // Sampling misplaces a shadow line's crossing by at most half a step, 0.05 mm,
                    // so 1 mm leaves ample room.
                    EXPECT_NEAR(out.perimeter_reductions[static_cast<std::size_t>(i)], sampled, 1.0)
                        << "position " << int(position) << " perimeter " << i << " void " << row.cells[0] << " "
                        << row.cells[1] << " " << row.cells[2] << " " << row.cells[3];
                    ++compared;
                    if (sampled > 1) ++reduced;
                }
            }
        }
    EXPECT_EQ(compared, 4 * 2 * 12 * kPerimeterCount);
    EXPECT_GT(reduced, compared / 2);  // most voids cut most perimeters
}

TEST(HolesGeometry, ShadowLinesEndAtTheSlabEdgeOnTheMainLayout) {
    // Edge column, a void above and right of it: line A leaves the slab
    // before it reaches the sides of perimeter 7.
    const HolesSupport s = support(kEdge, 400, 400, 100, 0, 200, 8);
    const ApplyOutcome out = apply_voids(s, one_void(row_of_box(250, -280, 1200, -210)));
    ASSERT_TRUE(out.accepted) << out.error;
    const VoidOutcome& v = out.voids[0];
    ASSERT_TRUE(v.corners);
    const auto holes_window = shadow_lines(s, *v.corners, v.cuts, false);
    const auto main_layout = shadow_lines(s, *v.corners, v.cuts, true);
    // Centre to both corners, A to the edge, B to its cut; the holes window
    // also runs along the edge to A's cut at the perimeter's end.
    ASSERT_EQ(main_layout.size(), 4u);
    ASSERT_EQ(holes_window.size(), 5u);
    // Line A through (250, -280) reaches the slab edge y = -300 at about x = 268, far short of
    // perimeter 7's side at x = 1400.
    EXPECT_NEAR(main_layout[2].to.y, -300, 1e-9);
    EXPECT_NEAR(holes_window[3].to.x, v.cuts.cut_a[7].x, 1e-9);
    EXPECT_NEAR(v.cuts.cut_a[7].y, -300, 1e-9);
}

TEST(HolesGeometry, SupportAsTheHolesDrawingsSeeIt) {
    struct Case {
        std::uint8_t shape, position;
        int a, b, c, d;
        double want_a, want_b, want_c, want_d;
    };
    // Square and circular columns take both sizes from column_size_x, so their b of 0 is not used.
    // An edge distance counts only where the position has that edge, and a negative one shortens
    // the column: 400 with -50 gives a = 350 and c = 0.
    const std::vector<Case> cases = {
        {kSquare, kInternal, 400, 0, 100, 100, 400, 400, 0, 0},      // no edges at an internal column
        {kSquare, kEdge, 400, 0, -50, 70, 350, 400, 0, 0},           // the part beyond the edge does not count
        {kRectangular, kEdge, 400, 600, 120, 70, 400, 600, 120, 0},
        {kRectangular, kInternalCorner, 400, 600, 120, 70, 400, 600, 120, 70},
        {kCircular, kExternalCorner, 500, 0, 80, 90, 500, 500, 80, 90},
        {kSquare, kInternal, 400, 0, -50, 0, 400, 400, 0, 0},
    };
    for (const Case& c : cases) {
        DesignState s;
        s.column_shape = c.shape;
        s.column_position = c.position;
        s.column_size_x = c.a;
        s.column_size_y = c.b;
        s.edge_distance_x = c.c;
        s.edge_distance_y = c.d;
        const HolesSupport h = holes_support(s);
        EXPECT_EQ(h.column_a, c.want_a) << int(c.position) << " " << c.c;
        EXPECT_EQ(h.column_b, c.want_b) << int(c.position) << " " << c.c;
        EXPECT_EQ(h.edge_c, c.want_c) << int(c.position) << " " << c.c;
        EXPECT_EQ(h.edge_d, c.want_d) << int(c.position) << " " << c.c;
    }
}

TEST(HolesGeometry, TokenReader) {
    const std::string line = "10 -20 0 1 7";
    struct Case {
        std::string line, separator;
        int n;
        std::string token;
    };
    // Tokens count from 1, and a number outside the line gives an empty token. Neighbouring
    // separators are not merged, so the two blanks in "a  b" enclose an empty second token and b
    // is the third.
    const std::vector<Case> cases = {
        {line, " ", 5, "7"}, {line, " ", 1, "10"}, {line, " ", 6, ""}, {line, " ", 2, "-20"},
        {"a  b", " ", 2, ""}, {"a  b", " ", 3, "b"}, {"", " ", 1, ""}, {"x;y", ";", 2, "y"}, {line, " ", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(get_token(c.line, c.separator, c.n), c.token) << c.line << " " << c.n;
}

}  // namespace
}  // namespace mavrel::holes
