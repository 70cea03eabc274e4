#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc_lines.h"

namespace mavrel {

// Shape and position codes of the support.
enum ColumnShape : std::uint8_t { kSquare = 0, kCircular = 1, kRectangular = 2, kWall = 3 };
enum ColumnPosition : std::uint8_t {
    kInternal = 0,
    kInternalCorner = 1,
    kExternalCorner = 2,
    kEdge = 3,
    kWallEnd = 4,
    kWallCorner = 5,
    kWallEdge = 6,
};

// Case of the last perimeter designed.
enum DesignCase : std::uint8_t {
    kCaseNone = 0,
    kNoReinforcement = 1,  // v < vc
    kFailed = 2,           // v > 2 vc, or more than 8 perimeters
    kFirstFormula = 3,     // vc <= v <= 1.6 vc
    kSecondFormula = 4,    // 1.6 vc < v <= 2 vc
};

// The verdict of the status box; the window paints the colour from it.
enum class StatusColour : std::uint8_t { Neutral, Green, Amber, Red };

// What the status box shows: its verdict colour and its text lines
// (three captions and three values).
struct StatusBox {
    StatusColour colour = StatusColour::Neutral;
    bool enabled = false;
    std::string caption_rails, caption_code, caption_spacing;
    std::string line_1, line_2, line_3;
    int line_1_left = 62, line_2_left = 62, line_3_left = 62;
    int line_1_top = 4, line_2_top = 18;
    bool operator==(const StatusBox&) const = default;
};

// The result controls of the main window as values: the window paints them,
// the calculate command and the results display set them.
struct ResultView {
    // The result panels (the status box is status.enabled).
    bool forced_spacing_enabled = false, stud_choice_enabled = false, rail_editing_enabled = false, view_moves_enabled = false;
    bool result_captions_grey = true;
    // Stud-diameter buttons 8 to 25 mm.
    std::array<bool, 7> stud_button_enabled = {false, true, true, true, true, true, true};
    // Notes under the area table.
    std::string spacing_note;
    bool spacing_note_red = false;
    bool spacing_note_visible = false;
    bool studs_modified_note = false;
    bool load_reduction_note = false;
    bool perimeter_reduction_note = false;
    // The DXF, print and save commands (menu entry and toolbar button alike).
    bool dxf_enabled = false, print_enabled = false, save_enabled = false;
    // The top and left add/remove pairs (the others always show).
    bool rail_top_visible = true, rail_left_visible = true;
    std::string add_rails_picture = "AddRails_off";
    bool help_panel_visible = false;
    bool layout_cleared = true;
    bool operator==(const ResultView&) const = default;
};

// The ten rail-group flags, in the order the calculation file keeps them.
struct RailGroupFlags {
    bool sides_dropped = false;
    bool bottom_dropped = false;
    bool right_dropped = false;
    bool top_dropped = false;
    bool left_dropped = false;
    bool sides_single = false;
    bool right_single = false;
    bool bottom_single = false;
    bool top_single = false;
    bool left_single = false;
    bool operator==(const RailGroupFlags&) const = default;
};

// The area table's cells as the grid shows them: rows 0 to 7 are the grid's
// rows 1 to 8 ("0.5d", "U1" to "U7"); columns title, studs, area provided,
// area required.
struct AreaTable {
    std::array<std::array<std::string, 4>, 8> cells{};
    bool operator==(const AreaTable&) const = default;
};

// The two bar sets that the steel area calculator keeps for one tension
// layer (diameters and spacings in mm, 0 when never entered).
struct SteelAreaRecord {
    std::uint8_t bar_diameter_1 = 0;
    int bar_spacing_1 = 0;
    std::uint8_t bar_diameter_2 = 0;
    int bar_spacing_2 = 0;
    bool second_set_used = false;
    std::uint8_t bar_diameter = 0;  // the larger of the two sets
    bool operator==(const SteelAreaRecord&) const = default;
};

// The state of the one open calculation. Every design routine reads and
// writes it; the window shows it, the calculation file stores it.
// Lengths mm, forces kN, moments kNm, stresses N/mm², areas mm² (bar areas
// mm² per metre). Perimeter tables: 0 the column face, 1 to 8 U1 to U8.
struct DesignState {
    // Support.
    std::uint8_t column_shape = kSquare;
    std::uint8_t column_position = kInternal;
    int column_size_x = 0;    // a
    int column_size_y = 0;    // b
    int edge_distance_x = 0;  // c
    int edge_distance_y = 0;  // d (second edge distance)

    // Slab and reinforcement.
    int slab_depth = 0;
    int top_cover = 0;
    int bottom_cover = 0;
    int main_bar_diameter = 0;
    int secondary_bar_diameter = 0;
    double effective_depth = 0;
    double effective_depth_1 = 0;
    double effective_depth_2 = 0;
    double main_steel_area = 0;
    double secondary_steel_area = 0;
    int fcu = 0;
    double pt_effect = 0;
    double load_reduction_intensity = 0;  // kN/m²

    // Load.
    double shear_load = 0;
    double load_factor = 0;
    double moment_x = 0;
    double moment_y = 0;
    double effective_shear = 0;
    double veff_side_x = 0;
    double veff_side_y = 0;
    std::array<double, 9> length_reduction{};
    std::array<double, 9> veff_side_reduction_x{};
    std::array<double, 9> veff_side_reduction_y{};
    std::array<double, 9> perimeter_side_1{};
    std::array<double, 9> perimeter_side_2{};
    std::array<double, 9> perimeter_cutout_1{};
    std::array<double, 9> perimeter_cutout_2{};

    // Column face and concrete strength.
    std::array<double, 9> perimeter_length{};
    double shear_stress = 0;
    double face_stress_limit = 0;
    bool column_face_ok = false;
    std::string reduction_format;
    double steel_ratio = 0;
    double depth_factor = 0;
    double depth_factor_steel = 0;
    double vc = 0;
    double vc_prime = 0;

    // Perimeter results. perimeter_asv is indexed 1 to 8 (entry 0 unused).
    std::uint8_t design_state = kCaseNone;
    std::array<long double, 9> perimeter_asv{};
    double asv_min = 0;
    bool too_many_perimeters = false;

    // A pass that could not be computed (a division by zero or a result that
    // is no number) ends with this message; empty when the pass ran through.
    std::string pass_fault;
    // The error that ended the last calculate command without a result (the
    // first one its last pass showed); empty when a result stands.
    std::string no_result_reason;

    // Area table and layout. Row 0 is the 0.5d perimeter, rows 1 to 7 U1 to U7.
    std::array<double, 8> required_area{};
    std::array<double, 9> provided_area{};  // stud perimeters 1 to 8
    std::array<std::uint8_t, 9> studs_per_perimeter{};
    std::array<std::uint8_t, 9> full_studs_per_perimeter{};
    std::array<std::uint8_t, 9> studs_removed_per_perimeter{};
    bool areas_sufficient = false;
    std::uint8_t studs_per_rail = 0;
    int rails_top = 0, rails_bottom = 0, rails_left = 0, rails_right = 0;
    std::array<std::uint8_t, 4> edge_rail_counts{};
    std::uint8_t stud_diameter = 0;
    std::uint8_t max_stud_diameter = 0;
    int stud_height = 0;
    bool rails_too_close = false;
    std::string rail_code;
    std::string spacing_text;
    int rails_per_location = 0;
    int number_of_locations = 1;
    std::uint8_t result_status = 0;

    // Set when this calculation laid out (or loaded) a reinforced layout, so
    // that the layout flags of an earlier calculation never decide a status.
    bool layout_in_this_calculation = false;

    // Rail layout solver. Sides: top, bottom, left, right of the support.
    std::uint8_t diameter_index = 1;  // 1 to 7 for 8 to 25 mm
    bool trial_diameter_allowed = false;
    std::uint8_t sufficient_perimeters = 0;
    int zone_top_bottom = 0, zone_left_right = 0, zone_top_edge = 0, zone_left_edge = 0;
    int gap_count_top = 0, gap_count_bottom = 0, gap_count_left = 0, gap_count_right = 0;
    int rail_gap_top = 0, rail_gap_bottom = 0, rail_gap_left = 0, rail_gap_right = 0;
    bool needs_rail_top = false, needs_rail_bottom = false, needs_rail_left = false, needs_rail_right = false;
    int min_rail_gap = 0;
    // Entry i: distance from the previous rail (entry 0 from the zone's start).
    std::array<int, 100> rail_spacing_top{}, rail_spacing_bottom{}, rail_spacing_left{}, rail_spacing_right{};
    // Rails along the free slab-edge lengths (edge column, internal corner, wall edge).
    std::array<int, 100> edge_rail_gaps_a{}, edge_rail_gaps_b{};
    AreaTable area_table;

    // Drawing state that the design and the solver share with the drawings.
    int first_stud_distance = 0;
    int stud_spacing = 0;
    int rail_length = 0;
    bool layout_from_file = false;
    bool layout_drawable = false;
    bool spacing_within_limit = false;
    bool minimum_layout_applied = false;
    bool rails_changed_by_user = false;
    bool forced_spacings_used = false;
    bool studs_modified_by_user = false;
    bool view_moved = false;
    double zoom_factor = 1.0;
    // The layout drawn from its stud and rail records (a master-copy check).
    bool records_view = false;
    std::array<bool, 4> side_gap_reset{};  // left, right, bottom, top
    std::array<bool, 4> side_rotation{};
    RailGroupFlags rail_group_flags;
    // The voids table's Apply switch as a calculation file gave it; the
    // table takes it after the file's design passes have run.
    bool saved_void_apply = false;

    // The screen drawing of the layout: where the support centre lies on the
    // image and at what scale, and the files the drawing records its rails
    // and studs in (empty: not bound, nothing is written).
    double drawing_origin_x = 0, drawing_origin_y = 0;  // px
    double drawing_scale = 0;                           // px per mm
    int rail_strip_width = 16;                          // mm, each outline strip of a rail
    double rail_strip_width_screen = 0;                 // mm, never under one pixel
    std::string stud_record_file, rail_record_file;

    // The steel area calculator's bar sets: [0] T1, [1] T2.
    std::array<SteelAreaRecord, 2> steel_areas{};

    // Run flags.
    bool quiet_mode = false;
    bool voids_recalculation = false;
    // Set when a failed layout asks for "Use forced spacings" to be unticked.
    bool forced_spacings_untick = false;
    bool first_calculation = true;
    bool calculating = false;

    // The status box and the other result controls as the window shows them.
    StatusBox status;
    ResultView view;

    // The calculation lines (results grid and buffer text).
    CalcLines lines;
    bool operator==(const DesignState&) const = default;
};

}  // namespace mavrel
