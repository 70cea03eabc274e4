#pragma once

#include <string>

namespace mavrel {

// Fixed-point text of a number with `decimals` places (0 to 6): the patterns
// "0", "0.0", "0.00", "0.000". Halves round away from zero on the value as a
// 15-significant-digit decimal, so 2.675 gives "2.68" as an engineer expects.
// Always "." as separator, never a thousands separator, never "-0".
// The value must be finite; callers guard their divisions.
std::string format_fixed(double value, int decimals);

inline std::string fmt0(double v) { return format_fixed(v, 0); }
inline std::string fmt1(double v) { return format_fixed(v, 1); }
inline std::string fmt2(double v) { return format_fixed(v, 2); }
inline std::string fmt3(double v) { return format_fixed(v, 3); }

// Whole numbers as plain integers, a negative one with a leading "-".
std::string fmt_int(long long v);

}  // namespace mavrel
