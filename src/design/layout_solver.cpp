/*
 * Finds how many rails each side of a column gets and which stud diameter meets the required
 * areas, then turns the counts into gap tables. DesignState carries everything between the steps:
 * solve_minimum_layout sets the starting counts and group flags, and solve_rail_layout then tries
 * diameters and adds rails until areas and spacings hold. Spacings follow from the counts, so
 * compute_rail_spacings has to run after a count changes. spread_free_edges rewrites some stored
 * gaps and place_rails_on_sides reads them, in that order; a later compute_rail_spacings would
 * overwrite the spread gaps. Functions taking a SideRails work on trial counts and leave the state
 * alone.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "layout.h"

namespace mavrel {

namespace {

constexpr const char* kNoSolution = "No solution possible  !";
constexpr const char* kMasterCopyTooClose = "Rails too close - layout created due to master copy authorisation";

// Truncation toward zero of a length in mm; lengths this far out are no
// layout anyway, and the clamp keeps the conversion defined.
int trunc_mm(double x) {
    // The negated comparison also catches NaN, which fails every comparison and so ends here as
    // -1000000000 instead of reaching the cast.
    if (!(x > -1e9)) return -1000000000;
    if (!(x < 1e9)) return 1000000000;
    return static_cast<int>(std::trunc(x));
}

// A second column size of 0 means the column is as deep as it is wide; this reads it that way
// without touching the state.
int b_of(const DesignState& s) { return s.column_size_y == 0 ? s.column_size_x : s.column_size_y; }
// Writes the same rule into the state, for code that reads column_size_y directly, as
// solve_minimum_layout does.
void normalise_b(DesignState& s) {
    if (s.column_size_y == 0) s.column_size_y = s.column_size_x;
}

// Integer division drops the remainder, which place_rails_on_sides later puts back into the middle
// gaps. No gaps gives 0, which passes the upper limit tests as "nothing to space here".
int gap_spacing(int zone, int gaps) { return gaps > 0 ? zone / gaps : 0; }

// Bottom and right have no such test, because every position counts rails on them.
bool top_carries_rails(int position) { return position == kInternal || position == kExternalCorner; }
bool left_carries_rails(int position) {
    return position == kInternal || position == kExternalCorner || position == kEdge || position == kWallEnd;
}

// Rails kept by hand get no additions.
int take_additions(DesignState& s, const SideRails& rails, int added) {
    // The trial counts are thrown away and 0 is reported, so the state and the caller's tally
    // agree that nothing was added.
    if (s.rails_changed_by_user) return 0;
    s.rails_top = rails.top;
    s.rails_bottom = rails.bottom;
    s.rails_left = rails.left;
    s.rails_right = rails.right;
    return added;
}

// Step of the solver when the areas fall short at the largest usable diameter.
int add_solver_rails_for_area(DesignState& s, const DesignInputs& in) {
    int added = 0;
    // The solver comes here when the areas fall short, without having computed spacings for the
    // present counts in that pass, so they are refreshed first.
    compute_rail_spacings(s);
    if (in.form.auto_stud_diameter) {
        SideRails rails = rails_of(s);
        const RailSpacings spacings = rail_spacings_for(s, rails);
        added += take_additions(s, rails, add_rails_for_spacing(s, rails, spacings));
        s.needs_rail_top = s.needs_rail_bottom = s.needs_rail_left = s.needs_rail_right = false;
        check_perimeter_areas(s);
        // The rails just added narrow their gaps. The area step below chooses the side by
        // comparing the bottom and right gaps, so old values could send the next rail to the wrong
        // side.
        compute_rail_spacings(s);
    }
    SideRails rails = rails_of(s);
    // Runs even if the rails added for spacing already meet the areas, so one call can add two
    // rails to the same side.
    added += take_additions(s, rails, add_rails_for_area(s, rails, s.rail_gap_bottom, s.rail_gap_right));
    return added;
}

// Rounds halves to the even neighbour, whatever the floating-point mode.
int round_half_even(double x) {
    // The rest is compared exactly, so a half goes up only from an odd number: 127.5 gives 128,
    // while 130.5 gives 130.
    const double down = std::floor(x);
    const double rest = x - down;
    int n = trunc_mm(down);
    if (rest > 0.5 || (rest == 0.5 && n % 2 != 0)) ++n;
    return n;
}

// Length of a side spread to its slab edge or wall line; the spacing table
// of that side then covers exactly this length.
int free_edge_span(const DesignState& s, Side side) {
    // Unlike the zones of rail_spacings_for, the span keeps the 0.75 d next to the slab edge. The
    // left side of an edge column has the zone c - 0.75 d + a + s0, but the span c + a + s0.
    const int a = s.column_size_x, b = b_of(s), c = s.edge_distance_x, e = s.edge_distance_y;
    const int s0 = s.first_stud_distance;
    const int pos = s.column_position;
    switch (side) {
        case Side::Left: return c + a + s0;
        case Side::Top: return e + b + s0;
        case Side::Right: return pos == kWallEdge ? c + b + s0 : c + a + s0;
        case Side::Bottom: return pos == kInternalCorner ? e + b + s0 : a + s0;
    }
    return 0;
}

}  // namespace

namespace {

// A template, so that one switch serves both overloads below: for a const state the returned
// reference is const too.
template <class State>
auto& side_count(State& s, Side side) {
    switch (side) {
        case Side::Top: return s.rails_top;
        case Side::Bottom: return s.rails_bottom;
        case Side::Left: return s.rails_left;
        case Side::Right: break;
    }
    return s.rails_right;
}

}  // namespace

int& rails_on_side(DesignState& s, Side side) { return side_count(s, side); }
int rails_on_side(const DesignState& s, Side side) { return side_count(s, side); }

// Returns the outcome as well as recording it, so that a caller can leave with a single return
// statement.
LayoutOutcome report_no_solution(DesignState& s, MessageSink& messages) {
    s.layout_drawable = false;
    s.status.colour = StatusColour::Red;
    messages.show("Error", kNoSolution, MessageIcon::Warning);
    return LayoutOutcome::NoSolution;
}

// Works out zones, gaps and "needs a rail" marks for trial counts, changing nothing in the state.
// Entries a position does not use stay at their defaults. The zones depend on the column and depth
// only, not on the counts, which is why solve_minimum_layout can ask for them with no rails.
RailSpacings rail_spacings_for(const DesignState& s, const SideRails& rails) {
    RailSpacings r;
    const int pos = s.column_position;
    const int a = s.column_size_x, b = b_of(s), c = s.edge_distance_x, e = s.edge_distance_y;
    const int s0 = s.first_stud_distance;
    const double d = s.effective_depth, q = 0.75 * d;
    const auto& f = s.rail_group_flags;

    // A side between two column corners runs s0 past both of them. A side that runs to a slab edge
    // or wall line has s0 at one end only and stops 0.75 d short at the other.
    switch (pos) {
        case kInternal:
            r.zone_top_bottom = b + 2 * s0;
            r.zone_left_right = a + 2 * s0;
            break;
        case kInternalCorner:
            r.zone_top_bottom = trunc_mm(e - q + b + s0);
            r.zone_left_right = trunc_mm(c - q + a + s0);
            break;
        case kExternalCorner:
            r.zone_top_bottom = b + 2 * s0;
            r.zone_left_right = a + 2 * s0;
            r.zone_top_edge = trunc_mm(e - q + b + s0);
            r.zone_left_edge = trunc_mm(c - q + a + s0);
            break;
        case kEdge:
        case kWallEnd:
            r.zone_top_bottom = b + 2 * s0;
            r.zone_left_right = trunc_mm(c - q + a + s0);
            break;
        case kWallCorner:
            r.zone_top_bottom = trunc_mm(a + s0 - q);
            r.zone_left_right = trunc_mm(a + s0 - q);
            break;
        case kWallEdge:
            r.zone_top_bottom = trunc_mm(a + s0 - q);
            r.zone_left_right = trunc_mm(c - q + b + s0);
            break;
        default: break;
    }

    // Between two corners, n rails leave n + 1 gaps. On a side that stops 0.75 d short of an edge
    // the last rail stands at the end of the zone, so n rails make n gaps. With a zone of 600 and
    // two rails that is 200 against 300.
    switch (pos) {
        case kInternal:
            r.gap_count_top = rails.top + 1;
            r.gap_count_bottom = rails.bottom + 1;
            r.gap_count_left = rails.left + 1;
            r.gap_count_right = rails.right + 1;
            break;
        case kExternalCorner:
            r.gap_count_top = rails.top;
            r.gap_count_bottom = rails.bottom + 1;
            r.gap_count_left = rails.left;
            r.gap_count_right = rails.right + 1;
            break;
        case kEdge:
        case kWallEnd:
            r.gap_count_bottom = rails.bottom + 1;
            r.gap_count_left = rails.left;
            r.gap_count_right = rails.right;
            break;
        default:
            r.gap_count_bottom = rails.bottom;
            r.gap_count_right = rails.right;
            break;
    }

    // A dropped side skips its line and keeps a gap of 0. It then asks for no further rail below,
    // and with no rails on it rail_gaps_clear passes over it.
    if (pos == kInternal) r.rail_gap_top = gap_spacing(r.zone_top_bottom, r.gap_count_top);
    if (pos == kExternalCorner && !f.top_dropped) r.rail_gap_top = gap_spacing(r.zone_top_edge, r.gap_count_top);
    if (!f.bottom_dropped) r.rail_gap_bottom = gap_spacing(r.zone_top_bottom, r.gap_count_bottom);
    if ((pos == kInternal || pos == kEdge || pos == kWallEnd) && !f.sides_dropped)
        r.rail_gap_left = gap_spacing(r.zone_left_right, r.gap_count_left);
    if (pos == kExternalCorner && !f.left_dropped) r.rail_gap_left = gap_spacing(r.zone_left_edge, r.gap_count_left);
    // Edge and wall-end columns drop left and right together through sides_dropped; the one-sided
    // corner positions use right_dropped, so both are tested.
    if (!f.sides_dropped && !f.right_dropped) r.rail_gap_right = gap_spacing(r.zone_left_right, r.gap_count_right);

    // The comparison is strict: at d = 173 the limit is 259.5, so a gap of 259 stands and one of
    // 260 asks for a rail.
    const double limit = 1.5 * d;
    r.needs_rail_top = top_carries_rails(pos) && r.rail_gap_top > limit;
    r.needs_rail_bottom = r.rail_gap_bottom > limit;
    r.needs_rail_left = r.rail_gap_left > limit;
    r.needs_rail_right = r.rail_gap_right > limit;
    return r;
}

// Kept apart from the calculation because solve_minimum_layout stores gap counts of its own
// through it.
void store_rail_spacings(DesignState& s, const RailSpacings& r) {
    s.zone_top_bottom = r.zone_top_bottom;
    s.zone_left_right = r.zone_left_right;
    s.zone_top_edge = r.zone_top_edge;
    s.zone_left_edge = r.zone_left_edge;
    s.gap_count_top = r.gap_count_top;
    s.gap_count_bottom = r.gap_count_bottom;
    s.gap_count_left = r.gap_count_left;
    s.gap_count_right = r.gap_count_right;
    s.rail_gap_top = r.rail_gap_top;
    s.rail_gap_bottom = r.rail_gap_bottom;
    s.rail_gap_left = r.rail_gap_left;
    s.rail_gap_right = r.rail_gap_right;
    s.needs_rail_top = r.needs_rail_top;
    s.needs_rail_bottom = r.needs_rail_bottom;
    s.needs_rail_left = r.needs_rail_left;
    s.needs_rail_right = r.needs_rail_right;
}

// Each rail puts one stud on every perimeter, whatever k is. Each column corner adds 2k - 1 more,
// so the count grows outwards. An internal column with one rail per side has 4 + 4 x 1 = 8 studs
// on perimeter 1 and 4 + 4 x 3 = 16 on perimeter 2.
int perimeter_studs(const DesignState& s, const SideRails& rails, int k) {
    int sum = 0, corners = 0;
    switch (s.column_position) {
        case kInternal:
            sum = rails.top + rails.bottom + rails.left + rails.right;
            corners = 4;
            break;
        case kExternalCorner:
            sum = rails.top + rails.bottom + rails.left + rails.right;
            corners = 3;
            break;
        case kEdge:
        case kWallEnd:
            sum = rails.bottom + rails.left + rails.right;
            corners = 2;
            break;
        default:
            sum = rails.bottom + rails.right;
            corners = 1;
            break;
    }
    return sum + corners * (2 * k - 1);
}

bool layout_fits_tables(const DesignState& s, const SideRails& rails) {
    for (int n : {rails.top, rails.bottom, rails.left, rails.right})
        if (n < 0 || n > kMaxRailsPerSide) return false;
    // The outermost perimeter holds the most studs, so testing it covers the inner ones. The clamp
    // keeps k within the eight perimeters the areas are checked for.
    const int outer = std::clamp(static_cast<int>(s.studs_per_rail), 1, 8);
    return perimeter_studs(s, rails, outer) <= kMaxStudsPerPerimeter;
}

bool rail_gaps_clear(const DesignState& s, const SideRails& rails, const RailSpacings& r, int diameter) {
    // The smallest gap grows with the stud: a diameter of 12 needs 3 x 12 + 40 = 76 mm.
    const int min_gap = 3 * diameter + 40;
    const int pos = s.column_position;
    const struct {
        int gap;
        bool has_rails;
    } sides[] = {
        {r.rail_gap_top, top_carries_rails(pos) && rails.top > 0},
        {r.rail_gap_bottom, rails.bottom > 0},
        {r.rail_gap_left, left_carries_rails(pos) && rails.left > 0},
        {r.rail_gap_right, rails.right > 0},
    };
    // A gap of 0 is passed over only on a side without rails. With rails on the side, 0 means they
    // have no room and the test fails, as it does for a negative gap.
    for (const auto& side : sides)
        if ((side.gap != 0 || side.has_rails) && side.gap < min_gap) return false;
    return true;
}

// Adds at most one rail per side, to the trial counts only; the caller stores them and recomputes
// the spacings before judging again.
int add_rails_for_spacing(const DesignState& s, SideRails& rails, const RailSpacings& spacings) {
    int added = 0;
    auto add = [&added](int& n) {
        ++n;
        ++added;
    };
    if (spacings.needs_rail_top && top_carries_rails(s.column_position)) add(rails.top);
    if (spacings.needs_rail_bottom) add(rails.bottom);
    if (spacings.needs_rail_left && left_carries_rails(s.column_position)) add(rails.left);
    if (spacings.needs_rail_right) add(rails.right);
    return added;
}

// Adds rails where they stand furthest apart, g2 being the bottom gap and g4 the right one. A side
// held at none or one rail is left out. The result is 0 when every side that could take the rail
// is held, which solve_rail_layout reads as the end of its search.
int add_rails_for_area(const DesignState& s, SideRails& rails, int g2, int g4) {
    int added = 0;
    auto add = [&added](int& n) {
        ++n;
        ++added;
    };
    const auto& f = s.rail_group_flags;
    const int pos = s.column_position;
    const bool full_sides = pos == kInternal || pos == kExternalCorner;
    const bool one_sided = pos == kInternalCorner || pos == kWallCorner || pos == kWallEdge;
    // Top and bottom grow together to keep the layout even; at an external corner a held top
    // leaves the bottom to take its rail alone.
    if (full_sides && g2 >= g4) {
        if (!f.top_dropped && !f.top_single) add(rails.top);
        add(rails.bottom);
    }
    // The bottom also takes the rail when its gap is the smaller one but the other sides are held.
    // Otherwise nothing would be added although there is still room here.
    if (!full_sides && (g2 >= g4 || f.sides_single || f.sides_dropped || f.right_single || f.right_dropped)) {
        if (!f.bottom_dropped && !f.bottom_single) add(rails.bottom);
    }
    // The counterpart for left and right. With g2 = 200 and g4 = 235 at an internal column, both
    // sides get one rail and top and bottom none.
    if (!one_sided && g2 < g4 && !f.sides_single && !f.sides_dropped) {
        if (!f.left_dropped && !f.left_single) add(rails.left);
        add(rails.right);
    }
    // With one bottom and one right side, the right takes the rail when its gap is larger or when
    // the bottom is held. If both are held, neither branch adds anything.
    if (one_sided && (g2 < g4 || f.bottom_single || f.bottom_dropped)) {
        if (!f.right_single && !f.right_dropped) add(rails.right);
    }
    return added;
}

// Starts with one rail on each side that carries rails and adds one per pass wherever the gap is
// still above 1.5 d. With a zone of 700 and d = 200 the limit is 300: one rail gives 350, two give
// 233, and the side is settled. Returns false, with the layout marked as not drawable, when a side
// outgrows the tables.
bool solve_minimum_layout(DesignState& s) {
    normalise_b(s);
    const int pos = s.column_position;
    const int a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, e = s.edge_distance_y;
    const int s0 = s.first_stud_distance;
    const double q = 0.75 * s.effective_depth, limit = 1.5 * s.effective_depth;
    auto& f = s.rail_group_flags;
    const RailSpacings zones = rail_spacings_for(s, {});

    enum { T = 0, B = 1, L = 2, R = 3 };
    std::array<bool, 4> carries{};
    std::array<int, 4> zone{};
    switch (pos) {
        case kInternal:
            carries = {true, true, true, true};
            zone = {zones.zone_top_bottom, zones.zone_top_bottom, zones.zone_left_right, zones.zone_left_right};
            break;
        case kExternalCorner:
            // The flags this position uses are cleared before the search sets them again; left
            // over from an earlier column they would go on holding a side.
            f.top_dropped = f.left_dropped = f.top_single = f.left_single = false;
            carries = {true, true, true, true};
            zone = {zones.zone_top_edge, zones.zone_top_bottom, zones.zone_left_edge, zones.zone_left_right};
            break;
        case kEdge:
        case kWallEnd:
            f.sides_dropped = f.sides_single = false;
            carries = {false, true, true, true};
            zone = {0, zones.zone_top_bottom, zones.zone_left_right, zones.zone_left_right};
            break;
        default:
            f.bottom_dropped = f.right_dropped = f.bottom_single = f.right_single = false;
            carries = {false, true, false, true};
            zone = {0, zones.zone_top_bottom, 0, zones.zone_left_right};
            break;
    }
    std::array<int, 4> rails{};
    std::array<bool, 4> settled{};
    for (int i = 0; i < 4; ++i) {
        rails[static_cast<std::size_t>(i)] = carries[static_cast<std::size_t>(i)] ? 1 : 0;
        // Sides that carry no rails start as settled, or the loop's closing test could not
        // succeed.
        settled[static_cast<std::size_t>(i)] = !carries[static_cast<std::size_t>(i)];
    }

    // A side whose length to the slab edge cannot take a rail is dropped; one
    // that can take one rail only keeps a single rail.
    auto edge_side = [&](int side, double length, bool& dropped, bool& single) {
        // With d = 200, 0.75 d is 150. For s0 = 70, a length of 60 gives 130 and drops the side, a
        // length of 100 gives 170 but is itself below 150 and keeps one rail, and a length of 200
        // leaves the count to the spacing rule.
        const auto i = static_cast<std::size_t>(side);
        if (length + s0 <= q) {
            settled[i] = true;
            dropped = true;
            rails[i] = 0;
        } else if (length < q) {
            settled[i] = true;
            single = true;
            rails[i] = 1;
        }
    };

    for (;;) {
        std::array<int, 4> spacing{};
        // Uses rails + 1 gaps on every side, also on those towards a slab edge, where
        // rail_spacings_for counts one gap fewer.
        for (std::size_t i = 0; i < 4; ++i)
            if (carries[i]) spacing[i] = zone[i] / (rails[i] + 1);
        for (std::size_t i = 0; i < 4; ++i) {
            if (carries[i] && spacing[i] > limit) {
                ++rails[i];
                // The spacing just tested belongs to the count before this rail, so the side has
                // to go through another pass before it can settle.
                settled[i] = false;
            }
        }
        // A side within 1.5 d is settled, also below 85 mm: nothing would
        // change it again.
        for (std::size_t i = 0; i < 4; ++i)
            if (carries[i] && spacing[i] <= limit) settled[i] = true;

        // Comes after the spacing rule so that it has the last word: a rail added above to a side
        // without room for it is taken off again in the same pass.
        switch (pos) {
            case kEdge:
            case kWallEnd:
                if (a + c + s0 <= q) {
                    // Left and right of an edge or wall-end column reach the same slab edge, so
                    // they are dropped or held as a pair.
                    settled[L] = settled[R] = true;
                    f.sides_dropped = true;
                    rails[L] = rails[R] = 0;
                } else if (a + c < q) {
                    settled[L] = settled[R] = true;
                    f.sides_single = true;
                    f.sides_dropped = false;
                    rails[L] = rails[R] = 1;
                }
                break;
            case kExternalCorner:
                edge_side(L, a + c, f.left_dropped, f.left_single);
                edge_side(T, b + e, f.top_dropped, f.top_single);
                break;
            case kInternalCorner:
                edge_side(R, a + c, f.right_dropped, f.right_single);
                edge_side(B, b + e, f.bottom_dropped, f.bottom_single);
                break;
            case kWallCorner:
                edge_side(R, a, f.right_dropped, f.right_single);
                edge_side(B, a, f.bottom_dropped, f.bottom_single);
                break;
            case kWallEdge:
                edge_side(R, b + c, f.right_dropped, f.right_single);
                edge_side(B, a, f.bottom_dropped, f.bottom_single);
                break;
            default: break;
        }

        // Also what ends the loop when no count satisfies the limit, since the rails on such a
        // side grow with each pass.
        if (*std::max_element(rails.begin(), rails.end()) > kMaxRailsPerSide) {
            s.layout_drawable = false;
            return false;
        }
        if (std::all_of(settled.begin(), settled.end(), [](bool v) { return v; })) break;
    }

    s.rails_top = rails[T];
    s.rails_bottom = rails[B];
    s.rails_left = rails[L];
    s.rails_right = rails[R];
    // The starting layout's own gaps: rails + 1 on every side with rails.
    RailSpacings r = zones;
    // Sides without rails keep 0 gaps and a spacing of 0, as dropped sides do elsewhere.
    std::array<int, 4> gaps{}, spacing{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (carries[i] && rails[i] > 0) {
            gaps[i] = rails[i] + 1;
            spacing[i] = zone[i] / gaps[i];
        }
    }
    r.gap_count_top = gaps[T];
    r.gap_count_bottom = gaps[B];
    r.gap_count_left = gaps[L];
    r.gap_count_right = gaps[R];
    r.rail_gap_top = spacing[T];
    r.rail_gap_bottom = spacing[B];
    r.rail_gap_left = spacing[L];
    r.rail_gap_right = spacing[R];
    // The search has just settled the spacings, so no side asks for another rail until
    // compute_rail_spacings judges them with its own gap counts.
    r.needs_rail_top = r.needs_rail_bottom = r.needs_rail_left = r.needs_rail_right = false;
    store_rail_spacings(s, r);
    return true;
}

// Overwrites all stored zones, gap counts, gaps and needs marks from the present rail counts,
// including gaps set by spread_free_edges.
void compute_rail_spacings(DesignState& s) {
    normalise_b(s);
    store_rail_spacings(s, rail_spacings_for(s, rails_of(s)));
}

// Takes the diameter of diameter_index (1 to 7) as the trial stud. One that is not ticked clears
// trial_diameter_allowed. An index out of range, or a diameter that is not available, leaves both
// the stud and the flag as they were, so the caller resets the flag beforehand.
void select_allowed_diameter(DesignState& s, const Settings& settings) {
    if (s.diameter_index < 1 || s.diameter_index > 7) return;
    const std::size_t i = s.diameter_index - 1u;
    const int diameter = kStudDiameters[i];
    if (!settings.allowed_diameter[i]) {
        s.trial_diameter_allowed = false;
        return;
    }
    if (!settings.diameter_available(diameter)) return;
    s.stud_diameter = static_cast<std::uint8_t>(diameter);
    s.trial_diameter_allowed = true;
}

// Counts the studs of each perimeter and compares the provided with the required area.
// sufficient_perimeters is the number that pass, and the solver compares it with studs_per_rail.
void check_perimeter_areas(DesignState& s) {
    // Cleared before the early return, so that a diameter that is not allowed counts as meeting no
    // perimeter.
    s.studs_per_perimeter.fill(0);
    s.sufficient_perimeters = 0;
    if (!s.trial_diameter_allowed && !s.rails_changed_by_user) return;
    const double area = std::numbers::pi * s.stud_diameter * s.stud_diameter / 4.0;
    const SideRails rails = rails_of(s);
    const int last = std::min(static_cast<int>(s.studs_per_rail), 8);
    int inner = 0;
    for (int k = 1; k <= last; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Studs taken off by hand never leave fewer than none.
        const int full = perimeter_studs(s, rails, k);
        const int studs = std::max(0, full - s.studs_removed_per_perimeter[i]);
        s.studs_per_perimeter[i] = static_cast<std::uint8_t>(std::min(studs, kMaxStudsPerPerimeter));
        // Before any taken off by hand, as the file reader and the studs editor keep it.
        s.full_studs_per_perimeter[i] = static_cast<std::uint8_t>(std::min(full, kMaxStudsPerPerimeter));
        // From perimeter 2 on, the studs of the perimeter inside count as well. With a diameter of
        // 12 (113.1 mm² a stud) and 8 and 16 studs, perimeter 1 provides 905 mm² and perimeter 2
        // has 24 studs and 2714 mm².
        s.provided_area[i] = area * (k == 1 ? studs : studs + inner);
        // required_area starts at entry 0 for perimeter 1, while the provided areas and stud
        // counts start at entry 1.
        if (s.provided_area[i] >= s.required_area[i - 1]) ++s.sufficient_perimeters;
        // Taken after the studs removed by hand, so a removal also lowers the area of the next
        // perimeter out.
        inner = studs;
    }
}

// Sends the search back to the smallest ticked diameter. With none ticked the index stays as it
// is.
void first_allowed_diameter(DesignState& s, const Settings& settings) {
    for (std::size_t i = 0; i < kStudDiameters.size(); ++i) {
        if (settings.allowed_diameter[i]) {
            s.diameter_index = static_cast<std::uint8_t>(i + 1);
            return;
        }
    }
}

// Judges the gaps stored in the state, so compute_rail_spacings has to come first. It also records
// the required gap and resets rails_too_close; setting that mark to true is left to the solver.
bool check_rail_spacing(DesignState& s, int diameter) {
    s.min_rail_gap = 3 * diameter + 40;
    s.rails_too_close = false;
    RailSpacings r;
    r.rail_gap_top = s.rail_gap_top;
    r.rail_gap_bottom = s.rail_gap_bottom;
    r.rail_gap_left = s.rail_gap_left;
    r.rail_gap_right = s.rail_gap_right;
    return rail_gaps_clear(s, rails_of(s), r, diameter);
}

// Each outer pass tries the diameters upwards until every perimeter has enough area. If the areas
// hold but a gap is too wide, or if the largest diameter still falls short, rails are added and
// the next pass starts again from the smallest diameter. Larger studs are thus tried before more
// rails are laid for area.
LayoutOutcome solve_rail_layout(DesignState& s, const DesignInputs& in, MessageSink& messages) {
    const Settings& settings = in.settings;
    // The diameters the search may take: ticked, made for the stud surface and
    // not above the stud-length limit (0: no limit set). The search ends at
    // the largest of them, so it ends even when the limit itself is not ticked.
    auto usable = [&](int index) {
        const int diameter = kStudDiameters[static_cast<std::size_t>(index - 1)];
        return settings.diameter_available(diameter) && (s.max_stud_diameter == 0 || diameter <= s.max_stud_diameter);
    };
    int last = 0;
    for (int i = 1; i <= 7; ++i)
        if (usable(i)) last = i;
    if (last == 0) return report_no_solution(s, messages);
    auto next_usable = [&](int from) {
        for (int i = std::max(from, 1); i <= last; ++i)
            if (usable(i)) return i;
        // Past the end the search stays at the largest usable diameter, where the inner loop
        // leaves by one of its branches.
        return last;
    };

    s.diameter_index = 1;
    // Gives the state a stud diameter before the first trial, because select_allowed_diameter may
    // leave it unchanged.
    s.stud_diameter = static_cast<std::uint8_t>(settings.smallest_allowed_diameter(s.stud_diameter));
    if (settings.single_diameter_allowed()) {
        const int max_diameter = s.max_stud_diameter != 0 ? s.max_stud_diameter : settings.largest_allowed_diameter(0);
        // An index of 0 means the diameter is not in the table; the search then starts from index
        // 1.
        if (const int index = stud_diameter_index(max_diameter); index != 0)
            s.diameter_index = static_cast<std::uint8_t>(index);
    }
    // Both the master copy mode and the switch on the form are needed before rails may stand
    // closer than the smallest gap.
    const bool too_close_allowed = settings.master_copy_mode && in.form.rail_too_close_limit_off;
    // The gaps are checked again in later passes; this keeps the notice to one per call.
    bool master_note_shown = false;

    for (;;) {
        // Reset for each pass, so that a permission from an earlier trial cannot carry over to a
        // diameter that sets none.
        s.trial_diameter_allowed = false;
        bool done = false, too_close = false;
        int added = 0;
        for (int index = next_usable(s.diameter_index);; index = next_usable(index + 1)) {
            s.diameter_index = static_cast<std::uint8_t>(index);
            select_allowed_diameter(s, settings);
            check_perimeter_areas(s);
            // All perimeters along the rail have to pass; one falling short sends the search to
            // the next diameter.
            if (s.sufficient_perimeters == s.studs_per_rail) {
                compute_rail_spacings(s);
                // The gap needed depends on the diameter, so it is tested only once the areas have
                // fixed the stud.
                if (!check_rail_spacing(s, s.stud_diameter)) {
                    if (!too_close_allowed) {
                        s.rails_too_close = true;
                        s.layout_drawable = false;
                        too_close = true;
                        break;
                    }
                    if (!master_note_shown) {
                        messages.show("Master copy notification", kMasterCopyTooClose, MessageIcon::Warning);
                        master_note_shown = true;
                    }
                }
                if (!s.needs_rail_top && !s.needs_rail_bottom && !s.needs_rail_left && !s.needs_rail_right) {
                    done = true;
                    break;
                }
                SideRails rails = rails_of(s);
                added = take_additions(s, rails, add_rails_for_spacing(s, rails, rail_spacings_for(s, rails)));
                // More rails mean more studs on each perimeter, so a smaller diameter may now be
                // enough.
                first_allowed_diameter(s, settings);
                break;
            }
            if (index == last) {
                added = add_solver_rails_for_area(s, in);
                first_allowed_diameter(s, settings);
                break;
            }
        }

        // With neither a right nor a bottom side left there is no layout. Tested ahead of the
        // close-rails result, so this case ends with the "no solution" message.
        if (s.rail_group_flags.right_dropped && s.rail_group_flags.bottom_dropped) return report_no_solution(s, messages);
        if (too_close) return LayoutOutcome::RailsTooClose;
        // Rails kept by hand get a single pass, as nothing may be added to them. For them Laid
        // does not mean that the areas suffice: sufficient_perimeters tells that.
        if (done || s.rails_changed_by_user) return LayoutOutcome::Laid;
        // A pass that could add no rail would repeat itself for ever, and one
        // that outgrows the tables cannot be stored: neither has a layout.
        if (added == 0 || !layout_fits_tables(s, rails_of(s))) return report_no_solution(s, messages);
    }
}

// The tables are filled only up to the present number of gaps, so entries of a longer earlier
// layout would otherwise remain behind it.
void clear_rail_positions(DesignState& s) {
    s.rail_spacing_top.fill(0);
    s.rail_spacing_bottom.fill(0);
    s.rail_spacing_left.fill(0);
    s.rail_spacing_right.fill(0);
}

// Writes the gaps of each side, from one end to the other, into the spacing tables. Gap counts and
// gaps come from the state, as compute_rail_spacings and spread_free_edges left them; the zones
// are worked out afresh so that each table adds up to the full length.
void place_rails_on_sides(DesignState& s) {
    normalise_b(s);
    const int pos = s.column_position;
    const RailSpacings zones = rail_spacings_for(s, rails_of(s));

    // Local copies: the extra gap of a spread side is added to these alone, so a repeated call
    // does not count it twice.
    int gaps_top = s.gap_count_top, gaps_bottom = s.gap_count_bottom;
    int gaps_left = s.gap_count_left, gaps_right = s.gap_count_right;
    clear_rail_positions(s);

    int zone_top = pos == kInternal ? zones.zone_top_bottom : pos == kExternalCorner ? zones.zone_top_edge : 0;
    int zone_bottom = zones.zone_top_bottom;
    int zone_left = pos == kExternalCorner ? zones.zone_left_edge : zones.zone_left_right;
    int zone_right = zones.zone_left_right;

    // A side spread to the slab edge runs the full free length, one gap more.
    const auto& reset = s.side_gap_reset;  // left, right, bottom, top
    if (reset[0] && (pos == kEdge || pos == kWallEnd || pos == kExternalCorner)) {
        zone_left = free_edge_span(s, Side::Left);
        ++gaps_left;
    }
    if (reset[1] && pos != kInternal && pos != kExternalCorner) {
        zone_right = free_edge_span(s, Side::Right);
        ++gaps_right;
    }
    if (reset[2] && (pos == kInternalCorner || pos == kWallCorner || pos == kWallEdge)) {
        zone_bottom = free_edge_span(s, Side::Bottom);
        ++gaps_bottom;
    }
    if (reset[3] && pos == kExternalCorner) {
        zone_top = free_edge_span(s, Side::Top);
        ++gaps_top;
    }

    // Every gap the side's spacing; what the truncated spacing leaves of the
    // zone goes to the middle gap (or the two middle gaps).
    auto fill = [](std::array<int, 100>& table, int gaps, int spacing, int zone) {
        // A side can have no more gaps than the table has entries; with none, the table stays at
        // zero.
        const int n = std::clamp(gaps, 0, static_cast<int>(table.size()));
        if (n == 0) return;
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            table[static_cast<std::size_t>(i)] = spacing;
            sum += spacing;
        }
        // Three gaps in a zone of 500 are 166 each and leave 2, giving 166, 168, 166. Four gaps in
        // 503 are 125 each and leave 3, giving 125, 127, 126, 125.
        const int rest = zone - sum;
        if (rest == 0) return;
        if (n % 2 == 1) {
            table[static_cast<std::size_t>(n / 2)] += rest;
        } else {
            table[static_cast<std::size_t>(n / 2 - 1)] += rest - rest / 2;
            table[static_cast<std::size_t>(n / 2)] += rest / 2;
        }
    };
    if (top_carries_rails(pos)) fill(s.rail_spacing_top, gaps_top, s.rail_gap_top, zone_top);
    fill(s.rail_spacing_bottom, gaps_bottom, s.rail_gap_bottom, zone_bottom);
    if (left_carries_rails(pos)) fill(s.rail_spacing_left, gaps_left, s.rail_gap_left, zone_left);
    fill(s.rail_spacing_right, gaps_right, s.rail_gap_right, zone_right);
}

// Where rails towards a slab edge or wall line stand closer than about 0.75 d, spaces them over
// the whole free length instead. side_gap_reset records which sides were changed, and
// place_rails_on_sides needs it to use the matching length and gap count.
void spread_free_edges(DesignState& s) {
    s.side_gap_reset = {};
    normalise_b(s);
    const double q = 0.75 * s.effective_depth;
    // The two sides of a position use different roundings. At d = 170, 0.75 d is 127.5 and the
    // thresholds are 127 and 128, so a gap of 127 stays on the first side but is spread on the
    // second.
    const int first_threshold = trunc_mm(q), second_threshold = round_half_even(q);
    auto spread = [&s](Side side, int threshold) {
        // A reference into the state, so the assignment below replaces the stored gap itself.
        int& gap = side == Side::Top      ? s.rail_gap_top
                   : side == Side::Bottom ? s.rail_gap_bottom
                   : side == Side::Left   ? s.rail_gap_left
                                          : s.rail_gap_right;
        if (gap >= threshold) return;
        // The free length includes the stretch up to the edge, hence one gap more than rails: a
        // span of 585 with two rails gives 195. A dropped side, whose gap is 0, comes here too and
        // gets the whole span as its one gap.
        gap = free_edge_span(s, side) / (rails_on_side(s, side) + 1);
        const std::size_t flag = side == Side::Left ? 0 : side == Side::Right ? 1 : side == Side::Bottom ? 2 : 3;
        s.side_gap_reset[flag] = true;
    };
    switch (s.column_position) {
        case kEdge:
        case kWallEnd:
            spread(Side::Left, first_threshold);
            spread(Side::Right, second_threshold);
            break;
        case kInternalCorner:
        case kWallCorner:
        case kWallEdge:
            spread(Side::Bottom, first_threshold);
            spread(Side::Right, second_threshold);
            break;
        case kExternalCorner:
            spread(Side::Top, first_threshold);
            spread(Side::Left, second_threshold);
            break;
        default: break;
    }
}

// Judges the gaps stored in the state without recomputing them. Top and left are tested only where
// they carry rails; a gap of exactly 1.5 d passes.
bool spacings_within_limit(const DesignState& s) {
    const double limit = 1.5 * s.effective_depth;
    const int pos = s.column_position;
    if (top_carries_rails(pos) && s.rail_gap_top > limit) return false;
    if (left_carries_rails(pos) && s.rail_gap_left > limit) return false;
    return !(s.rail_gap_bottom > limit) && !(s.rail_gap_right > limit);
}

// True when the minimum layout fixed this side at no rail or a single one for lack of length.
bool side_held_by_rail_groups(const DesignState& s, Side side) {
    const RailGroupFlags& f = s.rail_group_flags;
    // Each flag counts only at the positions whose minimum layout sets it.
    switch (s.column_position) {
        case kEdge:
        case kWallEnd:
            return (side == Side::Left || side == Side::Right) && (f.sides_dropped || f.sides_single);
        case kExternalCorner:
            if (side == Side::Top) return f.top_dropped || f.top_single;
            if (side == Side::Left) return f.left_dropped || f.left_single;
            return false;
        case kInternalCorner:
        case kWallCorner:
        case kWallEdge:
            if (side == Side::Right) return f.right_dropped || f.right_single;
            if (side == Side::Bottom) return f.bottom_dropped || f.bottom_single;
            return false;
        default: return false;
    }
}

// Tries the removal on a copy of the counts and looks at the new gap of that side. With a zone of
// 700 between corners and a limit of 300, going from two rails to one widens the gap from 233 to
// 350 and is refused. Only the spacing is judged, not the areas, and with the automatic diameter
// off not even that.
bool can_remove_rail(const DesignState& s, Side side, const MainInputs& form) {
    if (!form.auto_stud_diameter) return true;
    SideRails rails = rails_of(s);
    const int pos = s.column_position;
    const double limit = 1.5 * s.effective_depth;
    switch (side) {
        case Side::Top:
            // A side that carries no rails at this position has no spacing to protect.
            if (!top_carries_rails(pos)) return true;
            --rails.top;
            return !(rail_spacings_for(s, rails).rail_gap_top > limit);
        case Side::Bottom:
            --rails.bottom;
            return !(rail_spacings_for(s, rails).rail_gap_bottom > limit);
        case Side::Left:
            if (!left_carries_rails(pos)) return true;
            --rails.left;
            return !(rail_spacings_for(s, rails).rail_gap_left > limit);
        case Side::Right:
            --rails.right;
            return !(rail_spacings_for(s, rails).rail_gap_right > limit);
    }
    return true;
}

// Clears the marks for every position, whereas solve_minimum_layout clears only those its own
// position uses.
void clear_side_flags(DesignState& s) {
    s.side_gap_reset.fill(false);
    s.rail_group_flags = RailGroupFlags{};
    s.edge_rail_counts.fill(0);
}

namespace {

// m rails spread evenly over E after a first gap of 0.75 d; false when they do not fit.
bool spread_after_first_gap(double length, double d, std::uint8_t& count, std::array<int, 100>& gaps) {
    const int e = static_cast<int>(std::trunc(length));
    // One more than the whole steps of 1.5 d, so the resulting gap stays below 1.5 d. For a length
    // of 700 and d = 200 that is 2 + 1 = 3 rails, with gaps of 150, then 233 three times.
    const int m = static_cast<int>(std::trunc(e / (1.5 * d))) + 1;
    // The first gap takes entry 0 and the rails entries 1 to m, so 99 rails fill the 100 entries
    // exactly.
    if (m > 99) return false;
    gaps[0] = static_cast<int>(std::trunc(0.75 * d));
    // No free length, no rails: a negative gap would put them off the slab.
    if (e <= 0 || m <= 0) {
        count = 0;
        return true;
    }
    count = static_cast<std::uint8_t>(m);
    for (int i = 1; i <= m; ++i) gaps[static_cast<std::size_t>(i)] = static_cast<int>(std::trunc(static_cast<double>(e) / m));
    return true;
}

// n rails in n + 1 equal gaps along W = w + 2 s0.
bool spread_along_edge(double w, double s0, double d, std::uint8_t& count, std::array<int, 100>& gaps) {
    const double width = w + 2 * s0;
    // With w = 300, s0 = 100 and d = 200 the width is 500, which gives one rail and two gaps of
    // 250. Below 1.5 d there is no rail, and entry 0 holds the whole width.
    const int n = static_cast<int>(std::trunc(width / (1.5 * d)));
    if (n > 99) return false;
    if (n < 0) {
        count = 0;
        return true;
    }
    count = static_cast<std::uint8_t>(n);
    for (int i = 0; i <= n; ++i) gaps[static_cast<std::size_t>(i)] = static_cast<int>(std::trunc(width / (n + 1)));
    return true;
}

}  // namespace

bool set_free_edge_spacings(DesignState& state) {
    const double d = state.effective_depth;
    // Refuses NaN as well as 0 and negative depths, since the helpers divide by the depth.
    if (!(d > 0)) return false;
    // The work is done on a copy and only the three results are copied back, so a layout that does
    // not fit leaves the caller's state unchanged.
    DesignState s = state;
    // Sides whose slab edge is too near, and positions not listed below, thus end with a count of
    // 0 and still return true.
    s.edge_rail_counts = {};
    const double a = s.column_size_x;
    const double w = s.column_shape == kRectangular ? s.column_size_y : s.column_size_x;
    const double c = s.edge_distance_x, e = s.edge_distance_y;
    const double s0 = s.first_stud_distance;
    // The room a rail needs in front of the slab edge: its own length plus 50 mm.
    const double clear = s.rail_length + 50.0;
    bool ok = true;
    switch (s.column_position) {
    case kEdge:
        if (c >= clear) ok = spread_along_edge(w, s0, d, s.edge_rail_counts[0], s.edge_rail_gaps_a);
        break;
    case kInternalCorner:
        // Entry 2 goes with the second gap table and entry 0 with the first. The two cases that
        // follow exclude each other through e, so the first table is filled at most once.
        if (e >= clear) ok = ok && spread_after_first_gap(std::trunc(a + c + s0 - 0.75 * d), d, s.edge_rail_counts[2], s.edge_rail_gaps_b);
        if (c >= clear && e >= clear) ok = ok && spread_along_edge(w, s0, d, s.edge_rail_counts[0], s.edge_rail_gaps_a);
        if (c >= clear && e < clear)
            ok = ok && spread_after_first_gap(std::trunc(w + e + s0 - 0.75 * d), d, s.edge_rail_counts[0], s.edge_rail_gaps_a);
        break;
    case kWallEdge:
        // As along an edge column: rails only where the slab edge leaves room
        // for them, the rails the drawings place and the count states.
        if (c >= clear) ok = spread_after_first_gap(std::trunc(a + s0 - 0.75 * d), d, s.edge_rail_counts[0], s.edge_rail_gaps_a);
        break;
    default: break;
    }
    if (!ok) return false;
    state.edge_rail_counts = s.edge_rail_counts;
    state.edge_rail_gaps_a = s.edge_rail_gaps_a;
    state.edge_rail_gaps_b = s.edge_rail_gaps_b;
    return true;
}

}  // namespace mavrel
