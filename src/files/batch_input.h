#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/inputs.h"
#include "design/settings.h"
#include "design/state.h"
#include "files/calc_file.h"

namespace mavrel::files {

// A batch input file ("-fes", "-fen"): one design-mode design, one value a
// line, lines 1 to 25 (1 to 5 unused, later lines not read). Texts are UTF-8
// with a decimal comma made a point.
struct BatchInput {
    int shape = 0;          // line 6: 0 square, 1 circular, 2 rectangular, 3 wall
    int position_code = 0;  // line 7: the position button, 0 to 3
    std::string a, b, c, d;                   // lines 8-11
    std::string slab_depth, top_cover, bottom_cover;  // lines 12-14
    int fcu = 0;                              // line 15, any whole number
    int t1_diameter = 0;                      // line 16
    std::string t1_area;                      // line 17
    int t2_diameter = 0;                      // line 18
    std::string t2_area;                      // line 19
    std::string shear_load;                   // line 20
    bool load_is_veff = false;                // line 21
    std::string load_factor;                  // line 22; a zero chooses the moments
    std::string moment_x, moment_y;           // lines 23-24
    std::string load_reduction;               // line 25; a zero means none
    bool operator==(const BatchInput&) const = default;
};

struct BatchInputParse {
    std::optional<BatchInput> input;
    FileProblem problem;
};

// Reads and checks the file: the support codes, and every line the design
// will read a number: a line it needs must hold one (empty counts as none),
// any other line must be empty or a number. `limit_wall_return` decides
// whether a wall needs its b.
BatchInputParse parse_batch_input(std::string_view bytes, const Settings& settings);

// The position code of the batch file: for a wall the four buttons mean wall
// end, wall edge, (none) and wall corner.
int batch_column_position(int shape, int position_code);

// The index 0 to 7 in the bar-diameter list 8, 10, 12, 16, 20, 25, 32, 40 of a
// diameter: the entry at or below it (9 and less give 8, 40 and more give 40).
int bar_diameter_index(int diameter);

// The support buttons the batch presses, in order, numbered as support_button_clicks numbers them.
std::vector<int> batch_button_clicks(const BatchInput& batch);

struct AppliedBatch {
    MainInputs inputs;
    DesignState state;
};

// The batch input put into a snapshot of the window as its support buttons
// left it (design mode, the fields,
// the lists, the load choices with what their handlers set) and the state
// (support codes, quiet mode, side flags cleared, layout flags reset).
// Everything the file does not give stays as the snapshot has it.
AppliedBatch apply_batch_input(const BatchInput& batch, const MainInputs& inputs, const DesignState& state,
                               const Settings& settings);

// "Batch input file" with the file and the line.
std::string batch_problem_message(const std::string& path, const FileProblem& problem);

}  // namespace mavrel::files
