#pragma once

#include <cstdint>

#include "design.h"
#include "messages.h"
#include "settings.h"
#include "state.h"

namespace mavrel {

// The rail layout: how many rails go on each side of the support, the stud
// diameter they carry, the spacing tables the drawings read and the area
// table. Everything works on the open calculation's state; the window, the
// file reader and the drawing call the single steps.

enum class Side : std::uint8_t { Top, Bottom, Left, Right };

// The count of rails the state keeps for `side`.
int& rails_on_side(DesignState& s, Side side);
int rails_on_side(const DesignState& s, Side side);

// How a layout run ended. Laid: a layout stands (solved, or kept as the user
// made it). RailsTooClose: the rails that give enough area come closer than
// 3 x stud diameter + 40 mm; nothing is drawn. NoSolution: no layout exists,
// "No solution possible  !" has been shown.
enum class LayoutOutcome : std::uint8_t { Laid, RailsTooClose, NoSolution };

// A side's spacing table holds 100 gaps, so a side takes at most 99 rails
// (spreading a side to the slab edge adds one gap); a perimeter's stud count
// is kept in a byte. A layout beyond either cannot be stored and so has no
// solution.
inline constexpr int kMaxRailsPerSide = 99;
inline constexpr int kMaxStudsPerPerimeter = 255;

// The layout cannot be made: layout_drawable cleared, the verdict red and
// "No solution possible  !" shown. The window then withdraws the result.
LayoutOutcome report_no_solution(DesignState& s, MessageSink& messages);

struct SideRails {
    int top = 0, bottom = 0, left = 0, right = 0;
};

inline SideRails rails_of(const DesignState& s) { return {s.rails_top, s.rails_bottom, s.rails_left, s.rails_right}; }

// Zones, gap counts, spacings and needs-rail flags of a set of rails, as the
// state keeps them, computed without storing anything.
struct RailSpacings {
    int zone_top_bottom = 0, zone_left_right = 0, zone_top_edge = 0, zone_left_edge = 0;
    int gap_count_top = 0, gap_count_bottom = 0, gap_count_left = 0, gap_count_right = 0;
    int rail_gap_top = 0, rail_gap_bottom = 0, rail_gap_left = 0, rail_gap_right = 0;
    bool needs_rail_top = false, needs_rail_bottom = false, needs_rail_left = false, needs_rail_right = false;

    bool any_needs_rail() const { return needs_rail_top || needs_rail_bottom || needs_rail_left || needs_rail_right; }
};

RailSpacings rail_spacings_for(const DesignState& s, const SideRails& rails);
void store_rail_spacings(DesignState& s, const RailSpacings& spacings);

// Studs on stud perimeter k (1 to 8) for these rails, before any studs taken
// off by hand: the rails of the counted sides plus the corner studs.
int perimeter_studs(const DesignState& s, const SideRails& rails, int k);
// Whether the rails fit the spacing tables and the stud counts their bytes.
bool layout_fits_tables(const DesignState& s, const SideRails& rails);
// No rail spacing lies below 3 x diameter + 40 mm. A side without rails
// (spacing 0) is not tested; a side with rails is, even when its spacing came
// out 0, as the rails then stand on the zone's end.
bool rail_gaps_clear(const DesignState& s, const SideRails& rails, const RailSpacings& spacings, int diameter);
// One rail more on each side whose spacing exceeds 1.5 d; returns how many.
int add_rails_for_spacing(const DesignState& s, SideRails& rails, const RailSpacings& spacings);
// Rails for area: to the side with the larger spacing (g2 the bottom's, g4
// the right's), top and bottom on ties, never to a dropped or single side;
// returns how many.
int add_rails_for_area(const DesignState& s, SideRails& rails, int g2, int g4);

// Starting rails per side from the spacing rule alone (no spacing above
// 1.5 d), with the rail-group flags of the position. False when a side would
// need more rails than its table holds; layout_drawable is then cleared.
bool solve_minimum_layout(DesignState& s);
// Zones, gap counts, spacings and needs-rail flags for the current rails.
void compute_rail_spacings(DesignState& s);
// stud_diameter from diameter_index when that diameter is ticked.
void select_allowed_diameter(DesignState& s, const Settings& settings);
// Studs per perimeter, provided areas and the count of sufficient perimeters.
void check_perimeter_areas(DesignState& s);
// diameter_index of the smallest ticked diameter.
void first_allowed_diameter(DesignState& s, const Settings& settings);
// True when no rail spacing is below 3 x diameter + 40 mm; sets min_rail_gap
// and clears rails_too_close.
bool check_rail_spacing(DesignState& s, int diameter);
// Chooses the rails per side and the stud diameter. Reads "Auto" and "Turn
// off rail too close limitation" of the window and the allowed diameters.
LayoutOutcome solve_rail_layout(DesignState& s, const DesignInputs& in, MessageSink& messages);
void clear_rail_positions(DesignState& s);
// The four rail spacing tables from the gap counts and spacings.
void place_rails_on_sides(DesignState& s);
// Spreads each side that runs to a slab edge or wall line over its full free
// length when its spacing came out below 0.75 d, and marks it in
// side_gap_reset (all four marks are cleared first).
void spread_free_edges(DesignState& s);
// Clears the four side_gap_reset marks, the ten rail-group flags and the four
// edge-rail counts: what a new layout or a load starts from.
void clear_side_flags(DesignState& s);
// The rails along the free slab-edge lengths (edge column, internal corner,
// wall edge) where the edge lies at least rail_length + 50 mm from the face:
// edge_rail_counts with edge_rail_gaps_a and edge_rail_gaps_b, the four
// counts cleared first. False, and nothing changed, without an
// effective depth or when the rails would not fit the 100-entry tables.
bool set_free_edge_spacings(DesignState& s);
// No side of the position that carries rails has a spacing above 1.5 d.
bool spacings_within_limit(const DesignState& s);
// A side whose rails the layout's rail-group flags fix (none or one rail at
// a short free edge): no rail may be added or taken off there by hand.
bool side_held_by_rail_groups(const DesignState& s, Side side);
// Whether one rail may be taken off the side ("Auto" ticked: only while the
// side's spacing stays within 1.5 d).
bool can_remove_rail(const DesignState& s, Side side, const MainInputs& form);

// The area table's rows of every perimeter that needs an area, and
// areas_sufficient.
void fill_area_table(DesignState& s);

}  // namespace mavrel
