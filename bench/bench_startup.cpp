// From the start of the program's start-up to its main window first painted,
// on the offscreen platform (the process start and QApplication are the bare
// Qt program's share, measured by batch_run_cost.py): with no projects
// folder, and beside an empty one and one of 10,000 calculations in turn,
// whose ratio is the cost of the calculations to the start. On an X display
// (QT_QPA_PLATFORM=xcb) the start includes showing the splash window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include <chrono>

#include "design/messages.h"
#include "projects_folder.h"
#include "ui/main_window/main_form.h"
#include "ui/program/program.h"

using namespace mavrel;

namespace {

class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Seconds from the start to the main window painted.
double start_to_first_shown() {
    const auto start = std::chrono::steady_clock::now();
    RecordingMessages messages;
    ui::Program program(QStringList{"mavrel"}, &messages);
    FirstPaint paint;
    program.start();
    program.main_form().installEventFilter(&paint);
    while (!paint.painted) QApplication::processEvents();
    const auto shown = std::chrono::steady_clock::now();
    program.main_form().removeEventFilter(&paint);
    return std::chrono::duration<double>(shown - start).count();
}

void BM_StartToFirstShown(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(start_to_first_shown());
}
BENCHMARK(BM_StartToFirstShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Alternating starts beside the empty folder and the full one.
void BM_StartBesideProjects(benchmark::State& state) {
    const QString empty = QDir::homePath() + "/Empty", full = QDir::homePath() + "/Full";
    const int jobs = static_cast<int>(state.range(0)) / 500;
    {
        bench::use_projects_folder(full);
        RecordingMessages messages;
        ui::Program program(QStringList{"mavrel"}, &messages);
        bench::fill_projects_folder(bench::start_window(program), full + "/Calcs", jobs);
    }
    std::vector<double> none, beside;
    for (auto _ : state) {
        bench::use_projects_folder(empty);
        none.push_back(start_to_first_shown());
        bench::use_projects_folder(full);
        const double t = start_to_first_shown();
        beside.push_back(t);
        state.SetIterationTime(t);
    }
    std::sort(none.begin(), none.end());
    std::sort(beside.begin(), beside.end());
    state.counters["none_ms"] = none[none.size() / 2] * 1000;
    state.counters["beside_ms"] = beside[beside.size() / 2] * 1000;
    state.counters["ratio"] = beside[beside.size() / 2] / none[none.size() / 2];
}
BENCHMARK(BM_StartBesideProjects)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless a platform is given: QT_QPA_PLATFORM=xcb on an X
    // display measures the start as a user sees it, splash window included.
    QTemporaryDir home;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    test::use_offscreen_home(home);
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
