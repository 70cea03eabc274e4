// The rail schedule of a floor of 10,000 calculations, as the program files
// them (each with its ".asr" and ".arr"; copies of seven designs the window
// designed and saved): the files collected and read, the take-off built,
// and the whole schedule (200 overview sheets and the take-off) printed to a
// PDF file; also the export file.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "design/messages.h"
#include "projects_folder.h"
#include "report/schedule_sheets.h"

using namespace mavrel;

namespace {

constexpr int kCalculations = 10000;

// The floor folder, made on first use.
QString floor_folder() {
    // Kept for the whole process, so the benchmarks share one folder and whichever runs first pays
    // for filling it.
    static QString folder;
    if (!folder.isEmpty()) return folder;
    const QString projects = QDir::homePath() + "/Projects";
    // Must come before the Program is made, because the start reads its projects folder from the
    // defaults file written here.
    bench::use_projects_folder(projects);
    RecordingMessages messages;
    ui::Program program(QStringList{"mavrel"}, &messages);
    ui::MainForm& form = bench::start_window(program);
    const QString calcs = projects + "/Calcs";
    // Has to spell the path that save_calculation makes from the project fields below; copy_file
    // drops its errors, so a mismatch would leave the floor short without a message.
    folder = calcs + "/P1, Job.job/Building A.job/Floor 1.job";
    constexpr int kDesigns = 7;
    for (int d = 0; d < kDesigns; ++d) {
        bench::design_internal_column(form);
        // Set after design_internal_column, which puts 2400 here on each pass; the seven designs
        // run from 1600 (D0) to 2800 (D6).
        bench::child<QLineEdit>(&form, "Edit26")->setText(QString::number(1600 + 200 * d));
        form.refresh_controls();
        form.run_calculation();
        form.project = {"P1", "Job", "", "D" + std::to_string(d), "", "A", "1"};
        form.save_calculation(".jzq", calcs);
    }
    // The seven saved designs count towards the total, so copying starts at 7: C00007 comes from
    // D0 and C09999 from D3 (9999 % 7).
    for (int i = kDesigns; i < kCalculations; ++i)
        for (const char* ext : {".jzq", ".asr", ".arr"})
            bench::copy_file(QStringLiteral("%1/D%2%3").arg(folder).arg(i % kDesigns).arg(ext),
                             QStringLiteral("%1/C%2%3").arg(folder).arg(i, 5, 10, QChar('0')).arg(ext));
    return folder;
}

report::ScheduleSource source_of(const QString& folder) {
    report::ScheduleSource source;
    source.rows = files::read_schedule_rows(files::collect_calculation_files(folder));
    source.place = files::building_and_floor(folder, QDir::homePath() + "/Projects");
    // Works from the rows, so they must be read first.
    report::take_project_from_rows(source);
    return source;
}

void BM_ScheduleOf10000CalculationsToPdf(benchmark::State& bench) {
    // Fetched before the loop, which keeps the making of the files out of the timing.
    const QString folder = floor_folder();
    const QString file = QDir::homePath() + "/schedule.pdf";
    for (auto _ : bench) {
        // source_of is called inside the loop so that each iteration collects and reads the files
        // again.
        const std::string error = report::print_schedule(source_of(folder), {{}, file});
        if (!error.empty()) bench.SkipWithError(error.c_str());
    }
}
// Wall-clock time, so that waiting for the disk counts too.
BENCHMARK(BM_ScheduleOf10000CalculationsToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScheduleOf10000CalculationsRead(benchmark::State& bench) {
    const QString folder = floor_folder();
    for (auto _ : bench) {
        const std::vector<files::ScheduleRow> rows = files::read_schedule_rows(files::collect_calculation_files(folder));
        benchmark::DoNotOptimize(files::build_take_off(rows, true));
    }
}
BENCHMARK(BM_ScheduleOf10000CalculationsRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScheduleExportOf10000Calculations(benchmark::State& bench) {
    const QString folder = floor_folder();
    for (auto _ : bench) {
        const std::vector<files::ScheduleRow> rows = files::read_schedule_rows(files::collect_calculation_files(folder));
        // The same building and floor as the saved designs carry.
        const files::ScheduleExport e = files::schedule_export_text(rows, {"A", "1"});
        if (!files::write_schedule_export(folder, e.text).empty()) bench.SkipWithError("not written");
    }
}
BENCHMARK(BM_ScheduleExportOf10000Calculations)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// No before_exit is needed: floor_folder ends its Program before it returns and keeps only a path.
int main(int argc, char** argv) { return bench::run_window_benchmarks(argc, argv); }
