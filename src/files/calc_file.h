#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/project.h"

namespace mavrel::files {

template <std::size_t N>
std::array<std::string, N> filled_with(const char* text) {
    std::array<std::string, N> a;
    a.fill(text);
    return a;
}

namespace calc_file_sections {

// "*** Project information ***", lines 1-13.
struct ProjectInformation {
    int result_status = 0;  // 0 to 9
    ProjectStrings project;
    int rails_per_location = 0;
    std::string rail_code;     // empty, or 12 characters
    std::string spacing_text;  // first-stud distance "/" stud spacing
    int number_of_locations = 1;
    bool operator==(const ProjectInformation&) const = default;
};

// The six lines of "*** Input ***" that only a design-mode file has.
struct DesignInput {
    std::string t1_spacing;  // "1" when the areas are entered directly
    std::string t2_spacing;
    std::string t1_area;
    std::string t2_area;
    bool direct_area_input = false;
    int fcu = 30;  // 25, 30, 35 or 40
    bool operator==(const DesignInput&) const = default;
};

// "*** Input ***", lines 14-26 (and 27-32 in design mode).
struct Input {
    bool design_mode = true;
    int column_shape = 0;     // 0 square, 1 circular, 2 rectangular, 99 any wall
    int column_position = 0;  // 0 to 6
    int size_a = 0;           // negative: a wall return found automatically
    int size_b = 0;
    int edge_distance_c = 0;
    int edge_distance_d = 0;
    int slab_depth = 0;
    int top_cover = 0;
    int bottom_cover = 0;
    int main_bar_diameter = 16;       // 8, 10, 12, 16, 20, 25, 32 or 40
    int secondary_bar_diameter = 16;
    std::optional<DesignInput> design;  // design mode only
    bool operator==(const Input&) const = default;
};

// "*** Links ***" (link conversion only): rows 0.5d, U1 ... U7.
struct Links {
    std::array<std::string, 8> diameter{};
    std::array<std::string, 8> count{};
    bool same_diameters = true;
    bool operator==(const Links&) const = default;
};

// "*** Design ***" (design mode only).
struct Design {
    std::string shear_load;
    bool load_is_veff = false;  // "0" Vt, "1" Veff
    double load_factor = 0;     // written "0.00"; 0 when moments are used
    std::string moment_x = "#";  // "#" when moments are not chosen
    std::string moment_y = "#";
    bool load_reduction = false;
    std::string load_reduction_value = "0";
    std::array<bool, 4> side_gap_reset{};
    std::array<bool, 10> rail_group_flags{};
    bool operator==(const Design&) const = default;
};

// "*** Details ***" (both modes).
struct Details {
    int stud_diameter = 0;  // 8, 10, 12, 14, 16, 20, 25; 0 before any layout
    bool auto_diameter = true;
    bool forced_spacings = false;
    std::string forced_first_stud = "0";
    std::string forced_stud_spacing = "0";
    int rails_top = 0, rails_bottom = 0, rails_left = 0, rails_right = 0;
    std::array<int, 8> studs_removed{};          // 0.5d, U1 ... U7
    std::array<bool, 7> allowed_diameters{};     // 8 ... 25 mm
    bool operator==(const Details&) const = default;
};

// "*** Link areas ***" (link conversion only).
struct LinkAreas {
    bool input_link_area = false;
    std::array<std::string, 8> area = filled_with<8>("0");  // "0" while the box is not ticked
    bool operator==(const LinkAreas&) const = default;
};

// "*** Holes ***" (design mode only); its 20 reserved lines are "0".
struct Holes {
    std::array<std::string, 9> reduction = filled_with<9>("0");  // perimeters 0 to 8; "0" for none
    bool by_perimeter_length = false;
    bool operator==(const Holes&) const = default;
};

// "*** Voids ***"; its 7 reserved lines are "0".
struct Voids {
    bool by_percentage = false;
    std::string percentage = "0";
    // Rows 1-8, columns e f g h; "X" for an empty cell.
    std::array<std::array<std::string, 4>, 8> cells = [] {
        std::array<std::array<std::string, 4>, 8> c;
        for (auto& row : c) row = filled_with<4>("X");
        return c;
    }();
    bool apply = false;
    bool operator==(const Voids&) const = default;
};

struct SteelAreaSets {
    int bar_diameter_1 = 0, bar_spacing_1 = 0, bar_diameter_2 = 0, bar_spacing_2 = 0;
    bool operator==(const SteelAreaSets&) const = default;
};

// "*** Other ***".
struct Other {
    bool pt_effect = false;
    std::string pt_effect_value = "0";
    bool minimum_layout_applied = false;
    // Absent in files of versions before 1.399.
    std::optional<std::array<SteelAreaSets, 2>> steel_areas = std::array<SteelAreaSets, 2>{};
    bool operator==(const Other&) const = default;
};

}  // namespace calc_file_sections

// A calculation file (".jzq") as a value: every section and line in file
// order, texts in UTF-8 exactly as the file holds them, placeholders
// included ("#" for no moment, "X" for an empty void cell, "0" for a field
// that was not in use). The file itself is Windows-1252 text, one value a
// line, every line ended by CR LF. Filling the value from the open
// calculation and applying it back are in calc_state.h.
struct CalcFile {
    using ProjectInformation = calc_file_sections::ProjectInformation;
    using DesignInput = calc_file_sections::DesignInput;
    using Input = calc_file_sections::Input;
    using Links = calc_file_sections::Links;
    using Design = calc_file_sections::Design;
    using Details = calc_file_sections::Details;
    using LinkAreas = calc_file_sections::LinkAreas;
    using Holes = calc_file_sections::Holes;
    using Voids = calc_file_sections::Voids;
    using SteelAreaSets = calc_file_sections::SteelAreaSets;
    using Other = calc_file_sections::Other;

    ProjectInformation project_information;
    Input input;
    std::optional<Links> links;
    std::optional<Design> design;
    Details details;
    std::optional<LinkAreas> link_areas;
    std::optional<Holes> holes;
    std::array<bool, 4> side_rotation{};  // all clear in a file without the section
    double version = 0;                   // 0 in a file without "*** Version ***"
    std::optional<Voids> voids;           // from version 1.221
    std::optional<Other> other;           // from version 1.302

    bool operator==(const CalcFile&) const = default;
};

// Section heads.
inline constexpr std::string_view kProjectHead = "*** Project information ***";
inline constexpr std::string_view kInputHead = "*** Input ***";
inline constexpr std::string_view kLinksHead = "*** Links ***";
inline constexpr std::string_view kDesignHead = "*** Design ***";
inline constexpr std::string_view kDetailsHead = "*** Details ***";
inline constexpr std::string_view kLinkAreasHead = "*** Link areas ***";
inline constexpr std::string_view kHolesHead = "*** Holes ***";
inline constexpr std::string_view kRotationHead = "*** Rotation ***";
inline constexpr std::string_view kVersionHead = "*** Version ***";
inline constexpr std::string_view kVoidsHead = "*** Voids ***";
inline constexpr std::string_view kOtherHead = "*** Other ***";

// Lines of a whole file of the current format.
inline constexpr int kDesignFileLines = 172;
inline constexpr int kLinkFileLines = 141;

// The first file versions that hold the Voids section, the Other section and
// the steel-area lines; compared in thousandths, as the versions are written.
inline constexpr int kVoidsVersion = 1221;
inline constexpr int kOtherVersion = 1302;
inline constexpr int kSteelAreasVersion = 1399;
int version_thousandths(double version);

// The file's bytes (Windows-1252, CR LF). Every section of the current
// format is written, those of the other mode left out; a section the value
// lacks is written as a new calculation would have it.
std::string write_calc_file(const CalcFile& file);

// Why the value cannot be written so that it reads back the same: a text
// holding a line break or a control character, or a character Windows-1252
// lacks; a name that cannot be a folder or file name. Empty when it can.
// `check_names` is off for a batch run's "N/A" fields, which name no folder.
std::string calc_file_fault(const CalcFile& file, bool check_names = true);

// A line of a file that is not what it should be.
struct FileProblem {
    int line = 0;  // 1-based; 0 for the file as a whole
    std::string reason;
};

struct CalcFileParse {
    std::optional<CalcFile> file;  // set exactly when the whole file is sound
    FileProblem problem;
};

// Reads and checks the whole file before anything uses it: every head line,
// every flag ("0" or "1"), every code against its list, every number within
// the range of the table it will index, every name that becomes a path.
// Lines the file's version does not hold are not asked for; from version
// 1.399 on the file must end after its last section. Decimal numbers are
// read with "." or ",".
CalcFileParse parse_calc_file(std::string_view bytes);

}  // namespace mavrel::files
