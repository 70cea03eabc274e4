/*
 * Looks for a smaller stud diameter that makes the finished design cheaper. For each candidate the
 * rails are recounted on a copy, the resulting layout is priced, and the lowest price is
 * remembered. Only when a candidate beats the current diameter is the design state rewritten and
 * its dependent values computed again.
 */
#include "cost_search.h"

#include <algorithm>
#include <numbers>

#include "rail_code.h"

namespace mavrel {

namespace {

constexpr int kTrialIterationLimit = 10000;

bool priced_index(int diameter) { return diameter >= 10 && diameter <= 25; }

}  // namespace

bool CostCoefficients::prices(int diameter) const {
    // The range test must come first, because it guards the index into the 26-entry table. A
    // diameter of 11 passes it but has a zero entry, so it counts as unpriced.
    return priced_index(diameter) && stud[static_cast<std::size_t>(diameter)] != 0;
}

CostCoefficients load_cost_coefficients() {
    struct Row {
        int diameter;
        double stud, height_step, rail_length, stud_count;
    };
    static constexpr Row kRows[] = {
        {10, 1.0, 0.0336, 0.5454, 0.5035},   {12, 1.181, 0.0344, 0.5454, 0.5035},
        {14, 1.315, 0.0394, 0.5454, 0.5035}, {16, 1.654, 0.0715, 0.5454, 0.5035},
        {20, 2.288, 0.1003, 0.944, 0.5769},  {25, 3.565, 0.1529, 0.944, 0.8391},
    };
    // Entries without a row below stay 0, which prices() reads as having no price.
    CostCoefficients k;
    for (const Row& row : kRows) {
        const auto d = static_cast<std::size_t>(row.diameter);
        k.stud[d] = row.stud;
        k.height_step[d] = row.height_step;
        k.rail_length[d] = row.rail_length;
        k.stud_count[d] = row.stud_count;
    }
    return k;
}

int rails_at_support(const DesignState& s, const SideRails& r) {
    const int studs = s.studs_per_rail;
    int n = 0;
    switch (s.column_position) {
        // With 2 rails on each side and 3 studs per rail this gives 8 + 12 = 20.
        case kInternal: n = r.top + r.bottom + r.left + r.right + 4 * studs; break;
        case kExternalCorner: n = r.top + r.bottom + r.left + r.right + 3 * studs; break;
        case kEdge:
        case kWallEnd: n = r.bottom + r.left + r.right + 2 * studs; break;
        default: n = r.bottom + r.right + studs; break;
    }
    if (s.column_position != kWallEnd && s.column_position != kWallCorner)
        for (const auto count : s.edge_rail_counts) n += count;
    return n;
}

std::optional<double> compute_layout_cost(const DesignState& s, const CostCoefficients& k, int diameter,
                                          const SideRails& rails) {
    if (!k.prices(diameter)) return std::nullopt;
    const auto d = static_cast<std::size_t>(diameter);
    // Part steps are dropped: a height of 215 gives 55 / 20 = 2 steps.
    const int steps = (cut_stud_height(s) - 160) / 20;
    const double studs = s.studs_per_rail;
    // Price of one rail. For 10 mm studs with no height steps, 2 studs and a 300 mm rail: 2 +
    // 0.5454 + 1.007 = 3.5524.
    const double rail_price = (k.stud[d] + steps * k.height_step[d]) * studs +
                              (s.rail_length / 300.0) * k.rail_length[d] + studs * k.stud_count[d];
    return rails_at_support(s, rails) * rail_price;
}

// Each pass checks the areas first and adds rails for them; spacing is looked at only once the
// areas suffice. The trial finishes when no spacing needs another rail, or when the rails stand
// too close together.
RailTrial recount_rails_for_diameter(const DesignState& s, int diameter) {
    RailTrial trial;
    trial.rails = rails_of(s);
    const double area = std::numbers::pi * diameter * diameter / 4.0;
    const int studs_per_rail = s.studs_per_rail;
    const int last = std::min(studs_per_rail, 8);
    const auto& f = s.rail_group_flags;

    while (trial.iterations <= kTrialIterationLimit) {
        int sufficient = 0, inner = 0;
        for (int k = 1; k <= last; ++k) {
            const int studs = perimeter_studs(s, trial.rails, k);
            // From the second perimeter on, the studs of the next inner one count too: 12 own and
            // 8 inner studs of 10 mm provide 20 x 78.54 = 1570.8.
            const double provided = area * (k == 1 ? studs : studs + inner);
            if (provided >= s.required_area[static_cast<std::size_t>(k - 1)]) ++sufficient;
            inner = studs;
        }
        const RailSpacings spacings = rail_spacings_for(s, trial.rails);
        int added = 0;
        if (sufficient == studs_per_rail) {
            // Finished here means only that the trial is over; the caller still prices such a
            // layout as unbuildable.
            if (!rail_gaps_clear(s, trial.rails, spacings, diameter)) {
                trial.rails_too_close = true;
                trial.drawable = false;
                trial.finished = true;
            } else if (!spacings.any_needs_rail()) {
                trial.drawable = true;
                trial.finished = true;
            } else {
                added = add_rails_for_spacing(s, trial.rails, spacings);
            }
        } else {
            added = add_rails_for_area(s, trial.rails, spacings.rail_gap_bottom, spacings.rail_gap_right);
        }
        // Comes after the branches above so that it overrides a drawable result set in the same
        // pass.
        if (f.right_dropped && f.bottom_dropped) trial.drawable = false;
        ++trial.iterations;
        if (trial.finished) break;
        // No rail to add, or more than the tables hold: every further
        // iteration would be the same, so the trial can never finish.
        if (added == 0 || !layout_fits_tables(s, trial.rails)) break;
    }
    return trial;
}

bool cost_search_applies(const DesignState& s, const Settings& settings) {
    return !s.rails_changed_by_user && !s.layout_from_file && s.studs_per_rail > 1 &&
           !settings.single_diameter_allowed();
}

CostSearchResult choose_cost_effective_diameter(DesignState& s, const Settings& settings) {
    return choose_cost_effective_diameter(s, settings, load_cost_coefficients());
}

CostSearchResult choose_cost_effective_diameter(DesignState& s, const Settings& settings, const CostCoefficients& k) {
    CostSearchResult result;
    const int current = s.stud_diameter;
    result.diameter = current;
    // No price for the current diameter (8 mm): nothing smaller to try either.
    const auto current_cost = compute_layout_cost(s, k, current, rails_of(s));
    if (!current_cost) return result;
    result.layout_cost[static_cast<std::size_t>(current)] = *current_cost;
    double cheapest = *current_cost;
    RailTrial best;

    // Each flag depends on the starting diameter, not on earlier candidates: from 25 mm the list
    // is 20, 14, 12 and 10, while 16 is tried only from 20.
    const std::pair<int, bool> candidates[] = {
        {20, current == 25}, {16, current == 20}, {14, current >= 16}, {12, current >= 14}, {10, current >= 12},
    };
    for (const auto& [diameter, tried] : candidates) {
        if (!tried || !settings.diameter_available(diameter)) continue;
        const RailTrial trial = recount_rails_for_diameter(s, diameter);
        double cost = kUnbuildablePrice;
        // A trial that gave up, ended with rails too close or used up the iterations keeps the
        // prohibitive price.
        if (trial.finished && !trial.rails_too_close && trial.iterations <= kTrialIterationLimit - 1)
            cost = compute_layout_cost(s, k, diameter, trial.rails).value_or(kUnbuildablePrice);
        result.layout_cost[static_cast<std::size_t>(diameter)] = cost;
        // A strict comparison, so on equal prices the diameter found earlier, which is the larger
        // one, stays.
        if (cost < cheapest) {
            cheapest = cost;
            result.diameter = diameter;
            best = trial;
        }
    }
    if (result.diameter == current) return result;

    // The new diameter and rails must be stored before the calls below, which get nothing but the
    // state to work from.
    s.stud_diameter = static_cast<std::uint8_t>(result.diameter);
    s.rails_top = best.rails.top;
    s.rails_bottom = best.rails.bottom;
    s.rails_left = best.rails.left;
    s.rails_right = best.rails.right;
    // Together with rails_changed_by_user this makes cost_search_applies return false, so the
    // switched design is not searched again while the flags stand.
    s.layout_from_file = true;
    s.rails_changed_by_user = true;
    s.layout_drawable = best.drawable;
    s.stud_height = cut_stud_height(s);
    compute_rail_spacings(s);
    check_perimeter_areas(s);
    spread_free_edges(s);
    place_rails_on_sides(s);
    s.spacing_within_limit = spacings_within_limit(s);
    result.switched = true;
    return result;
}

}  // namespace mavrel
