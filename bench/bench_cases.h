#pragma once

#include "design/state.h"

namespace mavrel::bench {

// Internal 400 mm column, d = 220 mm, s0 = 110 mm, s = 165 mm, four stud
// perimeters with their required areas, before any layout.
inline DesignState internal_column_400() {
    DesignState s;
    s.column_position = kInternal;
    s.column_size_x = 400;
    s.effective_depth = 220;
    s.first_stud_distance = 110;
    s.stud_spacing = 165;
    s.studs_per_rail = 4;
    s.rail_length = 2 * 110 + 3 * 165;
    s.required_area = {1500, 3100, 2800, 2400};
    s.max_stud_diameter = 25;
    return s;
}

}  // namespace mavrel::bench
