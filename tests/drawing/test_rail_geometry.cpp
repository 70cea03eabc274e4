#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "drawing/drawing_state.h"
#include "drawing/layout_driver.h"
#include "drawing/rail_geometry.h"

using namespace mavrel;

namespace {

// A rail as (x, y, direction), y upward.
using Start = std::tuple<int, int, int>;

std::vector<Start> starts(const std::vector<Rail>& rails, RailKind kind = RailKind::Design) {
    std::vector<Start> out;
    for (const Rail& r : rails)
        if (r.kind == kind) out.emplace_back(r.start.x, r.start.y, r.direction);
    return out;
}

template <std::size_t N>
std::array<int, 100> table(const int (&gaps)[N]) {
    std::array<int, 100> t{};
    std::copy(std::begin(gaps), std::end(gaps), t.begin());
    return t;
}

// d = 200 (0.75 d = 150), two studs 100 and 150 mm apart: rails of 350 mm.
DesignState support(int position, int a, int b = 0, int c = 0, int e = 0) {
    DesignState s;
    s.column_position = static_cast<std::uint8_t>(position);
    s.column_shape = position >= kWallEnd ? kWall : (b != 0 ? kRectangular : kSquare);
    s.column_size_x = a;
    s.column_size_y = b;
    s.edge_distance_x = c;
    s.edge_distance_y = e;
    s.effective_depth = 200;
    s.studs_per_rail = 2;
    s.first_stud_distance = 100;
    s.stud_spacing = 150;
    s.rail_length = 350;
    return s;
}

}  // namespace

TEST(RailGeometry, InternalColumnCornerGroupsAndSides) {
    // a = 400, three studs 105 and 160 mm apart: rails of 530 mm.
    DesignState s = support(kInternal, 400);
    s.studs_per_rail = 3;
    s.first_stud_distance = 105;
    s.stud_spacing = 160;
    s.rail_length = 530;
    s.rails_top = s.rails_bottom = s.rails_left = s.rails_right = 1;
    s.rail_spacing_top = s.rail_spacing_bottom = s.rail_spacing_left = s.rail_spacing_right = table({305, 305});

    const LayoutGeometry g = layout_geometry(s);
    const std::vector<Start> expected = {
        {-625, 200, 0}, {-465, 200, 0}, {-305, 200, 0},    // top-left corner
        {0, 200, 0},                                       // top side
        {305, 200, 0},  {465, 200, 0},  {625, 200, 0},     // top-right corner
        {-625, -730, 0}, {-465, -730, 0}, {-305, -730, 0}, // bottom-left corner
        {0, -730, 0},                                      // bottom side
        {305, -730, 0}, {465, -730, 0}, {625, -730, 0},    // bottom-right corner
        {-200, 0, 90},                                     // left side, along the face
        {730, 0, 90},                                      // right side, from its far end
    };
    EXPECT_EQ(starts(g.rails), expected);
    for (std::size_t i = 0; i < g.rails.size(); ++i) EXPECT_EQ(g.rails[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(g.support.shape, SupportOutline::Shape::Rectangle);
    EXPECT_EQ(g.support.left, -200);
    EXPECT_EQ(g.support.top, 200);
    EXPECT_TRUE(g.slab_edges.empty());

    // Studs: s0 from the start, then every s; the right rail's first stud is
    // its outermost.
    EXPECT_EQ(g.rails[0].studs, (std::vector<PointMm>{{-625, 305}, {-625, 465}, {-625, 625}}));
    EXPECT_EQ(g.rails[15].studs, (std::vector<PointMm>{{625, 0}, {465, 0}, {305, 0}}));

    // Turning the top-left group gives horizontal rails over the same nine studs.
    DesignState turned = s;
    turned.side_rotation = {true, false, false, false};
    const LayoutGeometry t = layout_geometry(turned);
    const std::vector<Start> turned_starts = starts(t.rails);
    EXPECT_EQ(std::vector<Start>(turned_starts.begin(), turned_starts.begin() + 3),
              (std::vector<Start>{{-200, 625, 90}, {-200, 465, 90}, {-200, 305, 90}}));
    auto studs_of_group = [](const LayoutGeometry& l) {
        std::vector<std::pair<int, int>> studs;
        for (int i = 0; i < 3; ++i)
            for (const PointMm& p : l.rails[static_cast<std::size_t>(i)].studs) studs.emplace_back(p.x, p.y);
        std::sort(studs.begin(), studs.end());
        return studs;
    };
    EXPECT_EQ(studs_of_group(t), studs_of_group(g));

    // A side without rails draws nothing and takes no number.
    DesignState bare = s;
    bare.rails_top = 0;
    const LayoutGeometry b = layout_geometry(bare);
    ASSERT_EQ(b.rails.size(), 15u);
    EXPECT_EQ(b.rails[3].start, (PointMm{305, 200}));
    EXPECT_EQ(b.rails[3].number, 4);
}

TEST(RailGeometry, RailsOfEveryPosition) {
    // d = 200, s0 = 100, s = 150, L = 350 throughout.
    struct Case {
        const char* name;
        DesignState s;
        std::vector<Start> rails;
    };
    auto with = [](DesignState s, auto change) {
        change(s);
        return s;
    };

    // Edge: a = 400, c = 300; left and right from the slab edge y = 500.
    DesignState edge = support(kEdge, 400, 0, 300);
    edge.rails_bottom = 1, edge.rails_left = edge.rails_right = 2;
    edge.rail_spacing_bottom = table({300, 300});
    edge.rail_spacing_left = edge.rail_spacing_right = table({325, 325});
    const std::vector<Start> edge_bottom = {{-450, -550, 0}, {-300, -550, 0}, {0, -550, 0}, {300, -550, 0},
                                            {450, -550, 0}};
    auto edge_rails = [&](std::vector<Start> sides) {
        std::vector<Start> r = edge_bottom;
        r.insert(r.end(), sides.begin(), sides.end());
        return r;
    };

    // Internal corner: a = 400, c = 300, e = 250; the slab corner at (-450, 500).
    DesignState corner = support(kInternalCorner, 400, 0, 300, 250);
    corner.rails_bottom = corner.rails_right = 2;
    corner.rail_spacing_bottom = table({300, 300});
    corner.rail_spacing_right = table({325, 325});

    // External corner: the same support, slab corner at (-450, 500).
    DesignState external = support(kExternalCorner, 400, 0, 300, 250);
    external.rails_top = 2, external.rails_bottom = 1, external.rails_left = 2, external.rails_right = 1;
    external.rail_spacing_top = table({300, 300});
    external.rail_spacing_bottom = external.rail_spacing_right = table({300, 300});
    external.rail_spacing_left = table({325, 325});

    // Wall end: 200 mm wide (b), its end face at y = -125 (a = 250).
    DesignState wall_end = support(kWallEnd, 250, 200);
    wall_end.rails_bottom = wall_end.rails_left = wall_end.rails_right = 1;
    wall_end.rail_spacing_bottom = table({200, 200});
    wall_end.rail_spacing_left = wall_end.rail_spacing_right = table({200});

    // Wall corner: 400 mm corner block; wall lines x = -200 and y = 200.
    DesignState wall_corner = support(kWallCorner, 400, 200);
    wall_corner.rails_bottom = wall_corner.rails_right = 1;
    wall_corner.rail_spacing_bottom = wall_corner.rail_spacing_right = table({350});

    // Wall edge: wall 400 (x) by 200 (y), slab edge at y = 400.
    DesignState wall_edge = support(kWallEdge, 400, 200, 300);
    wall_edge.rails_bottom = 1, wall_edge.rails_right = 2;
    wall_edge.rail_spacing_bottom = table({350});
    wall_edge.rail_spacing_right = table({225, 225});

    const Case cases[] = {
        {"edge", edge, edge_rails({{-200, 350, 90}, {-200, 25, 90}, {550, 350, 90}, {550, 25, 90}})},
        {"edge, one middle rail each side", with(edge, [](DesignState& s) { s.rail_group_flags.sides_single = true; }),
         edge_rails({{-200, 150, 90}, {550, 150, 90}})},
        {"edge, no side rails", with(edge, [](DesignState& s) { s.rail_group_flags.sides_dropped = true; }),
         edge_bottom},
        // Spread to the slab edge: span 800 mm in three gaps.
        {"edge, spread to the slab edge", with(edge, [](DesignState& s) {
             s.side_gap_reset = {true, true, false, false};
             s.rail_spacing_left = s.rail_spacing_right = table({266, 268, 266});
         }),
         edge_rails({{-200, 234, 90}, {-200, -34, 90}, {550, 234, 90}, {550, -34, 90}})},
        // Rails taken off by hand: the picture shows what the design counts.
        {"edge, every left rail taken off", with(edge, [](DesignState& s) { s.rails_left = 0; }),
         edge_rails({{550, 350, 90}, {550, 25, 90}})},
        {"internal corner", corner,
         {{-300, -550, 0}, {0, -550, 0}, {300, -550, 0}, {450, -550, 0}, {550, 350, 90}, {550, 25, 90}}},
        {"internal corner, middle rails", with(corner, [](DesignState& s) {
             s.rail_group_flags.bottom_single = true;
             s.rail_group_flags.right_single = true;
         }),
         {{-125, -550, 0}, {300, -550, 0}, {450, -550, 0}, {550, 150, 90}}},
        {"internal corner, no bottom rails, turned corner",
         with(corner, [](DesignState& s) {
             s.rail_group_flags.bottom_dropped = true;
             s.side_rotation = {false, false, false, true};
         }),
         {{550, -300, 90}, {550, -450, 90}, {550, 350, 90}, {550, 25, 90}}},
        {"external corner", external,
         {{-300, 200, 0}, {0, 200, 0},                      // top side from the slab edge x = -450
          {300, 200, 0}, {450, 200, 0},                     // top-right corner
          {-450, -550, 0}, {-300, -550, 0},                 // bottom-left corner
          {0, -550, 0},                                     // bottom side
          {300, -550, 0}, {450, -550, 0},                   // bottom-right corner
          {550, 0, 90},                                     // right side
          {-200, 350, 90}, {-200, 25, 90}}},                // left side from the slab edge y = 500
        {"external corner, middle rails", with(external, [](DesignState& s) {
             s.rail_group_flags.top_single = true;
             s.rail_group_flags.left_single = true;
         }),
         {{-125, 200, 0}, {300, 200, 0}, {450, 200, 0}, {-450, -550, 0}, {-300, -550, 0}, {0, -550, 0},
          {300, -550, 0}, {450, -550, 0}, {550, 0, 90}, {-200, 150, 90}}},
        {"wall end", wall_end,
         {{-350, -475, 0}, {-200, -475, 0}, {0, -475, 0}, {200, -475, 0}, {350, -475, 0}, {-100, -25, 90},
          {450, -25, 90}}},
        {"wall corner", wall_corner, {{-50, -550, 0}, {300, -550, 0}, {450, -550, 0}, {550, 50, 90}}},
        {"wall corner, middle rails", with(wall_corner, [](DesignState& s) {
             s.rail_group_flags.bottom_single = true;
             s.rail_group_flags.right_single = true;
         }),
         {{0, -550, 0}, {300, -550, 0}, {450, -550, 0}, {550, 0, 90}}},
        {"wall edge", wall_edge, {{-50, -450, 0}, {300, -450, 0}, {450, -450, 0}, {550, 250, 90}, {550, 25, 90}}},
        {"wall edge, right middle rail",
         with(wall_edge, [](DesignState& s) { s.rail_group_flags.right_single = true; }),
         {{-50, -450, 0}, {300, -450, 0}, {450, -450, 0}, {550, 150, 90}}},
        // A rectangular column is b wide: a = 300 along y, b = 500 along x.
        {"rectangular edge", with(support(kEdge, 300, 500, 200), [](DesignState& s) {
             s.rails_bottom = 1, s.rails_left = s.rails_right = 1;
             s.rail_spacing_bottom = table({350, 350});
             s.rail_spacing_left = s.rail_spacing_right = table({450});
         }),
         {{-500, -500, 0}, {-350, -500, 0}, {0, -500, 0}, {350, -500, 0}, {500, -500, 0}, {-250, 200, 90},
          {600, 200, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutGeometry g = layout_geometry(c.s);
        EXPECT_EQ(starts(g.rails), c.rails);
        EXPECT_TRUE(starts(g.rails, RailKind::Ghost).empty());
        for (std::size_t i = 0; i < g.rails.size(); ++i) {
            const Rail& r = g.rails[i];
            EXPECT_EQ(r.number, static_cast<int>(i) + 1);
            ASSERT_EQ(r.studs.size(), 2u);
            const PointMm first = r.direction == 0 ? PointMm{r.start.x, r.start.y + 100} : PointMm{r.start.x - 100, r.start.y};
            const PointMm second = r.direction == 0 ? PointMm{r.start.x, r.start.y + 250} : PointMm{r.start.x - 250, r.start.y};
            EXPECT_EQ(r.studs[0], first);
            EXPECT_EQ(r.studs[1], second);
        }
    }
}

TEST(RailGeometry, SupportOutlinesAndSlabEdges) {
    const ViewBox view{-900, 900, -900, 900};
    struct Case {
        const char* name;
        DesignState s;
        SupportOutline::Shape shape;
        std::vector<std::array<double, 4>> edges;  // x1, y1, x2, y2
    };
    DesignState circular = support(kInternal, 450);
    circular.column_shape = kCircular;
    const Case cases[] = {
        {"internal circular", circular, SupportOutline::Shape::Ellipse, {}},
        {"edge", support(kEdge, 400, 0, 300), SupportOutline::Shape::Rectangle, {{-800, 500, 800, 500}}},
        // Slab in the quadrant below and to the right of its corner.
        {"internal corner", support(kInternalCorner, 400, 0, 300, 250), SupportOutline::Shape::Rectangle,
         {{-450, 500, 700, 500}, {-450, 500, -450, -700}}},
        // Slab in three quadrants; the edges run up and to the left.
        {"external corner", support(kExternalCorner, 400, 0, 300, 250), SupportOutline::Shape::Rectangle,
         {{-450, 500, -700, 500}, {-450, 500, -450, 700}}},
        {"wall edge", support(kWallEdge, 400, 200, 300), SupportOutline::Shape::Wall, {{-800, 400, 800, 400}}},
        {"wall end", support(kWallEnd, 250, 200), SupportOutline::Shape::Wall, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutGeometry g = layout_geometry(c.s, view);
        EXPECT_EQ(g.support.shape, c.shape);
        ASSERT_EQ(g.slab_edges.size(), c.edges.size());
        for (std::size_t i = 0; i < c.edges.size(); ++i) {
            const SegmentF& e = g.slab_edges[i];
            EXPECT_EQ((std::array<double, 4>{e.from.x, e.from.y, e.to.x, e.to.y}), c.edges[i]) << i;
        }
    }

    // Walls: the wall end runs up to the top border, the wall corner's arms
    // to the left and top borders, the wall edge to 100 mm short of the left.
    const LayoutGeometry end = layout_geometry(support(kWallEnd, 250, 200), view);
    EXPECT_EQ(end.support.left, -100);
    EXPECT_EQ(end.support.bottom, -125);
    ASSERT_EQ(end.support.wall_faces.size(), 3u);
    EXPECT_EQ(end.support.wall_faces[0].from.y, 900);
    EXPECT_EQ(end.support.wall_faces[1].from.y, -125);

    const LayoutGeometry corner = layout_geometry(support(kWallCorner, 400, 200), view);
    ASSERT_EQ(corner.support.wall_area.size(), 6u);
    const std::vector<std::pair<double, double>> l_shape = {{-900, -200}, {200, -200}, {200, 900},
                                                            {0, 900},     {0, 0},      {-900, 0}};
    for (std::size_t i = 0; i < l_shape.size(); ++i) {
        EXPECT_EQ(corner.support.wall_area[i].x, l_shape[i].first) << i;
        EXPECT_EQ(corner.support.wall_area[i].y, l_shape[i].second) << i;
    }

    const LayoutGeometry wall_edge = layout_geometry(support(kWallEdge, 400, 200, 300), view);
    EXPECT_EQ(wall_edge.support.wall_area.front().x, -800);
    EXPECT_EQ(wall_edge.support.top, 100);
}

TEST(RailGeometry, GhostRailsBeyondFarSlabEdges) {
    // The free-edge tables come from the layout driver's rule; d = 200,
    // s0 = 100, L = 350: an edge counts as far from 400 mm.
    struct Case {
        const char* name;
        DesignState s;
        std::vector<Start> ghosts;
    };
    const Case cases[] = {
        {"edge, far", support(kEdge, 400, 0, 600), {{-100, 200, 0}, {100, 200, 0}}},
        {"edge, near", support(kEdge, 400, 0, 399), {}},
        {"internal corner, both edges far", support(kInternalCorner, 400, 0, 600, 600),
         {{-200, 650, 90}, {-200, 413, 90}, {-200, 176, 90}, {-200, -61, 90},  // along the left face
          {-100, 200, 0}, {100, 200, 0}}},                                       // on the top face
        {"internal corner, top edge far", support(kInternalCorner, 400, 0, 600, 100),
         {{-150, 200, 0}, {75, 200, 0}}},
        {"internal corner, left edge far", support(kInternalCorner, 400, 0, 300, 600),
         {{-200, 350, 90}, {-200, 134, 90}, {-200, -82, 90}}},
        {"wall edge, far", support(kWallEdge, 400, 200, 700), {{-50, 100, 0}, {125, 100, 0}}},
        {"wall edge, near", support(kWallEdge, 400, 200, 399), {}},
        {"wall end", support(kWallEnd, 250, 200, 900), {}},
        {"external corner", support(kExternalCorner, 400, 0, 900, 900), {}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        set_free_edge_spacings(c.s);
        const std::vector<Rail> ghosts = ghost_rails(c.s);
        EXPECT_EQ(starts(ghosts, RailKind::Ghost), c.ghosts);
        for (std::size_t i = 0; i < ghosts.size(); ++i) {
            EXPECT_EQ(ghosts[i].kind, RailKind::Ghost);
            EXPECT_EQ(ghosts[i].number, kFirstGhostRailNumber + static_cast<int>(i));
            EXPECT_EQ(ghosts[i].studs.size(), 2u);
        }
        // The layout carries them after its design rails, numbered apart.
        const LayoutGeometry g = layout_geometry(c.s);
        EXPECT_EQ(starts(g.rails, RailKind::Ghost), c.ghosts);
        for (const Rail& r : g.rails)
            if (r.kind == RailKind::Design) {
                EXPECT_LT(r.number, kFirstGhostRailNumber);
            }
    }
}

TEST(RailGeometry, CrossesInEveryGapOfASideOverTheLimit) {
    // Internal a = 400, s0 = 105, s = 160, L = 530: four top rails in five
    // gaps of 122 mm from x = -305.
    DesignState s = support(kInternal, 400);
    s.studs_per_rail = 3;
    s.first_stud_distance = 105;
    s.stud_spacing = 160;
    s.rail_length = 530;
    s.rails_top = 4;
    s.rail_spacing_top = table({122, 122, 122, 122, 122});
    s.needs_rail_top = true;
    LayoutGeometry g = layout_geometry(s);
    EXPECT_EQ(g.spacing_marks,
              (std::vector<PointMm>{{-244, 465}, {-122, 465}, {0, 465}, {122, 465}, {244, 465}}));
    EXPECT_EQ(g.spacing_exceeded, std::vector<Side>{Side::Top});

    // Right side: half-way along the rails, x = W/2 + L/2.
    s.needs_rail_top = false;
    s.needs_rail_right = true;
    s.rails_right = 1;
    s.rail_spacing_right = table({400, 210});
    g = layout_geometry(s);
    EXPECT_EQ(g.spacing_marks, (std::vector<PointMm>{{465, 105}, {465, -200}}));

    // A free-edge side: a cross in each gap between its rails and on to the
    // corner group; the 0.75 d from the slab edge is no spacing.
    DesignState edge = support(kEdge, 400, 0, 300);
    edge.rails_left = 2;
    edge.rail_spacing_left = table({325, 325});
    edge.needs_rail_left = true;
    g = layout_geometry(edge);
    EXPECT_EQ(g.spacing_marks, (std::vector<PointMm>{{-375, 187}, {-375, -137}}));
    EXPECT_EQ(g.spacing_exceeded, std::vector<Side>{Side::Left});

    // Spread to the slab edge, the first gap starts at the edge.
    edge.side_gap_reset = {true, false, false, false};
    edge.rail_spacing_left = table({266, 268, 266});
    g = layout_geometry(edge);
    EXPECT_EQ(g.spacing_marks, (std::vector<PointMm>{{-375, 367}, {-375, 100}, {-375, -167}}));

    // A side the position does not test is never marked.
    DesignState corner = support(kInternalCorner, 400, 0, 300, 250);
    corner.rails_bottom = corner.rails_right = 1;
    corner.needs_rail_left = corner.needs_rail_top = true;
    g = layout_geometry(corner);
    EXPECT_TRUE(g.spacing_marks.empty());
    EXPECT_TRUE(g.spacing_exceeded.empty());
    corner.needs_rail_bottom = true;
    EXPECT_EQ(layout_geometry(corner).spacing_exceeded, std::vector<Side>{Side::Bottom});
}

TEST(RailGeometry, TestedSidesByPosition) {
    using V = std::vector<Side>;
    const V all = {Side::Top, Side::Bottom, Side::Left, Side::Right};
    const V three = {Side::Bottom, Side::Left, Side::Right};
    const V two = {Side::Bottom, Side::Right};
    EXPECT_EQ(tested_sides(kInternal), all);
    EXPECT_EQ(tested_sides(kInternalCorner), two);
    EXPECT_EQ(tested_sides(kExternalCorner), all);
    EXPECT_EQ(tested_sides(kEdge), three);
    EXPECT_EQ(tested_sides(kWallEnd), three);
    EXPECT_EQ(tested_sides(kWallCorner), two);
    EXPECT_EQ(tested_sides(kWallEdge), two);
}

TEST(DrawingState, ScaleByPosition) {
    struct Case {
        const char* name;
        DesignState s;
        double extent;
    };
    DesignState rect_corner = support(kInternalCorner, 300, 500, 400, 100);
    DesignState rect_edge = support(kEdge, 300, 500, 100);
    const Case cases[] = {
        {"internal", support(kInternal, 400), 400 + 700},
        {"internal, rectangular, b the wider", support(kInternal, 300, 500), 500 + 700},
        {"internal corner", support(kInternalCorner, 400, 0, 300, 250), 400 + 300 + 300 + 350},
        {"internal corner, rectangular", rect_corner, 700 + 300 + 350},      // max(a + c, b + e)
        {"external corner", support(kExternalCorner, 400, 0, 300, 250), 700 + 700},
        {"edge, far slab edge", support(kEdge, 400, 0, 600), 400 + 600 + 350},
        {"edge, near slab edge", support(kEdge, 400, 0, 100), 400 + 700},
        {"edge, rectangular", rect_edge, 500 + 700},                          // max(a + c + L, b + 2 L)
        {"wall end", support(kWallEnd, 250, 200), 750 + 350},
        {"wall corner", support(kWallCorner, 400, 200), 400 + 300 + 350},
        {"wall edge", support(kWallEdge, 400, 200, 300), 800 + 300 + 350},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(layout_extent(c.s), c.extent);
        c.s.zoom_factor = 1.5;
        set_drawing_scale(c.s, LayoutImageKind::Main, kMainImageSize);
        EXPECT_DOUBLE_EQ(c.s.drawing_scale, 0.8 * 369 / (c.extent + 0.01) * 1.5);
        EXPECT_EQ(c.s.rail_strip_width_screen, 16);
    }

    // The holes window shows eight depths whatever the position.
    DesignState holes = support(kEdge, 400, 0, 600);
    set_drawing_scale(holes, LayoutImageKind::Holes, kHolesImageSize);
    EXPECT_DOUBLE_EQ(holes.drawing_scale, 0.1453125);

    // Strips narrower than a pixel are drawn a pixel wide.
    DesignState far = support(kInternal, 400);
    far.zoom_factor = 0.2;
    set_drawing_scale(far, LayoutImageKind::Main, kMainImageSize);
    ASSERT_LT(16 * far.drawing_scale, 1);
    EXPECT_DOUBLE_EQ(far.rail_strip_width_screen, 1 / far.drawing_scale);

    // Another surface keeps its scale.
    DesignState other = support(kInternal, 400);
    other.drawing_scale = 2;
    set_drawing_scale(other, LayoutImageKind::Other, 1000);
    EXPECT_EQ(other.drawing_scale, 2);
}

TEST(DrawingState, CentreOfThePicture) {
    DesignState s = support(kInternal, 400);
    s.drawing_scale = 0.3;
    centre_drawing(s, LayoutImageKind::Main, kMainImageSize, kMainImageSize);
    EXPECT_EQ(s.drawing_origin_x, 184);
    EXPECT_EQ(s.drawing_origin_y, 184);

    // One-sided layouts shift up and to the left by Trunc(L / 2 x scale) = 52.
    for (int position : {kInternalCorner, kWallCorner}) {
        DesignState corner = support(position, 400, 200, 300, 250);
        corner.drawing_scale = 0.3;
        centre_drawing(corner, LayoutImageKind::Main, kMainImageSize, kMainImageSize);
        EXPECT_EQ(corner.drawing_origin_x, 132) << position;
        EXPECT_EQ(corner.drawing_origin_y, 132) << position;
    }
    DesignState holes = support(kInternalCorner, 400, 0, 300, 250);
    centre_drawing(holes, LayoutImageKind::Holes, kHolesImageSize, kHolesImageSize);
    EXPECT_EQ(holes.drawing_origin_x, 232);

    // A moved view stays where it was put.
    DesignState moved = support(kInternalCorner, 400, 0, 300, 250);
    moved.view_moved = true;
    moved.drawing_origin_x = 10;
    moved.drawing_origin_y = 20;
    moved.drawing_scale = 0.3;
    centre_drawing(moved, LayoutImageKind::Main, kMainImageSize, kMainImageSize);
    EXPECT_EQ(moved.drawing_origin_x, 10);
    EXPECT_EQ(moved.drawing_origin_y, 20);
}

TEST(DrawingState, SpacingVerdictAndNote) {
    DesignState s;
    s.effective_depth = 200;
    set_spacing_verdict(s, false);
    EXPECT_TRUE(s.spacing_within_limit);
    EXPECT_EQ(s.view.spacing_note, "Maximum spacing: 300 mm");
    EXPECT_FALSE(s.view.spacing_note_red);
    set_spacing_verdict(s, true);
    EXPECT_FALSE(s.spacing_within_limit);
    EXPECT_EQ(s.view.spacing_note, "Spacing exceeds 1.5*d (300 mm)");
    EXPECT_TRUE(s.view.spacing_note_red);
    // 1.5 x 215.4 = 323.1: truncated, not rounded.
    EXPECT_EQ(spacing_note(215.4, false), "Maximum spacing: 323 mm");
    EXPECT_EQ(spacing_note(215.4, true), "Spacing exceeds 1.5*d (323 mm)");
    EXPECT_EQ(spacing_note(215.99, false), "Maximum spacing: 323 mm");
}
