// One hand change of a drawn layout, as the engineer feels it: a rail added
// to a side and taken off again, each with its redraw.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QToolButton>

#include "design/messages.h"
#include "ui/info/disclaimer_window.h"
#include "ui/info/info_windows.h"
#include "ui/main_window/main_form.h"
#include "ui/program/program.h"
#include "ui/layout/layout_panel.h"
#include "window_bench.h"

using namespace mavrel;

namespace {

// The internal 600 mm column in a 300 mm slab of the window tests, designed.
struct DesignedWindow {
    RecordingMessages messages;
    ui::Program program{QStringList{"mavrel"}, &messages};
    ui::MainForm* form = nullptr;

    DesignedWindow() {
        form = &bench::start_window(program);
        // A fresh home is asked for its projects folder; the change below needs none.
        messages.messages.clear();
        bench::design_internal_column(*form);
        QApplication::processEvents();
    }
};

// Add a rail on top, then take it off again: two commands, each laying the
// rails, drawing the layout picture, refilling the area table and the status
// box. `everything` also counts what follows in the event loop: the window's
// repaint of what changed and the stud and rail record files, written after
// the frame.
void add_then_remove(benchmark::State& state, bool everything) {
    DesignedWindow w;
    if (!w.form->state().status.enabled || w.form->state().status.colour != StatusColour::Amber) {
        state.SkipWithError("the design has no layout to change");
        return;
    }
    auto* add = w.form->findChild<QToolButton*>(ui::LayoutPanel::kRailButtonNames[0]);
    auto* remove = w.form->findChild<QToolButton*>(ui::LayoutPanel::kRailButtonNames[1]);
    const int rails = w.form->state().rails_top;
    add->click();
    if (w.form->state().rails_top != rails + 1) {
        state.SkipWithError(add->isEnabled() ? "the add button changed nothing" : "the add button is disabled");
        return;
    }
    remove->click();
    QApplication::processEvents();
    const auto settle = [&] {
        if (!everything) state.PauseTiming();
        QApplication::processEvents();
        if (!everything) state.ResumeTiming();
    };
    for (auto _ : state) {
        add->click();
        settle();
        remove->click();
        settle();
    }
    if (!w.messages.messages.empty()) state.SkipWithError(w.messages.messages.front().text.c_str());
    // items_per_second: commands a second.
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_AddThenRemoveRail(benchmark::State& state) { add_then_remove(state, false); }
BENCHMARK(BM_AddThenRemoveRail)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_AddThenRemoveRailWithRepaintAndRecordFiles(benchmark::State& state) { add_then_remove(state, true); }
BENCHMARK(BM_AddThenRemoveRailWithRepaintAndRecordFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return mavrel::bench::run_window_benchmarks(argc, argv); }
