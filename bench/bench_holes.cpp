#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "holes/holes_geometry.h"
#include "holes/holes_paint.h"

using namespace mavrel;
using namespace mavrel::holes;

namespace {

// A 400 mm internal column, d = 200 mm, eight studs a rail, and eight voids
// round it within 6 d: one in each quadrant and one across each axis.
HolesSupport internal_column() {
    HolesSupport s;
    s.column_a = s.column_b = 400;
    s.effective_depth = 200;
    s.studs_per_rail = 8;
    return s;
}

std::array<VoidRow, kVoidCount> eight_voids() {
    const int cells[kVoidCount][4] = {{380, 1040, 580, -410}, {200, 300, -700, -700}, {300, 200, -900, 400},
                                      {250, 250, 800, 800},   {200, 400, 0, -900},    {200, 400, 0, 900},
                                      {400, 200, -900, 0},    {400, 200, 1300, 0}};
    std::array<VoidRow, kVoidCount> rows{};
    for (int r = 0; r < kVoidCount; ++r) {
        rows[r].apply = true;
        for (int c = 0; c < 4; ++c) rows[r].cells[c] = std::to_string(cells[r][c]);
    }
    return rows;
}

// The checks, the 6 d distances and the cuts of all ten perimeters.
void ApplyEightVoids(benchmark::State& state) {
    const HolesSupport s = internal_column();
    const auto rows = eight_voids();
    for (auto _ : state) {
        ApplyOutcome out = apply_voids(s, rows);
        if (!out.accepted) state.SkipWithError(out.error.c_str());
        benchmark::DoNotOptimize(out.perimeter_reductions);
    }
}
BENCHMARK(ApplyEightVoids);

// The same with the holes window's picture painted (465 x 465, no rails).
void ApplyAndPaintEightVoids(benchmark::State& state) {
    const HolesSupport s = internal_column();
    const auto rows = eight_voids();
    QImage image(465, 465, QImage::Format_RGB32);
    const HolesView view = holes_view(232, 232, holes_scale(465, s.effective_depth, 1.0), 16);
    for (auto _ : state) {
        const ApplyOutcome out = apply_voids(s, rows);
        HolesPicture picture;
        picture.support = s;
        for (const VoidOutcome& v : out.voids) picture.voids.push_back(v);
        image.fill(Qt::lightGray);
        QPainter p(&image);
        paint_holes_picture(p, image.width(), image.height(), view, picture);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(ApplyAndPaintEightVoids)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
