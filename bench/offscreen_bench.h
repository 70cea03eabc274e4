#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace mavrel::bench {

// The benchmarks of a program that paints but shows no window, on the
// offscreen platform.
inline int run_offscreen_benchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace mavrel::bench
