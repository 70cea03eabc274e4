#pragma once

#include <string>

namespace mavrel {

// Length u0 of the loaded perimeter (the column face) and the label that
// spells out how it was found.
struct ColumnFace {
    double length = 0;  // mm, after the reduction
    std::string label;
};

struct ColumnFaceInput {
    int shape = 0;     // 0 square, 1 circular, 2 rectangular, 3 wall
    int position = 0;  // 0 to 6
    int a = 0, b = 0, c = 0, d = 0;
    bool reduced = false;  // either reduction box ticked
    double r = 0;          // reduction of u0, mm
};

// The pattern that quotes a reduction: "0.0" when it has a fraction, else "0".
std::string reduction_pattern(double r);
// A reduction as quoted in a label, e.g. "120.5".
std::string quote_reduction(double r);

ColumnFace column_face_length(const ColumnFaceInput& in);

}  // namespace mavrel
