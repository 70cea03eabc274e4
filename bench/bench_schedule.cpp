// The rail schedule of a folder of 1,000 calculations: the files collected
// and read, the take-off built, and the whole schedule (20 overview sheets
// and the take-off) printed to a PDF file; also the export file.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "../tests/files/schedule_tree.h"
#include "offscreen_bench.h"
#include "report/schedule_sheets.h"

using namespace mavrel;

namespace {

QString folder_of_1000(QTemporaryDir& dir) {
    const QString folder = dir.path() + "/P1, Job.job/Building A.job/Floor 1.job";
    for (int i = 0; i < 1000; ++i) {
        files::testing::ScheduleCalc c;
        c.column = "C" + std::to_string(i);
        c.rail_code = "S" + std::to_string(3 + i % 7) + "D222/900";
        files::testing::write_schedule_calc(folder, QString("C%1.jzq").arg(i, 4, 10, QChar('0')),
                                            files::testing::schedule_calc_bytes(c));
    }
    return folder;
}

void schedule_of_1000_calculations_to_pdf(benchmark::State& bench) {
    QTemporaryDir dir;
    const QString folder = folder_of_1000(dir);
    const QString file = dir.filePath("schedule.pdf");
    for (auto _ : bench) {
        report::ScheduleSource source;
        source.rows = files::read_schedule_rows(files::collect_calculation_files(folder));
        source.place = files::building_and_floor(folder, dir.path());
        report::take_project_from_rows(source);
        const std::string error = report::print_schedule(source, {{}, file});
        if (!error.empty()) bench.SkipWithError(error.c_str());
    }
}
BENCHMARK(schedule_of_1000_calculations_to_pdf)->Unit(benchmark::kMillisecond);

void schedule_of_1000_calculations_read(benchmark::State& bench) {
    QTemporaryDir dir;
    const QString folder = folder_of_1000(dir);
    for (auto _ : bench) {
        const std::vector<files::ScheduleRow> rows = files::read_schedule_rows(files::collect_calculation_files(folder));
        benchmark::DoNotOptimize(files::build_take_off(rows, true));
    }
}
BENCHMARK(schedule_of_1000_calculations_read)->Unit(benchmark::kMillisecond);

void schedule_export_of_1000_calculations(benchmark::State& bench) {
    QTemporaryDir dir;
    const QString folder = folder_of_1000(dir);
    for (auto _ : bench) {
        const std::vector<files::ScheduleRow> rows = files::read_schedule_rows(files::collect_calculation_files(folder));
        const files::ScheduleExport e = files::schedule_export_text(rows, {"A", "1"});
        if (!files::write_schedule_export(folder, e.text).empty()) bench.SkipWithError("not written");
    }
}
BENCHMARK(schedule_export_of_1000_calculations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return mavrel::bench::run_offscreen_benchmarks(argc, argv); }
