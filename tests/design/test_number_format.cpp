/*
 * Checks the conversions between numbers and text and between UTF-8 and single-byte CP1252, by
 * tables of exact expected results. Formatting, parsing and encoding are tested apart and share no
 * state.
 */
#include <gtest/gtest.h>

#include "design/cp1252.h"
#include "design/number_format.h"
#include "design/text_number.h"

using namespace mavrel;

// Rounding follows the decimal value as written: 2.675 is stored slightly below itself, yet must
// give 2.68, not 2.67. A result that rounds to zero loses its minus sign, so -0.04 gives 0.0.
TEST(NumberFormat, PatternsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {213.0, 1, "213.0"},      {204.5, 1, "204.5"},     {1479.5, 1, "1479.5"},   {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},       {0.0005, 3, "0.001"},    {-0.0005, 3, "-0.001"},  {-2.5, 0, "-3"},
        {2.5, 0, "3"},            {0.4999999, 0, "0"},     {-0.04, 1, "0.0"},       {-0.0, 2, "0.00"},
        {575.0, 2, "575.00"},     {111.80339887, 2, "111.80"}, {1234567.891, 3, "1234567.891"},
        {0.125, 2, "0.13"},       {99.95, 1, "100.0"},     {9.9996, 3, "10.000"},   {1e20, 0, "100000000000000000000"},
        {3.0, 3, "3.000"},        {0.67, 2, "0.67"},       {785.3981633974483, 2, "785.40"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_fixed(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
    EXPECT_EQ(fmt_int(-50), "-50");
    EXPECT_EQ(fmt_int(0), "0");
}

// Leading spaces pass, trailing ones fail. Overflow (1e400) is not numeric, but underflow (1e-400)
// is. Whole means plain digits within int range: 3e2 and 99999999999 are numeric only.
TEST(TextNumber, NumericTestFollowsTheFieldRules) {
    struct Case {
        const char* text;
        bool numeric;
        bool whole;
    } cases[] = {
        {"300", true, true},   {"  300", true, true}, {"-50", true, true},  {"+7", true, true},
        {"300.5", true, false}, {"3e2", true, false}, {"3E-2", true, false}, {".5", true, false},
        {"5.", true, false},    {"", false, false},   {" ", false, false},  {"1,5", false, false},
        {"300 ", false, false}, {"abc", false, false}, {"1e", false, false}, {"-", false, false},
        {"1e400", false, false}, {"1e-400", true, false}, {"99999999999", true, false}, {".", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_numeric(c.text), c.numeric) << '"' << c.text << '"';
        EXPECT_EQ(is_whole_number(c.text), c.whole) << '"' << c.text << '"';
    }
    EXPECT_DOUBLE_EQ(*parse_number(" -1.25e1"), -12.5);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not
    // give an int literal.
    EXPECT_EQ(*parse_whole_number("-2147483648"), -2147483647 - 1);
    EXPECT_FALSE(parse_whole_number("2147483648"));
}

TEST(Cp1252, SuperscriptsAndFractionsAreSingleBytes) {
    const std::string bytes = utf8_to_cp1252("N/mm ² x 10 ³ ¼ ½ ¾ Corvane® €");
    EXPECT_EQ(bytes, "N/mm \xB2 x 10 \xB3 \xBC \xBD \xBE Corvane\xAE \x80");
    EXPECT_EQ(cp1252_to_utf8(bytes), "N/mm ² x 10 ³ ¼ ½ ¾ Corvane® €");
    // The three bytes of one unmappable character give a single question mark.
    EXPECT_EQ(utf8_to_cp1252("\xE2\x88\x9A"), "?");  // no byte for a square root sign
    EXPECT_EQ(utf8_to_cp1252("\xC3"), "?");           // cut-off sequence
}
