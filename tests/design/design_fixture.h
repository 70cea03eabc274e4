#pragma once

#include <string>
#include <vector>

#include "design/design.h"

namespace mavrel::test {

// A design of a `column` mm square column in a 300 mm slab with 30 mm
// covers, fcu 40 and T16 both ways, under `load` kN Vt x 1.15; the steel
// areas are the caller's.
inline MainInputs slab_300_design(const char* column, const char* load) {
    MainInputs in;
    in.design_mode = true;
    in.size_a = column;
    in.slab_depth = "300";
    in.top_cover = "30";
    in.bottom_cover = "30";
    in.fcu = "40";
    in.t1_diameter = "16";
    in.t2_diameter = "16";
    in.shear_load = load;
    in.load_is_vt = true;
    in.use_load_factor = true;
    in.load_factor = "1.15";
    return in;
}

// An internal 600 mm square column in a 300 mm slab that needs four stud
// perimeters (fcu 40, 5000 mm²/m each way, 2400 kN x 1.15).
inline MainInputs internal_column() {
    MainInputs in = slab_300_design("600", "2400");
    in.direct_area_input = true;
    in.t1_area = "5000";
    in.t2_area = "5000";
    return in;
}

// The grid as "label | value" rows ("label" alone for a verdict or note, ""
// for a blank row), without the empty row below the last line.
inline std::vector<std::string> grid_rows(const CalcLines& lines) {
    std::vector<std::string> out;
    for (int i = 0; i < lines.calc_row(); ++i) {
        const CalcRow& r = lines.row(i);
        out.push_back(r.sign.empty() ? r.label : r.label + " | " + r.value);
    }
    return out;
}

struct Designed {
    DesignState state;
    bool ok = false;
};

inline void design(DesignState& s, const MainInputs& in, const Settings& settings = Settings{}) {
    run_design_pass(s, DesignInputs{in, settings});
}

}  // namespace mavrel::test
