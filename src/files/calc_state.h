#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/inputs.h"
#include "design/settings.h"
#include "design/layout.h"
#include "design/state.h"
#include "design/support_rules.h"
#include "files/calc_file.h"
#include "files/project.h"

namespace mavrel::files {

// What the open calculation puts into its file: the design state, the
// window's fields, the allowed stud diameters of the defaults and the
// project fields. The mode (design or link conversion) is the window's mode
// button; `result_status` must be current (the save runs result_status_code
// first). The version written is `program_version`, but never below 1.399:
// this program writes every section, and a lower number would keep its own
// Voids, Other and steel-area lines from being read back.
CalcFile calc_file_from_state(const DesignState& state, const MainInputs& inputs, const Settings& settings,
                              const ProjectStrings& project, double program_version);

// The stud count of a rail from the stud-count letter of its rail code and
// the stud diameter (the rail code's own tables); nothing for a letter the
// tables lack.
using StudCountDecoder = std::function<std::optional<int>(int stud_diameter, char letter)>;

// A calculation file applied onto a snapshot of the window and the state.
struct LoadedCalculation {
    MainInputs inputs;
    DesignState state;
    Settings settings;  // the stud surface of the rail code, the allowed diameters of the file
    ProjectStrings project;
    // The file's a was negative: the wall's return length was found
    // automatically when it was saved.
    bool automatic_return = false;
    // Show "Change of return length" (caption) with kReturnLengthText.
    bool return_length_warning = false;
};

inline constexpr std::string_view kReturnLengthCaption = "Change of return length";
inline constexpr std::string_view kReturnLengthText =
    "Please be aware that previous calculation has been saved with a fixed return length.\n\r"
    "Due to your default settings, return lenght will now be calculated automatiacally.\n\r"
    "To keep previous wall return length please change your default settings and reload calculation.";

// The values of a parsed file put where the reader puts them, onto copies of
// the window's fields and the state as New and the support buttons left
// them: every field, tick and choice the file gives, the support codes, the
// sizes taken from the fields, the project fields, the layout (rails per
// side, studs removed, stud diameter, forced spacings, side flags, rotation,
// minimum layout), the flags that the result status stands for, the stud
// counts and provided areas of the saved rail, and the steel-area records.
// It runs no handler, no design pass and no drawing; the window does those.
LoadedCalculation apply_calc_file(const CalcFile& file, const MainInputs& inputs, const DesignState& state,
                                  const Settings& settings, const StudCountDecoder& studs_for_letter);


// What the saved result status says of the design, put back after the
// redesign passes of a load: the layout flags of the status, and in design
// mode the outcome (0 no reinforcement, 2 the column face failed, 3 v > 2 vc,
// 4 more than eight perimeters); in link-conversion mode the column face
// counts as passed.
void apply_saved_outcome(const CalcFile& file, DesignState& state);

// The first-stud distance and stud spacing of a loaded layout (the forced
// ones when used, else 0.5 d and 0.75 d rounded down to 5 mm) and the rail
// length; marks the rails as the user's and the layout as no longer from
// the file. Run after the redesign passes, before the rails are placed.
void restore_stud_spacings(DesignState& state, const MainInputs& inputs);


// The support buttons a load presses, in order: 1 to 4 the shape buttons
// (square, circular, rectangular, wall), 5 to 8 the position buttons
// (internal, internal corner, external corner, edge; for a wall: end, edge,
// -, corner).
std::vector<int> support_button_clicks(const CalcFile::Input& input);

}  // namespace mavrel::files
