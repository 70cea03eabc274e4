#pragma once

#include <string>

#include "inputs.h"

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

// A forced stud distance or spacing: whole millimetres, at least 5 (they are
// rounded down to 5 mm) and within the largest length. The calculate command
// and the file reader take the same.
bool forced_spacing_valid(const std::string& text);

// The sane range of an input, one table for every way a value comes in: the
// calculate command, the batch reader and the calculation-file reader each
// refuse a value outside it, naming the field or the line. Beyond it a value
// is a typing error; within it every load and stress of the design stays a
// finite number and every sum of lengths fits the design's integers.
struct ValueRange {
    double low, high;
    const char* unit;
};
// a, b, c, d, the slab depth and the covers.
inline constexpr ValueRange kLengthRange{-kLargestLength, kLargestLength, "mm"};
inline constexpr ValueRange kShearLoadRange{0, 1e6, "kN"};
inline constexpr ValueRange kMomentRange{-1e6, 1e6, "kNm"};
inline constexpr ValueRange kLoadFactorRange{0, 10, ""};
inline constexpr ValueRange kLoadReductionRange{-1000, 1000, "kN/m²"};
inline constexpr ValueRange kPtEffectRange{-100, 100, "N/mm²"};
inline constexpr ValueRange kSteelAreaRange{0, 1e6, "mm²"};
inline constexpr ValueRange kReductionLengthRange{-1e6, 1e6, "mm"};
inline constexpr ValueRange kPercentageRange{0, 100, "%"};
// The rails of one location as the results state them, and the locations the
// save window takes: their product, summed over a folder's schedule, stays
// far inside 64 bits.
inline constexpr ValueRange kRailsPerLocationRange{0, 10 * kLargestLength, ""};
inline constexpr ValueRange kLocationsRange{0, kLargestLength, ""};

inline bool within(const ValueRange& r, double v) { return v >= r.low && v <= r.high; }
// "between 0 and 1000000 kN"
std::string range_text(const ValueRange& r);
// The first real field the design reads whose number lies outside its range,
// as a message naming the field; empty when all are within.
std::string real_field_fault(const MainInputs& in);

}  // namespace mavrel
