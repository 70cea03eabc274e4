#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/layout.h"
#include "designs.h"
#include "file_lines.h"
#include "files/calc_file.h"
#include "files/calc_state.h"

namespace mavrel::files {
namespace {

using testing::Calculation;

testing::DesignCase find_case(const char* name, bool design_mode, bool reductions = false) {
    for (const auto& c : testing::design_table())
        if (std::string(c.name) == name && c.design_mode == design_mode && c.reductions == reductions) return c;
    ADD_FAILURE() << name;
    return {};
}

CalcFile saved_file(const Calculation& k) {
    return calc_file_from_state(k.state, k.inputs, k.settings, k.project, 1.442);
}

LoadedCalculation load(const CalcFile& f, const Settings& settings) {
    const CalcFileParse p = parse_calc_file(write_calc_file(f));
    EXPECT_TRUE(p.file) << p.problem.reason;
    const Calculation fresh = testing::after_new(Calculation{}, settings);
    return apply_calc_file(p.file ? *p.file : f, fresh.inputs, fresh.state, settings, testing::test_studs_for_letter);
}

// A wall whose return was found automatically (limited to 1.5 d or 2 b)
// is saved with a negative a; how it loads depends on the setting then.
TEST(ApplyCalcFile, WallReturnLengthFollowsTheSetting) {
    Calculation limited = testing::calculated(find_case("wall end, return limited", true));
    const CalcFile f = saved_file(limited);
    EXPECT_EQ(f.input.size_a, -limited.state.column_size_x);
    EXPECT_EQ(f.input.size_b, 200);  // the wall width

    Settings on;
    on.limit_wall_return = true;
    const LoadedCalculation still_on = load(f, on);
    EXPECT_TRUE(still_on.automatic_return);
    EXPECT_FALSE(still_on.return_length_warning);
    EXPECT_EQ(still_on.inputs.size_a, "200");  // the width stays in the a field
    EXPECT_EQ(still_on.state.column_size_x, limited.state.column_size_x);
    EXPECT_EQ(still_on.state.column_size_y, 200);
    EXPECT_FALSE(still_on.inputs.size_b_visible);

    const LoadedCalculation now_off = load(f, Settings{});
    EXPECT_FALSE(now_off.return_length_warning);
    EXPECT_EQ(now_off.inputs.size_a, std::to_string(limited.state.column_size_x));  // a fixed return now
    EXPECT_EQ(now_off.inputs.size_b, "200");
    EXPECT_TRUE(now_off.inputs.size_b_visible);

    // Saved with a fixed return, loaded with the limit on: the warning, and b
    // into the a field for the return to be found again.
    const Calculation fixed = testing::calculated(find_case("wall end", true));
    const CalcFile g = saved_file(fixed);
    EXPECT_EQ(g.input.size_a, 450);
    const LoadedCalculation warned = load(g, on);
    EXPECT_TRUE(warned.return_length_warning);
    EXPECT_EQ(warned.inputs.size_a, "220");
    EXPECT_EQ(warned.state.column_size_y, 220);

    // A link-conversion wall has no width-only form: a and b load as saved.
    const Calculation link = testing::calculated(find_case("wall end", false));
    Settings link_on = link.settings;
    link_on.limit_wall_return = true;
    const CalcFile h = calc_file_from_state(link.state, link.inputs, link_on, link.project, 1.442);
    EXPECT_EQ(h.input.size_a, 450);
    const LoadedCalculation link_loaded = load(h, on);
    EXPECT_FALSE(link_loaded.return_length_warning);
    EXPECT_EQ(link_loaded.inputs.size_a, "450");
    EXPECT_EQ(link_loaded.inputs.size_b, "220");
}

struct StatusCase {
    int status;
    bool too_close, areas, spacing;
};

TEST(ApplyCalcFile, StatusGivesBackTheLayoutFlagsAndTheOutcome) {
    const Calculation k = testing::calculated(find_case("square edge", true));
    for (const StatusCase c : {StatusCase{0, false, true, true}, {1, false, true, true}, {5, true, true, true},
                               {6, false, false, true}, {7, false, true, false}, {8, false, false, false}}) {
        CalcFile f = saved_file(k);
        f.project_information.result_status = c.status;
        LoadedCalculation l = load(f, k.settings);
        EXPECT_EQ(l.state.rails_too_close, c.too_close) << c.status;
        EXPECT_EQ(l.state.areas_sufficient, c.areas) << c.status;
        EXPECT_EQ(l.state.spacing_within_limit, c.spacing) << c.status;
        // The redesign passes overwrite them; the saved outcome goes back on top.
        l.state.rails_too_close = !c.too_close;
        l.state.areas_sufficient = !c.areas;
        apply_saved_outcome(f, l.state);
        EXPECT_EQ(l.state.rails_too_close, c.too_close) << c.status;
        EXPECT_EQ(l.state.areas_sufficient, c.areas) << c.status;
    }
    CalcFile f = saved_file(k);
    DesignState s;
    s.column_face_ok = true;
    f.project_information.result_status = 0;
    apply_saved_outcome(f, s);
    EXPECT_EQ(s.design_state, kNoReinforcement);
    f.project_information.result_status = 2;
    apply_saved_outcome(f, s);
    EXPECT_FALSE(s.column_face_ok);
    f.project_information.result_status = 3;
    apply_saved_outcome(f, s);
    EXPECT_EQ(s.design_state, kFailed);
    f.project_information.result_status = 4;
    apply_saved_outcome(f, s);
    EXPECT_TRUE(s.too_many_perimeters);
}

// The studs of each perimeter come back from the rails, the rail code's stud
// count and the studs removed by hand; the provided areas from them.
TEST(ApplyCalcFile, StudCountsAndProvidedAreasOfTheSavedRail) {
    Calculation k = testing::calculated(find_case("square internal", true));
    k.state.studs_removed_per_perimeter = {};
    // Stud perimeters count from 1 (the 0.5d row), as the area table reads them.
    k.state.studs_removed_per_perimeter[3] = 2;  // U2 only
    const CalcFile file = saved_file(k);
    EXPECT_EQ(file.details.studs_removed, (std::array<int, 8>{0, 0, 2, 0, 0, 0, 0, 0}));
    const LoadedCalculation l = load(file, k.settings);
    const DesignState& s = l.state;
    EXPECT_EQ(s.studs_per_rail, 3);  // letter "B"
    EXPECT_EQ(s.studs_removed_per_perimeter[3], 2);
    // Internal: 2 + 2 + 1 + 3 rails and 4 k studs at the corners.
    EXPECT_EQ(s.full_studs_per_perimeter[1], 12);
    EXPECT_EQ(s.full_studs_per_perimeter[2], 20);
    EXPECT_EQ(s.full_studs_per_perimeter[3], 28);
    EXPECT_EQ(s.studs_per_perimeter[3], 26);
    EXPECT_EQ(s.studs_per_perimeter[4], 0);
    EXPECT_TRUE(s.studs_modified_by_user);
    const double a = std::numbers::pi * 12 * 12 / 4;
    EXPECT_DOUBLE_EQ(s.provided_area[1], 12 * a);
    EXPECT_DOUBLE_EQ(s.provided_area[2], (20 + 12) * a);
    EXPECT_DOUBLE_EQ(s.provided_area[3], (26 + 20) * a);
    // The area table reads the same entries.
    DesignState table = s;
    table.required_area = {100, 200, 300};
    fill_area_table(table);
    EXPECT_EQ(table.area_table.cells[2][1], "20 + 26 = 46");
    EXPECT_TRUE(s.layout_from_file);
    EXPECT_TRUE(s.rails_changed_by_user);

    // A stud count the eight-entry tables cannot hold is not taken.
    k.state.rail_code = "ESV0ABC1234K";  // 12 studs
    const LoadedCalculation big = load(saved_file(k), k.settings);
    EXPECT_EQ(big.state.studs_per_rail, testing::after_new(Calculation{}, k.settings).state.studs_per_rail);
    // The rail code's surface letter is the stud surface.
    k.state.rail_code = "ERV0ABC1234B";
    EXPECT_EQ(load(saved_file(k), k.settings).settings.stud_surface, StudSurface::Ribbed);
}

TEST(ApplyCalcFile, LinkConversionDropsTheRailGroupsOfEmptySides) {
    Calculation k = testing::calculated(find_case("square edge", false));
    k.state.rails_left = 0;
    k.state.rails_right = 0;
    const LoadedCalculation l = load(saved_file(k), k.settings);
    EXPECT_TRUE(l.state.rail_group_flags.sides_dropped);
    EXPECT_FALSE(l.state.rail_group_flags.right_single);  // link files keep no flags of their own
    EXPECT_TRUE(l.inputs.link_conversion_mode);
    EXPECT_FALSE(l.inputs.design_mode);
}

TEST(ApplyCalcFile, LoadFactorAndMoments) {
    Calculation k = testing::calculated(find_case("square internal", true, true));
    k.inputs.load_factor = "1.40";
    k.state.load_factor = 1.40;
    EXPECT_EQ(load(saved_file(k), k.settings).inputs.load_factor, "1.40");
    // A factor off the position's list (a batch run takes any) stays.
    k.state.load_factor = 1.25;
    const LoadedCalculation off = load(saved_file(k), k.settings);
    EXPECT_EQ(off.inputs.load_factor, "1.25");
    EXPECT_TRUE(off.inputs.use_load_factor);

    Calculation m = testing::calculated(find_case("square internal", true, false));
    const CalcFile f = saved_file(m);
    EXPECT_DOUBLE_EQ(f.design->load_factor, 0);
    EXPECT_EQ(testing::split_crlf(write_calc_file(f))[35], "0.00");
    const LoadedCalculation with_moments = load(f, m.settings);
    EXPECT_TRUE(with_moments.inputs.use_moments);
    EXPECT_FALSE(with_moments.inputs.use_load_factor);
    EXPECT_EQ(with_moments.inputs.moment_x, "25");
    EXPECT_EQ(with_moments.inputs.moment_y, "12.5");
    EXPECT_EQ(with_moments.inputs.load_factor, "1.15");
}

// The placeholders of fields not in use read back as empty fields, and the
// file's reductions are the design's, by length or by percentage.
TEST(ApplyCalcFile, PlaceholdersAndReductions) {
    Calculation k = testing::calculated(find_case("square edge", true, true));
    k.inputs.reduce_by_length = false;
    k.inputs.reduce_by_percentage = true;
    k.inputs.reduction_percentage = "10";
    k.inputs.reduction_field(2) = "abc";
    k.inputs.use_forced_spacings = false;
    const CalcFile f = saved_file(k);
    EXPECT_EQ(f.holes->reduction[2], "0");
    EXPECT_EQ(f.holes->reduction[1], "120.5");
    EXPECT_EQ(f.details.forced_first_stud, "0");
    EXPECT_EQ(f.voids->cells[1][0], "X");
    const LoadedCalculation l = load(f, k.settings);
    EXPECT_EQ(l.inputs.reduction_field(2), "");
    EXPECT_EQ(l.inputs.reduction_field(1), "120.5");
    EXPECT_EQ(l.inputs.first_stud_spacing, "");
    EXPECT_EQ(l.inputs.voids[0][3], "-150");
    EXPECT_EQ(l.inputs.voids[1][0], "");
    EXPECT_EQ(l.inputs.reduction_percentage, "10");
    EXPECT_TRUE(l.inputs.reduce_by_percentage);
    EXPECT_TRUE(l.state.saved_void_apply);
    EXPECT_DOUBLE_EQ(l.state.length_reduction[1], 120.5);  // not the earlier calculation's 333
    EXPECT_DOUBLE_EQ(l.state.length_reduction[2], 0);
    // A bar set of 0 leaves the record as New left it.
    EXPECT_EQ(l.state.steel_areas[0].bar_diameter_1, 16);
    EXPECT_EQ(l.state.steel_areas[1].bar_diameter, 16);
}

TEST(ApplyCalcFile, SupportButtonsInTheirOrder) {
    CalcFile::Input in;
    in.column_shape = 2;
    in.column_position = 1;
    EXPECT_EQ(support_button_clicks(in), (std::vector<int>{3, 6}));
    in.column_shape = 99;
    in.column_position = 4;
    EXPECT_EQ(support_button_clicks(in), (std::vector<int>{4, 5}));
    in.column_position = 5;
    EXPECT_EQ(support_button_clicks(in), (std::vector<int>{4, 8}));
    in.column_position = 6;
    EXPECT_EQ(support_button_clicks(in), (std::vector<int>{4, 6}));
}

TEST(LoadedLayout, StudSpacingsAndRailLength) {
    DesignState s;
    s.effective_depth = 236;
    s.studs_per_rail = 3;
    MainInputs m;
    restore_stud_spacings(s, m);
    EXPECT_EQ(s.first_stud_distance, 115);  // trunc(118) down to 5 mm
    EXPECT_EQ(s.stud_spacing, 175);         // trunc(177)
    EXPECT_EQ(s.rail_length, 2 * 115 + 2 * 175);
    EXPECT_TRUE(s.rails_changed_by_user);
    EXPECT_FALSE(s.layout_from_file);
    s.forced_spacings_used = true;
    m.first_stud_spacing = "100";
    m.subsequent_stud_spacing = "150";
    restore_stud_spacings(s, m);
    EXPECT_EQ(s.rail_length, 500);
}

TEST(LoadedLayout, FreeEdgeRails) {
    DesignState s;
    s.column_shape = kSquare;
    s.column_position = kEdge;
    s.column_size_x = 300;
    s.effective_depth = 200;
    s.first_stud_distance = 100;
    s.rail_length = 500;
    s.edge_distance_x = 550;
    ASSERT_TRUE(set_free_edge_spacings(s));
    EXPECT_EQ(s.edge_rail_counts[0], 1);  // W = 500, trunc(500 / 300)
    EXPECT_EQ(s.edge_rail_gaps_a[0], 250);
    EXPECT_EQ(s.edge_rail_gaps_a[1], 250);

    DesignState w = s;
    w.column_shape = kWall;
    w.column_position = kWallEdge;
    w.column_size_x = 450;
    ASSERT_TRUE(set_free_edge_spacings(w));
    EXPECT_EQ(w.edge_rail_gaps_a[0], 150);  // 0.75 d
    EXPECT_EQ(w.edge_rail_counts[0], 2);    // E = 400
    EXPECT_EQ(w.edge_rail_gaps_a[1], 200);
    EXPECT_EQ(w.edge_rail_gaps_a[2], 200);

    // An edge length of -1.5 d or less leaves no rail (not a division by
    // zero or a wrapped count).
    DesignState corner = s;
    corner.column_position = kInternalCorner;
    corner.edge_distance_x = -600;
    corner.edge_distance_y = 600;
    ASSERT_TRUE(set_free_edge_spacings(corner));
    EXPECT_EQ(corner.edge_rail_counts[2], 0);
    EXPECT_EQ(corner.edge_rail_gaps_b[0], 150);

    // More rails than the tables hold, or no depth: nothing changes.
    DesignState huge = s;
    huge.column_size_x = 100000;
    huge.edge_distance_x = 100000;
    EXPECT_FALSE(set_free_edge_spacings(huge));
    EXPECT_EQ(huge.edge_rail_counts[0], s.edge_rail_counts[0]);
    DesignState flat = s;
    flat.effective_depth = 0;
    EXPECT_FALSE(set_free_edge_spacings(flat));
}

}  // namespace
}  // namespace mavrel::files
