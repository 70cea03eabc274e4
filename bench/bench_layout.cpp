#include <benchmark/benchmark.h>

#include "bench_cases.h"
#include "design/cost_search.h"
#include "design/layout.h"

using namespace mavrel;

namespace {

// Internal 400 mm column, d = 220 mm, four stud perimeters: the solver takes
// 16 mm with a rail a side; the search prices 14, 12 and 10 mm, each with the
// rails it needs, and switches to 14 mm with two rails more.
DesignState internal_column() {
    DesignState s = bench::internal_column_400();
    s.slab_depth = 300;
    s.top_cover = 25;
    s.bottom_cover = 25;
    return s;
}

void lay_out(DesignState& s, const DesignInputs& in, MessageSink& messages) {
    s.rails_changed_by_user = false;
    s.layout_from_file = false;
    s.layout_drawable = true;
    solve_minimum_layout(s);
    solve_rail_layout(s, in, messages);
    spread_free_edges(s);
    place_rails_on_sides(s);
}

void BM_SolverAndCheaperDiameterSearch(benchmark::State& state) {
    DesignState s = internal_column();
    const Settings settings;
    const MainInputs form;
    const DesignInputs in{form, settings};
    SilentMessages messages;
    for (auto _ : state) {
        lay_out(s, in, messages);
        const CostSearchResult result = choose_cost_effective_diameter(s, settings);
        benchmark::DoNotOptimize(result);
    }
    state.counters["diameter"] = s.stud_diameter;
    state.counters["rails"] = s.rails_top + s.rails_bottom + s.rails_left + s.rails_right;
}
BENCHMARK(BM_SolverAndCheaperDiameterSearch);

void BM_SolverOnly(benchmark::State& state) {
    DesignState s = internal_column();
    const Settings settings;
    const MainInputs form;
    const DesignInputs in{form, settings};
    SilentMessages messages;
    for (auto _ : state) {
        lay_out(s, in, messages);
        benchmark::DoNotOptimize(s.rails_top);
    }
    state.counters["diameter"] = s.stud_diameter;
    state.counters["rails"] = s.rails_top + s.rails_bottom + s.rails_left + s.rails_right;
}
BENCHMARK(BM_SolverOnly);

}  // namespace

BENCHMARK_MAIN();
