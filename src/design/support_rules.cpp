/*
 * Turns the support's shape and position, with a few mode flags, into what the input pages need:
 * which fields show, why a size is refused, the load factors on offer, steel areas and help
 * picture names. Nothing is kept between calls. show_support_fields writes its flags into the
 * MainInputs it is given, and support_size_fault reads the flag for b back, so for a wall the
 * visibility has to be set before the size is checked.
 */
#include "support_rules.h"

#include "formulas.h"
#include "text_number.h"
#include "state.h"

namespace mavrel {

namespace {
// Relies on the wall positions being numbered from kWallEnd up, after the column positions.
bool is_wall(int position) { return position >= kWallEnd; }
const char* shape_word(int shape) {
    return shape == kCircular ? "Circular" : shape == kRectangular ? "Rectangular" : "Square";
}
const char* position_word(int position) {
    static const char* words[4] = {"Internal", "InternalCorner", "ExternalCorner", "Edge"};
    return words[position >= 0 && position <= 3 ? position : 0];
}
}  // namespace

void show_support_fields(MainInputs& m, int shape, int position, bool width_only_wall) {
    if (is_wall(position)) {
        m.size_b_visible = !width_only_wall;
        m.edge_distance_c_visible = position == kWallEdge;
        m.edge_distance_d_visible = false;
    } else {
        m.size_b_visible = shape == kRectangular;
        m.edge_distance_c_visible = position != kInternal;
        m.edge_distance_d_visible = position == kInternalCorner || position == kExternalCorner;
    }
    m.load_factor_visible = m.load_is_vt;
    m.moment_x_visible = m.load_is_vt;
    m.moment_y_visible = m.load_is_vt;
}

std::string support_size_fault(const MainInputs& m, int shape) {
    const auto above_zero = [](const std::string& text) {
        const auto v = parse_whole_number(text);
        return !v || *v > 0;  // a field that is no number is refused elsewhere
    };
    if (!above_zero(m.size_a)) return "\"a\" must be greater than 0 mm.";
    // For a wall, b counts only while its field shows, so a hidden "0" raises no fault; for a
    // rectangular column it is checked whatever the flag says.
    const bool b_used = shape == kRectangular || (shape == kWall && m.size_b_visible);
    if (b_used && !above_zero(m.size_b)) return "\"b\" must be greater than 0 mm.";
    return {};
}

std::vector<std::string> load_factor_items(int position) {
    if (position == kInternal || position == kWallEnd) return {"1.15", "1.40"};
    return {"1.25", "1.40"};
}

std::string default_load_factor(int position) {
    if (position == kEdge || position == kWallEdge) return "1.40";
    // Outside the two edge positions the first entry is the default, so reordering a list changes
    // it: a corner gets "1.25", an internal column "1.15".
    return load_factor_items(position)[0];
}

bool moments_allowed(int position) { return position == kInternal || position == kEdge || position == kWallEnd; }

std::optional<double> bar_area_per_metre(int diameter, int spacing) {
    if (spacing <= 0) return std::nullopt;
    // Starting from the floating-point 1000.0L keeps the whole chain out of integer division: 10
    // mm bars at 200 mm give 5 x 78.54 = 392.7 mm²/m.
    return static_cast<double>(1000.0L / spacing * formulas::kPi * diameter * diameter / 4);
}

double slab_self_weight(int slab_depth) { return slab_depth / 1000.0 * 23.544; }

std::optional<SteelResult> combined_steel_area(const SteelSets& sets) {
    if (!sets.area_1 || !sets.area_2) return std::nullopt;
    SteelResult r;
    r.diameter = sets.diameter_1 > sets.diameter_2 ? sets.diameter_1 : sets.diameter_2;
    // Areas of 500 and 300 give 400 as an average and 800 as a sum; the larger diameter stands for
    // the pair either way.
    r.area = sets.average ? (*sets.area_1 + *sets.area_2) / 2 : *sets.area_1 + *sets.area_2;
    return r;
}

std::string support_help_picture(int shape, int position, bool link_mode, bool width_only_wall) {
    if (is_wall(position)) {
        static const char* walls[3] = {"Helpwallend", "Helpwallcorner", "Helpwalledge"};
        // The index counts from kWallEnd, so the table must keep the order of the wall positions.
        // Link mode takes the "LC" picture even for a width-only wall.
        return std::string(walls[position - kWallEnd]) + (!link_mode && width_only_wall ? "Design" : "LC");
    }
    return std::string("Help") + shape_word(shape) + position_word(position);
}

std::string load_help_picture(int shape, int position, bool veff) {
    const std::string kind = veff ? "HelpFactoredLoad" : "HelpUnFactoredLoad";
    if (is_wall(position)) {
        static const char* walls[3] = {"WallEnd", "WallCorner", "WallEdge"};
        return kind + walls[position - kWallEnd];
    }
    // The load pictures are named "Round" where the support pictures say "Circular".
    const char* word = shape == kCircular ? "Round" : shape_word(shape);
    return kind + word + position_word(position);
}

std::string moment_help_picture(int shape, int position) {
    // Wall ends take moments too (moments_allowed), but have no picture here.
    if (shape == kWall || (position != kInternal && position != kEdge)) return "";
    return std::string("HelpMoment") + shape_word(shape) + (position == kInternal ? "Internal" : "Edge");
}

std::string load_reduction_help_picture(int shape) {
    if (shape == kWall) return "";
    return std::string("HelpDesignLoadReduction") + (shape == kCircular ? "Round" : shape_word(shape));
}

std::string bars_help_picture(int layer, bool link_mode, bool direct_area) {
    const std::string t = layer == 1 ? "T1" : "T2";
    // direct_area has no effect in link mode.
    if (link_mode) return "HelpLC_" + t;
    return "HelpDesign_" + t + (direct_area ? "Area" : "");
}

std::string area_help_picture(int layer, bool read_only) {
    return std::string("HelpDesign_") + (layer == 1 ? "T1" : "T2") + (read_only ? "" : "Area");
}

std::string hole_help_picture(int shape) {
    return shape == kCircular ? "HelpHoleLocationCircle" : shape == kRectangular ? "HelpHoleLocationRectangle"
                                                                                 : "HelpHoleLocationSquare";
}

}  // namespace mavrel
