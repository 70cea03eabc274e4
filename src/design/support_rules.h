#pragma once

#include <optional>
#include <string>
#include <vector>

#include "inputs.h"

namespace mavrel {

// The rules of the input pages that decide, kept apart from the widgets so
// that each is one function with a table of cases.

// Which of b, c, d show for a support, and the load-factor list and moment
// fields as the load buttons leave them (into the snapshot's visible flags).
void show_support_fields(MainInputs& inputs, int shape, int position, bool width_only_wall);

// A support has a size: a, and b where the support shows it (a rectangular
// column, a wall's thickness), above 0. Why not, as the calculate command
// says it; "" when it has. The calculation-file reader holds its lines to
// the same rule, so that what is designed and saved opens again.
std::string support_size_fault(const MainInputs& inputs, int shape);

// The load-factor list of a position and its default choice.
std::vector<std::string> load_factor_items(int position);
std::string default_load_factor(int position);

// Moments Mx and My are taken at internal and edge columns and wall ends only.
bool moments_allowed(int position);

// Area of bars per metre width, 1000 / s x pi d² / 4 (mm²/m), for whole-number
// diameter and spacing in mm; nothing for a spacing of 0 or below.
std::optional<double> bar_area_per_metre(int diameter, int spacing);

// The slab's own weight per m², h / 1000 x 23.544 kN/m³, the default load reduction.
double slab_self_weight(int slab_depth);

// The steel area calculator: two bar sets of one layer, combined.
struct SteelSets {
    std::optional<double> area_1, area_2;
    int diameter_1 = 0, diameter_2 = 0;
    bool average = true;  // "Average (combined) area", else "Additional area"
};
struct SteelResult {
    int diameter = 0;
    double area = 0;
};
std::optional<SteelResult> combined_steel_area(const SteelSets& sets);

// The help pictures of the fields, by support type ("" where the field has none).
std::string support_help_picture(int shape, int position, bool link_mode, bool width_only_wall);
std::string load_help_picture(int shape, int position, bool veff);
std::string moment_help_picture(int shape, int position);
std::string load_reduction_help_picture(int shape);
std::string bars_help_picture(int layer, bool link_mode, bool direct_area);
std::string area_help_picture(int layer, bool read_only);
std::string hole_help_picture(int shape);

}  // namespace mavrel
