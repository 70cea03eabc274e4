#include <benchmark/benchmark.h>

#include "design/design.h"
#include "../tests/design/design_fixture.h"

using namespace mavrel;

// One whole design pass of an internal column that needs four stud
// perimeters: the window's snapshot in, the lines and the buffer text out.
static void BM_DesignPassFourPerimeters(benchmark::State& bench) {
    const MainInputs in = test::internal_column();
    const Settings settings;
    DesignState s;
    for (auto _ : bench) {
        run_design_pass(s, DesignInputs{in, settings});
        benchmark::DoNotOptimize(s.lines.buffer().data());
    }
    bench.counters["lines"] = s.lines.calc_row();
}
BENCHMARK(BM_DesignPassFourPerimeters);

BENCHMARK_MAIN();
