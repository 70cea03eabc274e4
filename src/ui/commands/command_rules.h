#pragma once

#include "design/inputs.h"
#include "design/settings.h"
#include "design/state.h"

namespace mavrel {

// The rules below key a field by its MainInputs name ("slab_depth"); this is
// the one table from a main-window control name ("Edit29") to that key. Empty
// for a control that is no input field.
std::string field_of_control(const std::string& control);
// Fields read as whole numbers of mm (sizes, depths, covers, bar spacings,
// links): a decimal or an exponent there is as bad as any non-number.
bool is_whole_number_field(const std::string& field);
// What such a field says of a number it cannot take.
inline constexpr const char* kWholeNumbersOnly = "Whole numbers only, between -1000000 and 1000000";
// The numeric test of one field by its kind.
bool field_valid(const std::string& field, const std::string& text);

// The enabling rule of the calculate command. When "By perimeter length" is
// ticked with a red reduction field the box is to be unticked.
struct CalcButtonRule {
    bool allowed = false;
    bool untick_perimeter_length = false;
};
CalcButtonRule calc_button_rule(const MainInputs& in, int shape, int position);

// The first size, depth or cover field beyond the largest length the design
// takes, as a message; empty when all are within it.
std::string length_field_fault(const MainInputs& in);

// Stud length L = h - Ct - Cb from the fields; false when they are not whole numbers.
bool stud_length(const MainInputs& in, int& length);

// The largest diameter the defaults allow, lowered to 16 mm for a stud
// length below 170 mm; enables "20" and "25" first.
void check_diameter_against_length(DesignState& s, const MainInputs& in, const Settings& settings);
// Disables every stud-diameter button above max_stud_diameter.
void check_radioboxes_against_max_allowed_dia(DesignState& s);
// The limits by the stud length inside a pass: they only disable buttons.
void apply_stud_length_limits(DesignState& s, int length);

}  // namespace mavrel
