#include <gtest/gtest.h>

#include <numbers>

#include "design/link_conversion.h"

namespace mavrel {
namespace {

MainInputs rows(std::initializer_list<std::pair<const char*, const char*>> diameter_links) {
    MainInputs in;
    in.link_conversion_mode = true;
    int k = 0;
    for (const auto& [d, n] : diameter_links) {
        in.link_diameter(k) = d;
        in.link_count(k) = n;
        ++k;
    }
    return in;
}

TEST(LinkConversion, AreasOfTheRowsAndTheirPairs) {
    DesignState s;
    MainInputs in = rows({{"10", "4"}, {"10", "6"}});
    calculate_link_area(s, in);
    EXPECT_EQ(in.half_d_area, "314.16");
    EXPECT_EQ(in.u1_area, "471.24");
    EXPECT_NEAR(s.required_area[0], 4 * std::numbers::pi * 25, 1e-9);
    EXPECT_NEAR(s.required_area[1], 10 * std::numbers::pi * 25, 1e-9);
    EXPECT_EQ(s.required_area[2], 0);
}

TEST(LinkConversion, ABrokenRowFailsItselfAndTheRowOutsideIt) {
    // U2 filled but U1 empty: both areas empty, both required areas stay 0.
    DesignState s;
    MainInputs in = rows({{"10", "4"}, {"", ""}, {"10", "6"}});
    in.same_link_diameters = false;
    calculate_link_area(s, in);
    EXPECT_EQ(in.u1_area, "");
    EXPECT_EQ(in.u2_area, "");
    EXPECT_EQ(s.required_area[1], 0);
    EXPECT_EQ(s.required_area[2], 0);

    // 10.5 is a number but no whole one: the row fails, its area is emptied.
    DesignState t;
    MainInputs half = rows({{"10", "4"}, {"10.5", "6"}});
    half.same_link_diameters = false;
    half.u1_area = "999";
    calculate_link_area(t, half);
    EXPECT_EQ(half.u1_area, "");
    EXPECT_EQ(t.required_area[1], 0);
}

TEST(LinkConversion, SameDiametersFollowTheHalfDepthRowOneRunLater) {
    DesignState s;
    MainInputs in = rows({{"10", "4"}, {"10", "6"}, {"10", "6"}});
    in.half_d_diameter = "12";
    calculate_link_area(s, in);
    // The areas of this run still use 10 mm; the diameters now read 12.
    EXPECT_EQ(in.u1_diameter, "12");
    EXPECT_EQ(in.u2_diameter, "12");
    EXPECT_EQ(in.u1_area, "471.24");
    calculate_link_area(s, in);
    EXPECT_EQ(in.u1_area, "678.58");  // 6 x pi x 12² / 4
    // A row without links gets no diameter.
    EXPECT_EQ(in.u3_diameter, "");
}

TEST(LinkConversion, TypedAreasCountWithTheRowInside) {
    DesignState s;
    MainInputs in;
    in.link_conversion_mode = true;
    in.link_area_input = true;
    in.u1_area = "500";
    in.u2_area = "600";
    calculate_link_area(s, in);
    EXPECT_EQ(in.half_d_area, "200.00");
    EXPECT_DOUBLE_EQ(s.required_area[0], 200);
    EXPECT_DOUBLE_EQ(s.required_area[1], 700);
    EXPECT_DOUBLE_EQ(s.required_area[2], 1100);
    // A typed area whose inner row is empty counts alone; a bad U1 area counts as none.
    MainInputs gap = in;
    gap.u2_area = "";
    gap.u3_area = "300";
    DesignState g;
    calculate_link_area(g, gap);
    EXPECT_DOUBLE_EQ(g.required_area[3], 300);
    gap.u1_area = "abc";
    calculate_link_area(g, gap);
    EXPECT_DOUBLE_EQ(g.required_area[0], 0);
    EXPECT_EQ(gap.half_d_area, "0.00");
}

}  // namespace
}  // namespace mavrel
