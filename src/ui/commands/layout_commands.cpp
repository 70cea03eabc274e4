// The hand changes to a drawn layout: rails, stud diameter, forced spacings,
// corner rails, the minimum layout, the view and the studs editor's counts.

#include "ui/commands/layout_commands.h"

#include <cmath>

#include "design/flag_guard.h"
#include "design/number_format.h"
#include "design/text_number.h"
#include "drawing/drawing_state.h"
#include "drawing/layout_driver.h"
#include "ui/commands/calculate_command.h"
#include "ui/commands/results_display.h"

namespace mavrel {

namespace {

// The rails after the count of a side changed: redrawn as the user left
// them, the area table refilled. The area message is kept back while the
// areas already fall short (the box is red and says so).
void relay_changed_rails(const LayoutCommand& c) {
    DesignState& s = c.s;
    // With Auto off this flag makes draw_forced_layout keep the counts; otherwise the solver would
    // run and could replace the count just changed.
    s.rails_changed_by_user = true;
    // While this is set, draw_forced_layout does not place the rails on the sides again, and the
    // new count would be drawn with the old placement.
    s.layout_from_file = false;
    // Quiet does more than hold back messages: it also sends draw_forced_layout down the branch
    // that keeps the rail counts, even with Auto ticked.
    const FlagGuard quiet(s.quiet_mode, s.quiet_mode || !s.areas_sufficient);
    const bool studs_modified = s.studs_modified_by_user;
    {
        // draw_forced_layout skips check_perimeter_areas while studs count as modified by hand.
        // With the flag lowered the areas are checked for the new number of rails.
        const FlagGuard fresh_counts(s.studs_modified_by_user, false);
        draw_forced_layout(c);
    }
    fill_area_table(s);
    s.studs_modified_by_user = studs_modified;
}

}  // namespace

// Takes the spacings first, then settles the rails, places them, judges the gaps, and only then
// draws and writes the texts. When the solver finds nothing, the layout is withdrawn and none of
// the later steps run.
void draw_forced_layout(const LayoutCommand& c, bool place_from_file) {
    DesignState& s = c.s;
    const MainInputs& in = c.in;
    c.window.clear_layout_canvas();
    const double d = s.effective_depth;
    s.first_stud_distance = forced_spacing_or_default(in.first_stud_spacing, s.forced_spacings_used, default_first_stud_distance(d));
    s.stud_spacing = forced_spacing_or_default(in.subsequent_stud_spacing, s.forced_spacings_used, default_stud_spacing(d));
    // A first distance lies at both ends of the rail: 5 studs at 140 with 95 at each end give 4 *
    // 140 + 2 * 95 = 750.
    s.rail_length = (s.studs_per_rail - 1) * s.stud_spacing + 2 * s.first_stud_distance;

    // Counts set by hand are kept and only their spacings worked out. With Auto ticked, or with no
    // hand change to the rails, the solver chooses again, unless quiet mode is on.
    if ((s.rails_changed_by_user && !in.auto_stud_diameter) || s.quiet_mode) {
        compute_rail_spacings(s);
        if (!s.studs_modified_by_user) check_perimeter_areas(s);
    } else {
        const LayoutOutcome outcome = solve_rail_layout(s, DesignInputs{in, c.settings}, c.messages);
        if (outcome != LayoutOutcome::Laid || !s.layout_drawable) {
            if (outcome == LayoutOutcome::RailsTooClose)
                c.messages.show("Error", kRailsTooCloseText, MessageIcon::Warning);
            withdraw_layout(s, in, c.settings, c.window);
            return;
        }
    }

    s.side_gap_reset = {};
    if (s.column_position == kInternal) {
        if (!s.layout_from_file) place_rails_on_sides(s);
    } else {
        // Done before the edges are spread, so that the second side does not enter with a length
        // of 0.
        if (s.column_position == kInternalCorner && s.column_size_y == 0) s.column_size_y = s.column_size_x;
        spread_free_edges(s);
        if (!s.layout_from_file || place_from_file) place_rails_on_sides(s);
    }
    // The ghost rails follow a rail length changed by the forced spacings.
    if (!set_free_edge_spacings(s)) s.edge_rail_counts = {};
    set_spacing_verdict(s, !spacings_within_limit(s));
    s.view.layout_cleared = false;
    c.window.redraw_layout();
    if (s.records_view) c.window.show_records_view();
    allow_dxf_and_print(s);

    create_final_text(s, in, c.settings, c.messages, c.window);
    // check_status_box_colour turns a red box amber whenever the areas suffice, so it must be kept
    // away from a box that shows something other than a rail result.
    if (shows_rail_result(s)) check_status_box_colour(s, c.messages);
    // A side spaced over 1.5 d keeps the box red whatever the areas say.
    allow_dxf_and_print(s);
    if (in.voids_apply) c.window.draw_holes_overlay();
}

// Tries the change on the state itself: `rails` refers to the stored count, which is raised,
// tested with fresh spacings and lowered again when refused. Every way out after the increment
// must therefore either keep the new count or restore both count and spacings.
RailChange add_rail(const LayoutCommand& c, Side side) {
    DesignState& s = c.s;
    if (side_held_by_rail_groups(s, side)) return RailChange::Unchanged;
    int& rails = rails_on_side(s, side);
    ++rails;
    compute_rail_spacings(s);
    const bool fits = rails <= kMaxRailsPerSide && layout_fits_tables(s, rails_of(s));
    if (!fits || !check_rail_spacing(s, s.stud_diameter)) {
        --rails;
        // The spacings stand for the rails that stay, not for the refused one.
        compute_rail_spacings(s);
        c.messages.show("Spacing error",
                        "Spacing smaller than the minimum allowed.\n\rMaximum number of rails for this side reached.",
                        MessageIcon::Warning);
        return RailChange::Refused;
    }
    relay_changed_rails(c);
    return RailChange::Changed;
}

// The count test keeps at least one rail on a side. remove_rail asks the same function before it
// lowers the count, so it needs no rollback and the window's button cannot disagree with the
// command.
bool rail_removable(const DesignState& s, Side side, const MainInputs& in) {
    return rails_on_side(s, side) > 1 && !side_held_by_rail_groups(s, side) && can_remove_rail(s, side, in) &&
           check_current_number_studs(s);
}

RailChange remove_rail(const LayoutCommand& c, Side side) {
    DesignState& s = c.s;
    if (!rail_removable(s, side, c.in)) return RailChange::Unchanged;
    --rails_on_side(s, side);
    relay_changed_rails(c);
    return RailChange::Changed;
}

bool choose_stud_diameter(const LayoutCommand& c, int diameter) {
    DesignState& s = c.s;
    // False tells the window that nothing changed, so picking the current diameter does not mark
    // the calculation as modified.
    if (s.stud_diameter == diameter) return false;
    s.stud_diameter = static_cast<std::uint8_t>(diameter);
    c.window.redraw_layout();
    clear_area_table(s);
    // Keeps the rails where they are: while the flag is set, a later draw_forced_layout does not
    // place them by its default rules.
    s.layout_from_file = true;
    // The order matters from here on: the areas are checked for the new diameter, the texts are
    // written, the colour follows the areas, and the buttons follow the colour.
    check_perimeter_areas(s);
    create_final_text(s, c.in, c.settings, c.messages, c.window);
    check_status_box_colour(s, c.messages);
    allow_dxf_and_print(s);
    return true;
}

bool auto_diameter_clicked(const LayoutCommand& c) {
    if (c.s.first_calculation) return false;
    // The flag lets Auto alone decide the branch in draw_forced_layout: unticked, the present
    // rails stay; ticked, they are solved again.
    c.s.rails_changed_by_user = true;
    draw_forced_layout(c);
    return true;
}

bool rotate_corner(const LayoutCommand& c, int corner) {
    // Checked before the cast below, where a negative corner would become a huge index.
    if (corner < 0 || corner > 3) return false;
    bool& flag = c.s.side_rotation[static_cast<std::size_t>(corner)];
    flag = !flag;
    draw_forced_layout(c);
    return true;
}

bool forced_spacings_clicked(const LayoutCommand& c) {
    DesignState& s = c.s;
    if (s.first_calculation) return false;
    // The flag and the two fields must be set before the redraw, which reads its stud distances
    // from them. A field that already holds text is left as typed.
    s.forced_spacings_used = c.in.use_forced_spacings;
    if (c.in.use_forced_spacings) {
        if (c.in.first_stud_spacing.empty()) c.in.first_stud_spacing = fmt_int(default_first_stud_distance(s.effective_depth));
        if (c.in.subsequent_stud_spacing.empty()) c.in.subsequent_stud_spacing = fmt_int(default_stud_spacing(s.effective_depth));
    }
    // Comes before the redraw because it switches DXF, print and save on outright;
    // allow_dxf_and_print then sets them by the verdict.
    show_calculation_panels(s, true, c.in, c.settings);
    draw_forced_layout(c);
    return true;
}

void apply_minimum_layout(const LayoutCommand& c) {
    DesignState& s = c.s;
    s.minimum_layout_applied = true;
    if (!solve_minimum_layout(s)) {
        report_no_solution(s, c.messages);
        withdraw_layout(s, c.in, c.settings, c.window);
        return;
    }
    // Set before draw_layout, so that the layout is prepared for the two-stud rail.
    s.studs_per_rail = 2;
    if (s.quiet_mode) s.layout_drawable = true;
    // A design that needed no studs has chosen no diameter: the smallest allowed one.
    if (s.stud_diameter == 0)
        s.stud_diameter = static_cast<std::uint8_t>(c.settings.smallest_allowed_diameter(kStudDiameters[1]));
    draw_layout(s, c.in, c.settings, c.messages, c.window);
    // Only the names are written. create_final_text would also fill the area table and could
    // switch the diameter through the cost search.
    if (s.layout_drawable) name_rail(s, c.settings, c.messages);
}

void zoom_in(DesignState& s, int image_height) {
    s.zoom_factor = zoomed_in(s.zoom_factor);
    set_drawing_scale(s, LayoutImageKind::Main, image_height);
}

void zoom_out(DesignState& s, int image_height) {
    s.zoom_factor = zoomed_out(s.zoom_factor);
    set_drawing_scale(s, LayoutImageKind::Main, image_height);
}

void move_view(DesignState& s, int dx, int dy) {
    // Moves add up: two calls with dx = 10 raise the origin by 20.
    s.drawing_origin_x += dx;
    s.drawing_origin_y += dy;
    s.view_moved = true;
}

void reset_view(DesignState& s, int image_width, int image_height) {
    s.drawing_origin_x = image_width / 2;
    s.drawing_origin_y = image_height / 2;
    shift_one_sided_layout(s);  // by the scale shown before the reset
    s.zoom_factor = 1.0;
    set_drawing_scale(s, LayoutImageKind::Main, image_height);
}

void apply_studs_editor(const LayoutCommand& c, const std::array<int, kEditorRows>& removed) {
    DesignState& s = c.s;
    apply_removed_counts(s, removed);
    clear_area_table(s);
    fill_area_table(s);
    s.view.studs_modified_note = s.studs_modified_by_user;
    // Names are rewritten only while the box is amber. This comes before the test for a rail
    // result below, since name_rail writes the captions of one.
    if (s.status.colour == StatusColour::Amber) {
        result_status_code(s);
        name_rail(s, c.settings, c.messages);
    }
    const bool rail_result = shows_rail_result(s);
    // Short areas turn the box red whatever it showed; sufficient ones turn only a rail result
    // amber. allow_dxf_and_print may still set it back to red for a spacing over the limit.
    if (!s.areas_sufficient) s.status.colour = StatusColour::Red;
    else if (rail_result) s.status.colour = StatusColour::Amber;
    allow_dxf_and_print(s);
    // The message speaks of the counts the table shows: the new ones.
    c.window.show_results();
    if (!s.areas_sufficient && rail_result)
        c.messages.show("Area error", "Area provided insufficient.\n\rPlease increase stud diamater / number of rails",
                        MessageIcon::Warning);
    else if (s.areas_sufficient && rail_result)
        c.messages.show("Area correct", "Area provided is still sufficient.", MessageIcon::Warning);
}

// An empty string also comes back when the effective depth or the support cannot be worked out
// from the fields, so it does not prove that the reductions were compared with any perimeter.
std::string perimeter_reduction_fault(const DesignState& s, const MainInputs& in, const Settings& settings) {
    if (in.link_conversion_mode || (!in.reduce_by_length && !in.reduce_by_percentage)) return {};
    const auto d = effective_depth_of(in);
    if (!d) return {};
    const auto support = reduction_support(in, s.column_shape, s.column_position, *d, settings.limit_wall_return);
    if (!support) return {};
    std::array<std::optional<double>, 9> reductions{};
    // A field that does not parse stays without a value, which keeps it distinct from a typed 0.
    for (int i = 0; i <= 8; ++i) reductions[static_cast<std::size_t>(i)] = parse_number(in.reduction_field(i));
    return reduction_fault(reductions, reduction_u_values(*support));
}

}  // namespace mavrel
