/*
 * Packs rail dimensions into a 12-character code, decodes the code again and checks which
 * dimensions and texts are refused. build_rail_code also works out the stud height and stores it
 * in the state, so the tests read that height only after building. Decoding takes nothing but the
 * text, which makes the round trip a check on both directions.
 */
#include <gtest/gtest.h>

#include <string>

#include "design/rail_code.h"

using namespace mavrel;

namespace {

// The defaults give a stud height of 300 - 25 - 25 = 250. Diameter and stud count are narrowed to
// eight bits, so test values must stay within 0 to 255.
DesignState rail(int diameter, int studs, int first, int spacing, int depth = 300, int top = 25, int bottom = 25) {
    DesignState s;
    s.stud_diameter = static_cast<std::uint8_t>(diameter);
    s.studs_per_rail = static_cast<std::uint8_t>(studs);
    s.first_stud_distance = first;
    s.stud_spacing = spacing;
    s.slab_depth = depth;
    s.top_cover = top;
    s.bottom_cover = bottom;
    return s;
}

}  // namespace

TEST(RailCode, RoundTripsForEveryDiameterAndStudCount) {
    for (int diameter : {8, 10, 12, 14, 16, 18, 20, 25}) {
        for (int studs = 2; studs <= 12; ++studs) {
            for (StudSurface surface : {StudSurface::Smooth, StudSurface::Ribbed}) {
                Settings settings;
                settings.stud_surface = surface;
                // The fields' extremes: 5 mm and the largest three-digit values.
                for (auto [first, spacing, depth] : {std::tuple{100, 150, 300}, std::tuple{5, 5, 60},
                                                     std::tuple{4995, 4995, 10030}}) {
                    // With covers of 20 the depths 60 and 10030 give heights of 20 and 9990, the
                    // latter being 999 in steps of 10. Likewise 4995 is 999 in steps of 5.
                    DesignState s = rail(diameter, studs, first, spacing, depth, 20, 20);
                    const auto code = build_rail_code(s, settings);
                    ASSERT_TRUE(code) << diameter << " mm, " << studs << " studs";
                    EXPECT_EQ(code->size(), 12u) << *code;
                    EXPECT_EQ(code->substr(0, 2), surface == StudSurface::Smooth ? "ES" : "ER");
                    // Must follow build_rail_code, which sets stud_height. The last part is the
                    // rail length, two end distances plus the gaps: five studs at 100 and 150 give
                    // 2 x 100 + 4 x 150 = 800.
                    const std::string plain = std::to_string(diameter) + "-" + std::to_string(studs) + "-" +
                                              std::to_string(s.stud_height) + "-" +
                                              std::to_string(2 * first + (studs - 1) * spacing);
                    EXPECT_EQ(decode_rail_code(*code), plain) << *code;
                    EXPECT_EQ(rail_code_stud_count(diameter, code->back()), studs);
                }
            }
        }
    }
}

TEST(RailCode, PacksTheFieldsAsOneHexadecimalNumber) {
    // 12 mm (digit 3), first stud 100 mm (020), spacing 150 mm (030), stud
    // height 250 mm (025): 3020030025 = 0xB4020049, 8 digits, so "V" in front.
    DesignState s = rail(12, 5, 100, 150);
    // The distances are packed in steps of 5 mm and the height in steps of 10 mm: 100 / 5 = 20,
    // 150 / 5 = 30 and 250 / 10 = 25, each padded to three digits.
    const auto code = build_rail_code(s, Settings{});
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, std::string("ESVB4020049") + *rail_code_letter(12, 5));
    EXPECT_EQ(s.stud_height, 250);
    EXPECT_EQ(decode_rail_code(*code), "12-5-250-800");
    // 25 mm (digit 8): 8020030025 = 0x1DE07F249, 9 digits, no "V".
    DesignState big = rail(25, 5, 100, 150);
    // The ninth hexadecimal digit takes the place of the "V", so the code keeps its 12 characters.
    EXPECT_EQ(build_rail_code(big, Settings{})->substr(2, 9), "1DE07F249");
}

// The height is the depth less both covers, rounded down: 229 - 40 = 189 becomes 180, while 255 -
// 45 = 210 stays as it is.
TEST(RailCode, StudHeightIsCutDownToWhole10mm) {
    struct Case {
        int depth, top, bottom, height;
    } cases[] = {{255, 25, 25, 200}, {255, 25, 20, 210}, {300, 30, 30, 240}, {229, 20, 20, 180}};
    for (const auto& c : cases) {
        DesignState s = rail(10, 3, 100, 150, c.depth, c.top, c.bottom);
        const auto code = build_rail_code(s, Settings{});
        EXPECT_EQ(s.stud_height, c.height) << c.depth;
        ASSERT_TRUE(code);
        // The height starts at index 5, after "10-3-". This holds only for a two-digit diameter
        // and a one-digit stud count.
        EXPECT_EQ(decode_rail_code(*code)->substr(5, 3), std::to_string(c.height));
    }
}

// Studs must number 2 to 12 and the diameter must be a listed one. A first distance of 5000 is
// 1000 steps of 5, one digit too many for its field, and a negative spacing is refused.
TEST(RailCode, RailOutsideTheTablesHasNoCode) {
    struct Case {
        int diameter, studs, first, spacing;
    } cases[] = {
        {10, 1, 100, 150},  {10, 13, 100, 150}, {22, 4, 100, 150}, {0, 4, 100, 150},
        {10, 4, 5000, 150}, {10, 4, 100, -5},
    };
    for (const auto& c : cases) {
        DesignState s = rail(c.diameter, c.studs, c.first, c.spacing);
        EXPECT_FALSE(build_rail_code(s, Settings{})) << c.diameter << " / " << c.studs;
    }
    EXPECT_FALSE(rail_code_letter(10, 1));
    EXPECT_FALSE(rail_code_letter(18, 13));
    EXPECT_FALSE(rail_code_letter(9, 4));
    // A stud height beyond three digits: covers on a 10 m slab.
    DesignState tall = rail(10, 4, 100, 150, 10050, 20, 20);
    // 10050 - 40 = 10010 is 1001 steps of 10, which no longer fits.
    EXPECT_FALSE(build_rail_code(tall, Settings{}));
}

TEST(RailCode, TextThatIsNoRailCodeDecodesToNothing) {
    Settings settings;
    DesignState s = rail(16, 4, 100, 150);
    const std::string good = *build_rail_code(s, settings);
    // Shows that the unchanged code decodes, so the refusals of the altered copies below come from
    // the alteration.
    ASSERT_TRUE(decode_rail_code(good));
    const std::string bad[] = {
        "",
        good.substr(0, 11),
        good + "A",
        "XS" + good.substr(2),
        good.substr(0, 11) + "Z",      // letter in no table
        good.substr(0, 3) + "G" + good.substr(4),  // not hexadecimal
        "ESV00000001A",               // a number of fewer than ten digits
        "ESV" + std::string("04020049") + "A",
    };
    for (const auto& code : bad) EXPECT_FALSE(decode_rail_code(code)) << code;
}

// Both letter cases are read, and 8020030025 needs more than 32 bits. The whole text must be
// digits, so a sign or a trailing blank is refused, as is 2 to the power 63, one above the largest
// value.
TEST(RailCode, HexTextReadsAsA64BitNumber) {
    EXPECT_EQ(hex_text_to_int64("1DE07F249"), 8020030025);
    EXPECT_EQ(hex_text_to_int64("b4020049"), 3020030025);
    EXPECT_EQ(hex_text_to_int64("7FFFFFFFFFFFFFFF"), INT64_MAX);
    EXPECT_FALSE(hex_text_to_int64(""));
    EXPECT_FALSE(hex_text_to_int64("-1"));
    EXPECT_FALSE(hex_text_to_int64("12 "));
    EXPECT_FALSE(hex_text_to_int64("8000000000000000"));
}

TEST(RailCode, StoredLetterGivesTheStudsPerRail) {
    DesignState s;
    s.stud_diameter = 20;
    s.studs_per_rail = 3;
    ASSERT_TRUE(rail_code_letter(20, 6));
    EXPECT_TRUE(rail_code_letter_to_studs(s, *rail_code_letter(20, 6)));
    EXPECT_EQ(s.studs_per_rail, 6);
    // A letter without a match reports failure and leaves the count of 6 from the successful call.
    EXPECT_FALSE(rail_code_letter_to_studs(s, 'Z'));
    EXPECT_EQ(s.studs_per_rail, 6);
}
