#include "layout_driver.h"

#include <algorithm>
#include <cmath>

#include "design/field_values.h"

namespace mavrel {

namespace {

// The tables hold 100 gaps: entry 0 and at most 99 rails after it.
constexpr int kMaxEdgeRails = 99;

int trunc_int(double x) {
    if (!(x > -1e9)) return -1000000000;
    if (!(x < 1e9)) return 1000000000;
    return static_cast<int>(std::trunc(x));
}

int edge_rail_count(double length, double rail_pitch) {
    if (!(rail_pitch > 0)) return 0;
    return std::clamp(trunc_int(length / rail_pitch), 0, kMaxEdgeRails);
}

// n + 1 equal gaps along a free edge of length w (an edge column's top side).
void equal_gaps(std::array<int, 100>& gaps, std::uint8_t& count, double w, double pitch) {
    const int n = edge_rail_count(w, pitch);
    count = static_cast<std::uint8_t>(n);
    for (int i = 0; i <= n; ++i) gaps[static_cast<std::size_t>(i)] = trunc_int(w / (n + 1));
}

// A first gap of 0.75 d from the slab edge, then m equal gaps over length e.
// No free length, no rails: a negative gap would put them off the slab.
void gaps_from_edge(std::array<int, 100>& gaps, std::uint8_t& count, double e, double d) {
    if (!(e > 0)) {
        count = 0;
        return;
    }
    const int m = std::min(edge_rail_count(e, 1.5 * d) + 1, kMaxEdgeRails);
    count = static_cast<std::uint8_t>(m);
    gaps[0] = trunc_int(0.75 * d);
    for (int i = 1; i <= m; ++i) gaps[static_cast<std::size_t>(i)] = trunc_int(e / m);
}

int optional_whole(const std::string& text, bool visible, const char* field) {
    return visible && !text.empty() ? field_whole(text, field) : 0;
}

}  // namespace

int default_first_stud_distance(double effective_depth) { return trunc_int(0.5 * effective_depth) / 5 * 5; }
int default_stud_spacing(double effective_depth) { return trunc_int(0.75 * effective_depth) / 5 * 5; }

void set_free_edge_spacings(DesignState& s) {
    s.edge_rail_counts = {};
    const double d = s.effective_depth;
    const double pitch = 1.5 * d;
    const int a = s.column_size_x, c = s.edge_distance_x, e = s.edge_distance_y, s0 = s.first_stud_distance;
    const int w = s.column_shape == kRectangular ? s.column_size_y : a;
    const int far = s.rail_length + 50;
    switch (s.column_position) {
        case kEdge:
            if (c >= far) equal_gaps(s.edge_rail_gaps_a, s.edge_rail_counts[0], w + 2 * s0, pitch);
            break;
        case kInternalCorner:
            if (e >= far) gaps_from_edge(s.edge_rail_gaps_b, s.edge_rail_counts[2], trunc_int(a + c + s0 - 0.75 * d), d);
            if (c >= far && e >= far) equal_gaps(s.edge_rail_gaps_a, s.edge_rail_counts[0], w + 2 * s0, pitch);
            if (c >= far && e < far)
                gaps_from_edge(s.edge_rail_gaps_a, s.edge_rail_counts[0], trunc_int(w + e + s0 - 0.75 * d), d);
            break;
        case kWallEdge:
            gaps_from_edge(s.edge_rail_gaps_a, s.edge_rail_counts[0], trunc_int(a + s0 - 0.75 * d), d);
            break;
        default: break;
    }
}

LayoutOutcome prepare_layout(DesignState& s, const DesignInputs& in, MessageSink& messages) {
    const MainInputs& f = in.form;
    const double d = s.effective_depth;
    const int first = f.CheckBox1 ? field_whole(f.Edit41, "First stud") : default_first_stud_distance(d);
    const int spacing = f.CheckBox1 ? field_whole(f.Edit42, "Subsequent studs") : default_stud_spacing(d);
    const bool column = s.column_position <= kEdge;
    int a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, e = s.edge_distance_y;
    if (column) {
        a = field_whole(f.Edit27, "a");
        b = s.column_shape == kRectangular ? field_whole(f.Edit28, "b") : 0;
        c = optional_whole(f.Edit39, f.Edit39_visible, "c");
        e = optional_whole(f.Edit40, f.Edit40_visible, "d");
    }

    s.first_stud_distance = first;
    s.stud_spacing = spacing;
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
    if (!s.layout_drawable) return outcome == LayoutOutcome::Laid ? LayoutOutcome::NoSolution : outcome;

    spread_free_edges(s);
    if (!s.layout_from_file) {
        place_rails_on_sides(s);
        s.layout_in_this_calculation = true;
    }
    s.spacing_within_limit = spacings_within_limit(s);
    set_free_edge_spacings(s);
    return outcome;
}

}  // namespace mavrel
