#pragma once

#include <array>
#include <set>
#include <string>

namespace mavrel {

// A snapshot of the main window's inputs as the design reads them: field
// texts (UTF-8, as typed), the text shown in each list and each tick. The
// window fills it; tests and batch runs fill it directly.
struct MainInputs {
    // Mode: "Design" or "Link conversion".
    bool link_conversion_mode = false;
    bool design_mode = true;

    // General page: support sizes and edge distances (mm, whole numbers).
    std::string size_a;           // column size, diameter, wall size or width
    std::string size_b;
    std::string edge_distance_c;
    std::string edge_distance_d;  // the second edge distance
    bool size_b_visible = false;
    bool edge_distance_c_visible = false;
    bool edge_distance_d_visible = false;

    // Slab and reinforcement (mm; areas in mm² per m).
    std::string slab_depth;    // h
    std::string top_cover;     // Ct
    std::string bottom_cover;  // Cb
    std::string fcu = "30";
    std::string t1_diameter = "12";
    std::string t2_diameter = "12";
    std::string t1_spacing;
    std::string t1_area;
    std::string t2_spacing;
    std::string t2_area;
    bool direct_area_input = false;  // "Direct reinforcement area input"

    // Design input page: the load.
    std::string shear_load;  // V, kN
    bool load_is_vt = true;
    bool load_is_veff = false;
    bool use_load_factor = true;
    bool use_moments = false;          // "Moments (if required):"
    std::string load_factor = "1.15";  // as shown
    bool load_factor_visible = true;
    std::string moment_x;  // Mx, kNm
    std::string moment_y;  // My, kNm
    bool moment_x_visible = true;
    bool moment_y_visible = true;
    bool use_load_reduction = false;
    std::string reduction_load;  // kN/m²
    bool use_pt_effect = false;
    std::string pt_effect;  // N/mm²
    bool use_forced_spacings = false;
    std::string first_stud_spacing;
    std::string subsequent_stud_spacing;
    bool auto_stud_diameter = false;
    bool rail_too_close_limit_off = true;  // "Turn off rail too close limitation"

    // Voids page: perimeter reductions.
    bool reduce_by_length = false;      // "By perimeter length"
    bool reduce_by_percentage = false;  // "By percentage"
    std::string reduction_percentage;
    // The reductions of perimeters 0 (the column face) to 8, mm.
    std::string reduction_0, reduction_1, reduction_2, reduction_3, reduction_4, reduction_5, reduction_6,
        reduction_7, reduction_8;
    std::string x_reduction;  // Xx reduction (master copy)
    std::string y_reduction;  // Xy reduction (master copy)
    bool voids_apply = false;  // the voids table's Apply switch
    // The voids table: rows 1 to 8, columns 1 to 4 (e, f, g, h in mm).
    std::array<std::array<std::string, 4>, 8> voids{};

    // Link conversion page: the rows 0.5d and U1 to U7 of diameter, number of links and area.
    std::string half_d_diameter, half_d_links, half_d_area;
    std::string u1_diameter, u1_links, u1_area, u2_diameter, u2_links, u2_area, u3_diameter, u3_links, u3_area;
    std::string u4_diameter, u4_links, u4_area, u5_diameter, u5_links, u5_area, u6_diameter, u6_links, u6_area;
    std::string u7_diameter, u7_links, u7_area;
    bool same_link_diameters = true;  // "Use same link diameters"
    bool link_area_input = false;     // "Input link area"

    // Fields whose font is red, by member name ("slab_depth"): a bad entry
    // that blocks the calculate command.
    std::set<std::string> red;
    bool is_red(const char* field) const { return red.count(field) != 0; }

    // The reduction field of perimeter i (0 the column face, 1 to 8).
    const std::string& reduction_field(int i) const;
    std::string& reduction_field(int i);
    // Diameter, number of links and area of link row k (0 the 0.5d row, 1 to 7 U1 to U7).
    const std::string& link_diameter(int k) const;
    const std::string& link_count(int k) const;
    const std::string& link_area(int k) const;
    std::string& link_diameter(int k);
    std::string& link_count(int k);
    std::string& link_area(int k);

    bool operator==(const MainInputs&) const = default;
};

}  // namespace mavrel
