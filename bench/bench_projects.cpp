// The project tree as the engineer waits for it: rebuilt from 1,000
// calculation files in 50 job folders with the index, and one calculation
// opened from the tree and designed again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "design/messages.h"
#include "files/defaults_file.h"
#include "files/project_tree.h"
#include "ui/app_context.h"
#include "ui/disclaimer_window.h"
#include "ui/info_windows.h"
#include "ui/main_form.h"
#include "ui/program.h"
#include "ui/project_tree_page.h"
#include "ui/project_windows.h"
#include "window_bench.h"

using namespace mavrel;

namespace {

constexpr int kJobs = 50;
constexpr int kCalculationsPerJob = 20;

QString data_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Mavrel software data";
}

// A started window with the internal 600 mm column designed and saved as
// "Job 00, Tower/C0.jzq"; the other 999 files are copies of it.
struct Projects {
    RecordingMessages messages;
    std::unique_ptr<ui::Program> program;
    ui::MainForm* form = nullptr;
    QString calcs;

    Projects() {
        const QString projects = QDir::homePath() + "/Projects";
        QDir().mkpath(projects);
        QDir().mkpath(data_folder());
        files::Defaults d;
        d.projects_folder = projects.toStdString();
        files::write_defaults(data_folder(), d);
        program = std::make_unique<ui::Program>(QStringList{"mavrel"}, &messages);
        form = &bench::start_window(*program);
        calcs = program->context().projects_root;
        bench::design_internal_column(*form);
        form->project = {"Job 00", "Tower", "", "C0", "", "", ""};
        form->save_calculation(".jzq", calcs);
        const QString first = calcs + "/Job 00, Tower.job/C0.jzq";
        for (int j = 0; j < kJobs; ++j) {
            const QString job = QStringLiteral("Job %1, Tower.job").arg(j, 2, 10, QChar('0'));
            QDir(calcs).mkdir(job);
            QFile data(calcs + "/" + job + "/data.inf");
            if (data.open(QIODevice::WriteOnly)) data.write(QStringLiteral("Job %1\r\nTower\r\n\r\n").arg(j).toLatin1());
            for (int c = 0; c < kCalculationsPerJob; ++c)
                QFile::copy(first, QStringLiteral("%1/%2/C%3.jzq").arg(calcs, job).arg(c));
        }
    }
};

// Made on first use, ended before the application ends.
std::unique_ptr<Projects> shared_projects;
Projects& projects() {
    if (!shared_projects) shared_projects = std::make_unique<Projects>();
    return *shared_projects;
}

// The files layer alone: the scan of the disk and the index rewritten.
void BM_ScanTreeAndWriteIndex(benchmark::State& state) {
    Projects& p = projects();
    const QString index = data_folder() + "/dbase.inf";
    std::size_t nodes = 0;
    for (auto _ : state) {
        const files::ProjectNode tree = files::scan_project_tree(p.calcs);
        files::write_project_index(tree, index);
        nodes = files::nodes_in_order(tree).size();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_ScanTreeAndWriteIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// The refresh command: the tree view refilled from the disk, with the index.
void BM_RefreshTreeInTheWindow(benchmark::State& state) {
    Projects& p = projects();
    ui::ProjectTreePage& page = p.program->project_windows().tree_page();
    for (auto _ : state) {
        page.rebuild_project_tree();
        QApplication::processEvents();
    }
    int items = 0;
    for (QTreeWidgetItemIterator it(p.form->project_tree); *it; ++it) ++items;
    state.counters["items"] = items;
    if (items != 1 + kJobs * (1 + kCalculationsPerJob)) state.SkipWithError("the tree is not the one on disk");
}
BENCHMARK(BM_RefreshTreeInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// A double click on a calculation of the tree: the file read and checked,
// the inputs put in, the design run again and the result and layout shown.
void BM_OpenFromTreeAndRedesign(benchmark::State& state) {
    Projects& p = projects();
    ui::ProjectTreePage& page = p.program->project_windows().tree_page();
    page.rebuild_project_tree();
    const auto found = p.form->project_tree->findItems("C7", Qt::MatchFixedString | Qt::MatchRecursive);
    if (found.isEmpty()) {
        state.SkipWithError("no calculation C7 in the tree");
        return;
    }
    p.form->project_tree->setCurrentItem(found.front());
    p.messages.messages.clear();
    for (auto _ : state) {
        p.form->calculation_modified = false;
        page.open_from_tree();
    }
    if (!p.messages.messages.empty()) state.SkipWithError(p.messages.messages.front().text.c_str());
    if (p.form->state().rail_code.empty()) state.SkipWithError("the opened design has no rail");
}
BENCHMARK(BM_OpenFromTreeAndRedesign)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return mavrel::bench::run_window_benchmarks(argc, argv, [] { shared_projects.reset(); });
}
