// The whole report of one design to a PDF file: planning, the sheets drawn
// at 600 dpi, the file written.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "../tests/report/report_cases.h"
#include "offscreen_bench.h"
#include "report/report_driver.h"

using namespace mavrel;
using namespace mavrel::report;

namespace {

void report_of_one_design_to_pdf(benchmark::State& bench) {
    const testing::Calculation c = testing::internal_column();
    if (!c.calculated) {
        bench.SkipWithError("the design did not calculate");
        return;
    }
    QTemporaryDir folder;
    const QString file = folder.filePath("report.pdf");
    for (auto _ : bench) {
        const ReportSource source = c.source();
        const ReportPlan plan = plan_report(source);
        const std::string error = print_report(source, plan, {{}, file});
        if (!error.empty()) bench.SkipWithError(error.c_str());
    }
}
BENCHMARK(report_of_one_design_to_pdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return mavrel::bench::run_offscreen_benchmarks(argc, argv); }
