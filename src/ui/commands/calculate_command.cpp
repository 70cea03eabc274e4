// The calculate command: two passes over the design with the input checks
// around it, and the outcome shown through the state.

#include "ui/commands/calculate_command.h"

#include <cmath>

#include "ui/commands/command_rules.h"
#include "ui/commands/layout_commands.h"
#include "design/buffer_file.h"
#include "design/design.h"
#include "design/field_values.h"
#include "design/link_conversion.h"
#include "design/number_format.h"
#include "ui/commands/results_display.h"
#include "design/support_rules.h"
#include "design/text_number.h"
#include "design/layout.h"
#include "drawing/layout_records.h"

namespace mavrel {

int round_down_to_5(int mm) { return mm / 5 * 5; }

std::string batch_calculation_failure(const DesignState& s, bool allowed) {
    if (!allowed) return "the input is incomplete or holds a value that is no number";
    if (!s.no_result_reason.empty()) return s.no_result_reason;
    if (!s.pass_fault.empty()) return s.pass_fault;
    if (!s.status.enabled) return "the input was refused";
    if (shows_rail_result(s) && s.rail_code.empty()) return "the rail has no code";
    return {};
}

std::string save_calculation_lines(const std::string& data_folder, const DesignState& s, MessageSink& messages) {
    if (s.lines.buffer().empty()) return {};
    const std::string error = write_results_buffer(data_folder + "/" + kBufferFileName, s.lines.buffer());
    if (!error.empty()) messages.show("I/O Error", "Calculation lines not saved...\n\r" + error, MessageIcon::Warning);
    return error;
}

namespace {

int whole_or_zero(const std::string& text) { return parse_whole_number(text).value_or(0); }

// Withdraws the shown result: grid emptied, panels and commands off.
void withdraw(DesignState& s, const MainInputs& in, const Settings& settings) {
    s.lines.clear_grid();
    show_calculation_panels(s, false, in, settings);
}

// The input checks after the design of each pass, in their fixed order. Each
// failing check withdraws the result and speaks on the first pass only.
bool input_checks(DesignState& s, const MainInputs& in, const Settings& settings, MessageSink& m) {
    bool ok = true;
    const auto fail = [&](const std::string& text) {
        withdraw(s, in, settings);
        m.show("Error", text, MessageIcon::Warning);
        ok = false;
    };
    const int h = whole_or_zero(in.slab_depth);
    int length = 0;
    stud_length(in, length);
    const int a = whole_or_zero(in.size_a), b = whole_or_zero(in.size_b);
    const int c = whole_or_zero(in.edge_distance_c), d = whole_or_zero(in.edge_distance_d);
    const double deff = s.effective_depth;
    const int pos = s.column_position;
    const bool circular = s.column_shape == kCircular;
    const bool no_limit = settings.no_distance_limit_for_cantilevers;
    const std::string too_big_3d =
        "Distance to edge too big (max 3*effective depth - " + fmt0(3 * deff) + " mm)";
    const std::string too_big_15d =
        "Distance to edge too big (max 1.5*effective depth - " + fmt0(1.5 * deff) + " mm)";
    const char* offset_size = "Offset distance must be less than column size !";

    if (h < 200 && !settings.master_copy_mode) fail("Slab depth must be greater than or equal to 200 mm.");
    if (length < 110) fail("Due to the stud length being lower than 110 mm no Corvane® solution is available !");
    if (circular && (pos == kInternalCorner || pos == kExternalCorner) && (c < -a / 2.0 || d < -a / 2.0))
        fail("Offset must not exceed half of the column diameter");
    if (pos == kInternalCorner && c > 3 * deff && !no_limit) fail(too_big_3d);
    if (pos == kInternalCorner && d > 3 * deff && !no_limit) fail(too_big_3d);
    if (pos == kExternalCorner && c > std::trunc(1.5 * deff) && !no_limit) fail(too_big_15d);
    if (pos == kExternalCorner && d > std::trunc(1.5 * deff) && !no_limit) fail(too_big_15d);
    if (pos == kEdge && c > 3 * deff && !no_limit) fail(too_big_3d);
    if ((pos == kInternalCorner || pos == kExternalCorner || pos == kEdge) && c + a < 0) fail(offset_size);
    if ((pos == kInternalCorner || pos == kExternalCorner) && s.column_shape == kRectangular && d + b < 0)
        fail(offset_size);
    if ((pos == kInternalCorner || pos == kExternalCorner) && s.column_shape != kRectangular && d + a < 0)
        fail(offset_size);
    return ok;
}

// Passes every message on and keeps the first error: an error message is
// what ends a design without a result.
class ErrorWatch : public MessageSink {
public:
    explicit ErrorWatch(MessageSink& next) : next_(next) {}
    void show(const std::string& caption, const std::string& text, MessageIcon icon) override {
        if (caption == "Error" && first_error.empty()) first_error = text;
        next_.show(caption, text, icon);
    }
    Answer question(const std::string& caption, const std::string& text, Buttons buttons,
                    MessageIcon icon = MessageIcon::Question) override {
        return next_.question(caption, text, buttons, icon);
    }
    std::string first_error;

private:
    MessageSink& next_;
};

void tick_auto_on_first_outcome(DesignState& s, MainInputs& in) {
    if (s.first_calculation) {
        in.auto_stud_diameter = true;
        s.first_calculation = false;
    }
}

}  // namespace

bool calculate_command(DesignState& s, MainInputs& in, const Settings& settings, MessageSink& messages,
                       WindowHooks& window) {
    s.no_result_reason.clear();
    check_diameter_against_length(s, in, settings);
    const CalcButtonRule rule = calc_button_rule(in, s.column_shape, s.column_position);
    if (rule.untick_perimeter_length) in.reduce_by_length = false;
    if (!rule.allowed) return false;
    const auto refuse = [&](const std::string& text) {
        messages.show("Error", text, MessageIcon::Warning);
        s.no_result_reason = text;
        return false;
    };
    if (const std::string fault = length_field_fault(in); !fault.empty()) return refuse(fault);
    if (const std::string fault = support_size_fault(in, s.column_shape); !fault.empty()) return refuse(fault);
    if (const std::string fault = real_field_fault(in); !fault.empty()) return refuse(fault);
    if (const std::string fault = perimeter_reduction_fault(s, in, settings); !fault.empty()) return refuse(fault);
    // Forced spacings that are no whole numbers have no meaning as a stud distance.
    if (in.use_forced_spacings && (!forced_spacing_valid(in.first_stud_spacing) || !forced_spacing_valid(in.subsequent_stud_spacing)))
        return refuse("Please enter the forced stud distances as whole numbers of 5 mm or more.");

    s.side_rotation.fill(false);
    s.calculating = true;
    s.studs_modified_by_user = false;
    if (in.use_forced_spacings) {
        in.first_stud_spacing = fmt_int(round_down_to_5(*parse_whole_number(in.first_stud_spacing)));
        in.subsequent_stud_spacing = fmt_int(round_down_to_5(*parse_whole_number(in.subsequent_stud_spacing)));
    }
    const bool link_mode = in.link_conversion_mode;
    s.view.studs_modified_note = false;
    s.view.load_reduction_note = in.use_load_reduction && is_numeric(in.reduction_load) && !link_mode;
    s.view.perimeter_reduction_note = (in.reduce_by_length || in.reduce_by_percentage) && !link_mode;
    s.required_area.fill(0);
    s.studs_removed_per_perimeter.fill(0);

    SilentMessages quiet;
    bool ok = true;
    for (int pass = 1; pass <= 2; ++pass) {
        ErrorWatch m(pass == 1 ? messages : quiet);
        int length = 0;
        if (stud_length(in, length)) {
            apply_stud_length_limits(s, length);
            if (pass == 1 && length >= 110 && length < 170)
                m.show("Warning",
                       "Please be aware, that due to the stud length maximum allowed stud diameter is " +
                           fmt_int(s.max_stud_diameter) + " mm",
                       MessageIcon::Warning);
        }

        s.rails_too_close = false;
        s.too_many_perimeters = false;
        s.quiet_mode = false;
        clear_side_flags(s);
        s.studs_per_perimeter.fill(0);
        s.lines.clear_grid();
        window.show_general_page();
        s.forced_spacings_used = in.use_forced_spacings;
        s.rails_changed_by_user = false;
        s.layout_from_file = false;
        s.view_moved = false;
        s.records_view = false;
        s.view.help_panel_visible = false;
        window.clear_layout_canvas();
        s.view.layout_cleared = true;
        clear_rail_positions(s);
        s.layout_drawable = true;
        s.zoom_factor = 1.0;
        s.layout_in_this_calculation = false;
        s.pass_fault.clear();
        // The rail lines belong to this design alone: a design without rails
        // must not carry the name of an earlier one into its file.
        s.rail_code.clear();
        s.spacing_text.clear();
        s.rails_per_location = 0;
        // Nor its verdict: a design that writes none (rails too close) shows none.
        for (std::string* text : {&s.status.caption_rails, &s.status.caption_code, &s.status.caption_spacing,
                                  &s.status.line_1, &s.status.line_2, &s.status.line_3})
            text->clear();
        ok = true;
        clear_area_table(s);
        s.effective_depth = 0;

        if (link_mode) {
            s.required_area.fill(0);
            calculate_link_area(s, in);
            read_slab_depths(s, in);
            count_studs_per_rail(s, in);
            if (s.studs_per_rail < 2) {
                withdraw(s, in, settings);
                m.show("Error", "Minimum number of perimeters - 2", MessageIcon::Warning);
                ok = false;
            }
            if (s.column_position >= kWallEnd) {
                s.column_size_y = whole_or_zero(in.size_b);
                s.column_size_x = whole_or_zero(in.size_a);
                s.edge_distance_x = s.column_position == kWallEdge ? whole_or_zero(in.edge_distance_c) : 0;
                s.edge_distance_y = 0;
            }
        } else {
            if (!run_design_pass(s, DesignInputs{in, settings}))
                m.show("Error", s.pass_fault, MessageIcon::Warning);
            if (s.studs_per_rail > 1) {
                clear_area_table(s);
                if (s.design_state != kFailed) {
                    if (!draw_layout(s, in, settings, m, window)) ok = false;
                    else if (s.layout_drawable || s.rails_too_close) fill_area_table(s);
                }
            }
        }

        if (!input_checks(s, in, settings, m)) ok = false;
        // Rails that come too close leave no layout to show, save or print:
        // said as the link conversion and the opened file say it.
        if (!link_mode && ok && s.rails_too_close) {
            withdraw(s, in, settings);
            m.show("Error", kRailsTooCloseText, MessageIcon::Warning);
            ok = false;
        }

        if (link_mode && ok) {
            show_calculation_panels(s, true, in, settings);
            tick_auto_on_first_outcome(s, in);
            show_add_remove_rail_buttons(s);
            s.lines.write_grid_line("d = " + fmt_int(s.slab_depth) + " - " + fmt_int(s.top_cover) + " - " +
                                        fmt_int(s.main_bar_diameter) + "/2 - " +
                                        fmt_int(s.secondary_bar_diameter) + "/2",
                                    fmt1(s.effective_depth) + " mm");
            if (!draw_layout(s, in, settings, m, window)) ok = false;
            else s.status.colour = StatusColour::Amber;
            if (s.rails_too_close && !(settings.master_copy_mode && in.rail_too_close_limit_off)) {
                withdraw(s, in, settings);
                m.show("Error", kRailsTooCloseText, MessageIcon::Warning);
                ok = false;
            } else if (ok && pass == 2 && s.layout_drawable) {
                create_final_text(s, in, settings, m, window);
            }
        } else if (ok) {
            show_calculation_panels(s, true, in, settings);
            tick_auto_on_first_outcome(s, in);
            show_add_remove_rail_buttons(s);
            // A failed design or one without studs has no rail to name: its
            // verdict is the two-line box, never a rail text of an earlier layout.
            const bool has_rails = s.studs_per_rail > 1 && s.design_state != kFailed;
            if (pass == 2 && s.layout_drawable && s.column_face_ok && has_rails)
                create_final_text(s, in, settings, m, window);
            if (!has_rails || !s.column_face_ok || s.too_many_perimeters) green_red_box(s);
        }
        // A rail that cannot be named, or a fault of the pass, leaves no
        // result to save; the lines of a failed pass stay to show where.
        if (!m.first_error.empty()) {
            if (ok && s.pass_fault.empty()) withdraw(s, in, settings);
            ok = false;
        }
        if (pass == 2) s.no_result_reason = m.first_error;
    }

    result_status_code(s);
    if (!link_mode && !s.column_face_ok) green_red_box(s);
    // The area table is painted anew after every command, and its painting
    // decides DXF, print and save from the verdict.
    allow_dxf_and_print(s);
    check_radioboxes_against_max_allowed_dia(s);
    // The records are always this design's: one without a layout on show has
    // none, so that the holes window never shows an earlier design's rails.
    if (s.view.layout_cleared) write_layout_records(s, LayoutRecords{}, messages);
    if (in.voids_apply) window.draw_holes_overlay();
    s.calculating = false;
    return ok;
}

}  // namespace mavrel
