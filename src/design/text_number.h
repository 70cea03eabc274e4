#pragma once

#include <optional>
#include <string_view>

namespace mavrel {

// The numeric test of every input field: leading blanks, an optional sign,
// digits with an optional ".", an optional exponent, nothing after. The
// separator is "." whatever the user's locale; an empty text is no number,
// and neither is one too large for a double.
bool is_numeric(std::string_view text);
std::optional<double> parse_number(std::string_view text);

// A whole number as the integer fields take it: leading blanks, an optional
// sign and digits only, within 32 bits. "300.5" and "3e2" are not whole numbers.
bool is_whole_number(std::string_view text);
std::optional<int> parse_whole_number(std::string_view text);

}  // namespace mavrel
