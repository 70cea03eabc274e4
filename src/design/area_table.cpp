/*
 * Fills the stud area table, one row per perimeter, and records whether the provided areas cover
 * the required ones.
 */
#include "layout.h"
#include "number_format.h"

namespace mavrel {

void fill_area_table(DesignState& s) {
    static constexpr const char* kTitles[8] = {"0.5d", "U1", "U2", "U3", "U4", "U5", "U6", "U7"};
    s.areas_sufficient = true;
    for (std::size_t k = 1; k <= 8; ++k) {
        const double required = s.required_area[k - 1];
        // A required area of 0 skips the perimeter: its cells stay as they were and it cannot
        // clear areas_sufficient.
        if (required == 0) continue;
        auto& row = s.area_table.cells[k - 1];
        row[3] = fmt2(required);
        row[2] = fmt2(s.provided_area[k]);
        // A perimeter's area comes from its own studs and those inside it.
        const int own = s.studs_per_perimeter[k];
        if (k == 1) {
            row[1] = fmt_int(own);
        } else {
            const int inner = s.studs_per_perimeter[k - 1];
            // With 8 inner studs and 12 of its own the cell reads "8 + 12 = 20".
            row[1] = fmt_int(inner) + " + " + fmt_int(own) + " = " + fmt_int(inner + own);
        }
        row[0] = kTitles[k - 1];
        if (s.provided_area[k] < required) s.areas_sufficient = false;
    }
}

}  // namespace mavrel
