#pragma once

#include <string>
#include <vector>

#include "drawing/layout_driver.h"

namespace mavrel::test {

// A support of one position with its design as far as the layout: the
// required stud areas filled, the support typed into the fields.
struct SolvedLayout {
    std::string name;
    DesignState s;
    MainInputs form;
    Settings settings;
};

inline SolvedLayout support(std::string name, int position, int shape, int a, int b, int c, int e, double d,
                            std::vector<double> required) {
    SolvedLayout l;
    l.name = std::move(name);
    l.s.column_position = static_cast<std::uint8_t>(position);
    l.s.column_shape = static_cast<std::uint8_t>(shape);
    l.s.effective_depth = d;
    l.s.studs_per_rail = static_cast<std::uint8_t>(required.size());
    for (std::size_t i = 0; i < required.size(); ++i) l.s.required_area[i] = required[i];
    l.s.max_stud_diameter = 25;
    l.s.layout_drawable = true;
    if (position >= kWallEnd) {
        l.s.column_size_x = a;
        l.s.column_size_y = b;
        l.s.edge_distance_x = c;
    }
    l.form.size_a = std::to_string(a);
    l.form.size_b = std::to_string(b);
    l.form.edge_distance_c = std::to_string(c);
    l.form.edge_distance_d = std::to_string(e);
    l.form.size_b_visible = shape == kRectangular;
    l.form.edge_distance_c_visible = position != kInternal;
    l.form.edge_distance_d_visible = position == kInternalCorner || position == kExternalCorner;
    return l;
}

// Solved through the layout driver, as the calculate command leaves it.
inline SolvedLayout solved(SolvedLayout l) {
    SilentMessages messages;
    prepare_layout(l.s, {l.form, l.settings}, messages);
    return l;
}

// Rails per side as the user left them, placed without the solver.
inline SolvedLayout by_hand(SolvedLayout l, int top, int bottom, int left, int right, int diameter) {
    DesignState& s = l.s;
    s.first_stud_distance = default_first_stud_distance(s.effective_depth);
    s.column_size_x = std::stoi(l.form.size_a);
    s.column_size_y = l.form.size_b_visible ? std::stoi(l.form.size_b) : 0;
    s.edge_distance_x = l.form.edge_distance_c_visible ? std::stoi(l.form.edge_distance_c) : 0;
    s.edge_distance_y = l.form.edge_distance_d_visible ? std::stoi(l.form.edge_distance_d) : 0;
    s.rails_top = top, s.rails_bottom = bottom, s.rails_left = left, s.rails_right = right;
    s.stud_diameter = static_cast<std::uint8_t>(diameter);
    compute_rail_spacings(s);
    s.minimum_layout_applied = true;
    return solved(std::move(l));
}

// One solved layout of every position (and the other column shapes), each
// with ghost rails where its position has them.
inline std::vector<SolvedLayout> every_position() {
    return {
        solved(support("internal", kInternal, kSquare, 400, 0, 0, 0, 200, {800, 1400, 1800})),
        solved(support("internal_circular", kInternal, kCircular, 450, 0, 0, 0, 215.4, {900, 1500, 1900})),
        solved(support("internal_rectangular", kInternal, kRectangular, 300, 700, 0, 0, 200, {800, 1400, 1800})),
        solved(support("internal_corner", kInternalCorner, kSquare, 400, 0, 600, 650, 200, {300, 600, 800})),
        solved(support("external_corner", kExternalCorner, kSquare, 400, 0, 200, 250, 200, {600, 1100, 1500})),
        solved(support("edge", kEdge, kSquare, 400, 0, 600, 0, 200, {500, 900, 1200})),
        solved(support("wall_end", kWallEnd, kWall, 250, 200, 0, 0, 200, {400, 800})),
        solved(support("wall_corner", kWallCorner, kWall, 400, 200, 0, 0, 200, {300, 600})),
        solved(support("wall_edge", kWallEdge, kWall, 400, 200, 700, 0, 200, {300, 600, 800})),
        // Too few rails for the spacing on every side but the bottom.
        by_hand(support("external_corner_spacing_exceeded", kExternalCorner, kSquare, 500, 0, 300, 400, 200,
                        {600, 1100, 1500}),
                1, 3, 1, 1, 12),
    };
}

}  // namespace mavrel::test
