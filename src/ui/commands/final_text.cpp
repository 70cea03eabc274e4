// The layout of a calculation and its rail result lines.

#include "design/cost_search.h"
#include "design/design.h"
#include "design/layout.h"
#include "design/number_format.h"
#include "design/rail_code.h"
#include "drawing/drawing_state.h"
#include "drawing/layout_driver.h"
#include "ui/commands/calculate_command.h"
#include "ui/commands/results_display.h"

namespace mavrel {

// The common exit of draw_layout, draw_forced_layout and apply_minimum_layout when no rails can be
// laid. Grid, canvas and area table are all emptied so that figures of an earlier layout do not
// stay beside a failed one.
void withdraw_layout(DesignState& s, const MainInputs& in, const Settings& settings, WindowHooks& window) {
    // No layout: the result is withdrawn and the verdict is a failure.
    s.lines.clear_grid();
    s.view.forced_spacing_enabled = s.view.stud_choice_enabled = s.view.rail_editing_enabled = s.view.view_moves_enabled = false;
    s.status.enabled = false;
    s.view.spacing_note_visible = false;
    s.view.help_panel_visible = false;
    s.forced_spacings_untick = true;
    window.clear_layout_canvas();
    s.view.layout_cleared = true;
    clear_area_table(s);
    s.status.colour = StatusColour::Red;
    // The off call also greys the captions and switches off DXF, print and save.
    show_calculation_panels(s, false, in, settings);
}

bool draw_layout(DesignState& s, const MainInputs& in, const Settings& settings, MessageSink& messages,
                 WindowHooks& window) {
    LayoutOutcome outcome = LayoutOutcome::Laid;
    // A DesignFault is shown to the user and then handled like an ordinary missing solution.
    // Exceptions of other types pass through to the caller.
    try {
        outcome = prepare_layout(s, DesignInputs{in, settings}, messages);
    } catch (const DesignFault& fault) {
        messages.show("Error", fault.what(), MessageIcon::Warning);
        s.layout_drawable = false;
        outcome = LayoutOutcome::NoSolution;
    }
    if (outcome == LayoutOutcome::NoSolution) {
        withdraw_layout(s, in, settings, window);
        return false;
    }
    // Every outcome but NoSolution gets here, so a true result does not prove that a picture was
    // painted. A caller that needs the picture has to test layout_drawable, as
    // apply_minimum_layout does.
    if (s.layout_drawable) {
        s.view.layout_cleared = false;
        s.view.spacing_note_visible = true;
        // The argument says that the limit is exceeded, hence the negation. It comes before
        // allow_dxf_and_print, which reads the spacing verdict.
        set_spacing_verdict(s, !s.spacing_within_limit);
        window.paint_layout();
        allow_dxf_and_print(s);
    }
    return true;
}

std::string rails_and_locations(const DesignState& s) {
    // 12 rails at 1 location give "12", 33 blanks and "Locations: 1": the padding sets both
    // figures apart on one line of the box.
    return fmt_int(s.rails_per_location) + std::string(33, ' ') + "Locations: " + fmt_int(s.number_of_locations);
}

void name_rail(DesignState& s, const Settings& settings, MessageSink& messages) {
    const auto code = build_rail_code(s, settings);
    if (code) {
        s.rail_code = *code;
    } else {
        // A rail the code tables cannot name gets no name, never an earlier one.
        s.rail_code.clear();
        messages.show("Error",
                      "No rail code exists for " + fmt_int(s.studs_per_rail) + " studs of " +
                          fmt_int(s.stud_diameter) + " mm.",
                      MessageIcon::Warning);
    }
    // A first distance of 95 and a spacing of 140 read "95/140".
    s.spacing_text = fmt_int(s.first_stud_distance) + "/" + fmt_int(s.stud_spacing);
    // Must be set before line_1 is built below, since rails_and_locations reads it from the state.
    s.rails_per_location = rails_at_support(s, rails_of(s));

    StatusBox& b = s.status;
    b.caption_rails = kRailsCaption;
    b.caption_code = "Rail code:";
    b.caption_spacing = "Spacing:";
    b.line_1_top = 4, b.line_1_left = 62;
    b.line_2_top = 18, b.line_2_left = 62;
    b.line_1 = rails_and_locations(s);
    const std::string plain = plain_rail_name(s);
    // The later assignment wins: plain_rail_code replaces the line even when master_copy_mode has
    // just written both names.
    b.line_2 = s.rail_code;
    if (settings.master_copy_mode) b.line_2 = s.rail_code + "   (" + plain + ")";
    if (settings.plain_rail_code) b.line_2 = plain;
    b.line_3_left = s.studs_per_rail == 8 ? 52 : 62;
    b.line_3 = s.spacing_text;
}

void create_final_text(DesignState& s, const MainInputs& in, const Settings& settings, MessageSink& messages,
                       WindowHooks& window) {
    fill_area_table(s);
    result_status_code(s);
    // The editor opens only during a calculation with a perimeter reduction in use, so a hand
    // change made while s.calculating is off does not bring it up.
    if (!s.voids_recalculation && (in.reduce_by_length || in.reduce_by_percentage) && !in.link_conversion_mode && s.calculating &&
        s.result_status != 0)
        window.show_studs_editor();

    name_rail(s, settings, messages);

    // The search runs after name_rail, so a switch to another diameter makes the texts just
    // written stale. The function therefore calls itself to write table, status and names again,
    // and the recursion ends once no further switch is reported.
    if (cost_search_applies(s, settings) && choose_cost_effective_diameter(s, settings).switched) {
        // The state already holds the cheaper layout: repaint it and name it.
        window.paint_layout();
        create_final_text(s, in, settings, messages, window);
    }
}

}  // namespace mavrel
