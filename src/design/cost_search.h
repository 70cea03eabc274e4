#pragma once

#include <array>
#include <optional>

#include "layout.h"
#include "settings.h"
#include "state.h"

namespace mavrel {

// The cheaper-diameter search: after a fresh design, the layout of each
// smaller allowed stud diameter (with the rails that diameter needs) is priced
// against the chosen one, and the design switches to the cheapest. Prices are
// relative (a 10 mm stud at the base height costs 1.0) and never shown.

// Per-diameter price coefficients, indexed by the stud diameter in mm. Only
// 10, 12, 14, 16, 20 and 25 mm are priced; every other entry is 0.
struct CostCoefficients {
    std::array<double, 26> stud{};         // one stud at the base stud height
    std::array<double, 26> height_step{};  // one stud, each full 20 mm above 160 mm
    std::array<double, 26> rail_length{};  // one rail, per 300 mm of its length
    std::array<double, 26> stud_count{};   // one stud, further
    bool prices(int diameter) const;
};
CostCoefficients load_cost_coefficients();

// A candidate that cannot be laid out is priced out of the race.
inline constexpr double kUnbuildablePrice = 100000;

// Rails at one location for these rails per side (the rule of the rails
// shown under "No of rails:").
int rails_at_support(const DesignState& s, const SideRails& rails);
// Price of the layout with these rails and this diameter; nothing for a
// diameter without coefficients. The rail length is the one on screen.
std::optional<double> compute_layout_cost(const DesignState& s, const CostCoefficients& k, int diameter,
                                          const SideRails& rails);

// The rails a diameter needs, found from the rails on screen by adding rails
// until every perimeter has its area and every spacing is within 1.5 d.
// Works on its own copy: the state is not changed.
struct RailTrial {
    SideRails rails;
    bool finished = false;         // the trial came to a layout (or to rails too close)
    bool rails_too_close = false;  // ... that has rails closer than 3 x diameter + 40
    bool drawable = false;
    int iterations = 0;
};
RailTrial recount_rails_for_diameter(const DesignState& s, int diameter);

struct CostSearchResult {
    bool switched = false;              // stud_diameter and the rails changed
    int diameter = 0;                   // the cheapest diameter
    std::array<double, 26> layout_cost{};  // the price of each diameter priced
};

// Whether the search runs after this design: a fresh solved layout (not
// loaded, not changed by hand) with more than one stud per rail and more than
// one diameter allowed.
bool cost_search_applies(const DesignState& s, const Settings& settings);

// The search. Candidates are the smaller diameters that are allowed and made
// for the stud surface: 20 mm from 25, 16 from 20, 14 from 16 and up, 12 from
// 14 and up, 10 from 12 and up; an equal price keeps the current diameter.
// On a switch it sets stud_diameter, the rails, their spacings, tables and
// areas, spacing_within_limit, layout_from_file and rails_changed_by_user;
// otherwise the state is left exactly as it was.
CostSearchResult choose_cost_effective_diameter(DesignState& s, const Settings& settings);
CostSearchResult choose_cost_effective_diameter(DesignState& s, const Settings& settings, const CostCoefficients& k);

}  // namespace mavrel
