/*
 * Checks the two steps behind the input picture: preview_support turns the typed fields into sizes
 * and a completeness flag, and preview_scale turns such sizes and the picture's dimensions into a
 * drawing scale. Shape and position are passed as arguments beside the fields, so one set of texts
 * can be read as different supports.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/state.h"
#include "drawing/input_preview.h"

using namespace mavrel;

namespace {

MainInputs sizes(std::string a, std::string b, std::string c, std::string d) {
    MainInputs in;
    in.size_a = std::move(a);
    in.size_b = std::move(b);
    in.edge_distance_c = std::move(c);
    in.edge_distance_d = std::move(d);
    return in;
}

}  // namespace

TEST(InputPreview, SupportFromTheFields) {
    struct Case {
        const char* name;
        MainInputs in;
        int shape, position;
        // With the limit on, size_a holds the wall's thickness and the return length is derived:
        // 150 typed gives b = 150 and a = min(300, 375) = 300.
        bool limit;
        // An empty field that the support needs makes it incomplete, while an unreadable one
        // counts 0 and leaves the flag true. The wall end and wall corner rows expect false even
        // with both sizes typed.
        bool complete;
        // A distance the position does not use comes out as 0, as the 99 typed for d at the
        // rectangular edge does.
        int a, b, c, d;
    } cases[] = {
        {"square internal", sizes("400", "", "", ""), kSquare, kInternal, false, true, 400, 400, 0, 0},
        {"rectangular without b", sizes("400", "", "", ""), kRectangular, kInternal, false, false, 400, 0, 0, 0},
        {"rectangular edge", sizes("300", "700", "150", "99"), kRectangular, kEdge, false, true, 300, 700, 150, 0},
        {"corner without d", sizes("400", "", "100", ""), kSquare, kInternalCorner, false, false, 400, 400, 100, 0},
        // A letter in c: c and what follows count 0.
        {"edge with a letter in c", sizes("400", "", "x", ""), kSquare, kEdge, false, true, 400, 400, 0, 0},
        {"letter in a", sizes("4o0", "", "100", "200"), kSquare, kInternalCorner, false, true, 0, 0, 0, 0},
        {"wall end", sizes("250", "200", "", ""), kWall, kWallEnd, false, false, 250, 200, 0, 0},
        {"wall corner", sizes("250", "200", "", ""), kWall, kWallCorner, false, false, 250, 200, 0, 0},
        {"wall edge", sizes("400", "200", "700", ""), kWall, kWallEdge, false, true, 400, 200, 700, 0},
        {"wall edge without c", sizes("400", "200", "", ""), kWall, kWallEdge, false, false, 400, 200, 0, 0},
        // The wall-return limit without slab fields: min(2 b, 375).
        {"wall edge, return limited", sizes("150", "", "700", ""), kWall, kWallEdge, true, true, 300, 150, 700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewSupport p = preview_support(c.in, c.shape, c.position, c.limit);
        EXPECT_EQ(p.complete, c.complete);
        EXPECT_EQ(p.a, c.a);
        EXPECT_EQ(p.b, c.b);
        EXPECT_EQ(p.c, c.c);
        EXPECT_EQ(p.d, c.d);
    }

    // With the slab filled the limited return is min(Trunc(1.5 d), 2 b).
    MainInputs slab = sizes("400", "", "700", "");
    // 250 less a cover of 25 and 12 of bar leaves 213; 1.5 x 213 = 319.5 is cut to 319, well under
    // 2 x 400.
    slab.slab_depth = "250", slab.top_cover = "25", slab.bottom_cover = "25";
    slab.t1_diameter = "12", slab.t2_diameter = "12";
    EXPECT_EQ(preview_support(slab, kWall, kWallEdge, true).a, 319);  // d = 213
    // Link conversion reads both sizes as typed.
    slab.link_conversion_mode = true, slab.design_mode = false;
    slab.size_b = "200";
    // The limit is still passed as true, so 400 in place of 319 shows that this mode overrides it.
    EXPECT_EQ(preview_support(slab, kWall, kWallEdge, true).a, 400);
}

TEST(InputPreview, ScaleAndItsGuard) {
    // Square internal a = 400: 0.6 x 369 / 400.01.
    EXPECT_NEAR(preview_scale({true, 400, 400, 0, 0}, kInternal, 369, 369), 0.6 * 369 / 400.01, 1e-12);
    // Edge a = 400, c = 100: Y = 500 > b, so 0.6 x 369 / 800.
    EXPECT_NEAR(preview_scale({true, 400, 400, 100, 0}, kEdge, 369, 369), 0.2767500, 1e-9);
    // Without an edge distance the divisor is the bare 400, which doubles the scale found at c =
    // 100.
    EXPECT_NEAR(preview_scale({true, 400, 400, 0, 0}, kEdge, 369, 369), 0.6 * 369 / 400, 1e-12);
    EXPECT_NEAR(preview_scale({true, 400, 400, 100, 250}, kExternalCorner, 369, 369), 0.6 * 369 / 1050, 1e-12);
    EXPECT_NEAR(preview_scale({true, 400, 200, 700, 0}, kWallEdge, 369, 369), 0.6 * 369 / 1250, 1e-12);
    // No extent, a negative one, or one that leaves no finite scale: no picture.
    EXPECT_EQ(preview_scale({true, 0, 0, 0, 0}, kEdge, 369, 369), 0);
    EXPECT_EQ(preview_scale({true, -200, 0, 0, -150}, kInternalCorner, 369, 369), 0);
    EXPECT_EQ(preview_scale({true, -400, -400, 0, 0}, kInternal, 369, 369), 0);
    // A negative c does not by itself suppress the picture: Y = 400 - 300 = 100 stays below b, so
    // b alone sets the extent and the scale equals that for c = 0.
    EXPECT_EQ(preview_scale({true, 400, 400, -300, 0}, kEdge, 369, 369), 0.6 * 369 / 400);
}
