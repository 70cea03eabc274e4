#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "design/layout.h"

using namespace mavrel;

namespace {

struct Support {
    int position;
    int a, b, c, e;
    double d;
    int s0;
};

DesignState state_for(const Support& sup, std::initializer_list<double> required, int max_diameter = 25) {
    DesignState s;
    s.column_position = static_cast<std::uint8_t>(sup.position);
    s.column_shape = sup.position >= kWallEnd ? kWall : (sup.b != 0 ? kRectangular : kSquare);
    s.column_size_x = sup.a;
    s.column_size_y = sup.b;
    s.edge_distance_x = sup.c;
    s.edge_distance_y = sup.e;
    s.effective_depth = sup.d;
    s.first_stud_distance = sup.s0;
    s.studs_per_rail = static_cast<std::uint8_t>(required.size());
    std::size_t i = 0;
    for (double r : required) s.required_area[i++] = r;
    s.max_stud_diameter = static_cast<std::uint8_t>(max_diameter);
    s.layout_drawable = true;
    return s;
}

Settings allowing(std::initializer_list<int> diameters, StudSurface surface = StudSurface::Smooth) {
    Settings settings;
    settings.allowed_diameter.fill(false);
    for (int d : diameters) settings.allowed_diameter[static_cast<std::size_t>(stud_diameter_index(d) - 1)] = true;
    settings.stud_surface = surface;
    return settings;
}

struct LayoutRun {
    LayoutOutcome outcome;
    RecordingMessages messages;
};

// The steps of the layout drawing that work on the rails: the starting
// layout, the solver, the free-edge spreading and the spacing tables.
LayoutRun lay_out(DesignState& s, const Settings& settings = Settings{}, const MainInputs& form = MainInputs{}) {
    LayoutRun run{LayoutOutcome::Laid, {}};
    const DesignInputs in{form, settings};
    if (!solve_minimum_layout(s)) {
        run.outcome = LayoutOutcome::NoSolution;
        return run;
    }
    run.outcome = solve_rail_layout(s, in, run.messages);
    if (run.outcome == LayoutOutcome::Laid) {
        spread_free_edges(s);
        place_rails_on_sides(s);
    }
    return run;
}

std::vector<int> table(const std::array<int, 100>& t) {
    std::vector<int> out;
    for (int v : t)
        if (v != 0) out.push_back(v);
    return out;
}

}  // namespace

// One worked layout per support position: d = 200 (1.5 d = 300, 0.75 d = 150),
// s0 = 100. Each was worked by hand from the zone, gap and area rules.
TEST(RailLayout, WorkedLayoutPerPosition) {
    struct Case {
        const char* name;
        Support support;
        std::vector<double> required;
        int max_diameter;
        int diameter;
        SideRails rails;
        std::array<int, 4> zones;     // top-bottom, left-right, top edge, left edge
        std::array<int, 4> gaps;      // top, bottom, left, right
        std::array<int, 4> spacings;  // after the free-edge spreading
        std::array<bool, 4> reset;    // left, right, bottom, top
        std::vector<int> studs;
        std::vector<int> top, bottom, left, right;
    };
    const Case cases[] = {
        // Short at 10 and 12 mm with one rail a side: top and bottom on the tie,
        // then left and right for the wider spacing, until 12 mm suffices.
        {"internal", {kInternal, 300, 0, 0, 0, 200, 100}, {1200, 3000, 3000}, 12,
         12, {2, 2, 2, 2}, {500, 500, 0, 0}, {3, 3, 3, 3}, {166, 166, 166, 166}, {},
         {12, 20, 28}, {166, 168, 166}, {166, 168, 166}, {166, 168, 166}, {166, 168, 166}},
        // 12 mm has the area with one rail a side but 500 and 450 mm spacings:
        // a rail each, and then 10 mm is enough.
        {"internal corner", {kInternalCorner, 300, 0, 200, 250, 200, 100}, {300, 900}, 25,
         10, {0, 2, 0, 2}, {500, 450, 0, 0}, {0, 2, 0, 2}, {0, 250, 0, 225}, {},
         {5, 7}, {}, {250, 250}, {}, {225, 225}},
        {"external corner", {kExternalCorner, 300, 0, 100, 400, 200, 100}, {600, 1500}, 25,
         10, {3, 1, 2, 1}, {500, 500, 650, 350}, {3, 2, 2, 2}, {216, 250, 175, 250}, {},
         {10, 16}, {216, 218, 216}, {250, 250}, {175, 175}, {250, 250}},
        // Equal spacings stay: 150 is not below Trunc(0.75 d) = 150.
        {"edge", {kEdge, 300, 0, 50, 0, 200, 100}, {700, 1800}, 12,
         12, {0, 1, 2, 2}, {500, 300, 0, 0}, {0, 2, 2, 2}, {0, 250, 150, 150}, {},
         {7, 11}, {}, {250, 250}, {150, 150}, {150, 150}},
        // 140 mm gaps to the wall line are spread over the 290 mm free length.
        {"wall end", {kWallEnd, 190, 200, 0, 0, 200, 100}, {350, 1000}, 25,
         10, {0, 1, 1, 1}, {400, 140, 0, 0}, {0, 2, 1, 1}, {0, 200, 145, 145}, {true, true, false, false},
         {5, 9}, {}, {200, 200}, {145, 145}, {145, 145}},
        {"wall corner", {kWallCorner, 400, 200, 0, 0, 200, 100}, {200, 600}, 25,
         10, {0, 2, 0, 2}, {350, 350, 0, 0}, {0, 2, 0, 2}, {0, 175, 0, 175}, {},
         {5, 7}, {}, {175, 175}, {}, {175, 175}},
        // A short wall (a < 0.75 d) keeps one rail each side, spread to the wall lines.
        {"wall corner, single rails", {kWallCorner, 140, 200, 0, 0, 200, 100}, {200, 600}, 25,
         10, {0, 1, 0, 1}, {90, 90, 0, 0}, {0, 1, 0, 1}, {0, 120, 0, 120}, {false, true, true, false},
         {3, 5}, {}, {120, 120}, {}, {120, 120}},
        {"wall edge", {kWallEdge, 300, 200, 300, 0, 200, 100}, {300, 900}, 25,
         12, {0, 1, 0, 2}, {250, 450, 0, 0}, {0, 1, 0, 2}, {0, 250, 0, 225}, {},
         {4, 6}, {}, {250}, {}, {225, 225}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s = state_for(c.support, {}, c.max_diameter);
        s.studs_per_rail = static_cast<std::uint8_t>(c.required.size());
        for (std::size_t i = 0; i < c.required.size(); ++i) s.required_area[i] = c.required[i];
        const LayoutRun run = lay_out(s);
        ASSERT_EQ(run.outcome, LayoutOutcome::Laid);
        EXPECT_TRUE(run.messages.messages.empty());
        EXPECT_EQ(s.stud_diameter, c.diameter);
        EXPECT_EQ(s.rails_top, c.rails.top);
        EXPECT_EQ(s.rails_bottom, c.rails.bottom);
        EXPECT_EQ(s.rails_left, c.rails.left);
        EXPECT_EQ(s.rails_right, c.rails.right);
        EXPECT_EQ((std::array<int, 4>{s.zone_top_bottom, s.zone_left_right, s.zone_top_edge, s.zone_left_edge}),
                  c.zones);
        EXPECT_EQ((std::array<int, 4>{s.gap_count_top, s.gap_count_bottom, s.gap_count_left, s.gap_count_right}),
                  c.gaps);
        EXPECT_EQ((std::array<int, 4>{s.rail_gap_top, s.rail_gap_bottom, s.rail_gap_left, s.rail_gap_right}),
                  c.spacings);
        EXPECT_EQ(s.side_gap_reset, c.reset);
        for (std::size_t k = 1; k <= c.studs.size(); ++k) {
            EXPECT_EQ(s.studs_per_perimeter[k], c.studs[k - 1]) << "perimeter " << k;
            EXPECT_GE(s.provided_area[k], s.required_area[k - 1]) << "perimeter " << k;
        }
        EXPECT_EQ(table(s.rail_spacing_top), c.top);
        EXPECT_EQ(table(s.rail_spacing_bottom), c.bottom);
        EXPECT_EQ(table(s.rail_spacing_left), c.left);
        EXPECT_EQ(table(s.rail_spacing_right), c.right);
    }
}

TEST(RailLayout, RemainderOfATableGoesToTheMiddle) {
    struct Case {
        int a;  // zone = a + 2 x 100
        int rails;
        std::vector<int> gaps;
    } cases[] = {
        {300, 2, {166, 168, 166}},
        {301, 3, {125, 126, 125, 125}},
        {302, 3, {125, 126, 126, 125}},
        {303, 4, {100, 100, 103, 100, 100}},  // odd count: the whole rest in the middle gap
        {300, 1, {250, 250}},
    };
    for (const auto& c : cases) {
        DesignState s = state_for({kInternal, c.a, 0, 0, 0, 200, 100}, {});
        s.rails_top = s.rails_bottom = s.rails_left = s.rails_right = c.rails;
        compute_rail_spacings(s);
        place_rails_on_sides(s);
        SCOPED_TRACE(c.a);
        EXPECT_EQ(table(s.rail_spacing_top), c.gaps);
        EXPECT_EQ(table(s.rail_spacing_left), c.gaps);
    }
}

TEST(RailLayout, MinimumLayoutSettlesSpacingsBelow85mm) {
    // Zone 140 mm, one rail a side gives 70 mm: within 1.5 d, below 85 mm.
    DesignState s = state_for({kInternal, 100, 0, 0, 0, 200, 20}, {});
    ASSERT_TRUE(solve_minimum_layout(s));
    EXPECT_EQ(s.rails_top, 1);
    EXPECT_EQ(s.rails_left, 1);
    EXPECT_EQ(s.rail_gap_top, 70);
}

TEST(RailLayout, MinimumLayoutAddsRailsUntilWithin15d) {
    // Internal column 1000 mm: zone 1200, 1.5 d = 300 needs 3 rails (4 gaps of 300).
    DesignState s = state_for({kInternal, 1000, 0, 0, 0, 200, 100}, {});
    ASSERT_TRUE(solve_minimum_layout(s));
    EXPECT_EQ(s.rails_top, 3);
    EXPECT_EQ(s.rails_right, 3);
    EXPECT_EQ(s.rail_gap_top, 300);
}

TEST(RailLayout, SidesTooShortForARailAreDroppedOrSingle) {
    struct Case {
        const char* name;
        Support support;
        bool RailGroupFlags::*flag;
        SideRails rails;
    } cases[] = {
        // a + c + s0 <= 0.75 d: no rail on either side.
        {"edge, dropped", {kEdge, 100, 0, -60, 0, 200, 100}, &RailGroupFlags::sides_dropped, {0, 1, 0, 0}},
        // a + c < 0.75 d < a + c + s0: one rail each.
        {"edge, single", {kEdge, 100, 0, 0, 0, 200, 100}, &RailGroupFlags::sides_single, {0, 1, 1, 1}},
        {"external corner, left dropped", {kExternalCorner, 300, 0, -260, 100, 200, 100},
         &RailGroupFlags::left_dropped, {1, 1, 0, 1}},
        {"external corner, top single", {kExternalCorner, 300, 0, 100, -200, 200, 100}, &RailGroupFlags::top_single,
         {1, 1, 1, 1}},
        {"internal corner, right single", {kInternalCorner, 300, 0, -200, 300, 200, 100},
         &RailGroupFlags::right_single, {0, 1, 0, 1}},
        {"wall edge, bottom dropped", {kWallEdge, 40, 200, 300, 0, 200, 100}, &RailGroupFlags::bottom_dropped,
         {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s = state_for(c.support, {});
        ASSERT_TRUE(solve_minimum_layout(s));
        EXPECT_TRUE(s.rail_group_flags.*c.flag);
        EXPECT_EQ(s.rails_top, c.rails.top);
        EXPECT_EQ(s.rails_bottom, c.rails.bottom);
        EXPECT_EQ(s.rails_left, c.rails.left);
        EXPECT_EQ(s.rails_right, c.rails.right);
    }
}

TEST(RailLayout, MinimumLayoutClearsOnlyTheFlagsOfItsPosition) {
    DesignState s = state_for({kEdge, 300, 0, 50, 0, 200, 100}, {});
    s.rail_group_flags.sides_dropped = true;
    s.rail_group_flags.top_dropped = true;
    ASSERT_TRUE(solve_minimum_layout(s));
    EXPECT_FALSE(s.rail_group_flags.sides_dropped);
    EXPECT_TRUE(s.rail_group_flags.top_dropped);
}

TEST(RailLayout, SmallestSufficientDiameterWinsWithoutAddingRails) {
    // 8 studs on U1 with one rail a side: 12 mm gives 904.8 mm², 10 mm 628.3.
    DesignState s = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {700, 1500});
    ASSERT_EQ(lay_out(s).outcome, LayoutOutcome::Laid);
    EXPECT_EQ(s.stud_diameter, 12);
    EXPECT_EQ(s.rails_top + s.rails_bottom + s.rails_left + s.rails_right, 4);
}

TEST(RailLayout, SearchEndsAtTheLargestUsableDiameter) {
    // The stud length allows 16 mm but 16 mm is not ticked: the search ends
    // at 14 mm and adds rails, and never reaches the ticked 20 mm.
    DesignState s = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {1500, 3000}, 16);
    ASSERT_EQ(lay_out(s, allowing({10, 12, 14, 20, 25})).outcome, LayoutOutcome::Laid);
    EXPECT_EQ(s.stud_diameter, 14);
    EXPECT_EQ(s.rails_top, 2);
    EXPECT_EQ(s.rails_bottom, 2);
    EXPECT_EQ(s.rails_left, 1);
}

TEST(RailLayout, RibbedStudsNeverTake14mm) {
    // With 14 mm, one rail a side would do (8 x 153.9 = 1231.5 mm²).
    DesignState s = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {1200, 2500});
    ASSERT_EQ(lay_out(s, allowing({10, 14}, StudSurface::Ribbed)).outcome, LayoutOutcome::Laid);
    EXPECT_EQ(s.stud_diameter, 10);
    EXPECT_GT(s.rails_top + s.rails_bottom + s.rails_left + s.rails_right, 4);

    DesignState only14 = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {1200, 2500});
    const LayoutRun run = lay_out(only14, allowing({14}, StudSurface::Ribbed));
    EXPECT_EQ(run.outcome, LayoutOutcome::NoSolution);
    EXPECT_FALSE(only14.layout_drawable);
}

TEST(RailLayout, SingleAllowedDiameterStartsAtTheMaximum) {
    // 8 mm and 16 mm ticked count as one allowed diameter: 16 mm is taken
    // although 8 mm would give the area.
    DesignState s = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {300, 800}, 16);
    ASSERT_EQ(lay_out(s, allowing({8, 16})).outcome, LayoutOutcome::Laid);
    EXPECT_EQ(s.stud_diameter, 16);
}

TEST(RailLayout, RailsTooCloseEndWithoutALayout) {
    // Only 10 mm: the area needs 7 rails a side, whose 62 mm gaps are below 70 mm.
    DesignState s = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {2500, 3000});
    const LayoutRun run = lay_out(s, allowing({10}));
    EXPECT_EQ(run.outcome, LayoutOutcome::RailsTooClose);
    EXPECT_TRUE(s.rails_too_close);
    EXPECT_FALSE(s.layout_drawable);
    EXPECT_EQ(s.rails_top, 7);
    EXPECT_EQ(s.rail_gap_top, 62);
    EXPECT_EQ(s.min_rail_gap, 70);
    EXPECT_TRUE(run.messages.messages.empty());
}

TEST(RailLayout, MasterCopyMayKeepRailsTooClose) {
    DesignState s = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {2500, 3000});
    Settings settings = allowing({10});
    settings.master_copy_mode = true;
    MainInputs form;
    form.rail_too_close_limit_off = true;
    const LayoutRun run = lay_out(s, settings, form);
    EXPECT_EQ(run.outcome, LayoutOutcome::Laid);
    EXPECT_FALSE(s.rails_too_close);
    ASSERT_EQ(run.messages.messages.size(), 1u);
    EXPECT_EQ(run.messages.messages[0].caption, "Master copy notification");
    EXPECT_EQ(run.messages.messages[0].text, "Rails too close - layout created due to master copy authorisation");

    DesignState unticked = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {2500, 3000});
    form.rail_too_close_limit_off = false;
    EXPECT_EQ(lay_out(unticked, settings, form).outcome, LayoutOutcome::RailsTooClose);
}

TEST(RailLayout, RailGapCheckTestsOnlySidesWithASpacing) {
    DesignState s;
    s.rails_too_close = true;
    s.rail_gap_bottom = 115;
    EXPECT_TRUE(check_rail_spacing(s, 25));
    EXPECT_EQ(s.min_rail_gap, 115);
    EXPECT_FALSE(s.rails_too_close);
    s.rail_gap_right = 110;
    EXPECT_FALSE(check_rail_spacing(s, 25));
}

TEST(RailLayout, RailOnAZoneOfNoLengthIsTooClose) {
    // a + c < 0.75 d < a + c + s0 by 0.25 mm: one rail on the right, on a zone
    // that truncates to 0 mm. Spread to the slab edge it would stand 75 mm
    // from its neighbour, closer than 16 mm studs allow (88 mm).
    DesignState s = state_for({kInternalCorner, 300, 0, -249, 400, 201, 100}, {300, 600});
    const LayoutRun run = lay_out(s, allowing({16, 20}));
    EXPECT_TRUE(s.rail_group_flags.right_single);
    EXPECT_EQ(s.rail_gap_right, 0);
    EXPECT_EQ(run.outcome, LayoutOutcome::RailsTooClose);
    EXPECT_TRUE(s.rails_too_close);
}

TEST(RailLayout, NoSolutionWhenNoRailCanBeAdded) {
    struct Case {
        const char* name;
        Support support;
        std::vector<double> required;
    } cases[] = {
        // Bottom and right too short for a rail near the slab edges.
        {"internal corner, both dropped", {kInternalCorner, 100, 0, -40, -40, 200, 80}, {100, 200}},
        {"wall corner, both dropped", {kWallCorner, 40, 200, 0, 0, 200, 100}, {100, 200}},
        // One rail each side is all the wall takes, and the area needs more.
        {"wall corner, both single", {kWallCorner, 140, 200, 0, 0, 200, 100}, {5000, 9000}},
        // No layout in the tables' reach: more rails than a side holds.
        {"internal, area out of reach", {kInternal, 300, 0, 0, 0, 200, 100}, {1e9, 1e9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s = state_for(c.support, {});
        s.studs_per_rail = static_cast<std::uint8_t>(c.required.size());
        for (std::size_t i = 0; i < c.required.size(); ++i) s.required_area[i] = c.required[i];
        const LayoutRun run = lay_out(s);
        EXPECT_EQ(run.outcome, LayoutOutcome::NoSolution);
        EXPECT_FALSE(s.layout_drawable);
        EXPECT_EQ(s.status.colour, StatusColour::Red);
        ASSERT_EQ(run.messages.messages.size(), 1u);
        EXPECT_EQ(run.messages.messages[0].caption, "Error");
        EXPECT_EQ(run.messages.messages[0].text, "No solution possible  !");
        EXPECT_EQ(run.messages.messages[0].icon, MessageIcon::Warning);
        EXPECT_LE(s.rails_top, kMaxRailsPerSide);
        EXPECT_LE(s.rails_bottom, kMaxRailsPerSide);
    }
}

TEST(RailLayout, RailsKeptByHandAreNeverAdded) {
    // Short of area with one rail a side, but the rails were set by hand: one
    // pass re-selects the diameter and keeps the rails.
    DesignState s = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {5000, 9000});
    s.rails_top = s.rails_bottom = s.rails_left = s.rails_right = 1;
    s.rails_changed_by_user = true;
    RecordingMessages messages;
    const Settings settings;
    const MainInputs form;
    EXPECT_EQ(solve_rail_layout(s, {form, settings}, messages), LayoutOutcome::Laid);
    EXPECT_EQ(s.rails_top + s.rails_bottom + s.rails_left + s.rails_right, 4);
    EXPECT_EQ(s.stud_diameter, 25);
    EXPECT_EQ(s.sufficient_perimeters, 1);  // 8 x 490.9 mm² on the first perimeter
}

TEST(RailLayout, SideWithoutGapsHasNoSpacing) {
    // Rails taken off a side that runs to a slab edge leave no gap to divide by.
    DesignState edge = state_for({kEdge, 300, 0, 200, 0, 200, 100}, {});
    edge.rails_bottom = 1;
    compute_rail_spacings(edge);
    EXPECT_EQ(edge.gap_count_left, 0);
    EXPECT_EQ(edge.rail_gap_left, 0);
    EXPECT_FALSE(edge.needs_rail_left);

    DesignState corner = state_for({kExternalCorner, 300, 0, 200, 400, 200, 100}, {});
    corner.rails_bottom = corner.rails_left = corner.rails_right = 1;
    compute_rail_spacings(corner);
    EXPECT_EQ(corner.rail_gap_top, 0);
    place_rails_on_sides(corner);
    EXPECT_TRUE(table(corner.rail_spacing_top).empty());
}

TEST(RailLayout, PerimeterStudsNeverWrap) {
    DesignState s = state_for({kWallEdge, 300, 200, 300, 0, 200, 100}, {100, 100, 100});
    s.rails_bottom = 1;
    s.rails_right = 1;
    s.stud_diameter = 10;
    s.rails_changed_by_user = true;
    s.studs_removed_per_perimeter[1] = 5;  // more than the 3 studs there
    check_perimeter_areas(s);
    EXPECT_EQ(s.studs_per_perimeter[1], 0);
    EXPECT_EQ(s.provided_area[1], 0.0);
    EXPECT_EQ(s.studs_per_perimeter[2], 5);
    EXPECT_NEAR(s.provided_area[2], 5 * 78.5398, 1e-3);

    // 70 rails a side put 295 studs on the third perimeter: kept in its byte
    // at 255, the area counts them all.
    DesignState many = state_for({kInternal, 300, 0, 0, 0, 200, 100}, {1, 1, 1});
    many.rails_top = many.rails_bottom = many.rails_left = many.rails_right = 70;
    many.stud_diameter = 10;
    many.rails_changed_by_user = true;
    check_perimeter_areas(many);
    EXPECT_EQ(many.studs_per_perimeter[3], 255);
    EXPECT_NEAR(many.provided_area[3], (300 + 292) * 78.5398, 1e-2);
}

TEST(RailLayout, DiameterSelectionFollowsTheTicks) {
    Settings settings = allowing({10, 14, 20}, StudSurface::Ribbed);
    DesignState s;
    s.stud_diameter = 10;
    s.diameter_index = 4;  // 14 mm, ticked but ribbed: nothing changes
    s.trial_diameter_allowed = true;
    select_allowed_diameter(s, settings);
    EXPECT_EQ(s.stud_diameter, 10);
    EXPECT_TRUE(s.trial_diameter_allowed);
    s.diameter_index = 5;  // 16 mm, not ticked
    select_allowed_diameter(s, settings);
    EXPECT_FALSE(s.trial_diameter_allowed);
    EXPECT_EQ(s.stud_diameter, 10);
    s.diameter_index = 6;
    select_allowed_diameter(s, settings);
    EXPECT_EQ(s.stud_diameter, 20);
    EXPECT_TRUE(s.trial_diameter_allowed);

    first_allowed_diameter(s, allowing({14, 20}, StudSurface::Ribbed));
    EXPECT_EQ(s.diameter_index, 4);  // the 14 mm box counts whatever the surface
    first_allowed_diameter(s, allowing({}));
    EXPECT_EQ(s.diameter_index, 4);
}

TEST(RailLayout, RailRemovalKeepsTheSpacingWithin15dWhileAuto) {
    // Internal column, zone 620 mm: two rails leave 206 mm, one would leave 310.
    DesignState s = state_for({kInternal, 420, 0, 0, 0, 200, 100}, {});
    s.rails_top = s.rails_bottom = s.rails_right = 3;
    s.rails_left = 2;
    MainInputs form;
    form.auto_stud_diameter = true;
    EXPECT_FALSE(can_remove_rail(s, Side::Left, form));
    EXPECT_TRUE(can_remove_rail(s, Side::Right, form));
    form.auto_stud_diameter = false;
    EXPECT_TRUE(can_remove_rail(s, Side::Left, form));
    // The left side is never tested where it carries no rails.
    DesignState corner = state_for({kInternalCorner, 300, 0, 200, 250, 200, 100}, {});
    form.auto_stud_diameter = true;
    EXPECT_TRUE(can_remove_rail(corner, Side::Left, form));
}
