/*
 * Converts between the running calculation and CalcFile, the parsed form of a calculation file.
 * calc_file_from_state gathers the design state, window fields, settings and project fields into
 * one CalcFile, and apply_calc_file spreads such a file over copies, so the caller's own data
 * changes only when it takes the result. A load then goes on in the caller's hands: once its
 * redesign passes have run, apply_saved_outcome puts back what the saved status says and
 * restore_stud_spacings works out the spacings and rail length. The two conversions share
 * conventions that must change together, such as shape 99 for a wall, a negative a for an
 * automatic return, and "#", "0" or "X" for a value not given.
 */
#include "calc_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/design.h"
#include "design/number_format.h"
#include "design/text_number.h"
#include "drawing/layout_driver.h"

namespace mavrel::files {

namespace {

// The positions in this array are the positions in the file, so to_flags must undo them index by
// index. The two halves differ in order: bottom comes before right among the dropped flags (1, 2),
// but right before bottom among the single ones (6, 7).
std::array<bool, 10> to_array(const RailGroupFlags& g) {
    return {g.sides_dropped, g.bottom_dropped, g.right_dropped, g.top_dropped, g.left_dropped,
            g.sides_single,  g.right_single,   g.bottom_single, g.top_single,  g.left_single};
}

RailGroupFlags to_flags(const std::array<bool, 10>& a) {
    RailGroupFlags g;
    g.sides_dropped = a[0];
    g.bottom_dropped = a[1];
    g.right_dropped = a[2];
    g.top_dropped = a[3];
    g.left_dropped = a[4];
    g.sides_single = a[5];
    g.right_single = a[6];
    g.bottom_single = a[7];
    g.top_single = a[8];
    g.left_single = a[9];
    return g;
}

// The fallback covers text that is no whole number, so callers choose between a plain 0 and the
// value the state already has.
int whole_or(const std::string& text, int fallback) { return parse_whole_number(text).value_or(fallback); }

// Works because the wall positions have the highest codes; a new position that is no wall must be
// numbered below kWallEnd.
bool is_wall(int position) { return position >= kWallEnd; }

// All three flags are written for any status, so none survives from an earlier calculation. Status
// 8 combines 6 and 7: it clears both areas_sufficient and spacing_within_limit, while 5 sets only
// rails_too_close.
void apply_status_flags(int status, DesignState& s) {
    s.rails_too_close = status == 5;
    s.areas_sufficient = !(status == 6 || status == 8);
    s.spacing_within_limit = !(status == 7 || status == 8);
}

// Studs on stud perimeter i (1 to 8) of the loaded rails, by position.
int studs_on_perimeter(const DesignState& s, int i) {
    // Each step outwards adds two more studs per corner: k is 1 on perimeter 1, 3 on perimeter 2
    // and 15 on perimeter 8. An internal column with two rails on each side therefore has 8 + 4 *
    // 1 = 12 studs on the first perimeter and 8 + 4 * 3 = 20 on the second.
    const int k = 2 * i - 1;
    const int t = s.rails_top, b = s.rails_bottom, l = s.rails_left, r = s.rails_right;
    switch (s.column_position) {
    case kInternal: return t + b + l + r + 4 * k;
    case kExternalCorner: return t + b + l + r + 3 * k;
    case kEdge:
    // Rails on the top side are left out here and those on the top and left in the default case,
    // even if the state holds a count for them.
    case kWallEnd: return b + l + r + 2 * k;
    default: return b + r + k;  // internal corner, wall corner, wall edge
    }
}

}  // namespace

// The mode decides which optional sections exist: Design input, Design and Holes in design mode,
// Links and Link areas otherwise; Voids and Other are filled in both. Sizes come from the state as
// numbers, while most typed values come from the window's fields as text, so both must belong to
// the same calculation when this runs.
CalcFile calc_file_from_state(const DesignState& s, const MainInputs& m, const Settings& settings,
                              const ProjectStrings& project, double program_version) {
    CalcFile f;
    auto& pi = f.project_information;
    pi.result_status = s.result_status;
    pi.project = project;
    pi.rails_per_location = s.rails_per_location;
    pi.rail_code = s.rail_code;
    pi.spacing_text = s.spacing_text;
    pi.number_of_locations = s.number_of_locations;

    const bool design = m.design_mode;
    const bool wall = is_wall(s.column_position);
    auto& in = f.input;
    in.design_mode = design;
    // 99 stands for a wall of whatever kind; the position code tells which one, and
    // apply_calc_file tests for the same number.
    in.column_shape = wall ? 99 : s.column_shape;
    in.column_position = s.column_position;
    // The sign carries the fact that the return length was found automatically. A return of 600 is
    // written as -600, and apply_calc_file turns it back into a column_size_x of 600 with
    // automatic_return set.
    in.size_a = (wall && design && settings.limit_wall_return) ? -s.column_size_x : s.column_size_x;
    in.size_b = s.column_size_y;
    in.edge_distance_c = s.edge_distance_x;
    in.edge_distance_d = s.edge_distance_y;
    in.slab_depth = s.slab_depth;
    in.top_cover = s.top_cover;
    in.bottom_cover = s.bottom_cover;
    in.main_bar_diameter = s.main_bar_diameter;
    in.secondary_bar_diameter = s.secondary_bar_diameter;

    if (design) {
        CalcFile::DesignInput di;
        // With direct area input the spacing fields are passed over and "1" is written for both,
        // which a later load puts into those fields.
        di.t1_spacing = m.direct_area_input ? "1" : m.t1_spacing;
        di.t2_spacing = m.direct_area_input ? "1" : m.t2_spacing;
        di.t1_area = m.t1_area;
        di.t2_area = m.t2_area;
        di.direct_area_input = m.direct_area_input;
        di.fcu = s.fcu;
        in.design = di;

        CalcFile::Design d;
        d.shear_load = m.shear_load;
        d.load_is_veff = m.load_is_veff;
        d.load_factor = s.load_factor;
        // "#" is what tells a load that no moment was in use. Any other text makes apply_calc_file
        // tick use_moments and drop the load factor, so an unused moment must not be written as
        // "0".
        d.moment_x = m.use_moments ? m.moment_x : "#";
        d.moment_y = m.use_moments ? m.moment_y : "#";
        d.load_reduction = m.use_load_reduction;
        // An unused or empty reduction becomes "0", which a load shows as an empty field again.
        d.load_reduction_value = (m.use_load_reduction && !m.reduction_load.empty()) ? m.reduction_load : "0";
        d.side_gap_reset = s.side_gap_reset;
        d.rail_group_flags = to_array(s.rail_group_flags);
        f.design = d;

        CalcFile::Holes h;
        for (int i = 0; i <= 8; ++i) {
            const std::string& r = m.reduction_field(i);
            // Text that is not numeric is replaced by "0", so the section holds a number for each
            // of its nine fields.
            h.reduction[static_cast<std::size_t>(i)] = is_numeric(r) ? r : "0";
        }
        h.by_perimeter_length = m.reduce_by_length;
        f.holes = h;
    } else {
        CalcFile::Links links;
        for (int k = 0; k < 8; ++k) {
            links.diameter[static_cast<std::size_t>(k)] = m.link_diameter(k);
            links.count[static_cast<std::size_t>(k)] = m.link_count(k);
        }
        links.same_diameters = m.same_link_diameters;
        f.links = links;

        CalcFile::LinkAreas la;
        la.input_link_area = m.link_area_input;
        // The areas are written only while the box is ticked; the box itself is saved too, because
        // it decides on loading whether a "0" is a real entry.
        for (int k = 0; k < 8; ++k) la.area[static_cast<std::size_t>(k)] = m.link_area_input ? m.link_area(k) : "0";
        f.link_areas = la;
    }

    auto& dt = f.details;
    dt.stud_diameter = s.stud_diameter;
    dt.auto_diameter = m.auto_stud_diameter;
    dt.forced_spacings = m.use_forced_spacings;
    dt.forced_first_stud = m.use_forced_spacings ? m.first_stud_spacing : "0";
    dt.forced_stud_spacing = m.use_forced_spacings ? m.subsequent_stud_spacing : "0";
    dt.rails_top = s.rails_top;
    dt.rails_bottom = s.rails_bottom;
    dt.rails_left = s.rails_left;
    dt.rails_right = s.rails_right;
    // The state counts stud perimeters from 1 (the 0.5d row), as the area
    // table and the area check read them; the file lists 0.5d, U1 ... U7.
    for (std::size_t i = 0; i < 8; ++i) dt.studs_removed[i] = s.studs_removed_per_perimeter[i + 1];
    dt.allowed_diameters = settings.allowed_diameter;

    f.side_rotation = s.side_rotation;
    // The constant counts in thousandths, hence the division. A program_version of 1.2 is raised
    // to the floor, while 2.0 goes out unchanged.
    f.version = std::max(program_version, kSteelAreasVersion / 1000.0);

    CalcFile::Voids v;
    v.by_percentage = m.reduce_by_percentage;
    v.percentage = (m.reduce_by_percentage && !m.reduction_percentage.empty()) ? m.reduction_percentage : "0";
    for (std::size_t row = 0; row < 8; ++row)
        for (std::size_t col = 0; col < 4; ++col) {
            const std::string& cell = m.voids[row][col];
            v.cells[row][col] = cell.empty() ? "X" : cell;
        }
    v.apply = m.voids_apply;
    f.voids = v;

    CalcFile::Other o;
    o.pt_effect = m.use_pt_effect;
    o.pt_effect_value = m.pt_effect.empty() ? "0" : m.pt_effect;
    o.minimum_layout_applied = s.minimum_layout_applied;
    std::array<CalcFile::SteelAreaSets, 2> sets{};
    for (std::size_t layer = 0; layer < 2; ++layer) {
        const SteelAreaRecord& r = s.steel_areas[layer];
        sets[layer] = {r.bar_diameter_1, r.bar_spacing_1, r.bar_diameter_2, r.bar_spacing_2};
    }
    o.steel_areas = sets;
    f.other = o;
    return f;
}

// Starts from copies of the caller's data, so whatever the file does not give keeps its value from
// there. The order matters: shape and position come before the sizes and load factors that depend
// on them, and the stud diameter before the stud count. Sizes first go into the window's fields
// and are read back from their text, which keeps fields and state in step.
LoadedCalculation apply_calc_file(const CalcFile& f, const MainInputs& inputs, const DesignState& state,
                                  const Settings& settings, const StudCountDecoder& studs_for_letter) {
    LoadedCalculation out{inputs, state, settings, {}, false, false};
    MainInputs& m = out.inputs;
    DesignState& s = out.state;
    const auto& pi = f.project_information;
    const auto& in = f.input;
    const bool design = in.design_mode;

    // These are emptied first because the code below fills them only in part: a link file brings
    // no Holes section, and stud counts and areas are set only up to the rail's last stud.
    for (int i = 0; i <= 8; ++i) m.reduction_field(i).clear();
    s.studs_per_perimeter.fill(0);
    s.required_area.fill(0);
    clear_side_flags(s);
    s.too_many_perimeters = false;

    // Project information.
    s.result_status = static_cast<std::uint8_t>(pi.result_status);
    apply_status_flags(pi.result_status, s);
    out.project = pi.project;
    s.rail_code = pi.rail_code;
    // The reader of the older program left these to the next final text; a
    // design that needs no rails has none, and would keep an earlier
    // calculation's lines.
    s.rails_per_location = pi.rails_per_location;
    s.spacing_text = pi.spacing_text;
    s.number_of_locations = pi.number_of_locations;
    char stud_count_letter = 0;
    // The second character of the rail code gives the stud surface; one other than S or R leaves
    // the setting alone. The twelfth is the stud-count letter, kept for later because decoding it
    // also needs the stud diameter from the Details section.
    if (!pi.rail_code.empty()) {
        if (pi.rail_code.size() > 1 && pi.rail_code[1] == 'S') out.settings.stud_surface = StudSurface::Smooth;
        if (pi.rail_code.size() > 1 && pi.rail_code[1] == 'R') out.settings.stud_surface = StudSurface::Ribbed;
        if (pi.rail_code.size() >= 12) stud_count_letter = pi.rail_code[11];
    }

    // Input.
    m.link_conversion_mode = !design;
    m.design_mode = design;
    const bool wall = in.column_shape == 99;
    if (wall) s.column_shape = kWall;
    else if (in.column_shape >= 0 && in.column_shape <= 2) s.column_shape = static_cast<std::uint8_t>(in.column_shape);
    // A code outside the known range is not taken, so the position already in the state stays; the
    // shape above is treated the same way.
    if (in.column_position >= 0 && in.column_position <= 6) s.column_position = static_cast<std::uint8_t>(in.column_position);

    // A width-only wall exists in design mode only; a link-conversion wall
    // keeps its a and b whatever the wall setting says.
    const bool width_only = wall && design && settings.limit_wall_return;
    out.automatic_return = in.size_a < 0;
    const bool automatic = out.automatic_return;
    out.return_length_warning = !automatic && width_only;
    // A positive a goes through its field into the state further down. An automatic one is not a
    // typed value, so its length goes straight into the state with the sign removed.
    if (in.size_a > 0) m.size_a = fmt_int(in.size_a);
    else s.column_size_x = -in.size_a;
    // A width-only wall has a single size to type, held in size_a, so the file's b goes there.
    // With a = -600 and b = 250 in design mode, the field shows 250 and column_size_x is 600.
    if (wall && design && (automatic || settings.limit_wall_return)) m.size_a = fmt_int(in.size_b);
    else m.size_b = fmt_int(in.size_b);
    m.edge_distance_c = fmt_int(in.edge_distance_c);
    m.edge_distance_d = fmt_int(in.edge_distance_d);

    if (!wall) {
        s.column_size_x = whole_or(m.size_a, s.column_size_x);
        // Only a rectangular column has a second side; for the other shapes that are not walls b
        // is 0 in the state, whatever the file gave.
        s.column_size_y = s.column_shape == kRectangular ? whole_or(m.size_b, 0) : 0;
    } else {
        if (!automatic) {
            s.column_size_x = whole_or(m.size_a, s.column_size_x);
            s.column_size_y = whole_or(m.size_b, 0);
        } else {
            s.column_size_y = 0;
        }
        // Reads the width back from size_a, where it was put above, and replaces the value set in
        // the branches before. In the example of -600 and 250 this makes column_size_y 250.
        if ((!automatic && width_only) || automatic) s.column_size_y = whole_or(m.size_a, 0);
    }
    s.edge_distance_x = whole_or(m.edge_distance_c, 0);
    s.edge_distance_y = whole_or(m.edge_distance_d, 0);
    // Without the wall limit both sizes are typed again, so the length found automatically has to
    // appear in size_a and the width has to move to size_b: 600 and 250 in the example.
    if (wall && automatic && !settings.limit_wall_return) {
        // The saved automatic return becomes a fixed one.
        m.size_a = fmt_int(s.column_size_x);
        m.size_b = fmt_int(s.column_size_y);
    }

    m.slab_depth = fmt_int(in.slab_depth);
    m.top_cover = fmt_int(in.top_cover);
    m.bottom_cover = fmt_int(in.bottom_cover);
    m.t1_diameter = fmt_int(in.main_bar_diameter);
    m.t2_diameter = fmt_int(in.secondary_bar_diameter);
    if (design && in.design) {
        const auto& di = *in.design;
        m.t1_spacing = di.t1_spacing;
        m.t2_spacing = di.t2_spacing;
        m.t1_area = di.t1_area;
        m.t2_area = di.t2_area;
        m.direct_area_input = di.direct_area_input;
        m.fcu = fmt_int(di.fcu);
    }

    if (!design && f.links) {
        for (int k = 0; k < 8; ++k) {
            m.link_diameter(k) = f.links->diameter[static_cast<std::size_t>(k)];
            m.link_count(k) = f.links->count[static_cast<std::size_t>(k)];
        }
        m.same_link_diameters = f.links->same_diameters;
    }

    if (design && f.design) {
        const auto& d = *f.design;
        m.shear_load = d.shear_load;
        m.load_is_vt = !d.load_is_veff;
        m.load_is_veff = d.load_is_veff;
        const std::vector<std::string> items = load_factor_items(s.column_position);
        // The first factor listed for this position is the default, and it stays when the saved
        // factor is zero or negative. The list depends on column_position, which must therefore be
        // set already.
        m.load_factor = items[0];
        const std::string saved = fmt2(d.load_factor);
        if (saved == items[0] || saved == items[1]) m.load_factor = saved;
        // A factor off the list (a batch run takes any) stays as saved.
        else if (d.load_factor > 0) m.load_factor = saved;
        // Load factor and moments exclude each other. The factor is assumed until a moment turns
        // up, and one is enough: "#" for x and "25" for y leaves moment_x empty, ticks use_moments
        // and unticks use_load_factor.
        m.use_load_factor = true;
        m.use_moments = false;
        if (d.moment_x == "#") m.moment_x.clear();
        else {
            m.moment_x = d.moment_x;
            m.use_moments = true;
            m.use_load_factor = false;
        }
        if (d.moment_y == "#") m.moment_y.clear();
        else {
            m.moment_y = d.moment_y;
            m.use_moments = true;
            m.use_load_factor = false;
        }
        m.use_load_reduction = d.load_reduction;
        m.reduction_load = d.load_reduction_value == "0" ? std::string() : d.load_reduction_value;
        s.side_gap_reset = d.side_gap_reset;
        s.rail_group_flags = to_flags(d.rail_group_flags);
    }

    // Details.
    const auto& dt = f.details;
    // Clamped before the cast because the state keeps a single byte: 256 would otherwise wrap
    // round to 0.
    s.stud_diameter = static_cast<std::uint8_t>(std::clamp(dt.stud_diameter, 0, 255));
    s.layout_from_file = true;
    m.auto_stud_diameter = dt.auto_diameter;
    m.use_forced_spacings = dt.forced_spacings;
    if (dt.forced_spacings) s.forced_spacings_used = true;
    m.first_stud_spacing = dt.forced_spacings ? dt.forced_first_stud : std::string();
    m.subsequent_stud_spacing = dt.forced_spacings ? dt.forced_stud_spacing : std::string();
    s.rails_top = dt.rails_top;
    s.rails_bottom = dt.rails_bottom;
    s.rails_left = dt.rails_left;
    s.rails_right = dt.rails_right;
    s.rails_changed_by_user = true;
    s.studs_modified_by_user = false;
    s.studs_removed_per_perimeter.fill(0);
    // File entry 0 belongs to stud perimeter 1, the reverse of the shift made when saving. A
    // single non-zero entry is enough to mark the studs as modified by the user.
    for (std::size_t i = 0; i < 8; ++i) {
        s.studs_removed_per_perimeter[i + 1] = static_cast<std::uint8_t>(std::clamp(dt.studs_removed[i], 0, 255));
        if (dt.studs_removed[i] != 0) s.studs_modified_by_user = true;
    }

    // The saved rail's stud count; one that the eight-entry tables cannot hold is not taken.
    if (stud_count_letter != 0 && studs_for_letter) {
        // Uses the diameter just read from this file, not the earlier one. If there is no letter,
        // no decoder or no usable count, studs_per_rail keeps the value the state came with.
        const std::optional<int> n = studs_for_letter(s.stud_diameter, stud_count_letter);
        if (n && *n >= 1 && *n <= 8) s.studs_per_rail = static_cast<std::uint8_t>(*n);
    }
    const int studs_per_rail = std::clamp(static_cast<int>(s.studs_per_rail), 0, 8);
    // Stud perimeter i at entry i, as check_perimeter_areas and the area table keep them.
    for (int i = 1; i <= studs_per_rail; ++i)
        s.studs_per_perimeter[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::clamp(studs_on_perimeter(s, i), 0, 255));
    // The full counts are copied before the removed studs are taken off, so that both versions
    // remain available.
    s.full_studs_per_perimeter = s.studs_per_perimeter;
    for (std::size_t e = 1; e <= 8; ++e) {
        const int full = s.full_studs_per_perimeter[e];
        const int removed = s.studs_removed_per_perimeter[e];
        // Stops at 0 because the counts are unsigned bytes: 3 studs with 5 removed would otherwise
        // become 254.
        s.studs_per_perimeter[e] = static_cast<std::uint8_t>(full > removed ? full - removed : 0);
    }
    const double stud_area = std::numbers::pi * s.stud_diameter * s.stud_diameter / 4.0;
    s.provided_area.fill(0);
    for (int i = 1; i <= studs_per_rail; ++i) {
        const auto e = static_cast<std::size_t>(i);
        // Each entry adds the studs of its own perimeter and of the one inside it; the first has
        // none inside. With 12 and 20 studs of diameter 10 (78.54 each), entry 1 gets 12 * 78.54 =
        // 942 and entry 2 gets 32 * 78.54 = 2513. The reduced counts are used, so removed studs
        // provide no area.
        const int count = s.studs_per_perimeter[e] + (i > 1 ? s.studs_per_perimeter[e - 1] : 0);
        s.provided_area[e] = count * stud_area;
    }

    // The saved side flags are part of the Design section, which is read in design mode only. For
    // a link file they are worked out from sides without rails: an internal corner with
    // rails_bottom at 0 gets bottom_dropped.
    if (!design) {
        const bool no_top = s.rails_top == 0, no_bottom = s.rails_bottom == 0;
        const bool no_left = s.rails_left == 0, no_right = s.rails_right == 0;
        RailGroupFlags& g = s.rail_group_flags;
        if (s.column_position == kEdge && no_left && no_right) g.sides_dropped = true;
        if (s.column_position == kInternalCorner && no_bottom) g.bottom_dropped = true;
        if (s.column_position == kInternalCorner && no_right) g.right_dropped = true;
        if (s.column_position == kExternalCorner && no_top) g.top_dropped = true;
        if (s.column_position == kExternalCorner && no_left) g.left_dropped = true;
    }
    out.settings.allowed_diameter = dt.allowed_diameters;

    if (!design && f.link_areas) {
        const auto& la = *f.link_areas;
        m.link_area_input = la.input_link_area;
        // "0" stands for an area not in use only while the box is unticked;
        // a ticked box's areas go in as they stand.
        for (int k = 0; k < 8; ++k) {
            const std::string& a = la.area[static_cast<std::size_t>(k)];
            if (la.input_link_area || a != "0") m.link_area(k) = a;
        }
    }

    if (design && f.holes) {
        for (int i = 0; i <= 8; ++i) {
            const std::string& r = f.holes->reduction[static_cast<std::size_t>(i)];
            m.reduction_field(i) = r == "0" ? std::string() : r;
        }
        m.reduce_by_length = f.holes->by_perimeter_length;
    }

    s.side_rotation = f.side_rotation;
    show_support_fields(m, s.column_shape, s.column_position, width_only);

    // The older program read these two sections in design mode only; a link
    // file then kept the previous calculation's voids, PT effect and bar sets.
    if (f.voids) {
        const auto& v = *f.voids;
        m.reduce_by_percentage = v.by_percentage;
        m.reduction_percentage = v.percentage == "0" ? std::string() : v.percentage;
        for (std::size_t row = 0; row < 8; ++row)
            for (std::size_t col = 0; col < 4; ++col) {
                const std::string& cell = v.cells[row][col];
                m.voids[row][col] = cell == "X" ? std::string() : cell;
            }
        // This choice goes into the state and not into m.voids_apply, which stays as the caller
        // passed it.
        s.saved_void_apply = v.apply;
    }
    if (f.other) {
        const auto& o = *f.other;
        m.use_pt_effect = o.pt_effect;
        m.pt_effect = o.pt_effect_value;
        s.minimum_layout_applied = o.minimum_layout_applied;
        if (o.steel_areas) {
            for (std::size_t layer = 0; layer < 2; ++layer) {
                const auto& sets = (*o.steel_areas)[layer];
                SteelAreaRecord& r = s.steel_areas[layer];
                auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
                // A zero means that the file gives no value, so the record keeps what it had.
                // Diameters are limited to a byte before they are stored.
                if (sets.bar_diameter_1 != 0) r.bar_diameter_1 = byte(sets.bar_diameter_1);
                if (sets.bar_spacing_1 != 0) r.bar_spacing_1 = sets.bar_spacing_1;
                if (sets.bar_diameter_2 != 0) r.bar_diameter_2 = byte(sets.bar_diameter_2);
                if (sets.bar_spacing_2 != 0) r.bar_spacing_2 = sets.bar_spacing_2;
            }
        }
    }
    if (design) {
        // The file's own reductions, by length or by percentage; without this
        // a design reduced by percentage kept the previous calculation's.
        try {
            // Comes last because it works from the fields filled above, including those of the
            // Holes and Voids sections.
            read_perimeter_reductions(s, DesignInputs{m, out.settings});
        } catch (const DesignFault&) {
            // Only the master-copy fields, which no file holds, can fail here.
        }
    }
    return out;
}

// In design mode this only adds to what the redesign passes left. Status 1 and statuses 5 to 8 do
// not touch design_state, column_face_ok or too_many_perimeters; status 6, for example, just
// clears areas_sufficient among the layout flags.
void apply_saved_outcome(const CalcFile& f, DesignState& s) {
    const int status = f.project_information.result_status;
    apply_status_flags(status, s);
    if (!f.input.design_mode) {
        s.column_face_ok = true;
        return;
    }
    if (status == 0) s.design_state = kNoReinforcement;
    if (status == 2) s.column_face_ok = false;
    if (status == 3) s.design_state = kFailed;
    if (status == 4) s.too_many_perimeters = true;
}

// The defaults come from effective_depth, which must be that of the loaded slab by now. They also
// stand in for a forced spacing whose field holds no whole number.
void restore_stud_spacings(DesignState& s, const MainInputs& m) {
    const int first = default_first_stud_distance(s.effective_depth);
    const int spacing = default_stud_spacing(s.effective_depth);
    if (s.forced_spacings_used) {
        s.first_stud_distance = whole_or(m.first_stud_spacing, first);
        s.stud_spacing = whole_or(m.subsequent_stud_spacing, spacing);
    } else {
        s.first_stud_distance = first;
        s.stud_spacing = spacing;
    }
    // A rail has the first-stud distance at both ends and one spacing fewer than it has studs.
    // With a distance of 100, a spacing of 150 and 4 studs, the length is 2 * 100 + 3 * 150 = 650.
    s.rail_length = static_cast<int>(std::trunc(2.0 * s.first_stud_distance +
                                                (static_cast<int>(s.studs_per_rail) - 1) * s.stud_spacing));
    s.rails_changed_by_user = true;
    // Ends the state that apply_calc_file began by setting this mark.
    s.layout_from_file = false;
}

// A wall's shape 99 matches no shape button here; its button 4 comes from the position instead,
// ahead of the position button, whose meaning depends on it. Shape 2 at position 3 gives 3, 8, and
// shape 99 at position 5 gives 4, 8. An unknown shape or position adds no click, so the list can
// be empty.
std::vector<int> support_button_clicks(const CalcFile::Input& in) {
    std::vector<int> clicks;
    if (in.column_shape >= 0 && in.column_shape <= 2) clicks.push_back(1 + in.column_shape);
    switch (in.column_position) {
    case 0: clicks.push_back(5); break;
    case 1: clicks.push_back(6); break;
    case 2: clicks.push_back(7); break;
    case 3: clicks.push_back(8); break;
    case 4: clicks.insert(clicks.end(), {4, 5}); break;
    case 5: clicks.insert(clicks.end(), {4, 8}); break;
    case 6: clicks.insert(clicks.end(), {4, 6}); break;
    default: break;
    }
    return clicks;
}

}  // namespace mavrel::files
