#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_cases.h"
#include "design/layout.h"
#include "files/dxf_export.h"

using namespace mavrel;

namespace {

// Internal 400 mm column, d = 220 mm, four stud perimeters, laid out by the
// solver: 16 corner-group rails and the side rails, four studs each.
DesignState internal_column() {
    DesignState s = bench::internal_column_400();
    s.layout_drawable = true;
    const Settings settings;
    const MainInputs form;
    SilentMessages messages;
    solve_minimum_layout(s);
    solve_rail_layout(s, {form, settings}, messages);
    place_rails_on_sides(s);
    s.rail_code = "SC5ABCDE1234";
    return s;
}

files::ProjectStrings project() {
    files::ProjectStrings p;
    p.project_reference = "P100";
    p.project_name = "Tower";
    p.column_reference = "C12";
    p.building = "A";
    p.floor = "3";
    return p;
}

// The entities of one drawing, built in memory.
void BM_DxfEntities(benchmark::State& state) {
    const DesignState s = internal_column();
    std::size_t bytes = 0;
    for (auto _ : state) {
        DxfDrawing d;
        dxf_position_layout(d, s, false);
        dxf_title_texts(d, s, files::dxf_title(project()), false);
        bytes = d.text.size();
        benchmark::DoNotOptimize(d.text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DxfEntities);

// The whole export: folders, template, entities and the atomic write.
void BM_CreateDxfFile(benchmark::State& state) {
    const DesignState s = internal_column();
    QTemporaryDir tmp;
    QDir(tmp.path()).mkdir("data");
    QDir(tmp.path()).mkdir("Projects");
    const QString data = QDir(tmp.path()).filePath("data");
    QFile::copy(QStringLiteral(MAVREL_MISC_DIR "/dxf.xqj"), QDir(data).filePath("dxf.xqj"));
    const files::DxfSetup setup{QDir(tmp.path()).filePath("Projects"), data, true, false, false};
    SilentMessages messages;
    for (auto _ : state) {
        const QString path = files::create_dxf_file(setup, s, project(), messages);
        if (path.isEmpty()) state.SkipWithError("no drawing written");
    }
}
BENCHMARK(BM_CreateDxfFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
