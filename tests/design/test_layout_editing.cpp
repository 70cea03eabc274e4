/*
 * Checks the calculations behind the layout editing screens, without any window: zoom steps,
 * forced stud spacings, perimeter reductions, studs taken off by the user and the comparison of
 * load cases. Text goes in as it would be typed, and the results are numbers, empty optionals or
 * messages. The perimeter figures build on each other: reduction_u_values gives the lengths,
 * percentages or lengths are taken from them, and the removed studs follow from the same shares.
 * Indexes need care, because arrays by perimeter use 0 for the column face, while arrays by editor
 * row use 0 for the first perimeter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/layout_editing.h"

namespace mavrel {
namespace {

TEST(Zoom, InStopsAtTheCapAndOutStopsNearPointThree) {
    double z = 1.0;
    int steps = 0;
    for (int i = 0; i < 100; ++i) {
        const double next = zoomed_in(z);
        // A press that no longer applies returns its argument unchanged, so exact equality is the
        // sign of having reached the cap. The bound of 100 only keeps the loop finite.
        if (next == z) break;
        z = next;
        ++steps;
    }
    EXPECT_EQ(steps, 40);
    EXPECT_NEAR(z, kMaxZoomFactor, 1e-9);
    EXPECT_EQ(zoomed_in(z), z);

    // Seven presses from 1.0 still apply (after six the factor is a hair
    // above 0.4); the eighth and later do nothing.
    z = 1.0;
    std::vector<double> seen;
    for (int i = 0; i < 10; ++i) seen.push_back(z = zoomed_out(z));
    EXPECT_GT(seen[5], 0.4);
    EXPECT_NEAR(seen[6], 0.3, 1e-9);
    // Compared exactly, since a refused press must not move the factor even by a rounding error.
    EXPECT_EQ(seen[7], seen[6]);
    EXPECT_EQ(seen[9], seen[6]);
}

TEST(ForcedSpacings, LimitsAndCapping) {
    // The limit is rounded down to a multiple of 5: half of 173 is 86.5, which gives 85, and half
    // of 215.4 is 107.7, which gives 105.
    EXPECT_EQ(spacing_limit(173, kFirstStudShare), 85);
    EXPECT_EQ(spacing_limit(173, kSubsequentStudShare), 125);
    EXPECT_EQ(spacing_limit(215.4, kFirstStudShare), 105);
    EXPECT_EQ(spacing_limit(215.4, kSubsequentStudShare), 160);

    struct Case {
        const char* text;
        bool design;
        bool numeric;
        // Empty when the entry is left as typed, otherwise the value that replaces it.
        std::optional<int> capped;
    } cases[] = {
        {"87", true, true, 85},          // 0.5 d + 1 at d = 173
        {"86", true, true, std::nullopt},  // 86 <= 86.5
        {"87", false, true, std::nullopt},  // link conversion: no limit
        {"86.9", true, true, std::nullopt},  // a number, but no whole one: the calculate rule refuses it
        {"abc", true, false, std::nullopt},
        {"", true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // The entry is compared with the unrounded limit but replaced by the rounded one. So 86
        // stays although it is above 85, while 87 exceeds 86.5 and becomes 85.
        const ForcedSpacingCheck r = check_forced_spacing(c.text, 173, kFirstStudShare, c.design);
        EXPECT_EQ(r.numeric, c.numeric) << c.text;
        EXPECT_EQ(r.capped_to, c.capped) << c.text;
    }
    EXPECT_EQ(check_forced_spacing("130", 173, kSubsequentStudShare, true).capped_to, 125);
}

// Accepted entries are rounded down to a multiple of 5, so 83 gives 80. That turns 3 into 0, which
// is no spacing, and the default is used, while 5 is the smallest entry that stands. An entry too
// large for an int also falls back to the default instead of wrapping round.
TEST(ForcedSpacings, FieldsWithoutAWholeNumberFallBackToTheDefault) {
    struct Case {
        const char* text;
        bool forced;
        int expected;
    } cases[] = {{"80", true, 80}, {"83", true, 80}, {"80", false, 105}, {"", true, 105}, {"7.5", true, 105},
                 {"x", true, 105}, {"0", true, 105}, {"-50", true, 105}, {"99999999999", true, 105},
                 {"3", true, 105}, {"5", true, 5}};
    for (const Case& c : cases) EXPECT_EQ(forced_spacing_or_default(c.text, c.forced, 105), c.expected) << c.text;
}

TEST(TolerantRounding, FloatErrorNeverCostsOrGivesAStud) {
    // 550 mm off a 1000 mm perimeter: 55 % of 20 studs is 11 (the plain
    // product is 11.000000000000002).
    const double percent = 550.0 / 1000.0 * 100;
    // Makes sure that the product really lies above 11 here. Otherwise the next check would pass
    // with a plain round-up too and prove nothing.
    ASSERT_GT(20 * percent / 100, 11.0);
    EXPECT_EQ(round_up_tolerant(20 * percent / 100), 11);
    EXPECT_EQ(round_up_tolerant(11.2), 12);
    EXPECT_EQ(round_up_tolerant(0), 0);
    EXPECT_EQ(trunc_tolerant(0.29 * 100), 29);  // 28.999999999999996
    // The tolerance covers float error only: 899.6 is still cut to 899 and not rounded to the
    // nearest number.
    EXPECT_EQ(trunc_tolerant(899.6), 899);
}

TEST(PerimeterReductions, PercentageOfTheLengthsPerPosition) {
    // After shape and position come the sizes a and b, the edge distances c and d, and the
    // effective depth.
    ReductionSupport internal{kSquare, kInternal, 300, 0, 0, 0, 200};
    const auto u = reduction_u_values(internal);
    EXPECT_DOUBLE_EQ(u[0], 1200);
    // The four sides of 300 mm plus 12 x 200 mm. Each later perimeter adds 6 x 200 = 1200 mm.
    EXPECT_DOUBLE_EQ(u[1], 3600);
    EXPECT_DOUBLE_EQ(u[2], 3600 + 8 * 150);
    const auto r = percentage_reductions(25, u);
    EXPECT_EQ(r[0], 300);
    EXPECT_EQ(r[1], 900);

    // The part that grows with the depth depends on the position: at U1 it is 12 depths inside the
    // slab, 6 at an edge or wall end, 3 at an internal corner, wall corner or wall edge, and 9 at
    // an external corner. A circular column is measured round the circle for u0 but as its
    // enclosing square for U1, so 400 mm gives 1600 + 2400. A negative edge distance shortens the
    // perimeter.
    struct Case {
        ReductionSupport support;
        double u0, u1;
    } cases[] = {
        {{kCircular, kInternal, 400, 0, 0, 0, 200}, std::numbers::pi * 400, 1600 + 2400},
        {{kRectangular, kInternal, 300, 500, 0, 0, 200}, 1600, 1600 + 2400},
        {{kSquare, kEdge, 300, 0, 100, 0, 200}, 1100, 900 + 200 + 1200},
        {{kCircular, kEdge, 300, 0, -100, 0, 200}, std::numbers::pi * 200, 900 - 200 + 1200},
        {{kSquare, kInternalCorner, 300, 0, 100, 50, 200}, 750, 750 + 600},
        {{kSquare, kExternalCorner, 300, 0, 100, 50, 200}, 1200, 1350 + 1800},
        {{kWall, kWallEnd, 300, 200, 0, 0, 200}, 800, 800 + 1200},  // 2a + b
        {{kWall, kWallCorner, 300, 0, 0, 0, 200}, 600, 600 + 600},
        {{kWall, kWallEdge, 300, 200, 100, 0, 200}, 600, 600 + 600},
    };
    for (const Case& c : cases) {
        const auto v = reduction_u_values(c.support);
        EXPECT_NEAR(v[0], c.u0, 1e-9) << c.support.position << "/" << c.support.shape;
        EXPECT_NEAR(v[1], c.u1, 1e-9) << c.support.position << "/" << c.support.shape;
    }
}

TEST(PerimeterReductions, SupportSizesFromTheFields) {
    MainInputs in;
    in.size_a = "300";
    in.size_b = "200";
    in.edge_distance_c = "100";
    const auto end = reduction_support(in, kWall, kWallEnd, 200, false);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->a, 300);
    EXPECT_EQ(end->b, 200);
    // With the wall return limited the field is the width and a is min(1.5 d, 2 b).
    const auto limited = reduction_support(in, kWall, kWallEnd, 200, true);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->b, 300);
    // The smaller of 1.5 x 200 = 300 and 2 x 300 = 600. The field size_b plays no part in it.
    EXPECT_EQ(limited->a, 300);
    in.edge_distance_d = "x";
    // A field that is not a number matters only where the position uses it: an internal corner
    // needs the second edge distance, an edge does not.
    EXPECT_FALSE(reduction_support(in, kSquare, kInternalCorner, 200, false));
    EXPECT_TRUE(reduction_support(in, kSquare, kEdge, 200, false));
}

TEST(PerimeterReductions, NegativeOrWholePerimeterRefusedNamingTheRow) {
    const std::array<double, 9> u = {1200, 3600, 4800, 6000, 7200, 8400, 9600, 10800, 12000};
    // An empty entry means no reduction and is accepted.
    std::array<std::optional<double>, 9> r{};
    EXPECT_EQ(reduction_fault(r, u), "");
    // Just below the full length of 1200 mm, so the limit is the length itself with no margin.
    r[0] = 1199.9;
    r[1] = 0;
    EXPECT_EQ(reduction_fault(r, u), "");
    r[3] = -10;
    EXPECT_EQ(reduction_fault(r, u), "Perimeter reduction 3 is negative: a reduction must not lengthen the perimeter.");
    // Equal to the length, which would leave a perimeter of zero and a division by it in the
    // stress.
    r[3] = 6000;
    EXPECT_EQ(reduction_fault(r, u),
              "Perimeter reduction 3 (6000.0 mm) is not less than the length of that perimeter (6000.0 mm).");
    EXPECT_NE(percentage_fault(-5), "");
    EXPECT_EQ(percentage_fault(0), "");
}

// The internal column with two rails a side of the design tests.
DesignState eight_rails(int studs_per_rail) {
    DesignState s;
    s.column_position = kInternal;
    // Two rails on each of four sides, eight in all, so every perimeter outwards holds eight studs
    // more than the one before.
    s.rails_top = s.rails_bottom = s.rails_left = s.rails_right = 2;
    s.studs_per_rail = static_cast<std::uint8_t>(studs_per_rail);
    s.stud_diameter = 10;
    return s;
}

TEST(StudsEditor, FullCountsProposalsAndTheAreas) {
    DesignState s = eight_rails(3);
    // Only as many rows are filled as a rail has studs, so the fourth row is 0 with three studs a
    // rail.
    const auto full = full_studs_per_row(s);
    EXPECT_EQ(full[0], 12);
    EXPECT_EQ(full[1], 20);
    EXPECT_EQ(full[2], 28);
    EXPECT_EQ(full[3], 0);

    // 25 %: 3, 5 and 7 studs.
    const auto by_percent = removed_from_percentage(full, 25, 3);
    EXPECT_EQ(by_percent[0], 3);
    EXPECT_EQ(by_percent[1], 5);
    EXPECT_EQ(by_percent[2], 7);
    EXPECT_EQ(by_percent[3], 0);

    // These arrays start with the column face, so r[1] is U1, while the result has U1 at index 0.
    std::array<std::optional<double>, 9> r{};
    std::array<double, 9> u{};
    u.fill(1000);
    r[1] = 250;  // 25 % of U1's studs: 3 of 12
    r[2] = 550;  // 55 % of 20: 11, whatever the float error
    r[3] = 2000; // more than the perimeter: never more than all its studs
    const auto by_length = removed_from_lengths(full, r, u);
    EXPECT_EQ(by_length[0], 3);
    EXPECT_EQ(by_length[1], 11);
    EXPECT_EQ(by_length[2], 28);

    // The counts start with U1 at index 0, but the state's arrays have it at index 1: three off
    // the first row leave 12 - 3 = 9 at studs_per_perimeter[1].
    apply_removed_counts(s, {3, 5, 7, 0, 0, 0, 0, 0});
    const double a = std::numbers::pi * 100 / 4;
    EXPECT_EQ(s.studs_per_perimeter[1], 9);
    EXPECT_EQ(s.studs_per_perimeter[2], 15);
    EXPECT_EQ(s.studs_per_perimeter[3], 21);
    EXPECT_DOUBLE_EQ(s.provided_area[1], 9 * a);
    // From the second perimeter on, the area counts the studs of that perimeter and of the one
    // before: 9 + 15 = 24 here and 15 + 21 = 36 at the third. The first has only its own. A
    // removal therefore lowers the area at two perimeters.
    EXPECT_DOUBLE_EQ(s.provided_area[2], 24 * a);
    EXPECT_DOUBLE_EQ(s.provided_area[3], 36 * a);
    EXPECT_TRUE(s.studs_modified_by_user);

    // Taking nothing off restores the full counts and clears the mark of a user change, so no
    // trace of the earlier removal may stay: 12 + 20 = 32 studs.
    apply_removed_counts(s, {});
    EXPECT_FALSE(s.studs_modified_by_user);
    EXPECT_DOUBLE_EQ(s.provided_area[2], 32 * a);
    // The area check of the solver keeps the full count apart from the studs that count.
    s.studs_removed_per_perimeter[1] = 3;
    s.trial_diameter_allowed = true;
    check_perimeter_areas(s);
    EXPECT_EQ(s.full_studs_per_perimeter[1], 12);
    EXPECT_EQ(s.studs_per_perimeter[1], 9);
}

// The limit is the number of studs on the perimeter, and taking off all 12 is allowed. 4294967297
// is 2^32 + 1 and would turn into a plausible 1 if it were cut to 32 bits, so the range has to be
// checked before the number is narrowed.
TEST(StudsEditor, RemovedCountsAreWholeAndWithinThePerimeter) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    } cases[] = {{"0", 0}, {"12", 12}, {"13", std::nullopt}, {"-1", std::nullopt}, {"2.5", std::nullopt},
                 {"", std::nullopt}, {"x", std::nullopt}, {"255", std::nullopt}, {"4294967297", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(parse_removed_count(c.text, 12), c.expected) << c.text;

    // Beyond the rails' studs, rows are closed and take nothing off.
    DesignState s = eight_rails(2);
    // Rows count from 0, so with two studs a rail rows 0 and 1 are open and row 2 is closed.
    EXPECT_TRUE(studs_editor_row_enabled(1, 2));
    EXPECT_FALSE(studs_editor_row_enabled(2, 2));
    apply_removed_counts(s, {0, 0, 9, 0, 0, 0, 0, 0});
    // The 9 in the closed row is ignored, and the mark of a user change depends on what was really
    // taken off.
    EXPECT_FALSE(s.studs_modified_by_user);
    EXPECT_EQ(s.studs_per_perimeter[3], 0);
}

TEST(StudsEditor, ARemovalIsRefusedWhileAPerimeterHoldsOneStud) {
    DesignState s = eight_rails(2);
    s.studs_per_perimeter[1] = 12;
    s.studs_per_perimeter[2] = 20;
    EXPECT_TRUE(check_current_number_studs(s));
    // One perimeter with a single stud is enough to refuse, even though the other still has 12.
    s.studs_per_perimeter[2] = 1;
    EXPECT_FALSE(check_current_number_studs(s));
}

TEST(WorstCase, EffectiveShearPerCase) {
    // The sizes a and b are followed by the edge distance and the effective depth.
    const WorstCaseSupport internal{kSquare, CaseLocation::Internal, 400, 0, 0, 200};
    LoadCase c = evaluate_load_case("500", "50", "0", internal);
    ASSERT_EQ(c.status, LoadCase::Status::Evaluated);
    // The side is 400 + 3 x 200 = 1000 mm. The moment of 50 kNm then gives 500 x (1 + 1.5 x 50 /
    // (500 x 1.0)) = 575, and the final value is the larger of the two directions.
    EXPECT_DOUBLE_EQ(*c.xx, 1000);
    EXPECT_DOUBLE_EQ(c.xy, 1000);
    EXPECT_DOUBLE_EQ(c.veff_mx, 575);
    EXPECT_DOUBLE_EQ(c.veff_my, 500);
    EXPECT_DOUBLE_EQ(c.final_veff, 575);
    // Negative moments count as positive ones.
    EXPECT_DOUBLE_EQ(evaluate_load_case("500", "-50", "0", internal).final_veff, 575);

    const WorstCaseSupport rect{kRectangular, CaseLocation::Internal, 400, 600, 0, 200};
    c = evaluate_load_case("500", "50", "50", rect);
    EXPECT_DOUBLE_EQ(*c.xx, 1200);
    EXPECT_DOUBLE_EQ(c.xy, 1000);
    // Each moment is divided by its own side: Mx gives 500 + 75 / 1.2 = 562.5 and My gives 500 +
    // 75 / 1.0 = 575, so My governs although the moments are equal.
    EXPECT_DOUBLE_EQ(c.final_veff, 575);

    const WorstCaseSupport edge{kSquare, CaseLocation::Edge, 400, 0, 100, 200};
    c = evaluate_load_case("400", "0", "0", edge);
    // An edge column has no side for Mx, so the optional stays empty, and even without moments the
    // load is raised by 1.25, from 400 to 500.
    EXPECT_FALSE(c.xx);
    EXPECT_DOUBLE_EQ(c.xy, 800);
    EXPECT_DOUBLE_EQ(c.veff_mx, 500);
    EXPECT_DOUBLE_EQ(c.veff_my, 500);
    // The divisor 320 is the load of 400 kN times the side of 0.8 m, which gives 400 x 1.625 = 650
    // kN.
    EXPECT_DOUBLE_EQ(evaluate_load_case("400", "0", "80", edge).veff_my, 400 * (1.25 + 1.5 * 80 / 320.0));
}

TEST(WorstCase, RowsSkippedRefusedAndTheGoverningCase) {
    const WorstCaseSupport internal{kSquare, CaseLocation::Internal, 400, 0, 0, 200};
    // A missing field makes the row empty, and text such as "5OO" with two letters O makes it not
    // numeric. A load of zero or less is refused when a moment would have to be divided by it,
    // while zero load without moments is a plain case.
    struct Case {
        const char *v, *mx, *my;
        LoadCase::Status status;
    } cases[] = {
        {"", "10", "10", LoadCase::Status::Empty},       {"500", "", "0", LoadCase::Status::Empty},
        {"5OO", "10", "0", LoadCase::Status::NotNumeric}, {"500", "ten", "0", LoadCase::Status::NotNumeric},
        {"0", "10", "0", LoadCase::Status::Refused},      {"-100", "0", "5", LoadCase::Status::Refused},
        {"0", "0", "0", LoadCase::Status::Evaluated},
    };
    for (const Case& c : cases) {
        const LoadCase r = evaluate_load_case(c.v, c.mx, c.my, internal);
        EXPECT_EQ(r.status, c.status) << c.v << " " << c.mx << " " << c.my;
        // Rows that were not evaluated must hold a finite number too, so that no NaN gets into a
        // comparison or a display.
        EXPECT_TRUE(std::isfinite(r.final_veff));
        if (c.status == LoadCase::Status::NotNumeric || c.status == LoadCase::Status::Refused) {
            EXPECT_FALSE(r.mark.empty());
        }
    }
    // At an edge column only My enters: V = 0 with Mx alone is no division.
    const WorstCaseSupport edge{kSquare, CaseLocation::Edge, 400, 0, 100, 200};
    EXPECT_EQ(evaluate_load_case("0", "30", "0", edge).status, LoadCase::Status::Evaluated);

    // Equal maxima: the first row governs; an empty first row is no maximum.
    std::vector<LoadCase> rows = {evaluate_load_case("", "", "", internal),
                                  evaluate_load_case("500", "50", "0", internal),
                                  evaluate_load_case("500", "0", "50", internal),
                                  evaluate_load_case("x", "0", "0", internal),
                                  evaluate_load_case("400", "0", "0", internal)};
    // Rows 1 and 2 both come to 575, as the support is the same in both directions. The index
    // counts the skipped rows as well, so it still points to the row as entered.
    EXPECT_EQ(governing_case(rows), 1u);
    // The result is an optional, and this tests whether there is one at all. A governing row 0
    // would count as true.
    EXPECT_FALSE(governing_case({evaluate_load_case("x", "1", "1", internal)}));
    EXPECT_FALSE(governing_case({}));
}

}  // namespace
}  // namespace mavrel
