/*
 * Brings the design state to the point where a rail layout can be painted. prepare_layout first
 * reads the form into locals, then stores them in the state, runs the solver unless a layout
 * already stands, and finally derives the side spacings, the verdict and the rails along free
 * edges. The later steps work on what the earlier ones left in the same DesignState, so their
 * order matters.
 */
#include "layout_driver.h"

#include <algorithm>
#include <cmath>

#include "design/field_values.h"
#include "design/layout_editing.h"

namespace mavrel {

namespace {

// A hidden field counts as 0 even if it still holds text, so a leftover entry cannot reach the
// layout.
int optional_whole(const std::string& text, bool visible, const char* field) {
    return visible && !text.empty() ? field_whole(text, field) : 0;
}

}  // namespace

int default_first_stud_distance(double effective_depth) { return spacing_limit(effective_depth, kFirstStudShare); }
int default_stud_spacing(double effective_depth) { return spacing_limit(effective_depth, kSubsequentStudShare); }

LayoutOutcome prepare_layout(DesignState& s, const DesignInputs& in, MessageSink& messages) {
    const MainInputs& f = in.form;
    const double d = s.effective_depth;
    const int first = f.use_forced_spacings ? field_whole(f.first_stud_spacing, "First stud") : default_first_stud_distance(d);
    const int spacing = f.use_forced_spacings ? field_whole(f.subsequent_stud_spacing, "Subsequent studs") : default_stud_spacing(d);
    const bool column = s.column_position <= kEdge;
    // Walls keep the sizes already in the state; only columns take theirs from the form.
    int a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, e = s.edge_distance_y;
    if (column) {
        a = field_whole(f.size_a, "a");
        // A stored b of 0 is what the rail geometry reads as "same as a".
        b = s.column_shape == kRectangular ? field_whole(f.size_b, "b") : 0;
        c = optional_whole(f.edge_distance_c, f.edge_distance_c_visible, "c");
        e = optional_whole(f.edge_distance_d, f.edge_distance_d_visible, "d");
    }

    // The fields are all read by now, so a DesignFault from them leaves the state as it was.
    s.first_stud_distance = first;
    s.stud_spacing = spacing;
    // Half a rail's margins are not shared: the first distance counts at both ends. First 80,
    // spacing 120 and 5 studs give 160 + 480 = 640.
    s.rail_length = 2 * first + (s.studs_per_rail - 1) * spacing;
    s.column_size_x = a;
    s.column_size_y = b;
    s.edge_distance_x = c;
    s.edge_distance_y = e;

    LayoutOutcome outcome = LayoutOutcome::Laid;
    if (!s.minimum_layout_applied && !s.layout_from_file) {
        s.layout_in_this_calculation = true;
        if (!solve_minimum_layout(s)) return report_no_solution(s, messages);
        outcome = solve_rail_layout(s, in, messages);
    }
    // An outcome the solver already set to something other than Laid is passed on unchanged.
    if (!s.layout_drawable) return outcome == LayoutOutcome::Laid ? LayoutOutcome::NoSolution : outcome;

    spread_free_edges(s);
    if (!s.layout_from_file) {
        place_rails_on_sides(s);
        s.layout_in_this_calculation = true;
    }
    s.spacing_within_limit = spacings_within_limit(s);
    // Edge rails that do not fit the tables are left out, never kept from an earlier layout.
    if (!set_free_edge_spacings(s)) s.edge_rail_counts = {};
    return outcome;
}

}  // namespace mavrel
