#pragma once

#include <string>

namespace mavrel {

// Field values as the design reads them. A text that does not convert ends
// the pass with a fault that names the field; the calculate command only
// starts a pass on complete numeric fields, so this is the last line of defence.
// Whole numbers are lengths in mm (or a grade or bar size): beyond a
// kilometre they are a typing error, and the sums of the design would
// overflow.
inline constexpr int kLargestLength = 1000000;
int field_whole(const std::string& text, const char* field);
double field_number(const std::string& text, const char* field);
// 0 for an empty field.
double field_number_or_zero(const std::string& text, const char* field);

}  // namespace mavrel
