#pragma once

#include <string>
#include <vector>

#include "design/inputs.h"
#include "design/settings.h"
#include "design/state.h"
#include "files/calc_state.h"
#include "files/project.h"

namespace mavrel::files::testing {

// One design of the round-trip table.
struct DesignCase {
    const char* name;
    int shape;      // 0 to 3
    int position;   // 0 to 6
    bool design_mode;
    bool reductions;        // perimeter reductions by length, with one void
    bool limit_wall_return;
    bool moments = false;   // Mx, My in place of the load factor
};
std::vector<DesignCase> design_table();

// An open calculation as the window holds it after Calculate and a layout.
struct Calculation {
    MainInputs inputs;
    DesignState state;
    Settings settings;
    ProjectStrings project;
};
Calculation calculated(const DesignCase& c);

// The window after New and the support buttons, with what New leaves of an
// earlier, different calculation (PT effect, load factor, the rails and the
// rest of the design results).
Calculation after_new(const Calculation& earlier, const Settings& settings);

// The window's part of a load on values: the redesign passes and the steps
// after them that give what a save writes.
void redesign_after_load(const CalcFile& file, Calculation& c);

// A stud-count decoder standing in for the rail code's tables: "A" + n - 2 for n studs.
std::optional<int> test_studs_for_letter(int diameter, char letter);

std::string program_bytes_as_text(const std::string& bytes);  // for failure output

}  // namespace mavrel::files::testing
