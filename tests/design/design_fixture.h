#pragma once

#include <string>
#include <vector>

#include "design/design.h"

namespace mavrel::test {

// An internal 600 mm square column in a 300 mm slab that needs four stud
// perimeters (fcu 40, 5000 mm²/m each way, 2400 kN x 1.15).
inline MainInputs internal_column() {
    MainInputs in;
    in.RadioButton2 = true;
    in.Edit27 = "600";
    in.Edit29 = "300";
    in.Edit30 = "30";
    in.Edit31 = "30";
    in.ComboBox2 = "40";
    in.ComboBox3 = "16";
    in.ComboBox4 = "16";
    in.CheckBox7 = true;
    in.Edit34 = "5000";
    in.Edit37 = "5000";
    in.Edit26 = "2400";
    in.RadioButton10 = true;
    in.RadioButton12 = true;
    in.ComboBox1 = "1.15";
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
