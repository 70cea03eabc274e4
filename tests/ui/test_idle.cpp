#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <ctime>

#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

// The main timer ticks every 10 ms; an idle window must cost next to nothing.
TEST(MainWindow, IdleWindowCostsUnderOnePercent) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "timing is meaningless under the address sanitizer";
#endif
    Window w;
    w.internal_column();
    w.press_f5();
    w.form->start_timer();
    // What is measured is the idle window, after the result has settled.
    {
        QEventLoop settle;
        QTimer::singleShot(1000, &settle, &QEventLoop::quit);
        settle.exec();
    }
    const int seconds = qEnvironmentVariableIntValue("MAVREL_IDLE_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("MAVREL_IDLE_SECONDS")
                            : 5;
    QElapsedTimer wall;
    const std::clock_t cpu_start = std::clock();
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    const double share = cpu / (wall.elapsed() / 1000.0);
    std::printf("idle: %.3f s of processor time in %.1f s (%.2f %% of one core)\n", cpu, wall.elapsed() / 1000.0,
                share * 100);
    EXPECT_LT(share, 0.01);
}
