/*
 * Turns the verdict of a design into what the window shows: status box, notes, enabled panels and
 * the DXF, print and save buttons. All of it is written to the state, and only the area messages
 * go out directly. The functions build on each other through status.colour and
 * rail_editing_enabled, so their order counts. After a change of areas, check_status_box_colour
 * has to run before allow_dxf_and_print, which reads the colour and has the last word on a spacing
 * over the limit.
 */
#include "ui/commands/results_display.h"

#include "design/design.h"

namespace mavrel {

void clear_area_table(DesignState& s) {
    s.area_table = AreaTable{};
}

void show_calculation_panels(DesignState& s, bool on, const MainInputs& in, const Settings& settings) {
    ResultView& v = s.view;
    v.studs_modified_note = false;
    v.result_captions_grey = !on;
    v.forced_spacing_enabled = v.stud_choice_enabled = v.rail_editing_enabled = v.view_moves_enabled = on;
    s.status.enabled = on;
    v.stud_button_enabled[0] = false;
    // Index 3 is the 14 mm button, which ribbed studs do not have. Turning the panels off leaves
    // it as it was.
    if (v.stud_choice_enabled) v.stud_button_enabled[3] = settings.stud_surface != StudSurface::Ribbed;
    const bool design_mode = !in.link_conversion_mode;
    // The two notes are only raised here and only lowered in the off branch, so a later call with
    // `on` does not remove a note whose option has since been unticked.
    if (on) {
        if (in.use_load_reduction && design_mode) v.load_reduction_note = true;
        if ((in.reduce_by_length || in.reduce_by_percentage) && design_mode) v.perimeter_reduction_note = true;
    } else {
        v.load_reduction_note = false;
        v.perimeter_reduction_note = false;
        // Relies on rail_editing_enabled having been cleared above, which makes green_red_box
        // blank its lines unless there are too many perimeters.
        if (!s.first_calculation) green_red_box(s);
        v.add_rails_picture = "AddRails_off";
        v.rail_top_visible = v.rail_left_visible = true;
    }
    v.spacing_note_visible = on;
    // A starting value that ignores areas and spacing; allow_dxf_and_print narrows it afterwards.
    v.dxf_enabled = v.print_enabled = v.save_enabled = on;
    if (!on) {
        s.lines.clear_grid();
        v.layout_cleared = true;
        clear_area_table(s);
    }
}

// The cases are tried in turn and a later one overwrites an earlier one, so a failure at the
// column face replaces the text about perimeters. A design with rails matches none of them and
// gets its lines from name_rail.
void green_red_box(DesignState& s) {
    StatusBox& b = s.status;
    b.caption_rails.clear();
    b.caption_code.clear();
    b.caption_spacing.clear();
    b.line_3.clear();
    s.view.spacing_note.clear();
    // The left positions are chosen per text because the lines are placed by coordinates; a
    // changed wording needs a new position.
    const auto verdict = [&](StatusColour colour, const char* l1, int left1, const char* l2, int left2) {
        b.colour = colour;
        b.line_1 = l1;
        b.line_2 = l2;
        b.line_1_left = left1;
        b.line_2_left = left2;
        b.line_1_top = 11;
        b.line_2_top = 25;
    };
    if (s.design_state == kNoReinforcement) {
        verdict(StatusColour::Green, "NONE", 110, "REQUIRED", 98);
        s.view.save_enabled = true;
    }
    if (s.design_state == kFailed && !s.too_many_perimeters)
        verdict(StatusColour::Red, "v > 2 vc", 105, "Please redesign column", 70);
    if (s.too_many_perimeters) {
        verdict(StatusColour::Red, "Number of perimeters", 78, "greater than 8", 90);
        s.view.forced_spacing_enabled = s.view.stud_choice_enabled = s.view.rail_editing_enabled = s.view.view_moves_enabled = false;
        clear_area_table(s);
        s.view.result_captions_grey = true;
        s.view.save_enabled = true;
    }
    // allow_dxf_and_print compares line_2 with "at column face", so the two strings must be
    // changed together.
    if (!s.column_face_ok) verdict(StatusColour::Red, "FAILS", 113, "at column face", 92);
    // A pass that could not be computed keeps the failure caption the status
    // code reads, but does not claim a stress it never worked out.
    if (!s.pass_fault.empty()) b.line_1 = "NO RESULT", b.line_1_left = 98;
    // With rail editing off there is no verdict to show and the box goes blank and neutral. Too
    // many perimeters are exempt, because that case switches rail editing off itself and its text
    // would be wiped at once.
    if (!s.view.rail_editing_enabled && !s.too_many_perimeters) {
        b.line_1.clear();
        b.line_2.clear();
        b.line_1_left = 117;
        b.line_2_left = 92;
        b.colour = StatusColour::Neutral;
        s.view.layout_cleared = true;
    }
}

// The later lines overrule the first result. A red box with status enabled ends with print and
// save on but DXF off, so a failed design can still be printed and kept. DXF stays on for an amber
// box with areas and spacing in order, or for a failure at the column face.
void allow_dxf_and_print(DesignState& s) {
    ResultView& v = s.view;
    const bool allowed = s.areas_sufficient && s.spacing_within_limit && s.status.enabled;
    v.dxf_enabled = v.print_enabled = v.save_enabled = allowed;
    if (s.status.colour != StatusColour::Amber) {
        v.dxf_enabled = false;
        if (s.status.colour != StatusColour::Neutral) v.print_enabled = true;
        if (s.status.line_2 == "at column face") v.dxf_enabled = true;
    }
    if (s.status.enabled) v.save_enabled = v.print_enabled = true;
    // Last, so that it overrides an amber that check_status_box_colour gave for the areas alone.
    if (!s.spacing_within_limit && shows_rail_result(s)) s.status.colour = StatusColour::Red;
}

// Acts only when the colour has to change, so repeated calls do not repeat the message. Quiet mode
// suppresses the message but not the colour.
void check_status_box_colour(DesignState& s, MessageSink& messages) {
    if (!s.areas_sufficient && s.status.colour == StatusColour::Amber) {
        s.status.colour = StatusColour::Red;
        if (!s.quiet_mode)
            messages.show("Area error", "Area provided insufficient.\n\rPlease increase stud diamater / number of rails",
                          MessageIcon::Warning);
    } else if (s.areas_sufficient && s.status.colour == StatusColour::Red) {
        s.status.colour = StatusColour::Amber;
        if (!s.quiet_mode) messages.show("Area correct", "Area provided is now sufficient.", MessageIcon::Warning);
    }
}

void show_add_remove_rail_buttons(DesignState& s) {
    static const char* columns[4] = {"AddRailsInternal", "AddRailsInternalCorner", "AddRailsExternalCorner",
                                     "AddRailsEdge"};
    static const char* walls[3] = {"AddRailsWallEnd", "AddRailsWallCorner", "AddRailsWallEdge"};
    static const char* shapes[3] = {"Square", "Circular", "Rectangular"};
    const int p = s.column_position;
    // The picture name is joined from position and shape, so both tables must keep the order of
    // their constants. A shape beyond 2 falls back to "Square"; a position beyond kWallEdge leaves
    // the picture unchanged.
    if (p <= kEdge)
        s.view.add_rails_picture = std::string(columns[p]) + shapes[s.column_shape <= 2 ? s.column_shape : 0];
    else if (p <= kWallEdge)
        s.view.add_rails_picture = walls[p - kWallEnd];
    s.view.rail_top_visible = p == kInternal || p == kExternalCorner;
    s.view.rail_left_visible = p == kInternal || p == kExternalCorner || p == kEdge || p == kWallEnd;
}

void reset_support_and_bars(DesignState& s) {
    s.view.studs_modified_note = false;
    s.number_of_locations = 1;
    s.side_rotation.fill(false);
    s.edge_rail_counts.fill(0);
    // Zero stands for a size not yet set: draw_forced_layout fills a column_size_y of 0 from
    // column_size_x at an internal corner.
    s.column_size_x = s.column_size_y = s.edge_distance_x = s.edge_distance_y = 0;
    for (SteelAreaRecord& r : s.steel_areas) r = SteelAreaRecord{0, 0, 0, 0, false, 16};
}

}  // namespace mavrel
