// From the start of the program's start-up to its main window first painted,
// on the offscreen platform (the process start and QApplication are the bare
// Qt program's share, measured by batch_run_cost.py).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <chrono>

#include "design/messages.h"
#include "ui/main_form.h"
#include "ui/program.h"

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

void BM_StartToFirstShown(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RecordingMessages messages;
        ui::Program program(QStringList{"mavrel"}, &messages);
        FirstPaint paint;
        program.start();
        program.main_form().installEventFilter(&paint);
        while (!paint.painted) QApplication::processEvents();
        const auto shown = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        program.main_form().removeEventFilter(&paint);
    }
}
BENCHMARK(BM_StartToFirstShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A documents folder of its own, never a real user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
