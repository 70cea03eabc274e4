#pragma once

#include <array>
#include <cstdint>

namespace mavrel {

enum class StudSurface : std::uint8_t { Smooth, Ribbed };

// The stud diameters in the order of the defaults window's boxes.
inline constexpr std::array<int, 7> kStudDiameters = {8, 10, 12, 14, 16, 20, 25};

// The standing settings that the design reads: the defaults window's values
// as "defaults.cfg" holds them (filled from that file by the files layer).
struct Settings {
    // Allowed stud diameters, boxes "8 mm" to "25 mm" (8 mm off by default).
    std::array<bool, 7> allowed_diameter = {false, true, true, true, true, true, true};
    bool no_distance_limit_for_cantilevers = false;  // defaults use_pt_effect
    int fyv = 500;                                   // N/mm², 460 or 500
    StudSurface stud_surface = StudSurface::Smooth;
    bool master_copy_mode = false;
    bool limit_wall_return = false;
    // The access code that selects the older rail coding or the rail-code output.
    bool plain_rail_code = false;
    bool extra_dimensions_mode = false;
    // "Add void" on the Voids page (the holes access codes).
    bool add_void_offered = false;
    bool show_help_panel = true;  // the help pictures over the results

    // Largest ticked diameter (read from 8 upwards, the last ticked wins);
    // `fallback` when none is ticked.
    int largest_allowed_diameter(int fallback) const;
    // Smallest ticked diameter; `fallback` when none is ticked.
    int smallest_allowed_diameter(int fallback) const;
    // Exactly one of 10 to 25 mm ticked (8 mm is not counted).
    bool single_diameter_allowed() const;
    // Ticked and made for the stud surface: 14 mm studs come smooth only.
    bool diameter_available(int diameter) const;
};

// Index 1 to 7 of a stud diameter in kStudDiameters; 0 for any other value.
inline int stud_diameter_index(int diameter) {
    for (std::size_t i = 0; i < kStudDiameters.size(); ++i)
        if (kStudDiameters[i] == diameter) return static_cast<int>(i) + 1;
    return 0;
}

inline int Settings::largest_allowed_diameter(int fallback) const {
    int result = fallback;
    for (std::size_t i = 0; i < kStudDiameters.size(); ++i)
        if (allowed_diameter[i]) result = kStudDiameters[i];
    return result;
}

inline int Settings::smallest_allowed_diameter(int fallback) const {
    for (std::size_t i = 0; i < kStudDiameters.size(); ++i)
        if (allowed_diameter[i]) return kStudDiameters[i];
    return fallback;
}

inline bool Settings::single_diameter_allowed() const {
    int count = 0;
    for (std::size_t i = 1; i < kStudDiameters.size(); ++i) count += allowed_diameter[i] ? 1 : 0;
    return count == 1;
}

inline bool Settings::diameter_available(int diameter) const {
    const int index = stud_diameter_index(diameter);
    if (index == 0 || !allowed_diameter[static_cast<std::size_t>(index - 1)]) return false;
    return diameter != 14 || stud_surface == StudSurface::Smooth;
}

}  // namespace mavrel
