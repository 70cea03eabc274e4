#pragma once

#include "design/inputs.h"
#include "design/messages.h"
#include "design/settings.h"
#include "design/state.h"

namespace mavrel {

// The status box's caption of a design with rails (the final text sets it).
inline constexpr const char* kRailsCaption = "No of rails:";
// The status box shows a rail result: rails, code and spacing.
inline bool shows_rail_result(const DesignState& s) { return s.status.caption_rails == kRailsCaption; }

// The layout on show takes the hand changes of its panels: a design has
// been calculated or opened and its layout drawn. Where it does not, the
// panels show as blocked.
inline bool layout_commands_live(const DesignState& s) {
    return !s.first_calculation && s.status.enabled && s.layout_drawable && !s.quiet_mode;
}

// The result panels and the commands on or off. Off also withdraws the
// shown result (grid, layout and area table cleared).
void show_calculation_panels(DesignState& s, bool on, const MainInputs& in, const Settings& settings);
// The two-line verdict of the status box when no rail layout is shown.
void green_red_box(DesignState& s);
// The DXF, print and save commands from the verdict.
void allow_dxf_and_print(DesignState& s);
// After a manual layout change: amber turns red when an area falls short,
// red turns amber when it suffices again.
void check_status_box_colour(DesignState& s, MessageSink& messages);
void clear_area_table(DesignState& s);
// What "New" resets first: one location, no rotated or extra edge rails, no
// support sizes, the bar sets of the steel area calculator emptied.
void reset_support_and_bars(DesignState& s);
// The add/remove rail buttons and their picture for the position.
void show_add_remove_rail_buttons(DesignState& s);

}  // namespace mavrel
