/*
 * Checks how the status box, the layout flags and the design case are turned into one result code.
 * code_of copies a row of flags into a new state, runs result_status_code and returns the code
 * left in the state. A previous code goes in first, because the rules may leave it untouched.
 */
#include <gtest/gtest.h>

#include "design/design.h"

using namespace mavrel;

namespace {

struct Flags {
    StatusColour colour;
    const char* caption;
    bool laid_out;
    bool too_close, within_limit, sufficient, too_many;
    std::uint8_t design_state;
};

// The default 77 is a code that no row expects, so a case that no rule decides cannot pass by
// chance.
std::uint8_t code_of(const Flags& f, std::uint8_t previous = 77) {
    DesignState s;
    s.result_status = previous;
    s.status.colour = f.colour;
    s.status.line_2 = f.caption;
    s.layout_in_this_calculation = f.laid_out;
    s.rails_too_close = f.too_close;
    s.spacing_within_limit = f.within_limit;
    s.areas_sufficient = f.sufficient;
    s.too_many_perimeters = f.too_many;
    s.design_state = f.design_state;
    result_status_code(s);
    return s.result_status;
}

}  // namespace

// Rows with several flags set fix the precedence. Rails too close give 5, but with short areas as
// well the result is 6. A gap over the limit gives 7, and together with short areas 8. A
// column-face message gives 2 or 9, depending on whether the design case is failed.
TEST(ResultStatus, RulesInOrder) {
    using C = StatusColour;
    struct Case {
        Flags flags;
        std::uint8_t code;
    } cases[] = {
        {{C::Green, "REQUIRED", false, false, true, true, false, kNoReinforcement}, 0},
        {{C::Amber, "ES1234", true, false, true, true, false, kNoReinforcement}, 1},
        {{C::Amber, "ES1234", true, false, false, true, false, kNoReinforcement}, 7},  // gap over 1.5 d
        {{C::Red, "at column face", false, false, true, true, false, kNoReinforcement}, 2},
        {{C::Red, "at column face", false, false, true, true, false, kFailed}, 9},
        {{C::Red, "Please redesign column", false, false, true, true, false, kFailed}, 3},
        {{C::Red, "greater than 8", false, false, true, true, true, kFailed}, 4},
        {{C::Amber, "ES1234", true, true, true, true, false, kNoReinforcement}, 5},
        {{C::Amber, "ES1234", true, true, true, false, false, kNoReinforcement}, 6},  // rule 7 after rule 6
        {{C::Red, "ES1234", true, false, true, false, false, kNoReinforcement}, 6},
        {{C::Red, "ES1234", true, false, false, false, false, kNoReinforcement}, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(code_of(c.flags), c.code) << c.flags.caption << " " << int(c.code);
    // A neutral box and no layout rule: the previous code stays.
    EXPECT_EQ(code_of({C::Neutral, "", false, false, false, false, false, kCaseNone}, 4), 4);
}

TEST(ResultStatus, StaleLayoutFlagsDoNotDecide) {
    using C = StatusColour;
    // Flags of an earlier layout (too close, areas short) must not turn a
    // design without studs, or a column-face failure, into a layout outcome.
    EXPECT_EQ(code_of({C::Green, "REQUIRED", false, true, false, false, false, kNoReinforcement}), 0);
    // With laid_out set, short areas would lead to 6 or 8, as the table above shows.
    EXPECT_EQ(code_of({C::Red, "at column face", false, true, false, false, false, kNoReinforcement}), 2);
    EXPECT_EQ(code_of({C::Red, "at column face", false, false, false, false, false, kFailed}), 9);
}
