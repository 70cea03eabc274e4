/*
 * Checks the rules that follow from a support's shape and position, such as visible fields, load
 * factors, moments and help pictures, together with the small steel area and slab weight
 * calculations. The functions are called directly with plain values, and show_support_fields
 * writes its answer into the form's visibility flags. Areas and weights are compared as text with
 * two decimals.
 */
#include <gtest/gtest.h>

#include "design/number_format.h"
#include "design/state.h"
#include "design/support_rules.h"

using namespace mavrel;

// Size b shows for rectangles and walls, unless width_only hides it. Distance c shows where there
// is a slab edge to measure to, and d only at the two column corners. The list of factors opens
// with 1.15 for internal columns and wall ends and with 1.25 elsewhere. That first entry is the
// default, except at a column edge or wall edge, where 1.40 is chosen.
TEST(SupportRules, FieldsLoadFactorsAndMomentsByPosition) {
    struct Case {
        int shape, position;
        bool width_only;
        bool b, c, d;
        std::vector<std::string> factors;
        const char* chosen;
        bool moments;
    } cases[] = {
        {kSquare, kInternal, false, false, false, false, {"1.15", "1.40"}, "1.15", true},
        {kRectangular, kInternal, false, true, false, false, {"1.15", "1.40"}, "1.15", true},
        {kCircular, kEdge, false, false, true, false, {"1.25", "1.40"}, "1.40", true},
        {kSquare, kInternalCorner, false, false, true, true, {"1.25", "1.40"}, "1.25", false},
        {kRectangular, kExternalCorner, false, true, true, true, {"1.25", "1.40"}, "1.25", false},
        {kWall, kWallEnd, false, true, false, false, {"1.15", "1.40"}, "1.15", true},
        {kWall, kWallEnd, true, false, false, false, {"1.15", "1.40"}, "1.15", true},
        {kWall, kWallCorner, false, true, false, false, {"1.25", "1.40"}, "1.25", false},
        {kWall, kWallEdge, false, true, true, false, {"1.25", "1.40"}, "1.40", false},
    };
    for (const auto& c : cases) {
        MainInputs in;
        show_support_fields(in, c.shape, c.position, c.width_only);
        EXPECT_EQ(in.size_b_visible, c.b) << c.shape << "/" << c.position;
        EXPECT_EQ(in.edge_distance_c_visible, c.c) << c.shape << "/" << c.position;
        EXPECT_EQ(in.edge_distance_d_visible, c.d) << c.shape << "/" << c.position;
        EXPECT_EQ(load_factor_items(c.position), c.factors);
        EXPECT_EQ(default_load_factor(c.position), c.chosen);
        EXPECT_EQ(moments_allowed(c.position), c.moments) << c.position;
    }
}

// The area is that of one bar times the bars in a metre: a 16 mm bar has 201.06 mm², and at 200 mm
// there are 5, giving 1005.31.
TEST(SupportRules, BarAreasAndSlabWeight) {
    struct Case {
        int diameter, spacing;
        const char* area;
    } cases[] = {{16, 200, "1005.31"}, {12, 150, "753.98"}, {20, 125, "2513.27"}, {16, 150, "1340.41"}};
    for (const auto& c : cases) EXPECT_EQ(fmt2(*bar_area_per_metre(c.diameter, c.spacing)), c.area);
    // A spacing of zero or less gives no value, so callers must test the result before using it.
    EXPECT_FALSE(bar_area_per_metre(16, 0));
    EXPECT_FALSE(bar_area_per_metre(16, -5));
    // Weight is proportional to thickness, about 23.5 for each metre: 0.250 x 23.5 is roughly 5.9.
    EXPECT_EQ(fmt2(slab_self_weight(250)), "5.89");
    EXPECT_EQ(fmt2(slab_self_weight(300)), "7.06");
}

TEST(SupportRules, SteelAreaCalculator) {
    SteelSets sets{bar_area_per_metre(16, 200), bar_area_per_metre(12, 200), 16, 12, true};
    EXPECT_EQ(fmt2(*sets.area_1), "1005.31");
    EXPECT_EQ(fmt2(*sets.area_2), "565.49");
    // The flag in the sets chooses between mean and sum: (1005.31 + 565.49) / 2 = 785.40, and
    // 1570.80 without averaging. The diameter returned is 16, that of the first and larger bar.
    EXPECT_EQ(fmt2(combined_steel_area(sets)->area), "785.40");
    EXPECT_EQ(combined_steel_area(sets)->diameter, 16);
    sets.average = false;
    EXPECT_EQ(fmt2(combined_steel_area(sets)->area), "1570.80");
    sets.area_2.reset();
    // Both areas are needed; with one empty there is no combined result, not even the other area
    // alone.
    EXPECT_FALSE(combined_steel_area(sets));
}

// The names are exact keys with uneven spelling: a circular column is "Circular" in the support
// pictures but "Round" in the load ones, and wall supports are partly in lower case. An empty name
// means there is no picture, as for moments at a corner, where moments are not allowed.
TEST(SupportRules, HelpPictureNames) {
    EXPECT_EQ(support_help_picture(kSquare, kInternal, false, false), "HelpSquareInternal");
    EXPECT_EQ(support_help_picture(kCircular, kInternalCorner, false, false), "HelpCircularInternalCorner");
    EXPECT_EQ(support_help_picture(kRectangular, kEdge, true, false), "HelpRectangularEdge");
    EXPECT_EQ(support_help_picture(kWall, kWallEnd, false, true), "HelpwallendDesign");
    EXPECT_EQ(support_help_picture(kWall, kWallEnd, true, true), "HelpwallendLC");
    EXPECT_EQ(support_help_picture(kWall, kWallEdge, false, false), "HelpwalledgeLC");
    EXPECT_EQ(load_help_picture(kCircular, kInternalCorner, false), "HelpUnFactoredLoadRoundInternalCorner");
    EXPECT_EQ(load_help_picture(kSquare, kEdge, true), "HelpFactoredLoadSquareEdge");
    EXPECT_EQ(load_help_picture(kWall, kWallCorner, true), "HelpFactoredLoadWallCorner");
    EXPECT_EQ(moment_help_picture(kRectangular, kEdge), "HelpMomentRectangularEdge");
    EXPECT_EQ(moment_help_picture(kCircular, kInternalCorner), "");
    EXPECT_EQ(load_reduction_help_picture(kCircular), "HelpDesignLoadReductionRound");
    EXPECT_EQ(load_reduction_help_picture(kWall), "");
    EXPECT_EQ(bars_help_picture(2, true, false), "HelpLC_T2");
    EXPECT_EQ(bars_help_picture(1, false, true), "HelpDesign_T1Area");
    EXPECT_EQ(area_help_picture(1, true), "HelpDesign_T1");
    EXPECT_EQ(hole_help_picture(kCircular), "HelpHoleLocationCircle");
}
