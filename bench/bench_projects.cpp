// The project tree as the engineer waits for it, in turn beside an empty
// projects folder, beside 20 jobs of one calculation and beside the same 20
// jobs of 500 calculations each (10,000; the ratio of the last two is what
// the calculations cost): the refresh of the tree with the index, the index
// alone as a batch run makes it, and one calculation opened from the tree
// and designed again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>

#include "design/messages.h"
#include "projects_folder.h"
#include "ui/program/app_context.h"
#include "ui/main_window/main_form.h"
#include "ui/program/program.h"
#include "ui/project/project_page.h"
#include "ui/project/project_windows.h"

using namespace mavrel;

namespace {

constexpr int kJobs = 20;

// A started window beside the full projects folder.
struct Projects {
    RecordingMessages messages;
    std::unique_ptr<ui::Program> program;
    ui::MainForm* form = nullptr;
    QString full, few, empty;

    Projects()
        : full(QDir::homePath() + "/Full/Calcs"), few(QDir::homePath() + "/Few/Calcs"),
          empty(QDir::homePath() + "/Empty/Calcs") {
        QDir().mkpath(empty);
        bench::use_projects_folder(QDir::homePath() + "/Full");
        program = std::make_unique<ui::Program>(QStringList{"mavrel"}, &messages);
        form = &bench::start_window(*program);
        bench::fill_projects_folder(*form, few, kJobs, 1);
        bench::fill_projects_folder(*form, full, kJobs);
    }
    ui::ProjectPage& page() { return program->project_windows().project_page(); }
};

// Made on first use, ended before the application ends.
std::unique_ptr<Projects> shared_projects;
Projects& projects() {
    if (!shared_projects) shared_projects = std::make_unique<Projects>();
    return *shared_projects;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// `run` beside the empty, the few, the empty and the full folder in turn;
// the iteration's time is the full one's.
template <typename F>
void alternate(benchmark::State& state, F&& run) {
    Projects& p = projects();
    ui::AppContext& app = p.program->context();
    std::vector<double> none, few, beside;
    for (auto _ : state) {
        // Each after the empty one, so that each rewrites the index.
        for (const QString& root : {p.empty, p.few, p.empty, p.full}) {
            app.projects_root = root;
            const auto start = std::chrono::steady_clock::now();
            run(p);
            (root == p.empty ? none : root == p.few ? few : beside)
                .push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.SetIterationTime(beside.back());
    }
    app.projects_root = p.full;
    state.counters["none_ms"] = median(none) * 1000;
    state.counters["few_ms"] = median(few) * 1000;
    state.counters["beside_ms"] = median(beside) * 1000;
    state.counters["ratio"] = median(beside) / median(few);
}

// The refresh command: the tree view refilled from the disk, with the index.
void BM_RefreshTreeInTheWindow(benchmark::State& state) {
    alternate(state, [](Projects& p) {
        p.page().rebuild_project_tree();
        QApplication::processEvents();
    });
}
BENCHMARK(BM_RefreshTreeInTheWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// The index as a batch run and every save rewrite it.
void BM_RebuildProjectIndex(benchmark::State& state) {
    alternate(state, [](Projects& p) { ui::rebuild_project_index(p.program->context(), p.messages); });
}
BENCHMARK(BM_RebuildProjectIndex)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// A double click on a calculation of the tree: the file read and checked,
// the inputs put in, the design run again and the result and layout shown.
void BM_OpenFromTreeAndRedesign(benchmark::State& state) {
    Projects& p = projects();
    p.page().rebuild_project_tree();
    if (!p.page().select_node_by_text("C7")) {
        state.SkipWithError("no calculation C7 in the tree");
        return;
    }
    p.messages.messages.clear();
    for (auto _ : state) {
        p.form->set_calculation_modified(false);
        p.page().open_from_tree();
    }
    if (!p.messages.messages.empty()) state.SkipWithError(p.messages.messages.front().text.c_str());
    if (p.form->state().rail_code.empty()) state.SkipWithError("the opened design has no rail");
}
BENCHMARK(BM_OpenFromTreeAndRedesign)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return mavrel::bench::run_window_benchmarks(argc, argv, [] { shared_projects.reset(); });
}
