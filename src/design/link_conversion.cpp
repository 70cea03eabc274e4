/*
 * Fills required_area for rows 0 to 7, from link diameters and counts or, when link_area_input is
 * set, from typed areas. Row 0 stands alone, and each later row adds the row inside it. Form
 * fields are rewritten as text along the way, so state and form change together.
 */
#include "link_conversion.h"

#include <optional>

#include "formulas.h"
#include "number_format.h"
#include "text_number.h"

namespace mavrel {

double link_area(int diameter, int links) {
    return static_cast<double>(links * formulas::kPi * diameter * diameter / 4);
}

namespace {

// Gives nothing unless both fields parse as whole numbers, which lets the caller tell an unfilled
// row from a zero area.
std::optional<double> row_area(const MainInputs& in, int k) {
    const auto d = parse_whole_number(in.link_diameter(k));
    const auto n = parse_whole_number(in.link_count(k));
    if (!d || !n) return std::nullopt;
    return link_area(*d, *n);
}

}  // namespace

// Empty or unreadable U1 counts as 0 and yields 0; U1 = 1000 gives 400.
void follow_u1_area(DesignState& s, MainInputs& in) {
    double u1 = 0;
    if (!in.u1_area.empty()) {
        if (auto v = parse_number(in.u1_area)) u1 = *v;
    }
    s.required_area[0] = 0.4 * u1;
    in.half_d_area = fmt2(s.required_area[0]);
}

void calculate_link_area(DesignState& s, MainInputs& in) {
    const bool typed = in.link_area_input;
    if (auto a0 = row_area(in, 0)) {
        if (!typed) {
            s.required_area[0] = *a0;
            in.half_d_area = fmt2(*a0);
        }
    } else if (!typed) {
        in.half_d_area.clear();
    }
    for (int k = 1; k <= 7; ++k) {
        const auto here = row_area(in, k);
        const auto inside = row_area(in, k - 1);
        if (here && inside) {
            if (!typed) {
                // With 4 links of 10 inside and 8 of 10 here, required_area is 314.16 + 628.32 =
                // 942.48, while the field shows 628.32 alone.
                s.required_area[static_cast<std::size_t>(k)] = *here + *inside;
                in.link_area(k) = fmt2(*here);
            }
            if (in.same_link_diameters) in.link_diameter(k) = in.half_d_diameter;
        } else {
            if (!typed) in.link_area(k).clear();
            if (in.same_link_diameters) in.link_diameter(k).clear();
        }
    }
    if (!typed) return;
    follow_u1_area(s, in);
    // A typed area counts with the row inside it; an empty or bad inside row counts as 0.
    for (int k = 1; k <= 7; ++k) {
        // A skipped row keeps the required_area it already had.
        if (in.link_area(k).empty()) continue;
        const auto here = parse_number(in.link_area(k));
        if (!here) continue;
        const auto inside = parse_number(in.link_area(k - 1));
        s.required_area[static_cast<std::size_t>(k)] = *here + (inside ? *inside : 0.0);
    }
}

}  // namespace mavrel
