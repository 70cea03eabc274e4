/*
 * Runs the depth and shear steps of a design on variations of a few columns and compares the
 * printed rows, their kinds and the numbers left in the state. Rows are checked by index, so a
 * line that appears or drops out moves the rows after it. What first_pass does not read from the
 * form, such as position, shape or prestress, a test sets in the state before the call.
 */
#include <gtest/gtest.h>

#include "design/formulas.h"
#include "design/number_format.h"
#include "design_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

// Runs the first pass on an internal column and returns the grid rows.
std::vector<std::string> first_pass(DesignState& s, const MainInputs& in, const Settings& cfg = Settings{}) {
    // Only the first column side is taken from the form here. The depths must be read before the
    // shear step, which uses d for the face stress and for the length X.
    s.column_size_x = std::stoi(in.size_a);
    read_perimeter_reductions(s, DesignInputs{in, cfg});
    read_slab_depths(s, in);
    calculate_punching_shear(s, DesignInputs{in, cfg});
    return grid_rows(s.lines);
}

}  // namespace

TEST(SlabDepths, HalfMillimetresFromOddHalves) {
    // d = h - Ct - T1/2 - T2/2, d1 = h - Ct - T1/2 and d2 = h - Ct - T1 - T2/2. The second case
    // gives 204.5, 212.5 and 192, so d is not the mean of the two layers (202.25) when the bars
    // differ.
    struct Case {
        const char *h, *ct, *t1, *t2;
        double d, d1, d2;
    } cases[] = {{"250", "25", "12", "12", 213.0, 219.0, 207.0}, {"250", "25", "25", "16", 204.5, 212.5, 192.0}};
    for (const auto& c : cases) {
        MainInputs in;
        in.slab_depth = c.h, in.top_cover = c.ct, in.bottom_cover = "25", in.t1_diameter = c.t1, in.t2_diameter = c.t2;
        DesignState s;
        read_slab_depths(s, in);
        EXPECT_DOUBLE_EQ(s.effective_depth, c.d);
        EXPECT_DOUBLE_EQ(s.effective_depth_1, c.d1);
        EXPECT_DOUBLE_EQ(s.effective_depth_2, c.d2);
        EXPECT_EQ(s.bottom_cover, 25);
    }
}

TEST(SlabDepths, StudsPerRailIsTheLastFilledLinkRow) {
    MainInputs in;
    DesignState s;
    s.studs_per_rail = 7;
    count_studs_per_rail(s, in);
    EXPECT_EQ(s.studs_per_rail, 7);  // nothing filled: unchanged
    in.half_d_area = "314.16";
    in.u1_area = "471.24";
    in.u3_area = "500";  // U3, with U2 empty
    // The place of the last filled row counts, not how many are filled: 0.5d is 1, U1 is 2 and U3
    // is 4, though only three rows have an area.
    count_studs_per_rail(s, in);
    EXPECT_EQ(s.studs_per_rail, 4);
}

TEST(ColumnFaceCheck, LimitAndVerdict) {
    // fcu 40 has the fixed limit 5.00 and no limit line; fcu 35 gives 4.73.
    EXPECT_DOUBLE_EQ(formulas::face_stress_limit(40), 5.0);
    EXPECT_EQ(fmt2(formulas::face_stress_limit(35)), "4.73");

    // d = 300 - 30 - 8 - 8 = 254 and u0 = 4 x 600 = 2400, so v = 2400 x 1.15 x 1000 / (2400 x 254)
    // = 4.53, below 0.8 x √35 = 4.73.
    MainInputs in = internal_column();
    in.fcu = "35";
    DesignState s;
    auto rows = first_pass(s, in);
    EXPECT_EQ(rows[4], "0.8 x 35^ ½ | 4.73 N/mm ²");
    EXPECT_EQ(rows[5], "4.53 < 4.73        PASS");

    // v exactly at the limit fails: 5.00 x 2400 x 254 / 1000 = 3048 kN.
    in = internal_column();
    in.load_is_vt = false;
    // A load entered as Veff is used as it stands: the 1.15 factor is still switched on, but row 1
    // shows 3048.00.
    in.load_is_veff = true;
    in.shear_load = "3048";
    DesignState f;
    rows = first_pass(f, in);
    EXPECT_FALSE(f.column_face_ok);
    EXPECT_EQ(rows[4], "5.00 > 5.00    therefore FAILS at column face");
    EXPECT_EQ(rows[5], "                    (please re-check column/slab design)");
    EXPECT_EQ(f.lines.kind(4), RowKind::Failure);
    EXPECT_EQ(f.lines.kind(5), RowKind::Failure);
    EXPECT_EQ(rows[1], "Veff =  | 3048.00 kN");
}

TEST(ConcreteStrength, DepthFactorAndItsLimits) {
    struct Case {
        const char* h;  // T1 = T2 = 16, Ct = 24
        const char* d;
        const char* k;
        bool note;
    } cases[] = {{"440", "400.0", "1.00", false}, {"460", "420.0", "0.99", true}, {"240", "200.0", "1.19", false}};
    // d = h - 24 - 8 - 8. At 400 the factor is exactly 1 and brings no note; at 420 it is 0.988,
    // so vc keeps that lower factor and a second value, vc', is worked out with 1.00 for the steel
    // areas.
    for (const auto& c : cases) {
        MainInputs in = internal_column();
        in.slab_depth = c.h;
        in.top_cover = "24";
        in.shear_load = "1000";
        DesignState s;
        const auto rows = first_pass(s, in);
        // fcu 40: no limit line, so the depth factor is row 6.
        EXPECT_EQ(rows[6], std::string("(400 / d)^ ¼ = (400 / ") + c.d + ")^ ¼ | " + c.k);
        const bool has_note = rows[7].rfind("As (400 / d)^ ¼ < 1", 0) == 0;
        EXPECT_EQ(has_note, c.note) << c.h;
        if (c.note) {
            EXPECT_EQ(s.depth_factor_steel, 1.0);
            EXPECT_EQ(rows[8], "");
            EXPECT_EQ(rows[9].rfind("vc = [0.79 x (", 0), 0u);
            EXPECT_EQ(rows[10], "");
            EXPECT_EQ(rows[11], "Due to limited \"vc factor\", for steel area calculations");
            EXPECT_EQ(rows[12], "vc value will be taken as follows:");
            EXPECT_EQ(rows[13].rfind("vc' = [0.79 x (", 0), 0u);
            EXPECT_NE(rows[13].find("x 1.00) / 1.25]"), std::string::npos);
            EXPECT_GT(s.vc_prime, s.vc);
            EXPECT_EQ(s.lines.kind(11), RowKind::Heading);
        } else {
            // Without the note the list ends at vc on row 7, and vc' is the same number.
            EXPECT_EQ(rows.size(), 8u) << c.h;
            EXPECT_EQ(s.vc_prime, s.vc);
        }
    }
    // A very deep slab: (400/d)^¼ below 0.67 shows 0.67.
    EXPECT_DOUBLE_EQ(formulas::depth_factor(2100), 0.67);
}

TEST(ConcreteStrength, SteelRatioIsCappedAtThree) {
    struct Case {
        const char *as1, *as2, *ratio;
    } cases[] = {{"13872", "13328", "3.000"},  // 3.4
                 {"14000", "14000", "3.000"},
                 {"12240", "11760", "3.000"},  // exactly 3
                 {"2000", "2000", "0.500"}};
    // With 2000 mm² the layers give 2000 / 4080 = 0.490 and 2000 / 3920 = 0.510, mean 0.500. In
    // the first case 13872 / 4080 and 13328 / 3920 are both 3.4, which is cut to 3.
    for (const auto& c : cases) {
        MainInputs in = internal_column();
        in.slab_depth = "440";
        in.top_cover = "24";  // d1 = 408, d2 = 392
        in.t1_area = c.as1;
        in.t2_area = c.as2;
        DesignState s;
        const auto rows = first_pass(s, in);
        EXPECT_EQ(rows[5].substr(rows[5].size() - 15), std::string(c.ratio) + " (Average)") << rows[5];
    }
    EXPECT_DOUBLE_EQ(formulas::steel_ratio(12240, 408, 11760, 392), 3.0);
    EXPECT_DOUBLE_EQ(formulas::steel_ratio(16000, 400, 16000, 400), 3.0);
}

TEST(ConcreteStrength, GradeAndPrestressTerms) {
    struct Case {
        const char* fcu;
        bool pt_ticked;
        const char* pt;
        const char* label;
        RowKind kind;
    } cases[] = {
        {"25", false, "", "vc = 0.79 x (1.970^ 1/3 x 1.12) / 1.25", RowKind::Ordinary},
        {"25", true, "0.5", "vc = 0.79 x (1.970^ 1/3 x 1.12) / 1.25 + 0.500", RowKind::Prestress},
        {"30", true, "0.25", "vc = [0.79 x (1.970^ 1/3 x 1.12) / 1.25] * (30/25)^1/3 + 0.250", RowKind::Prestress},
        {"30", true, "0", "vc = [0.79 x (1.970^ 1/3 x 1.12) / 1.25] * (30/25)^1/3", RowKind::Ordinary},
    };
    // The layers give 5000 / 2620 = 1.908 and 5000 / 2460 = 2.033, mean 1.970. The grade term
    // appears for fcu 30 but not for 25, and a prestress of 0 adds neither a term nor the
    // Prestress kind.
    for (const auto& c : cases) {
        MainInputs in = internal_column();
        in.fcu = c.fcu;
        in.use_pt_effect = c.pt_ticked;
        in.pt_effect = c.pt;
        DesignState s;
        // std::stod throws on empty text, so a blank field must give 0 without the call.
        s.pt_effect = c.pt_ticked && *c.pt ? std::stod(c.pt) : 0;
        const auto rows = first_pass(s, in);
        const std::string& vc_row = rows.back();
        EXPECT_EQ(vc_row.substr(0, vc_row.find(" | ")), c.label);
        EXPECT_EQ(s.lines.kind(static_cast<int>(rows.size()) - 1), c.kind) << c.label;
        const double expected = formulas::concrete_shear_stress(s.steel_ratio, s.depth_factor, std::stoi(c.fcu)) +
                                (c.kind == RowKind::Prestress ? s.pt_effect : 0.0);
        EXPECT_DOUBLE_EQ(s.vc, expected);
        EXPECT_DOUBLE_EQ(s.vc_prime, s.vc);  // d < 400: same factor
    }
}

TEST(EffectiveShear, MomentsAtAnInternalColumn) {
    MainInputs in = internal_column();
    in.size_a = "400";
    in.slab_depth = "240";
    in.top_cover = "24";  // d = 200
    in.shear_load = "500";
    in.use_load_factor = false;
    in.use_moments = true;
    in.moment_x = "50";
    // With My blank there is one Veff and no comparison row: 500 + 1.5 x 50 / 1.0 = 575.
    in.moment_y = "";
    DesignState s;
    auto rows = first_pass(s, in);
    EXPECT_EQ(rows[1], "X = 400 + ( 2 x 1.5 x 200.0 ) | 1000 mm");
    EXPECT_EQ(rows[2], "Veff = 500 ( 1 + 1.5 x 50.00 / ( 500 x 1000/1000 )) | 575.00 kN");
    EXPECT_DOUBLE_EQ(s.effective_shear, 575.0);

    // Equal moments: P = Q, Mx wins the tie; a negative moment counts as positive.
    in.moment_x = "-50";
    in.moment_y = "50";
    DesignState t;
    rows = first_pass(t, in);
    EXPECT_EQ(rows[2], "Veff (Mx) = 500 ( 1 + 1.5 x 50.00 / ( 500 x 1000/1000 )) | 575.00 kN");
    EXPECT_EQ(rows[3], "Veff (My) = 500 ( 1 + 1.5 x 50.00 / ( 500 x 1000/1000 )) | 575.00 kN");
    EXPECT_EQ(rows[4], "Veff(Mx) > Veff(My)    therefore    Veff= | 575.00 kN");
    EXPECT_EQ(t.moment_x, 50.0);

    // A rectangular column quotes both sides; the larger Veff wins.
    in.size_b = "300";
    // Mx is divided by Xx and My by Xy: 500 + 1.5 x 20 / 0.9 = 533.33 against 500 + 1.5 x 60 / 1.0
    // = 590. The second X line moves the comparison from row 4 to row 5.
    in.moment_x = "20";
    in.moment_y = "60";
    DesignState r;
    r.column_shape = kRectangular;
    r.column_size_y = 300;
    rows = first_pass(r, in);
    EXPECT_EQ(rows[1], "Xx = 300 + ( 2 x 1.5 x 200.0 ) | 900 mm");
    EXPECT_EQ(rows[2], "Xy = 400 + ( 2 x 1.5 x 200.0 ) | 1000 mm");
    EXPECT_EQ(rows[5], "Veff(My) > Veff(Mx)    therefore    Veff= | 590.00 kN");
}

TEST(EffectiveShear, EdgeColumnAndReducedSides) {
    MainInputs in = internal_column();
    in.size_a = "400";
    in.edge_distance_c = "100";
    in.slab_depth = "240";
    in.top_cover = "24";
    in.shear_load = "400";
    in.use_load_factor = false;
    in.use_moments = true;
    in.moment_x = "80";
    DesignState s;
    s.column_position = kEdge;
    s.edge_distance_x = 100;
    auto rows = first_pass(s, in);
    EXPECT_EQ(rows[1], "Veff = 1.25 x 400 | 500.00 kN");  // Mx alone: 1.25 V whatever Mx

    in.moment_y = "40";
    in.reduce_by_length = true;
    in.x_reduction = "50";
    in.y_reduction = "100";
    Settings master;
    master.master_copy_mode = true;
    DesignState e;
    e.column_position = kEdge;
    e.edge_distance_x = 100;
    rows = first_pass(e, in, master);
    // Xy = 400 + 100 + 1.5 x 200 - 100 = 700.
    EXPECT_EQ(rows[1], "Xy = 400 + 100 + 1.5 x 200.0 - 100.0 | 700 mm");
    EXPECT_EQ(e.lines.kind(1), RowKind::Reduced);
    EXPECT_EQ(rows[2], "Veff (Mx) = 1.25 x 400 | 500.00 kN");
    // 1.25 x 400 + 1.5 x 40 / 0.7 = 585.71. The reduction shortens Xy and so raises Veff: with the
    // full 800 mm it would be 575.
    EXPECT_EQ(rows[3], "Veff (My) = 400 ( 1.25 + 1.5 x 40.00 / ( 400 x 700/1000 )) | 585.71 kN");
}
