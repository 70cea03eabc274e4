/*
 * Runs the whole punching shear calculation on given inputs and checks what it leaves in a
 * DesignState: the drawn lines and their styles, the text buffer, the steel areas and the verdict.
 * The cases start from internal_column(), change a few text fields and hand them to
 * run_design_pass together with a Settings, so the figures in the golden lines also explain the
 * limits met further down. Column shape and position enter through the state, not through the
 * inputs. Two cases use one state for more than one calculation: one shows that nothing is carried
 * over, the other spoils a value between a pass and a direct call of calculate_perimeter_steel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <regex>

#include "design/cp1252.h"
#include "design_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

// Each entry is a row as grid_rows gives it: the label, then " | " and the value where there is
// one. The calculation carries unrounded values, so the printed figures cannot be used to
// recompute a result exactly: U1's Asv from the printed 1.995 and 1.038 comes to about 5702, not
// 5694.72. The factor of d starts at 12 and grows by 6, so each perimeter is 6 x 254 = 1524 mm
// longer than the one before. The steel formula changes with v / vc, which is about 1.92 at U1 and
// 1.50 at U2.
const std::vector<std::string> kInternalColumnLines = {
    "d = 300 - 30 - 16/2 - 16/2 | 254.0 mm",
    "Veff = 1.15 x 2400 | 2760.00 kN",
    "u0 = 4 x 600 | 2400.0 mm",
    "v = 2760.00 x 10 ³ / ( 2400.0 x 254.0 ) | 4.528 N/mm ²",
    "4.53 < 5.00        PASS",
    "100 x As / (b x d) =  (100 x 5000.00 / (1000 x 262.0) + 100 x 5000.00 / (1000 x 246.0)) /2 | 1.970 (Average)",
    "(400 / d)^ ¼ = (400 / 254.0)^ ¼ | 1.12",
    "vc = [0.79 x (1.970^ 1/3 x 1.12) / 1.25] * (40/25)^1/3 | 1.038 N/mm ²",
    "",
    "Perimeter U1",
    "u1 = 4 x 600 + 12.0 x 254.0 | 5448.0 mm",
    "v = (2760.00 x 10 ³) / ( 5448.0 x 254.0 ) | 1.995 N/mm ²",
    "Asv = [5 x (0.7 x 1.995 - 1.038) x 5448.0 x 254.0] / (0.87 x 500) | 5694.72 mm ²",
    "",
    "Perimeter U2",
    "u2 = 4 x 600 + 18.0 x 254.0 | 6972.0 mm",
    "v = (2760.00 x 10 ³) / ( 6972.0 x 254.0 ) | 1.559 N/mm ²",
    "Asv = [(1.559 - 1.038) x 6972 x 254.0] / (0.87 x 500) | 2118.58 mm ²",
    "",
    "Perimeter U3",
    "u3 = 4 x 600 + 24.0 x 254.0 | 8496.0 mm",
    "v = (2760.00 x 10 ³) / ( 8496.0 x 254.0 ) | 1.279 N/mm ²",
    "Asv(min) > Asv therefore minimum required steel area used",
    "Asv(min) = (0.4 x 8496.0 x 254.0) / (0.87 x 500) | 1984.35 mm ²",
    "",
    "Perimeter U4",
    "u4 = 4 x 600 + 30.0 x 254.0 | 10020.0 mm",
    "v = (2760.00 x 10 ³) / ( 10020.0 x 254.0 ) | 1.084 N/mm ²",
    "Asv(min) > Asv therefore minimum required steel area used",
    "Asv(min) = (0.4 x 10020.0 x 254.0) / (0.87 x 500) | 2340.30 mm ²",
    "",
    "Perimeter U5",
    "u5 = 4 x 600 + 36.0 x 254.0 | 11544.0 mm",
    "v = (2760.00 x 10 ³) / ( 11544.0 x 254.0 ) | 0.941 N/mm ²",
    "v < vc   therefore no more punching shear reinforcement is required",
};

}  // namespace

TEST(DesignPass, InternalColumnGoldenRun) {
    DesignState s;
    ASSERT_TRUE(run_design_pass(s, DesignInputs{internal_column(), Settings{}}));
    EXPECT_EQ(grid_rows(s.lines), kInternalColumnLines);
    // calc_row() is the index of the next row to be drawn, so the grid holds one row more than has
    // been filled.
    EXPECT_EQ(s.lines.row_count(), s.lines.calc_row() + 1);  // one empty row below
    // The state is that of the last perimeter looked at. U5 needs no steel, although U1 to U4 do.
    EXPECT_EQ(s.design_state, kNoReinforcement);
    EXPECT_TRUE(s.column_face_ok);
    // The rail gets as many studs as the number of the perimeter at which the pass ended, here U5.
    EXPECT_EQ(s.studs_per_rail, 5);
    EXPECT_EQ(s.status.colour, StatusColour::Amber);
    // Area table rows: 0.5d, U1 to U5 (U5 needs nothing).
    EXPECT_NEAR(s.required_area[0], 0.4 * 5694.72, 0.01);
    // The index is the perimeter's number, with 0 standing for the row at 0.5d, which gets 40 % of
    // U1's area: 0.4 x 5694.72 = 2277.89 mm². The tolerances allow for the golden figures being
    // rounded to two decimals.
    EXPECT_NEAR(s.required_area[1], 5694.72, 0.005);
    EXPECT_NEAR(s.required_area[4], 2340.30, 0.005);
    EXPECT_EQ(s.required_area[5], 0.0);
    // The pass has to close the buffer it filled before it returns.
    EXPECT_FALSE(s.lines.buffer_open());

    // Row styles: PASS green, headings bold, the last verdict green.
    EXPECT_EQ(s.lines.kind(4), RowKind::Pass);
    EXPECT_EQ(s.lines.kind(9), RowKind::Heading);
    EXPECT_EQ(s.lines.kind(2), RowKind::Ordinary);
    EXPECT_EQ(s.lines.kind(static_cast<int>(kInternalColumnLines.size()) - 1), RowKind::Pass);
}

TEST(DesignPass, BufferHoldsTwoLinesPerRowInWindows1252) {
    DesignState s;
    run_design_pass(s, DesignInputs{internal_column(), Settings{}});
    // Expected bytes from the grid: label and value a row, verdicts with an
    // empty value line, blank rows nothing.
    std::string expected;
    // Stops before calc_row(), because the row there is the empty one below the last line.
    for (int i = 0; i < s.lines.calc_row(); ++i) {
        const CalcRow& r = s.lines.row(i);
        if (r.label.empty()) continue;
        // The value line is written even when the value is empty, so a verdict is followed by two
        // line ends in a row. Skipping it would shift every later pair of label and value.
        expected += utf8_to_cp1252(r.label) + "\r\n" + utf8_to_cp1252(r.value) + "\r\n";
    }
    EXPECT_EQ(s.lines.buffer(), expected);
    // 30 bytes are the 26 of the first label, its line end and the first two digits of 254.0,
    // which shows that the value starts on a line of its own.
    EXPECT_EQ(s.lines.buffer().substr(0, 30), "d = 300 - 30 - 16/2 - 16/2\r\n25");
    EXPECT_NE(s.lines.buffer().find("x 10 \xB3 / ( 2400.0"), std::string::npos);
    EXPECT_NE(s.lines.buffer().find("N/mm \xB2\r\n"), std::string::npos);
    EXPECT_NE(s.lines.buffer().find("4.53 < 5.00        PASS\r\n\r\n"), std::string::npos);
    // In UTF-8 the characters ², ³ and ¼ all begin with the byte C2, so a single C2 would betray a
    // line that was copied without conversion.
    EXPECT_EQ(s.lines.buffer().find("\xC2"), std::string::npos);  // no UTF-8 left
}

TEST(DesignPass, NotesStayOutOfTheBuffer) {
    // d > 400 mm limits the vc factor: two notes and a vc' line.
    MainInputs in = internal_column();
    // The covers and half bars take 46 mm off the slab, so 466 gives d = 420 and (400 / 420)^¼ is
    // about 0.99, just under the limit of 1.
    in.slab_depth = "466";  // d = 420
    in.shear_load = "3000";
    DesignState s;
    run_design_pass(s, DesignInputs{in, Settings{}});
    const auto rows = grid_rows(s.lines);
    const auto note = std::find(rows.begin(), rows.end(),
                                "As (400 / d)^ ¼ < 1, value of vc factor has been limited to 1 for Steel Area calculations");
    ASSERT_NE(note, rows.end());
    EXPECT_EQ(*(note + 1), "");  // blank row after the note
    // The notes are for the grid alone. The vc' line belongs to the calculation and has to reach
    // the buffer.
    EXPECT_EQ(s.lines.buffer().find("value of vc factor"), std::string::npos);
    EXPECT_EQ(s.lines.buffer().find("vc value will be taken"), std::string::npos);
    EXPECT_NE(s.lines.buffer().find("vc' = [0.79 x ("), std::string::npos);
}

TEST(DesignPass, RepeatsIdenticallyAfterAnotherCalculation) {
    Settings settings;
    DesignState fresh;
    run_design_pass(fresh, DesignInputs{internal_column(), settings});

    // The same state object after a different design (reductions, moments,
    // an edge column, a failure) must give the same lines again.
    DesignState reused;
    // This design fails already at the column face: u0 is 4 x 300 - 100 = 1100 mm, and 1.15 x 5000
    // kN over 1100 x 254 mm gives about 20.6 N/mm² against a limit of 5.00.
    MainInputs other = internal_column();
    other.size_a = "300";
    other.shear_load = "5000";
    other.reduce_by_length = true;
    other.reduction_0 = "100";
    other.reduction_1 = "55.5";
    run_design_pass(reused, DesignInputs{other, settings});
    MainInputs moments = internal_column();
    // The moments take the place of the load factor, so the drawn lines differ in kind from those
    // of the run before.
    moments.use_load_factor = false;
    moments.use_moments = true;
    moments.moment_x = "150";
    moments.moment_y = "-90";
    run_design_pass(reused, DesignInputs{moments, settings});
    run_design_pass(reused, DesignInputs{internal_column(), settings});

    EXPECT_EQ(grid_rows(reused.lines), grid_rows(fresh.lines));
    EXPECT_EQ(reused.lines.buffer(), fresh.lines.buffer());
    // Goes well past the last drawn line, because a style left behind by an earlier run on a row
    // that is now empty would not show in the text comparison.
    for (int i = 0; i < 151; ++i) EXPECT_EQ(reused.lines.kind(i), fresh.lines.kind(i)) << "row " << i;
    EXPECT_EQ(reused.required_area, fresh.required_area);
    EXPECT_EQ(reused.studs_per_rail, fresh.studs_per_rail);
}

TEST(DesignPass, NoReinforcementAtTheFirstPerimeter) {
    MainInputs in = internal_column();
    // Veff is 575 kN, which gives about 0.42 N/mm² at U1, far below the vc of 1.038.
    in.shear_load = "500";
    DesignState s;
    run_design_pass(s, DesignInputs{in, Settings{}});
    EXPECT_EQ(grid_rows(s.lines).back(), "v < vc   therefore NO PUNCHING SHEAR REINFORCEMENT IS REQUIRED");
    EXPECT_EQ(s.studs_per_rail, 1);
    EXPECT_EQ(s.status.colour, StatusColour::Green);
    // The 0.5d row is zero as well, since its area is a share of U1's.
    EXPECT_EQ(s.required_area, (std::array<double, 8>{}));
}

TEST(DesignPass, FailuresColourTheVerdictRed) {
    struct Case {
        const char* load;
        bool face_ok;
    } cases[] = {
        {"2560", true},   // v > 2 vc at U1 with the face passing
        {"3000", false},  // the face fails as well
    };
    for (const auto& c : cases) {
        MainInputs in = internal_column();
        // With 2560 kN the face stress is about 4.83 and passes the limit of 5.00, but U1 has 2.13
        // against 2 vc = 2.08. With 3000 kN the face has 5.66 and fails too, yet the pass still
        // goes on to U1 and draws its verdict.
        in.shear_load = c.load;
        DesignState s;
        run_design_pass(s, DesignInputs{in, Settings{}});
        const auto rows = grid_rows(s.lines);
        // The verdict takes two rows, so the reason stands in the last but one.
        EXPECT_EQ(rows[rows.size() - 2], "v > 2 vc   Please redesign column") << c.load;
        EXPECT_EQ(rows.back(), "               (use deeper slab, increase concrete grade or top reinforcement)");
        EXPECT_EQ(s.column_face_ok, c.face_ok) << c.load;
        EXPECT_EQ(s.design_state, kFailed);
        EXPECT_EQ(s.status.colour, StatusColour::Red);
        EXPECT_EQ(s.studs_per_rail, 1);
        EXPECT_EQ(s.perimeter_asv[1], 0.0L);
    }
}

TEST(DesignPass, MoreThanEightPerimetersFails) {
    // A large column in a thin slab: the perimeters grow slowly, so v stays
    // above vc beyond the eighth.
    MainInputs in = internal_column();
    // With the depths below, d is 150 - 20 - 5 - 5 = 120 mm. U1 is 4800 + 12 x 120 = 6240 mm and
    // each further perimeter adds only 720 mm, so v falls from about 1.80 at U1 to 1.00 at U8,
    // still above the vc of about 0.94.
    in.size_a = "1200";
    in.slab_depth = "150";
    in.top_cover = "20";
    in.bottom_cover = "20";
    in.t1_diameter = "10";
    in.t2_diameter = "10";
    in.t1_area = "1000";
    in.t2_area = "1000";
    in.load_is_vt = false;
    // The load counts as Veff and is not multiplied by the load factor. With 1.15 on top, v at U1
    // would be about 2.07, above 2 vc = 1.88, and the run would end at U1 with the other failure.
    in.load_is_veff = true;
    in.shear_load = "1350";
    DesignState s;
    run_design_pass(s, DesignInputs{in, Settings{}});
    const auto rows = grid_rows(s.lines);
    // The rows are indexed from the end below, so a short list has to stop the test here.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[rows.size() - 2], "Number of perimeters required greater than 8");
    EXPECT_EQ(rows.back(), "therefore increase slab properties.");
    EXPECT_TRUE(s.too_many_perimeters);
    EXPECT_EQ(s.design_state, kFailed);
    EXPECT_EQ(s.perimeter_asv[8], 0.0L);
    // The stud count stays at the eighth perimeter, the last one allowed.
    EXPECT_EQ(s.studs_per_rail, 8);
}

// Input that would divide by zero ends the pass with a message and a failed
// verdict; no line shows "inf" or "nan".
TEST(DesignPass, DivisionsByZeroEndThePassWithAMessage) {
    // face_ok tells how far the pass came. Faults met before the column face has passed its check
    // leave it false, while a fault at U1 or in the stud strength comes later and leaves it true.
    // For the depths, a slab of 46 gives d = 46 - 46 = 0, and one of 50 gives d = 4 but a
    // secondary depth of 50 - 30 - 16 - 8 = -4.
    struct Case {
        const char* what;
        void (*edit)(MainInputs&, Settings&);
        const char* message_start;
        bool face_ok;
    } cases[] = {
        {"d <= 0", [](MainInputs& in, Settings&) { in.slab_depth = "46"; }, "The effective depth d is", false},
        {"u0 <= 0", [](MainInputs& in, Settings&) { in.reduce_by_length = true; in.reduction_0 = "2400"; },
         "The column face length u0 is", false},
        {"reduced U1 <= 0",
         [](MainInputs& in, Settings&) { in.reduce_by_length = true; in.reduction_1 = "6000"; },
         "The length of perimeter U1 is", true},
        {"moment side <= 0",
         [](MainInputs& in, Settings& cfg) {
             cfg.master_copy_mode = true;
             in.reduce_by_length = true;
             in.use_load_factor = false;
             in.use_moments = true;
             in.moment_x = "100";
             // Unreduced, the side is 600 + 3 x 254 = 1362 mm, so taking off 5000 mm leaves it
             // below zero.
             in.x_reduction = "5000";
         },
         "The perimeter side that resists the moment", false},
        {"fyv 0", [](MainInputs&, Settings& cfg) { cfg.fyv = 0; }, "The stud strength fyv is 0", true},
        {"both moments zero",
         [](MainInputs& in, Settings&) {
             in.use_load_factor = false;
             in.use_moments = true;
             in.moment_x = "0.0";
             in.moment_y = "0";
         },
         "Both moments are zero.", false},
        {"thin slab", [](MainInputs& in, Settings&) { in.slab_depth = "50"; },
         "The depth to the secondary reinforcement", false},
    };
    for (const auto& c : cases) {
        MainInputs in = internal_column();
        Settings cfg;
        c.edit(in, cfg);
        DesignState s;
        EXPECT_FALSE(run_design_pass(s, DesignInputs{in, cfg})) << c.what;
        // rfind with position 0 matches only at the start, so this is a prefix test. The rest of
        // some messages depends on the values.
        EXPECT_EQ(s.pass_fault.rfind(c.message_start, 0), 0u) << c.what << ": " << s.pass_fault;
        EXPECT_EQ(s.design_state, kFailed) << c.what;
        EXPECT_EQ(s.column_face_ok, c.face_ok) << c.what;
        EXPECT_EQ(s.status.colour, StatusColour::Red) << c.what;
        EXPECT_EQ(s.studs_per_rail, 1) << c.what;
        // The word boundaries matter: "inf" also occurs inside "reinforcement", which ordinary
        // lines contain.
        for (const std::string& row : grid_rows(s.lines))
            EXPECT_FALSE(std::regex_search(row, std::regex("\\b(inf|nan)\\b", std::regex::icase))) << c.what << ": " << row;
        // The message itself is the last row drawn and carries the failure style.
        EXPECT_EQ(s.lines.kind(s.lines.calc_row() - 1), RowKind::Failure) << c.what;
    }
}

// Written as a factor on the load, the moment term has the load as its divisor. Multiplied out,
// the load cancels and only 1500 M / X is left, here about 110.13 kN.
TEST(DesignPass, ZeroLoadWithAMomentHasNoDivisionByZero) {
    MainInputs in = internal_column();
    in.shear_load = "0";
    in.use_load_factor = false;
    in.use_moments = true;
    in.moment_x = "100";
    DesignState s;
    ASSERT_TRUE(run_design_pass(s, DesignInputs{in, Settings{}}));
    // Veff = 1500 M / X with X = 600 + 3 x 254 = 1362 mm.
    EXPECT_NEAR(s.effective_shear, 1500.0 * 100 / 1362, 1e-9);
}

TEST(DesignPass, WallSizesWithALimitedReturn) {
    MainInputs in = internal_column();
    in.size_a = "200";  // wall width
    Settings cfg;
    cfg.limit_wall_return = true;
    DesignState s;
    // Shape and position are read from the state and are not reset by the pass, so they have to be
    // set before it runs.
    s.column_shape = kWall;
    s.column_position = kWallEnd;
    run_design_pass(s, DesignInputs{in, cfg});
    // a = min(Trunc(1.5 x 254), 2 x 200) = 381.
    EXPECT_EQ(s.column_size_x, 381);
    // The field size_a gives the wall's width here, so it ends up as the y size, and x is the
    // return length that was worked out.
    EXPECT_EQ(s.column_size_y, 200);
    const auto rows = grid_rows(s.lines);
    EXPECT_EQ(rows[2], "2 x wall width = 2 x 200 | 400 mm");
    EXPECT_EQ(rows[3], "1.5 x d = 1.5 x 254.0 | 381 mm");
    EXPECT_EQ(rows[4], "1.5 x d < 2 x wall width    therefore    a = | 381 mm");
    EXPECT_EQ(rows[5], "u0 = 200 + 2 x 381.0 | 962.0 mm");
}

// A value beyond its range ends the pass with a message naming the field,
// before any line is drawn from it; no verdict claims a result.
TEST(DesignPass, RealInputsBeyondTheirRangeEndThePass) {
    // 1e308 is a valid finite number, so parsing alone lets it through. Multiplied by 1000 to turn
    // kN into N it would become infinite, which is why the range is checked first.
    struct Case {
        const char* says;
        void (*set)(MainInputs&);
    } cases[] = {
        {"\"Shear load:\" must lie between 0 and 1000000 kN.", [](MainInputs& in) { in.shear_load = "1e308"; }},
        {"\"Load factor\" must lie between 0 and 10.", [](MainInputs& in) { in.load_factor = "1e308"; }},
        {"\"Load factor\" must lie between 0 and 10.", [](MainInputs& in) { in.load_factor = "-1.15"; }},
        {"\"Mx:\" must lie between -1000000 and 1000000 kNm.",
         [](MainInputs& in) {
             in.use_load_factor = false, in.use_moments = true, in.moment_x = "1e308", in.moment_y = "10";
         }},
        {"\"Load reduction\" must lie between -1000 and 1000 kN/m².",
         [](MainInputs& in) { in.use_load_reduction = true, in.reduction_load = "1e308"; }},
        {"\"Main reinforcement (T1)\" must lie between 0 and 1000000 mm².", [](MainInputs& in) { in.t1_area = "1e300"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        MainInputs in = internal_column();
        c.set(in);
        DesignState s;
        EXPECT_FALSE(run_design_pass(s, DesignInputs{in, Settings{}}));
        EXPECT_EQ(s.pass_fault, c.says);
        EXPECT_EQ(s.design_state, kFailed);
        // A verdict that no reinforcement is needed would be the worst outcome of a refused input,
        // so no row may contain one.
        for (const std::string& row : grid_rows(s.lines)) EXPECT_EQ(row.find("NO PUNCHING"), std::string::npos) << row;
    }
}

// A stress or load that is no finite number ends the pass where it arises.
TEST(DesignPass, NonFiniteIntermediateEndsThePass) {
    const MainInputs in = internal_column();
    DesignState s;
    // A good pass first fills in the depths and stresses that the direct calls below rely on.
    ASSERT_TRUE(run_design_pass(s, DesignInputs{in, Settings{}}));
    s.effective_shear = std::numeric_limits<double>::infinity();
    EXPECT_THROW(calculate_perimeter_steel(s, DesignInputs{in, Settings{}}, 1), DesignFault);
    // NaN needs a case of its own because every ordering comparison with it is false, so a check
    // for "too large" would let it pass.
    s.effective_shear = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(calculate_perimeter_steel(s, DesignInputs{in, Settings{}}, 1), DesignFault);
}
