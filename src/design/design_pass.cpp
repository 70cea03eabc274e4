/*
 * Runs one design pass over a DesignState: it resets the results, reads the inputs, checks the
 * column face and then designs the perimeters outwards. The steps share nothing but the state, so
 * each relies on what the ones before it stored there. A DesignFault from a step is caught in
 * run_design_pass and turned into a failed state with its message in the lines. The rails, colour
 * and required areas are worked out after that, for a faulted pass too.
 */
#include <algorithm>
#include <cmath>

#include "design.h"
#include "field_values.h"
#include "text_number.h"

namespace mavrel {

namespace {

// The values the input handlers keep in step with their fields.
void take_handler_values(DesignState& s, const MainInputs& f) {
    // A ticked field whose text is no number leaves the value already in the state; no fault is
    // raised here.
    if (f.use_pt_effect) {
        if (auto v = parse_number(f.pt_effect)) s.pt_effect = *v;
    }
    if (f.use_load_reduction) {
        if (auto v = parse_number(f.reduction_load)) s.load_reduction_intensity = *v;
    }
}

void read_support_sizes(DesignState& s, const DesignInputs& in) {
    const MainInputs& f = in.form;
    const bool limited = in.settings.limit_wall_return;
    if (s.column_position >= kWallEnd) {
        s.column_size_y = field_whole(limited ? f.size_a : f.size_b, limited ? "Wall width:" : "b");
        // The depths are read early because the limited wall length below needs the effective
        // depth, which run_design_pass has just set to 0.
        read_slab_depths(s, f);
        // The length is the smaller of 1.5 d, cut to whole mm, and twice the wall width: d = 200
        // with width 250 gives min(300, 500) = 300, with width 100 it gives 200.
        s.column_size_x = limited ? std::min(static_cast<int>(std::trunc(1.5 * s.effective_depth)), 2 * s.column_size_y)
                                  : field_whole(f.size_a, "a");
        s.edge_distance_x = s.column_position == kWallEdge ? field_whole(f.edge_distance_c, "c") : 0;
        s.edge_distance_y = 0;
    } else {
        s.column_size_x = field_whole(f.size_a, "a");
        s.column_size_y = s.column_shape == kRectangular ? field_whole(f.size_b, "b") : 0;
        s.edge_distance_x = s.column_position != kInternal ? field_whole(f.edge_distance_c, "c") : 0;
        s.edge_distance_y =
            (s.column_position != kInternal && s.column_position != kEdge) ? field_whole(f.edge_distance_d, "d") : 0;
    }
    s.perimeter_asv.fill(0);
    s.required_area.fill(0);
}

}  // namespace

bool run_design_pass(DesignState& s, const DesignInputs& in) {
    s.rails_too_close = false;
    s.too_many_perimeters = false;
    s.studs_per_perimeter.fill(0);
    s.lines.clear_grid();
    s.effective_depth = 0;
    s.pass_fault.clear();
    s.layout_in_this_calculation = false;
    s.design_state = kCaseNone;
    take_handler_values(s, in.form);

    bool at_perimeters = false;
    try {
        // The ranges are checked before a field is used, so an out-of-range entry ends the pass
        // before the sizes are read.
        if (std::string fault = real_field_fault(in.form); !fault.empty()) throw DesignFault(fault);
        read_support_sizes(s, in);
        read_perimeter_reductions(s, in);
        read_slab_depths(s, in.form);
        calculate_punching_shear(s, in);
        if (in.form.use_load_reduction) calculate_perimeter_lengths(s);
        // From here on the column face has its result, and a later fault must not overwrite it.
        at_perimeters = true;
        for (int n = 1; n <= 8; ++n) {
            calculate_perimeter_steel(s, in, n);
            if (s.design_state == kNoReinforcement || s.design_state == kFailed) break;
        }
    } catch (const DesignFault& fault) {
        // The pass stops where the input gave out: the lines so far stay, the
        // reason closes them in red, and the verdict is a failure.
        s.pass_fault = fault.what();
        s.lines.next_calc_row();
        std::string text = s.pass_fault;
        std::size_t start = 0;
        // Each line of the message gets a row of its own, so "A\nB" writes two failure rows.
        while (start <= text.size()) {
            const auto end = text.find('\n', start);
            s.lines.write_calc_verdict(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                                       RowKind::Failure);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        s.design_state = kFailed;
        if (!at_perimeters) s.column_face_ok = false;
        // With the areas cleared, the count below gives one stud per rail and the required areas
        // are not filled from a half-finished design.
        s.perimeter_asv.fill(0);
    }

    int needed = 0;
    for (int n = 1; n <= 7; ++n) needed += s.perimeter_asv[static_cast<std::size_t>(n)] != 0 ? 1 : 0;
    // One more than the number of perimeters 1 to 7 with a steel area: three such perimeters give
    // 4. Perimeter 8 is not counted.
    s.studs_per_rail = static_cast<std::uint8_t>(1 + needed);

    // The order matters: a failed column face comes last and turns even a green or amber result
    // red.
    if (s.design_state == kNoReinforcement) s.status.colour = s.studs_per_rail == 1 ? StatusColour::Green : StatusColour::Amber;
    if (s.design_state == kFailed) s.status.colour = StatusColour::Red;
    if (!s.column_face_ok) s.status.colour = StatusColour::Red;

    s.lines.close_buffer();

    if (s.studs_per_rail > 1) {
        // Row 0 takes 40 % of the first perimeter's area: 500 gives 200. The rows after it copy
        // their own perimeter.
        s.required_area[0] = static_cast<double>(0.4L * s.perimeter_asv[1]);
        for (int row = 1; row <= s.studs_per_rail && row <= 7; ++row)
            s.required_area[static_cast<std::size_t>(row)] = static_cast<double>(s.perimeter_asv[static_cast<std::size_t>(row)]);
    }
    return s.pass_fault.empty();
}

}  // namespace mavrel
