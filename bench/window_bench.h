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
#include "ui/info/disclaimer_window.h"
#include "ui/info/info_windows.h"
#include "ui/main_window/main_form.h"
#include "ui/program/program.h"

namespace mavrel::bench {

// The control of that objectName on `parent`'s window; a missing one ends
// the benchmark with its name.
template <class T>
T* child(QObject* parent, const char* object_name) {
    for (T* c : parent->findChildren<T*>(QString::fromLatin1(object_name))) {
        const auto* w = qobject_cast<const QWidget*>(c);
        const auto* p = qobject_cast<const QWidget*>(parent);
        if (!w || !p || w->window() == p->window()) return c;
    }
    qFatal("no control %s", object_name);
}

// Starts the program and presses "Continue" on the disclaimer; the ticks are
// the benchmark's.
inline ui::MainForm& start_window(ui::Program& program) {
    program.start();
    ui::MainForm& form = program.main_form();
    form.stop_timer();
    form.show();
    form.refresh_controls();
    if (ui::InfoWindows* info = program.info_windows(); info && info->disclaimer().isVisible())
        info->disclaimer().findChild<QPushButton*>("disclaimer_continue")->click();
    form.stop_timer();
    return form;
}

inline void design_internal_column(ui::MainForm& form) {
    child<QLineEdit>(&form, "Edit27")->setText("600");
    child<QLineEdit>(&form, "Edit29")->setText("300");
    child<QLineEdit>(&form, "Edit30")->setText("30");
    child<QLineEdit>(&form, "Edit31")->setText("30");
    const auto choose = [&form](const char* list, const char* text) {
        QComboBox* c = child<QComboBox>(&form, list);
        c->setCurrentIndex(c->findText(text));
    };
    choose("ComboBox2", "40");  // fcu
    choose("ComboBox3", "16");  // T1 diameter
    choose("ComboBox4", "16");  // T2 diameter
    child<QCheckBox>(&form, "CheckBox7")->setChecked(true);
    child<QLineEdit>(&form, "Edit34")->setText("5000");
    child<QLineEdit>(&form, "Edit37")->setText("5000");
    child<QLineEdit>(&form, "Edit26")->setText("2400");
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
