#pragma once

#include <string>

#include "design/inputs.h"
#include "design/messages.h"
#include "design/settings.h"
#include "design/state.h"
#include "ui/main_window/window_hooks.h"

namespace mavrel {

// The calculate command: checks the input, runs the design twice (messages
// on the first pass, the final text on the second), checks the result and
// sets the outcome in the state. `in` is read and written (the forced
// spacings are rounded, the link areas are filled in). Returns false when
// the enabling rule refused the command (nothing done) or an error ended the
// design without a result (s.no_result_reason says which; the result is
// withdrawn, or shows the failure that the pass ended on).
bool calculate_command(DesignState& s, MainInputs& in, const Settings& settings, MessageSink& messages,
                       WindowHooks& window);

// The layout of the open calculation: stud distances, solver, rail tables,
// then the picture. Also run after a manual change. False when no layout
// could be made; the result is then withdrawn.
bool draw_layout(DesignState& s, const MainInputs& in, const Settings& settings, MessageSink& messages,
                 WindowHooks& window);

// No layout can be drawn: the result withdrawn, the verdict a failure.
void withdraw_layout(DesignState& s, const MainInputs& in, const Settings& settings, WindowHooks& window);

// The rail result lines after a design with rails: area table, status code,
// rail code, spacing, rails per location and the cheaper-diameter search.
void create_final_text(DesignState& s, const MainInputs& in, const Settings& settings, MessageSink& messages,
                       WindowHooks& window);

// The status box's first line of a rail result: the rails of one location
// and the number of locations.
std::string rails_and_locations(const DesignState& s);
// The rail code, the spacing text, the rails per location and the result
// lines of a rail layout, as the final text writes them.
void name_rail(DesignState& s, const Settings& settings, MessageSink& messages);

// Why a calculate command gave nothing a batch run may save (its wording
// follows "could not be calculated: "); empty for a result. `allowed` is
// whether the enabling rule let the command run.
std::string batch_calculation_failure(const DesignState& s, bool allowed);

// The calculation lines of the last pass to "buffer.prt" in the data
// folder; a failure is a warning and the design stands in the window, but a
// batch run fails on it as on a failed save. Empty on success, else why not.
std::string save_calculation_lines(const std::string& data_folder, const DesignState& s, MessageSink& messages);
// A layout whose rails come too close (caption "Error").
inline constexpr const char* kRailsTooCloseText = "No layout possible due to rails being too close";

// The forced spacings rounded down to whole 5 mm.
int round_down_to_5(int mm);

}  // namespace mavrel
