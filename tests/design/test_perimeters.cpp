/*
 * Builds design states by hand, runs the perimeter calculations on them and compares the printed
 * calculation rows and stored numbers with worked values. Each test starts from prepared(), which
 * sets the geometry, shear and stresses and opens the row buffer, then picks rows by index. The
 * form's text reductions reach a calculation through read_perimeter_reductions, so that call comes
 * before calculate_perimeter_steel. The load reduction tests likewise run
 * calculate_perimeter_lengths first, as it fills the rectangle sides.
 */
#include <gtest/gtest.h>

#include "design/number_format.h"
#include "design_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

// A state ready for the perimeter designs: a = 400, b = 300, c = 100, e = 50, d = 200.
DesignState prepared(int shape, int position) {
    DesignState s;
    s.column_shape = static_cast<std::uint8_t>(shape);
    s.column_position = static_cast<std::uint8_t>(position);
    s.column_size_x = 400;
    // b is set for the two shapes with a second side of their own. Square and circular supports
    // keep 0, so a stray b term would show up as a wrong length.
    s.column_size_y = shape == kRectangular || shape == kWall ? 300 : 0;
    s.edge_distance_x = position == kInternal || position == kWallEnd || position == kWallCorner ? 0 : 100;
    s.edge_distance_y = position == kInternalCorner || position == kExternalCorner ? 50 : 0;
    s.effective_depth = 200;
    // With U1 = 4000 this gives v = 500000 / (4000 x 200) = 0.625, above vc = 0.5, so an internal
    // square column needs reinforcement unless a test changes these values.
    s.effective_shear = 500;
    s.vc = 0.5;
    s.vc_prime = 0.5;
    s.lines.open_buffer();
    return s;
}

std::string length_row(DesignState& s, const MainInputs& in, int n) {
    // Taken before the calculation, because the calculation adds rows. A second call on the same
    // state therefore finds its own rows and not those of the perimeter before.
    const int first = s.lines.calc_row();
    calculate_perimeter_steel(s, DesignInputs{in, Settings{}}, n);
    const CalcRow& r = s.lines.row(first + 2);  // after the blank row and the heading
    return r.label + " | " + r.value;
}

}  // namespace

// The multiple of d grows by half its first value from U1 to U2: 12 to 18, 6 to 9, 3 to 4.5 and 9
// to 13.5. For the rectangular edge column, 2 x 400 + 300 + 2 x 100 + 6 x 200 = 2500, and U2 adds
// 3 x 200 to make 3100. A circular column is measured as 4 x a, so it has the same lengths as a
// square one.
TEST(Perimeters, LengthsOfEveryPositionAndShape) {
    struct Case {
        int shape, position;
        const char* u1;
        const char* u2;
    } cases[] = {
        {kSquare, kInternal, "u1 = 4 x 400 + 12.0 x 200.0 | 4000.0 mm", "u2 = 4 x 400 + 18.0 x 200.0 | 5200.0 mm"},
        {kCircular, kInternal, "u1 = 400 x 4 + 12.0 x 200.0 | 4000.0 mm", "u2 = 400 x 4 + 18.0 x 200.0 | 5200.0 mm"},
        {kRectangular, kInternal, "u1 = 2 x 400 + 2 x 300 + 12.0 x 200.0 | 3800.0 mm",
         "u2 = 2 x 400 + 2 x 300 + 18.0 x 200.0 | 5000.0 mm"},
        {kSquare, kEdge, "u1 = 3 x 400 + 2 x 100 + 6.0 x 200.0 | 2600.0 mm",
         "u2 = 3 x 400 + 2 x 100 + 9.0 x 200.0 | 3200.0 mm"},
        {kCircular, kEdge, "u1 = 3 x 400 + 2 x 100 + 6.0 x 200.0 | 2600.0 mm",
         "u2 = 3 x 400 + 2 x 100 + 9.0 x 200.0 | 3200.0 mm"},
        {kRectangular, kEdge, "u1 = 2 x 400 + 300 + 2 x 100 + 6.0 x 200.0 | 2500.0 mm",
         "u2 = 2 x 400 + 300 + 2 x 100 + 9.0 x 200.0 | 3100.0 mm"},
        {kSquare, kInternalCorner, "u1 = 2 x 400 + 100 + 50 + 3.0 x 200.0 | 1550.0 mm",
         "u2 = 2 x 400 + 100 + 50 + 4.5 x 200.0 | 1850.0 mm"},
        {kRectangular, kInternalCorner, "u1 = 400 + 300 + 100 + 50 + 3.0 x 200.0 | 1450.0 mm",
         "u2 = 400 + 300 + 100 + 50 + 4.5 x 200.0 | 1750.0 mm"},
        {kSquare, kExternalCorner, "u1 = 4 x 400 + 100 + 50 + 9.0 x 200.0 | 3550.0 mm",
         "u2 = 4 x 400 + 100 + 50 + 13.5 x 200.0 | 4450.0 mm"},
        {kRectangular, kExternalCorner, "u1 = (2 x 400) + (2 x 300) + 100 + 50 + 9.0 x 200.0 | 3350.0 mm",
         "u2 = (2 x 400) + (2 x 300) + 100 + 50 + 13.5 x 200.0 | 4250.0 mm"},
        {kWall, kWallEnd, "u1 = 300 + 2 x 400 + 6.0 x 200.0 | 2300.0 mm", "u2 = 300 + 2 x 400 + 9.0 x 200.0 | 2900.0 mm"},
        {kWall, kWallCorner, "u1 = 2 x 400 + 3.0 x 200.0 | 1400.0 mm", "u2 = 2 x 400 + 4.5 x 200.0 | 1700.0 mm"},
        {kWall, kWallEdge, "u1 = 400 + 300 + 100 + 3.0 x 200.0 | 1400.0 mm",
         "u2 = 400 + 300 + 100 + 4.5 x 200.0 | 1700.0 mm"},
    };
    const MainInputs in;
    for (const auto& c : cases) {
        DesignState s = prepared(c.shape, c.position);
        s.effective_shear = 5000;  // keeps v above vc so U2 follows
        s.vc = 0.1;
        s.vc_prime = 0.1;
        // Both calls share one state and run outwards in order, first U1 and then U2.
        EXPECT_EQ(length_row(s, in, 1), c.u1);
        EXPECT_EQ(length_row(s, in, 2), c.u2);
    }
}

// The sign is part of the printed term: 150 is taken off, while -50 prints as "+ 50" and lengthens
// 4000 to 4050. An empty field counts as zero but still prints its "- 0" term.
TEST(Perimeters, ReductionTerms) {
    struct Case {
        const char* field;
        const char* row;
    } cases[] = {
        {"150", "u1 = (4 x 400 + 12.0 x 200.0) - 150 | 3850.0 mm"},
        {"150.5", "u1 = (4 x 400 + 12.0 x 200.0) - 150.5 | 3849.5 mm"},
        {"-50", "u1 = (4 x 400 + 12.0 x 200.0) + 50 | 4050.0 mm"},
        {"", "u1 = (4 x 400 + 12.0 x 200.0) - 0 | 4000.0 mm"},
    };
    for (const auto& c : cases) {
        MainInputs in;
        in.reduce_by_length = true;
        in.reduction_1 = c.field;
        DesignState s = prepared(kSquare, kInternal);
        // Moves the text of the form into the state's numbers; length_row must come after it.
        read_perimeter_reductions(s, DesignInputs{in, Settings{}});
        EXPECT_EQ(length_row(s, in, 1), c.row);
        // Row 2 is the length row, since the state is new and the blank row and heading take 0 and
        // 1.
        EXPECT_EQ(s.lines.kind(2), RowKind::Reduced);
    }
    // The wall edge's reduced label opens with a blank inside the bracket.
    MainInputs in;
    in.reduce_by_percentage = true;
    in.reduction_1 = "10";
    DesignState s = prepared(kWall, kWallEdge);
    read_perimeter_reductions(s, DesignInputs{in, Settings{}});
    EXPECT_EQ(length_row(s, in, 1), "u1 = ( 400 + 300 + 100 + 3.0 x 200.0) - 10 | 1390.0 mm");
}

TEST(Perimeters, ReductionsAreReadOnlyWhenABoxIsTicked) {
    MainInputs in;
    in.reduction_0 = "10";
    in.reduction_1 = "";
    in.reduction_8 = "80.5";
    in.x_reduction = "30";
    DesignState s;
    read_perimeter_reductions(s, DesignInputs{in, Settings{}});
    // Compares all nine entries at once, so a single field read without a tick fails the test.
    EXPECT_EQ(s.length_reduction, (std::array<double, 9>{}));
    in.reduce_by_percentage = true;
    // The same state is read again with a box ticked. The number in the field's name is the index
    // in the array, and the empty reduction_1 gives 0.
    read_perimeter_reductions(s, DesignInputs{in, Settings{}});
    EXPECT_EQ(s.length_reduction[0], 10.0);
    EXPECT_EQ(s.length_reduction[1], 0.0);
    EXPECT_EQ(s.length_reduction[8], 80.5);
    EXPECT_EQ(s.veff_side_reduction_x[0], 0.0);  // Xx only in master-copy mode
    Settings master;
    master.master_copy_mode = true;
    // The percentage box is still ticked here. The y entry stays 0 because only the x field was
    // filled in.
    read_perimeter_reductions(s, DesignInputs{in, master});
    EXPECT_EQ(s.veff_side_reduction_x[0], 30.0);
    EXPECT_EQ(s.veff_side_reduction_y[0], 0.0);
}

// The first perimeter lies 1.5 d = 300 from the column and each further one 0.75 d = 150 beyond
// it. An internal column grows on both sides, so 400 + 2 x 300 = 1000 and then 400 + 2 x 450 =
// 1300.
TEST(Perimeters, EnclosedRectangles) {
    DesignState s = prepared(kSquare, kInternal);
    calculate_perimeter_lengths(s);
    EXPECT_EQ(s.perimeter_side_1[1], 1000.0);
    EXPECT_EQ(s.perimeter_side_2[1], 1000.0);
    EXPECT_EQ(s.perimeter_side_1[2], 1300.0);

    DesignState e = prepared(kSquare, kExternalCorner);
    e.edge_distance_x = 100;
    e.edge_distance_y = 100;
    calculate_perimeter_lengths(e);
    // The cut-out is what the perimeter's distance leaves after the edge distance: 300 - 100 = 200
    // for the first and 450 - 100 = 350 for the second.
    EXPECT_EQ(e.perimeter_cutout_1[1], 200.0);
    EXPECT_EQ(e.perimeter_cutout_2[1], 200.0);
    EXPECT_EQ(e.perimeter_cutout_1[2], 350.0);

    DesignState w = prepared(kWall, kWallEdge);  // b + c + 1.5 d, a + 1.5 d
    calculate_perimeter_lengths(w);
    EXPECT_EQ(w.perimeter_side_1[1], 300.0 + 100 + 300);
    EXPECT_EQ(w.perimeter_side_2[1], 400.0 + 300);
    // Index 3 is two steps of 150 beyond the first perimeter, hence the second 300. This side
    // grows in one direction only.
    EXPECT_EQ(w.perimeter_side_2[3], 400.0 + 300 + 300);
}

TEST(Perimeters, LoadReductionLines) {
    MainInputs in;
    in.use_load_reduction = true;
    {
        DesignState s = prepared(kSquare, kInternal);
        s.load_reduction_intensity = 10;
        // Fills the sides that the label shows in metres. The load taken off is 10 x (1.000 -
        // 0.160) = 8.4 kN, and v = 491600 / 800000 = 0.6145.
        calculate_perimeter_lengths(s);
        calculate_perimeter_steel(s, DesignInputs{in, Settings{}}, 1);
        EXPECT_EQ(s.lines.row(3).label, "Load reduction = 10.0 x ((1.000 x 1.000) - (0.400 x 0.400))");
        EXPECT_EQ(s.lines.row(3).value, "8.400 kN");
        EXPECT_EQ(s.lines.row(4).label, "v = (500.00 x 10 ³ - 8.400 x 10 ³) / (4000.0 x 200.0)");
        EXPECT_EQ(s.lines.row(4).value, "0.615 N/mm ²");  // 0.6145 rounds up
        EXPECT_EQ(s.lines.kind(3), RowKind::LoadReduction);
        EXPECT_EQ(s.lines.kind(4), RowKind::LoadReduction);
    }
    {
        DesignState s = prepared(kSquare, kExternalCorner);
        // Both distances become 100, so the cut-out is 200 x 200 and U1 = 1600 + 200 + 1800 =
        // 3600. The load is 10 x (1.000 - 0.160 - 0.040) = 8.0 kN.
        s.edge_distance_x = 100;
        s.edge_distance_y = 100;
        s.load_reduction_intensity = 10;
        calculate_perimeter_lengths(s);
        calculate_perimeter_steel(s, DesignInputs{in, Settings{}}, 1);
        EXPECT_EQ(s.lines.row(3).label,
                  "Load reduction = 10.0 x ((1.000 x 1.000) - (0.400 x 0.400) - (0.200 x 0.200))");
        EXPECT_EQ(s.lines.row(3).value, "8.000 kN");
        EXPECT_EQ(s.lines.row(4).label, "v = (500.00 x 10 ³ - 8.000 x 10 ³) / ( 3600.0 x 200.0)");
    }
    {
        DesignState s = prepared(kWall, kWallEnd);  // the column term is a x b
        s.load_reduction_intensity = 10;
        calculate_perimeter_lengths(s);
        calculate_perimeter_steel(s, DesignInputs{in, Settings{}}, 1);
        // The wall end grows by 1.5 d along a, 400 + 300 = 700, and by 1.5 d on both sides of b,
        // 300 + 600 = 900.
        EXPECT_EQ(s.lines.row(3).label, "Load reduction = 10.0 x ((0.700 x 0.900) - (0.400 x 0.300))");
    }
}

// With vc = 1.0 the first number is also the ratio v / vc. The limits 1.6 and 2.0 belong to the
// lower case, while v equal to vc already needs the first formula. The neighbours lie only
// 0.000001 away, so a rounded comparison would fail.
TEST(Perimeters, CasesAndTheirBounds) {
    struct Case {
        double v;
        std::uint8_t state;
    } cases[] = {{0.999999, kNoReinforcement}, {1.0, kFirstFormula},    {1.6, kFirstFormula},
                 {1.600001, kSecondFormula},   {2.0, kSecondFormula},    {2.000001, kFailed}};
    for (const auto& c : cases) EXPECT_EQ(design_case(c.v, 1.0), c.state) << c.v;
}

TEST(Perimeters, AreasAndTheMinimum) {
    MainInputs in;
    Settings cfg;
    cfg.fyv = 460;
    // U1 = 4000, d = 200, vc = vc' = 0.5 and v = 0.75: the first formula gives
    // 0.25 x 4000 x 200 / (0.87 x 460) = 499.75, below the minimum 799.60.
    DesignState s = prepared(kSquare, kInternal);
    s.effective_shear = 600;  // v = 0.75
    calculate_perimeter_steel(s, DesignInputs{in, cfg}, 1);
    // When the minimum governs, row 4 holds this message and row 5 the minimum's formula. When the
    // calculated area governs, as in the second half of the test, row 4 holds the area formula
    // instead.
    EXPECT_EQ(s.lines.row(4).label, "Asv(min) > Asv therefore minimum required steel area used");
    EXPECT_EQ(s.lines.row(5).label, "Asv(min) = (0.4 x 4000.0 x 200.0) / (0.87 x 460)");
    EXPECT_EQ(s.lines.row(5).value, "799.60 mm ²");
    // The stored area is checked unrounded; the printed row has only two decimals.
    EXPECT_NEAR(static_cast<double>(s.perimeter_asv[1]), 0.4 * 4000 * 200 / (0.87 * 460), 1e-9);

    // With vc = 0.8 and v = 1.25 (first formula): Asv = 0.45 x 4000 x 200 / 400.2 = 899.55 > min 799.60.
    DesignState t = prepared(kSquare, kInternal);
    // The calculated area passes the minimum once v - vc is over 0.4. At vc = 0.5 the first
    // formula ends at v = 0.8, a difference of 0.3, so vc is raised. Here 1.25 / 0.8 = 1.5625
    // stays below 1.6.
    t.vc = 0.8;
    t.vc_prime = 0.8;
    t.effective_shear = 1000;
    calculate_perimeter_steel(t, DesignInputs{in, cfg}, 1);
    EXPECT_EQ(t.design_state, kFirstFormula);
    EXPECT_EQ(t.lines.row(4).label, "Asv = [(1.250 - 0.800) x 4000 x 200.0] / (0.87 x 460)");
    EXPECT_EQ(t.lines.row(4).value, "899.55 mm ²");
}

// Perimeter 8 is calculated directly, without the seven before it. If v is still above vc there,
// the design fails as having too many perimeters and its area stays zero; if v is below vc, the
// design simply ends there.
TEST(Perimeters, EighthPerimeterNeedsNoArea) {
    MainInputs in;
    DesignState s = prepared(kSquare, kInternal);
    s.vc = 0.01;
    calculate_perimeter_steel(s, DesignInputs{in, Settings{}}, 8);
    EXPECT_TRUE(s.too_many_perimeters);
    EXPECT_EQ(s.design_state, kFailed);
    EXPECT_EQ(s.perimeter_asv[8], 0.0L);

    DesignState ok = prepared(kSquare, kInternal);
    ok.vc = 10;
    calculate_perimeter_steel(ok, DesignInputs{in, Settings{}}, 8);
    EXPECT_FALSE(ok.too_many_perimeters);
    EXPECT_EQ(ok.design_state, kNoReinforcement);
    EXPECT_EQ(ok.lines.row(4).label, "v < vc   therefore no more punching shear reinforcement is required");
}
