#pragma once

// What the window benchmarks share: a headless application in a home of its
// own, the program started past the disclaimer, and the internal 600 mm
// column in a 300 mm slab of the window tests entered and designed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "../tests/ui/offscreen_home.h"
#include "ui/disclaimer_window.h"
#include "ui/info_windows.h"
#include "ui/main_form.h"
#include "ui/program.h"

namespace mavrel::bench {

// Starts the program and presses "Continue" on the disclaimer; the ticks are
// the benchmark's.
inline ui::MainForm& start_window(ui::Program& program) {
    program.start();
    ui::MainForm& form = program.main_form();
    form.main_timer->stop();
    form.show();
    form.refresh_controls();
    if (ui::InfoWindows* info = program.info_windows(); info && info->disclaimer().isVisible())
        info->disclaimer().findChild<QPushButton*>("disclaimer_continue")->click();
    form.main_timer->stop();
    return form;
}

inline void design_internal_column(ui::MainForm& form) {
    form.general_page->size_a_edit->setText("600");
    form.general_page->slab_depth_edit->setText("300");
    form.general_page->top_cover_edit->setText("30");
    form.general_page->bottom_cover_edit->setText("30");
    form.general_page->fcu_combo->setCurrentIndex(form.general_page->fcu_combo->findText("40"));
    form.general_page->t1_diameter_combo->setCurrentIndex(form.general_page->t1_diameter_combo->findText("16"));
    form.general_page->t2_diameter_combo->setCurrentIndex(form.general_page->t2_diameter_combo->findText("16"));
    form.general_page->direct_area_check->setChecked(true);
    form.general_page->t1_area_edit->setText("5000");
    form.general_page->t2_area_edit->setText("5000");
    form.design_page->shear_load_edit->setText("2400");
    form.refresh_controls();
    form.run_calculation();
}

// The benchmarks of this program on the offscreen platform, HOME in a
// temporary folder; `before_exit` ends what they kept while the application lives.
inline int run_window_benchmarks(int argc, char** argv, const std::function<void()>& before_exit = {}) {
    QTemporaryDir home;
    test::use_offscreen_home(home);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (before_exit) before_exit();
    return 0;
}

}  // namespace mavrel::bench
