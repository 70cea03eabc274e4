/*
 * Follows prepare_layout through its stages: it reads the fields into the state, solves for rails
 * and studs, places the rails and judges their spacing. A failed solve ends the run before
 * placing, a minimum layout skips the solver, and a loaded layout skips both solving and placing.
 * The tests plant marker values in the state beforehand to show which stages wrote to it. The last
 * two tests call the edge-spacing steps directly, so they set by hand the state that earlier
 * stages would have filled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/layout_driver.h"
#include "solved_layouts.h"

using namespace mavrel;

namespace {

// Holds together what one run needs, so a test can change the form or the state before prepare()
// and read the results from the same object, since the state is updated in place.
struct Layout {
    DesignState s;
    MainInputs form;
    Settings settings;
    RecordingMessages messages;

    LayoutOutcome prepare() { return prepare_layout(s, {form, settings}, messages); }
};

// A design that has just filled its required areas, with the support typed
// into the fields.
Layout design(int position, int a, int c, int e, double d, std::vector<double> required, int b = 0) {
    const int shape = position >= kWallEnd ? kWall : (b != 0 ? kRectangular : kSquare);
    test::SolvedLayout base = test::support("", position, shape, a, b, c, e, d, std::move(required));
    // A hidden field is not read, so b's field must be shown whenever a b is given, for a wall as
    // well.
    base.form.size_b_visible = b != 0;
    Layout l;
    l.s = base.s;
    l.form = base.form;
    l.settings = base.settings;
    return l;
}

}  // namespace

TEST(LayoutDriver, StudDistancesAndRailLength) {
    // Half of d and 0.75 d, each taken down to a multiple of 5: 107.7 gives 105 and 161.55 gives
    // 160. For d = 173, 129.75 gives 125 and not the nearer 130.
    EXPECT_EQ(default_first_stud_distance(215.4), 105);
    EXPECT_EQ(default_stud_spacing(215.4), 160);
    EXPECT_EQ(default_first_stud_distance(200), 100);
    EXPECT_EQ(default_stud_spacing(173), 125);

    Layout l = design(kInternal, 300, 0, 0, 215.4, {500, 1000, 1000});
    ASSERT_EQ(l.prepare(), LayoutOutcome::Laid);
    EXPECT_EQ(l.s.first_stud_distance, 105);
    EXPECT_EQ(l.s.stud_spacing, 160);
    // Three required areas mean three studs: the first distance at both ends and two spacings
    // between, 2 x 105 + 2 x 160.
    EXPECT_EQ(l.s.rail_length, 530);

    // Forced spacings are taken as they stand.
    Layout forced = design(kInternal, 300, 0, 0, 215.4, {500, 1000, 1000});
    forced.form.use_forced_spacings = true;
    forced.form.first_stud_spacing = "97";
    forced.form.subsequent_stud_spacing = "163";
    ASSERT_EQ(forced.prepare(), LayoutOutcome::Laid);
    EXPECT_EQ(forced.s.first_stud_distance, 97);
    EXPECT_EQ(forced.s.stud_spacing, 163);
    EXPECT_EQ(forced.s.rail_length, 2 * 97 + 2 * 163);
}

TEST(LayoutDriver, ReadsTheSupportFromTheFields) {
    // Hidden and empty edge fields count as 0; a square column's b is a.
    Layout l = design(kInternalCorner, 300, 200, 250, 200, {300, 900});
    // Stale sizes that the fields must replace.
    l.s.column_size_x = 999;
    l.s.edge_distance_y = 999;
    // The field still holds 250, so the 0 expected below comes from its being hidden.
    l.form.edge_distance_d_visible = false;
    ASSERT_EQ(l.prepare(), LayoutOutcome::Laid);
    EXPECT_EQ(l.s.column_size_x, 300);
    EXPECT_EQ(l.s.column_size_y, 300);
    EXPECT_EQ(l.s.edge_distance_x, 200);
    EXPECT_EQ(l.s.edge_distance_y, 0);

    Layout rect = design(kInternal, 300, 0, 0, 200, {300, 900}, 500);
    rect.form.edge_distance_c = "";
    ASSERT_EQ(rect.prepare(), LayoutOutcome::Laid);
    EXPECT_EQ(rect.s.column_size_y, 500);
    // Each zone is the face plus the first stud distance of 100 on both sides: 500 + 200 along b,
    // 300 + 200 along a.
    EXPECT_EQ(rect.s.zone_top_bottom, 700);
    EXPECT_EQ(rect.s.zone_left_right, 500);
}

TEST(LayoutDriver, FieldThatIsNoWholeNumberChangesNothing) {
    Layout l = design(kInternal, 300, 0, 0, 200, {300, 900});
    l.form.use_forced_spacings = true;
    l.form.first_stud_spacing = "100";
    // The other fields are valid, yet neither the 100 nor the column size may reach the state: the
    // fields are all read before anything is stored.
    l.form.subsequent_stud_spacing = "15o";
    l.s.first_stud_distance = 7;
    EXPECT_THROW(l.prepare(), DesignFault);
    EXPECT_EQ(l.s.first_stud_distance, 7);
    EXPECT_EQ(l.s.column_size_x, 0);

    Layout half = design(kEdge, 300, 50, 0, 200, {300, 900});
    half.form.size_a = "300.5";
    EXPECT_THROW(half.prepare(), DesignFault);
    EXPECT_EQ(half.s.rail_length, 0);
}

TEST(LayoutDriver, SolvesPlacesAndJudgesTheSpacing) {
    Layout l = design(kWallEnd, 190, 0, 0, 200, {350, 1000}, 200);
    ASSERT_EQ(l.prepare(), LayoutOutcome::Laid);
    EXPECT_TRUE(l.s.layout_in_this_calculation);
    EXPECT_TRUE(l.s.spacing_within_limit);
    EXPECT_EQ(l.s.side_gap_reset, (std::array<bool, 4>{true, true, false, false}));
    // The side gaps are spread evenly: half of the wall's 190 plus the first stud distance of 100.
    EXPECT_EQ(l.s.rail_spacing_left[0], 145);
    EXPECT_EQ(l.s.rail_spacing_left[1], 145);
    EXPECT_EQ(l.s.rail_spacing_bottom[0], 200);
    EXPECT_TRUE(l.messages.messages.empty());
}

TEST(LayoutDriver, LoadedLayoutIsNeitherSolvedNorPlaced) {
    Layout l = design(kInternal, 300, 0, 0, 200, {5000, 9000});
    l.s.layout_from_file = true;
    // One rail a side is kept although the required areas are large, which shows that the solver
    // did not run; the 7s below do the same for the placing.
    l.s.rails_top = l.s.rails_bottom = l.s.rails_left = l.s.rails_right = 1;
    l.s.stud_diameter = 12;
    l.s.rail_gap_top = 400;  // as the file left it
    l.s.rail_spacing_top.fill(7);
    ASSERT_EQ(l.prepare(), LayoutOutcome::Laid);
    EXPECT_EQ(l.s.rails_top, 1);
    EXPECT_EQ(l.s.stud_diameter, 12);
    EXPECT_EQ(l.s.rail_spacing_top[0], 7);
    EXPECT_FALSE(l.s.spacing_within_limit);
    EXPECT_FALSE(l.s.layout_in_this_calculation);  // the file reader marks a loaded layout
}

TEST(LayoutDriver, MinimumLayoutIsPlacedWithoutTheSolver) {
    Layout l = design(kInternal, 1000, 0, 0, 200, {5000, 9000});
    // solve_minimum_layout works on the state alone, before prepare() has read the fields, so the
    // size and the first stud distance have to be set here.
    l.s.column_size_x = 1000;
    l.s.first_stud_distance = 100;
    ASSERT_TRUE(solve_minimum_layout(l.s));
    l.s.minimum_layout_applied = true;
    l.s.stud_diameter = 10;
    ASSERT_EQ(l.prepare(), LayoutOutcome::Laid);
    EXPECT_EQ(l.s.rails_top, 3);
    EXPECT_EQ(l.s.stud_diameter, 10);
    // Three rails cut the zone of 1000 + 2 x 100 = 1200 into four gaps of 300, indices 0 to 3.
    EXPECT_EQ(l.s.rail_spacing_top[0], 300);
    EXPECT_EQ(l.s.rail_spacing_top[3], 300);
    EXPECT_TRUE(l.s.spacing_within_limit);
    EXPECT_TRUE(l.s.layout_in_this_calculation);
}

TEST(LayoutDriver, NoLayoutStopsAfterTheSolver) {
    Layout l = design(kEdge, 300, 800, 0, 200, {1e9, 1e9});
    // Markers for the placing stage: if it ran after the failed solve, it would overwrite the 7s
    // and the count of 4.
    l.s.rail_spacing_bottom.fill(7);
    l.s.edge_rail_counts = {4, 0, 0, 0};
    EXPECT_EQ(l.prepare(), LayoutOutcome::NoSolution);
    EXPECT_FALSE(l.s.layout_drawable);
    EXPECT_EQ(l.s.rail_spacing_bottom[0], 7);
    EXPECT_EQ(l.s.edge_rail_counts[0], 4);
    ASSERT_EQ(l.messages.messages.size(), 1u);
    EXPECT_EQ(l.messages.messages[0].text, "No solution possible  !");
    EXPECT_TRUE(l.s.layout_in_this_calculation);

    // Rails too close: no message here, the status reports it.
    Layout close = design(kInternal, 300, 0, 0, 200, {2500, 3000});
    // With a single diameter left, the solver can meet the areas only by adding rails, until they
    // stand too close.
    close.settings.allowed_diameter = {false, true, false, false, false, false, false};
    EXPECT_EQ(close.prepare(), LayoutOutcome::RailsTooClose);
    EXPECT_TRUE(close.s.rails_too_close);
    EXPECT_TRUE(close.messages.messages.empty());
}

TEST(LayoutDriver, FreeEdgeSpreadingThresholds) {
    // 0.75 d = 112.5: both tests at 112. 0.75 d = 113.5: 113, then 114.
    struct Case {
        double d;
        int left, right;
        // A gap below its bound is reset, one equal to it stays. The left bound acts like
        // truncation and the right one like rounding half to even: 112.5 gives 112 for both, but
        // 113.5 gives 113 on the left and 114 on the right.
        bool left_reset, right_reset;
    } cases[] = {
        {150, 112, 112, false, false},
        {150, 111, 111, true, true},
        {454.0 / 3, 113, 113, false, true},
        {454.0 / 3, 112, 114, true, false},
    };
    for (const auto& c : cases) {
        DesignState s;
        s.column_position = kEdge;
        s.column_size_x = 300;
        s.edge_distance_x = 50;
        s.first_stud_distance = 75;
        s.effective_depth = c.d;
        s.rails_left = s.rails_right = 1;
        s.rail_gap_left = c.left;
        s.rail_gap_right = c.right;
        spread_free_edges(s);
        EXPECT_EQ(s.side_gap_reset[0], c.left_reset) << c.d << " / " << c.left;
        EXPECT_EQ(s.side_gap_reset[1], c.right_reset) << c.d << " / " << c.right;
        // The sum is 425, and whole-number division drops the half: 212, not 212.5.
        EXPECT_EQ(s.rail_gap_left, c.left_reset ? 212 : c.left);  // (50 + 300 + 75) / 2
        EXPECT_EQ(s.rail_gap_right, c.right_reset ? 212 : c.right);
    }
}

TEST(LayoutDriver, RailsAlongTheFreeSlabEdges) {
    struct Case {
        const char* name;
        int position, a, c, e;
        // Slot 0 goes with gaps_a and slot 2 with gaps_b, and n rails have n + 1 gaps. In the row
        // with only c free, the length is e + a + s0 = 100 + 300 + 100 = 500; after a first gap of
        // 150 the remaining 350 splits into two of 175, which makes two rails.
        std::array<std::uint8_t, 4> counts;
        std::vector<int> gaps_a, gaps_b;
    } cases[] = {
        // d = 200, s0 = 100, rail 350 mm: an edge counts as free from 400 mm.
        {"edge", kEdge, 300, 800, 0, {1, 0, 0, 0}, {250, 250}, {}},
        {"edge near the slab edge", kEdge, 300, 399, 0, {0, 0, 0, 0}, {}, {}},
        {"internal corner, both edges free", kInternalCorner, 300, 600, 600, {1, 0, 3, 0}, {250, 250},
         {150, 283, 283, 283}},
        {"internal corner, c free", kInternalCorner, 300, 600, 100, {2, 0, 0, 0}, {150, 175, 175}, {}},
        // No free length along the left face: no rails there, not a rail off the slab.
        {"internal corner, no length along c", kInternalCorner, 100, -100, 600, {0, 0, 0, 0}, {}, {}},
        {"wall edge", kWallEdge, 300, 400, 0, {1, 0, 0, 0}, {150, 250}, {}},
        // Too near for rails beyond the wall: none drawn, none counted.
        {"wall edge near the slab edge", kWallEdge, 300, 399, 0, {0, 0, 0, 0}, {}, {}},
        {"internal", kInternal, 300, 900, 900, {0, 0, 0, 0}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s;
        s.column_position = static_cast<std::uint8_t>(c.position);
        s.column_size_x = c.a;
        s.edge_distance_x = c.c;
        s.edge_distance_y = c.e;
        s.effective_depth = 200;
        s.first_stud_distance = 100;
        s.rail_length = 350;
        // Unused slots must come back as 0, so a count left over from the previous layout would
        // fail the comparison.
        s.edge_rail_counts = {9, 9, 9, 9};  // an earlier layout's
        set_free_edge_spacings(s);
        EXPECT_EQ(s.edge_rail_counts, c.counts);
        // Only the listed gaps are compared; a row with empty lists rests on its counts.
        for (std::size_t i = 0; i < c.gaps_a.size(); ++i) EXPECT_EQ(s.edge_rail_gaps_a[i], c.gaps_a[i]) << i;
        for (std::size_t i = 0; i < c.gaps_b.size(); ++i) EXPECT_EQ(s.edge_rail_gaps_b[i], c.gaps_b[i]) << i;
    }
}
