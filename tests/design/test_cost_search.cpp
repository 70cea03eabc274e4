/*
 * Prices stud layouts and checks the search that may replace the designed stud diameter by a
 * smaller, cheaper one. The helper designed lays out an internal column with the solvers;
 * choose_cost_effective_diameter then tries smaller allowed diameters on that state and either
 * writes the complete new layout into it or leaves it as it was. cost_search_applies is the gate
 * before the search: it refuses a layout marked as loaded or changed by hand, and a switch sets
 * both marks itself, so the same design is not searched twice.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "design/cost_search.h"

using namespace mavrel;

namespace {

Settings allowing(std::initializer_list<int> diameters, StudSurface surface = StudSurface::Smooth) {
    Settings settings;
    settings.allowed_diameter.fill(false);
    // stud_diameter_index counts from 1 and the array from 0; 8 mm sits at element 0, which a test
    // below relies on.
    for (int d : diameters) settings.allowed_diameter[static_cast<std::size_t>(stud_diameter_index(d) - 1)] = true;
    settings.stud_surface = surface;
    return settings;
}

// Internal 300 mm column, d = 200, s0 = 100, s = 150; slab 300 with 25 mm
// covers (stud height 250 mm, four height steps). The rail solver has run.
DesignState designed(const std::vector<double>& required, const Settings& settings, int max_diameter = 25) {
    DesignState s;
    s.column_position = kInternal;
    s.column_size_x = 300;
    s.effective_depth = 200;
    s.first_stud_distance = 100;
    s.stud_spacing = 150;
    s.slab_depth = 300;
    s.top_cover = 25;
    s.bottom_cover = 25;
    s.studs_per_rail = static_cast<std::uint8_t>(required.size());
    // The first stud distance of 100 mm at both ends plus the gaps between studs: five studs give
    // 200 + 4 x 150 = 800 mm.
    s.rail_length = 200 + (s.studs_per_rail - 1) * 150;
    std::size_t i = 0;
    for (double r : required) s.required_area[i++] = r;
    s.max_stud_diameter = static_cast<std::uint8_t>(max_diameter);
    s.layout_drawable = true;
    RecordingMessages messages;
    const MainInputs form;
    // The steps build on each other: minimum layout, rails, free edges, then places on the sides.
    // The spacing check judges the finished layout and so comes after them.
    EXPECT_TRUE(solve_minimum_layout(s));
    EXPECT_EQ(solve_rail_layout(s, {form, settings}, messages), LayoutOutcome::Laid);
    spread_free_edges(s);
    place_rails_on_sides(s);
    s.spacing_within_limit = spacings_within_limit(s);
    s.stud_height = 250;
    return s;
}

// Everything the search could touch.
struct Snapshot {
    // The defaulted comparison covers only what is listed here. A state field that the search
    // begins to change must be added here and in snapshot, at the same place in both, as the
    // values are filled in by position.
    int diameter, top, bottom, left, right;
    std::array<int, 12> spacings;
    std::array<bool, 4> needs;
    std::array<int, 100> table_top, table_bottom, table_left, table_right;
    std::array<double, 9> provided;
    std::array<std::uint8_t, 9> studs;
    int sufficient, stud_height, min_rail_gap;
    bool drawable, from_file, changed, too_close, within_limit;
    std::array<bool, 4> reset;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const DesignState& s) {
    return {s.stud_diameter, s.rails_top, s.rails_bottom, s.rails_left, s.rails_right,
            {s.zone_top_bottom, s.zone_left_right, s.zone_top_edge, s.zone_left_edge, s.gap_count_top,
             s.gap_count_bottom, s.gap_count_left, s.gap_count_right, s.rail_gap_top, s.rail_gap_bottom,
             s.rail_gap_left, s.rail_gap_right},
            {s.needs_rail_top, s.needs_rail_bottom, s.needs_rail_left, s.needs_rail_right},
            s.rail_spacing_top, s.rail_spacing_bottom, s.rail_spacing_left, s.rail_spacing_right,
            s.provided_area, s.studs_per_perimeter, s.sufficient_perimeters, s.stud_height, s.min_rail_gap,
            s.layout_drawable, s.layout_from_file, s.rails_changed_by_user, s.rails_too_close,
            s.spacing_within_limit, s.side_gap_reset};
}

}  // namespace

TEST(CostSearch, CoefficientTable) {
    const CostCoefficients k = load_cost_coefficients();
    struct Row {
        int d;
        double stud, step, rail, count;
    } rows[] = {
        {10, 1.0, 0.0336, 0.5454, 0.5035},   {12, 1.181, 0.0344, 0.5454, 0.5035},
        {14, 1.315, 0.0394, 0.5454, 0.5035}, {16, 1.654, 0.0715, 0.5454, 0.5035},
        {20, 2.288, 0.1003, 0.944, 0.5769},  {25, 3.565, 0.1529, 0.944, 0.8391},
    };
    for (const Row& r : rows) {
        // The tables are indexed by the diameter in millimetres itself, and a size without a price
        // holds 0.
        const auto d = static_cast<std::size_t>(r.d);
        EXPECT_EQ(k.stud[d], r.stud) << r.d;
        EXPECT_EQ(k.height_step[d], r.step) << r.d;
        EXPECT_EQ(k.rail_length[d], r.rail) << r.d;
        EXPECT_EQ(k.stud_count[d], r.count) << r.d;
        EXPECT_TRUE(k.prices(r.d));
    }
    for (int d : {8, 11, 13, 15, 17, 18, 19, 21, 24}) {
        EXPECT_FALSE(k.prices(d)) << d;
        EXPECT_EQ(k.stud[static_cast<std::size_t>(d)], 0.0);
        EXPECT_EQ(k.stud_count[static_cast<std::size_t>(d)], 0.0);
    }
    EXPECT_FALSE(k.prices(0));
    EXPECT_FALSE(k.prices(26));
}

TEST(CostSearch, PriceCountsHeightStepsOfWhole20mm) {
    // Internal, 1 rail a side, 3 studs: 16 rails at the support; rail 600 mm.
    DesignState s;
    s.column_position = kInternal;
    s.studs_per_rail = 3;
    s.rail_length = 600;
    s.top_cover = 20;
    s.bottom_cover = 20;
    const SideRails rails{1, 1, 1, 1};
    const CostCoefficients k = load_cost_coefficients();
    struct Case {
        int stud_length, steps;
    } cases[] = {{190, 1}, {200, 2}, {159, 0}, {160, 0}, {135, -1}, {119, -2}};
    // Steps are (stud length - 160) / 20 cut towards zero: 190 gives 1, 159 gives 0 and 135 gives
    // -1, which lowers the price. The stud length is the slab depth less both covers of 20 mm.
    for (const auto& c : cases) {
        s.slab_depth = c.stud_length + 40;
        // Rail length is priced per 300 mm, so 600 mm counts 2.0; the other terms are the three
        // studs with their height steps and a charge per stud.
        const double per_rail = (1.0 + c.steps * 0.0336) * 3 + 2.0 * 0.5454 + 3 * 0.5035;
        EXPECT_NEAR(*compute_layout_cost(s, k, 10, rails), 16 * per_rail, 1e-9) << c.stud_length;
    }
    // A diameter without a price yields no cost at all, not a cost of 0.
    EXPECT_FALSE(compute_layout_cost(s, k, 8, rails));
}

TEST(CostSearch, RailsAtSupportAddTheEdgeRails) {
    DesignState s;
    s.studs_per_rail = 3;
    // These add up to 3, which wall end and wall corner leave out. In the sums below the side
    // rails that count come first, then a number that depends on the position: internal is 4 x 2 +
    // 12 + 3 = 23.
    s.edge_rail_counts = {2, 0, 1, 0};
    struct Case {
        int position;
        int rails;
    } cases[] = {
        {kInternal, 8 + 12 + 3}, {kInternalCorner, 4 + 3 + 3}, {kExternalCorner, 8 + 9 + 3}, {kEdge, 6 + 6 + 3},
        {kWallEnd, 6 + 6},       {kWallCorner, 4 + 3},         {kWallEdge, 4 + 3 + 3},
    };
    for (const auto& c : cases) {
        s.column_position = static_cast<std::uint8_t>(c.position);
        EXPECT_EQ(rails_at_support(s, {2, 2, 2, 2}), c.rails) << c.position;
    }
}

TEST(CostSearch, SwitchesToACheaperDiameterWithMoreRails) {
    // 12 mm does with a rail a side (24 rails of 5 studs, 253.56); 10 mm needs
    // two more rails (26 rails, 250.74) and is cheaper.
    const Settings settings;
    // Eight studs at 0.5d give 8 x 113.1 = 905 mm² in 12 mm but only 628 in 10 mm, short of 700;
    // ten give 785, hence the two extra rails.
    DesignState s = designed({700, 500, 500, 500, 500}, settings);
    ASSERT_EQ(s.stud_diameter, 12);
    ASSERT_TRUE(cost_search_applies(s, settings));

    const CostSearchResult result = choose_cost_effective_diameter(s, settings);
    EXPECT_TRUE(result.switched);
    EXPECT_EQ(result.diameter, 10);
    // A 12 mm rail costs (1.181 + 4 x 0.0344) x 5 + 800/300 x 0.5454 + 5 x 0.5035 = 10.565, times
    // 24 rails; a 10 mm one costs 9.644, times 26.
    EXPECT_NEAR(result.layout_cost[12], 253.5576, 1e-4);
    EXPECT_NEAR(result.layout_cost[10], 250.7414, 1e-4);
    EXPECT_EQ(s.stud_diameter, 10);
    EXPECT_EQ(s.rails_top, 2);
    EXPECT_EQ(s.rails_bottom, 2);
    EXPECT_EQ(s.rails_left, 1);
    EXPECT_EQ(s.rails_right, 1);
    // The layout of the new diameter is complete for the redraw.
    EXPECT_EQ(s.rail_gap_top, 166);
    // Two rails make three gaps in 500 mm: 166 each, with the 2 mm left over added to one of them.
    EXPECT_EQ(s.rail_spacing_top[1], 168);
    EXPECT_EQ(s.studs_per_perimeter[1], 10);
    EXPECT_NEAR(s.provided_area[1], 10 * 78.5398, 1e-3);
    EXPECT_TRUE(s.layout_drawable);
    EXPECT_TRUE(s.spacing_within_limit);
    EXPECT_TRUE(s.layout_from_file);
    EXPECT_TRUE(s.rails_changed_by_user);
    // ...and marked so that the same design is not searched again.
    EXPECT_FALSE(cost_search_applies(s, settings));
}

TEST(CostSearch, EqualPriceKeepsTheCurrentDiameter) {
    // 12 mm with a rail a side; 10 mm would do with the same rails.
    const Settings settings;
    DesignState s = designed({500, 500}, settings);
    // Set by hand, since 10 mm already covers the 500 mm² with the same rails: 8 x 78.5 = 628.
    s.stud_diameter = 12;
    const DesignState before = s;

    CostCoefficients same = load_cost_coefficients();
    same.stud[10] = same.stud[12];
    same.height_step[10] = same.height_step[12];
    same.rail_length[10] = same.rail_length[12];
    same.stud_count[10] = same.stud_count[12];
    const CostSearchResult tie = choose_cost_effective_diameter(s, settings, same);
    EXPECT_EQ(tie.layout_cost[10], tie.layout_cost[12]);
    EXPECT_FALSE(tie.switched);
    EXPECT_EQ(snapshot(s), snapshot(before));

    // With its own prices 10 mm is cheaper for the same rails, so only the tie held it back above.
    EXPECT_TRUE(choose_cost_effective_diameter(s, settings).switched);
    EXPECT_EQ(s.stud_diameter, 10);
}

TEST(CostSearch, NoWinningCandidateLeavesTheStateUnchanged) {
    struct Case {
        const char* name;
        std::vector<double> required;
        Settings settings;
        int max_diameter;
        double cost_of_10;  // negative: 10 mm is the design's own diameter
    } cases[] = {
        // 10 mm needs four more rails and costs more than 12 mm.
        {"dearer", {800, 1000, 1000}, Settings{}, 25, 20 * 5.8227},
        // 10 mm would need rails 62 mm apart, below 70 mm.
        {"too close", {2400, 3000}, allowing({10, 12}), 12, kUnbuildablePrice},
        {"smallest diameter", {500, 500}, Settings{}, 25, -1},
        // 8 mm studs have no price; nothing is smaller.
        {"8 mm", {300, 300}, allowing({8, 10, 12}), 25, 0},
        // Only 16 and 20 mm allowed: no candidate below 16 mm.
        {"no allowed candidate", {1000, 2000}, allowing({16, 20}), 25, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s = designed(c.required, c.settings, c.max_diameter);
        // Element 0 is the 8 mm tick, which only the 8 mm case sets; the check makes sure that the
        // design really starts from that size.
        if (c.settings.allowed_diameter[0]) {
            ASSERT_EQ(s.stud_diameter, 8);
        }
        const Snapshot before = snapshot(s);

        const CostSearchResult result = choose_cost_effective_diameter(s, c.settings);
        EXPECT_FALSE(result.switched);
        EXPECT_EQ(result.diameter, s.stud_diameter);
        // A cost of 0 means not tried, so a 0 in the table checks that 10 mm was left out; a
        // layout with rails too close together gets kUnbuildablePrice instead.
        if (c.cost_of_10 >= 0) {
            EXPECT_NEAR(result.layout_cost[10], c.cost_of_10, 1e-6);
        }
        EXPECT_EQ(snapshot(s), before);
    }
}

TEST(CostSearch, CandidatesAreTheAllowedSmallerDiameters) {
    struct Case {
        const char* name;
        int current;
        Settings settings;
        std::vector<int> tried;
    } cases[] = {
        {"from 25 mm, 16 is skipped", 25, Settings{}, {20, 14, 12, 10}},
        {"from 20 mm", 20, Settings{}, {16, 14, 12, 10}},
        {"from 14 mm", 14, Settings{}, {12, 10}},
        {"ribbed studs have no 14 mm", 25, allowing({10, 12, 14, 16, 20, 25}, StudSurface::Ribbed), {20, 12, 10}},
        {"unticked diameters are not tried", 20, allowing({10, 16, 20}), {16, 10}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s = designed({500, 500}, Settings{});
        // Only the starting diameter is replaced, not the layout, so the cases differ in their
        // candidates alone. 16 mm is tried from 20 mm but not from 25 mm.
        s.stud_diameter = static_cast<std::uint8_t>(c.current);
        const CostSearchResult result = choose_cost_effective_diameter(s, c.settings);
        std::vector<int> priced;
        for (int d : {20, 16, 14, 12, 10})
            if (d != c.current && result.layout_cost[static_cast<std::size_t>(d)] != 0) priced.push_back(d);
        EXPECT_EQ(priced, c.tried);
    }
}

TEST(CostSearch, RunsOnlyAfterAFreshDesign) {
    const Settings settings;
    DesignState s;
    s.studs_per_rail = 3;
    EXPECT_TRUE(cost_search_applies(s, settings));
    // Each copy differs from the accepted state in one thing, so each refusal has a single cause.
    DesignState loaded = s;
    loaded.layout_from_file = true;
    EXPECT_FALSE(cost_search_applies(loaded, settings));
    DesignState by_hand = s;
    by_hand.rails_changed_by_user = true;
    EXPECT_FALSE(cost_search_applies(by_hand, settings));
    DesignState one_stud = s;
    one_stud.studs_per_rail = 1;
    EXPECT_FALSE(cost_search_applies(one_stud, settings));
    EXPECT_FALSE(cost_search_applies(s, allowing({8, 16})));
}
