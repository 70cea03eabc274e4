// Every support position, with near and far slab edges, two and eight stud
// perimeters, with a void and without: the rails each design states are the
// rails its screen records, printed plan, DXF and schedule take-off hold,
// and every plan stays inside its part of the layout sheet.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>

#include "drawing/dxf_entities.h"
#include "drawing/dxf_writer.h"
#include "drawing/layout_paint.h"
#include "drawing/layout_records.h"
#include "files/calc_file.h"
#include "files/dxf_export.h"
#include "files/calc_state.h"
#include "files/schedule.h"
#include "pdf_tools.h"
#include "report/ink_recorder.h"
#include "report/layout_sheet.h"
#include "report/report_driver.h"
#include "report/report_pages.h"
#include "report_cases.h"

using namespace mavrel;
using namespace mavrel::report;
using namespace mavrel::report::testing;

namespace {

// How far the slab edges lie: none (internal, wall end, wall corner), both
// near, both far enough for rails beyond them, or one far (corners).
enum class Edges { None, Near, Far, FarC, FarD };

struct SheetCase {
    std::string name;
    int position, shape;
    Edges edges;
    int perimeters;
    bool with_void;
};

const char* edges_name(Edges e) {
    switch (e) {
        case Edges::None: return "";
        case Edges::Near: return "_near";
        case Edges::Far: return "_far";
        case Edges::FarC: return "_far_c";
        case Edges::FarD: return "_far_d";
    }
    return "";
}

std::vector<SheetCase> sheet_cases() {
    struct Support {
        const char* name;
        int position, shape;
        std::vector<Edges> edges;
    };
    const Support supports[] = {
        {"internal", kInternal, kSquare, {Edges::None}},
        {"internal_circular", kInternal, kCircular, {Edges::None}},
        {"internal_corner", kInternalCorner, kSquare, {Edges::Near, Edges::Far, Edges::FarC, Edges::FarD}},
        {"external_corner", kExternalCorner, kSquare, {Edges::Near, Edges::Far}},
        {"edge", kEdge, kSquare, {Edges::Near, Edges::Far}},
        {"edge_rectangular", kEdge, kRectangular, {Edges::Near, Edges::Far}},
        {"wall_end", kWallEnd, kWall, {Edges::None}},
        {"wall_corner", kWallCorner, kWall, {Edges::None}},
        {"wall_edge", kWallEdge, kWall, {Edges::Near, Edges::Far}},
    };
    std::vector<SheetCase> out;
    for (const Support& s : supports)
        for (Edges e : s.edges)
            for (int perimeters : {2, 8})
                for (bool with_void : {false, true})
                    out.push_back({std::string(s.name) + edges_name(e) + "_" + std::to_string(perimeters) +
                                       (with_void ? "_void" : ""),
                                   s.position, s.shape, e, perimeters, with_void});
    return out;
}

// The support of a case in a 200 mm slab: columns 900 mm (1200 mm inside,
// where eight perimeters need a longer face), walls 1000 mm long and 200 mm
// thick; near edges 150 mm from the face, far ones as far as an edge may be
// (3 d = 462 mm, 1.5 d at an external corner): beyond the two-perimeter
// rails with room for rails beyond them, within the eight-perimeter ones.
MainInputs case_inputs(const SheetCase& c, int load) {
    MainInputs in = slab_300(c.position == kInternal ? "1200" : c.position >= kWallEnd ? "1000" : "900",
                             std::to_string(load).c_str());
    in.slab_depth = "200";
    in.direct_area_input = true;
    in.t1_area = "3000";
    in.t2_area = "3000";
    in.size_b = c.shape == kRectangular ? "600" : "200";
    in.size_b_visible = c.shape == kRectangular;
    const bool far_c = c.edges == Edges::Far || c.edges == Edges::FarC;
    const bool far_d = c.edges == Edges::Far || c.edges == Edges::FarD;
    const char* far = c.position == kExternalCorner ? "230" : "460";
    in.edge_distance_c = far_c ? far : "150";
    in.edge_distance_d = far_d ? far : "150";
    in.edge_distance_c_visible = c.position == kInternalCorner || c.position == kExternalCorner ||
                                 c.position == kEdge || c.position == kWallEdge;
    in.edge_distance_d_visible = c.position == kInternalCorner || c.position == kExternalCorner;
    if (c.with_void) {
        // 300 x 200 mm, its centre 250 mm beyond the support's right face.
        const int half = c.shape == kRectangular ? 300 : c.position >= kWallEnd ? 500 : 450;
        in.voids[0] = {"200", "300", std::to_string(half + 250), "0"};
        in.voids_apply = true;
    }
    return in;
}

// The design of the case under the smallest load, in steps of 25 kN, that
// needs its number of stud perimeters and meets every check.
Calculation designed(const SheetCase& sc) {
    for (int load = 100; load <= 5000; load += 25) {
        Calculation c;
        c.state.column_shape = static_cast<std::uint8_t>(sc.shape);
        c.state.column_position = static_cast<std::uint8_t>(sc.position);
        c.inputs = case_inputs(sc, load);
        c.project.column_reference = "C" + std::to_string(sc.position) + std::to_string(sc.perimeters);
        calculate(c);
        if (c.calculated && c.state.result_status == 1 && c.state.studs_per_rail == sc.perimeters) return c;
    }
    ADD_FAILURE() << sc.name << ": no load gives " << sc.perimeters << " perimeters";
    return {};
}

struct Rails {
    int design = 0, ghost = 0;
    int total() const { return design + ghost; }
};

// The rails of the records the screen drawing writes.
Rails recorded_rails(DesignState s) {
    s.quiet_mode = false;
    const LayoutRecords records =
        layout_records(s, lay_out_layout_picture(LayoutImageKind::Main, s, kMainImageSize, kMainImageSize));
    Rails r;
    // "x y direction flag number": flag 2 for a rail beyond the slab edge.
    for (const std::string& line : records.rail_lines) {
        std::istringstream fields(line);
        int x = 0, y = 0, direction = 0, flag = 0;
        fields >> x >> y >> direction >> flag;
        (flag == 2 ? r.ghost : r.design) += 1;
    }
    return r;
}

// The rails of the printed plan: its stud heads, black for the design's,
// grey for those beyond the slab edges, a rail's worth at a time.
Rails printed_rails(const InkRecorder& ink, int studs_per_rail) {
    Rails r;
    int design = 0, ghost = 0;
    for (const InkRecorder::Ellipse& e : ink.ellipses()) {
        if (e.brush != QColor(235, 235, 235)) continue;
        (e.pen == QColor(192, 192, 192) ? ghost : design) += 1;
    }
    r.design = design / studs_per_rail;
    r.ghost = ghost / studs_per_rail;
    EXPECT_EQ(design % studs_per_rail, 0);
    EXPECT_EQ(ghost % studs_per_rail, 0);
    return r;
}

// The rails of the DXF: its stud heads by layer.
Rails dxf_rails(const std::vector<test::DxfEntity>& entities, const DesignState& s) {
    int design = 0, ghost = 0;
    for (const test::DxfEntity& e : entities)
        if (e.type == "CIRCLE" && e.number("40") == static_cast<int>(1.5 * s.stud_diameter))
            (e.value("8") == "Mavrel ghost rails" ? ghost : design) += 1;
    EXPECT_EQ(design % s.studs_per_rail, 0);
    return {design / s.studs_per_rail, ghost / s.studs_per_rail};
}

// What the DXF's layout covers and where its title block's texts stand (mm).
struct DxfExtents {
    QRectF layout;
    std::vector<QRectF> title;
};
DxfExtents dxf_extents(const std::vector<test::DxfEntity>& entities) {
    DxfExtents out;
    const auto add = [&out](const QRectF& r) { out.layout = out.layout.isNull() ? r : out.layout.united(r); };
    for (const test::DxfEntity& e : entities) {
        if (e.type == "LINE") {
            add(QRectF(QPointF(e.number("10"), e.number("20")), QPointF(e.number("11"), e.number("21"))).normalized());
        } else if (e.type == "CIRCLE") {
            const double r = e.number("40");
            add(QRectF(e.number("10") - r, e.number("20") - r, 2 * r, 2 * r));
        } else if (e.type == "DIMENSION") {
            // The measured points, the dimension line and the value's text
            // (30 mm high, the template's) about its middle point.
            for (const char* x : {"13", "14", "10"})
                add(QRectF(e.number(x), e.number(std::to_string(std::stoi(x) + 10)), 0.01, 0.01));
            add(QRectF(e.number("11") - 60, e.number("21") - 20, 120, 40));
        } else if (e.type == "TEXT") {
            const double width = 0.8 * 40 * static_cast<double>(e.value("1").size());
            out.title.push_back(QRectF(std::stod(e.value("10")) - width / 2, std::stod(e.value("20")), width, 40));
        }
    }
    return out;
}

// The quantity of the schedule's take-off, from the calculation file saved.
long long take_off_quantity(const Calculation& c, const QString& folder) {
    const files::CalcFile file = files::calc_file_from_state(c.state, c.inputs, c.settings, c.project, 1.4);
    const std::string bytes = files::write_calc_file(file);
    const QString path = QDir(folder).filePath("case.jzq");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    const std::vector<files::TakeOffLine> lines = files::build_take_off({files::read_schedule_row(path)}, true);
    return files::take_off_total(lines);
}

// Pixels of a 100 dpi picture of the sheet that are not paper white.
int ink_in(const QImage& sheet, double left, double top, double right, double bottom) {
    int n = 0;
    for (int y = static_cast<int>(top * 100); y < static_cast<int>(bottom * 100); ++y)
        for (int x = static_cast<int>(left * 100); x < static_cast<int>(right * 100); ++x)
            if (x >= 0 && y >= 0 && x < sheet.width() && y < sheet.height() && qGray(sheet.pixel(x, y)) < 235) ++n;
    return n;
}

class Sheets : public ::testing::TestWithParam<SheetCase> {};

std::string case_name(const ::testing::TestParamInfo<SheetCase>& info) { return info.param.name; }

}  // namespace

TEST_P(Sheets, StatedRailsAreTheDrawnRailsAndThePlanStaysInItsArea) {
    QTemporaryDir temporary;
    const QString folder = pdf_output_folder(temporary);
    const PageModel page = PageModel::for_device(600, 600, 0, 0, 0, 0);
    const QRectF area(QPointF(page.x(kPlanArea.left), page.y(kPlanArea.top)),
                      QPointF(page.x(kPlanArea.right), page.y(kPlanArea.bottom)));
    const SheetCase& sc = GetParam();
    const Calculation c = designed(sc);
    ASSERT_TRUE(c.calculated);
    const DesignState& s = c.state;
    const int stated = s.rails_per_location;
    ASSERT_GT(stated, 0);
    EXPECT_EQ(s.status.line_1.substr(0, s.status.line_1.find(' ')), std::to_string(stated));

    // The screen's records.
    EXPECT_EQ(recorded_rails(s).total(), stated);

    // The printed plan: its rails, and all it draws inside the plan area.
    ReportSource source = c.source();
    source.options.print_results = false;
    const PlanPlacement at = fitted_plan_placement(source, page);
    ASSERT_GT(at.scale, 0);
    InkRecorder ink(600, 600, page.x(kNominalPageWidth), page.y(kNominalPageHeight));
    {
        QPainter painter(&ink);
        PageCanvas canvas(painter, page);
        print_plan_ink(canvas, source, at);
        print_plan_page_lines(canvas, s, at);
    }
    EXPECT_EQ(printed_rails(ink, s.studs_per_rail).total(), stated);
    EXPECT_TRUE(area.contains(ink.bounds())) << "ink " << ink.bounds().left() / 600 << ", " << ink.bounds().top() / 600
                                              << " to " << ink.bounds().right() / 600 << ", "
                                              << ink.bounds().bottom() / 600 << " in";

    // The DXF: its rails, its title's number, its title clear of the layout.
    DxfDrawing d;
    dxf_position_layout(d, s, false);
    dxf_title_texts(d, s, files::dxf_title(c.project), false);
    const std::vector<test::DxfEntity> entities = test::dxf_entities(d.text);
    EXPECT_EQ(dxf_rails(entities, s).total(), stated);
    EXPECT_TRUE(std::any_of(entities.begin(), entities.end(), [&](const test::DxfEntity& e) {
        return e.value("1") == "Number of rails: " + std::to_string(stated);
    }));
    const DxfExtents extents = dxf_extents(entities);
    for (const QRectF& line : extents.title) EXPECT_FALSE(line.intersects(extents.layout)) << "title over the layout";

    // The schedule's take-off of the saved calculation.
    EXPECT_EQ(take_off_quantity(c, temporary.path()), static_cast<long long>(stated) * s.number_of_locations);

    // The sheet itself: its requirement block, and at 100 dpi no ink
    // between the plan area and the frame, the heading or the section.
    const QString pdf = folder + "/sheet_" + QString::fromStdString(sc.name) + ".pdf";
    ASSERT_EQ(print_report(source, plan_report(source), {{}, pdf}), "");
    const QString text = squeezed(pdf_page_text(pdf, 1));
    EXPECT_TRUE(text.contains(QString::number(stated) + " rails per location")) << text.toStdString();
    EXPECT_TRUE(text.contains("Total number of rails: " + QString::number(stated * s.number_of_locations)));
    const QString png = folder + "/sheet_" + QString::fromStdString(sc.name);
    run_tool("pdftoppm", {"-png", "-r", "100", "-singlefile", pdf, png});
    const QImage sheet(png + ".png");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(ink_in(sheet, 1.45, 1.94, 8.0, 2.19), 0) << "between the heading and the plan";
    EXPECT_EQ(ink_in(sheet, 0.26, 2.2, 0.34, 8.53), 0) << "left of the plan";
    EXPECT_EQ(ink_in(sheet, 7.93, 2.2, 8.01, 8.53), 0) << "right of the plan";
    EXPECT_EQ(ink_in(sheet, 0.26, 8.48, 8.01, 8.53), 0) << "over the rule above the section";
    EXPECT_EQ(ink_in(sheet, 8.06, 0, 8.27, 11.69), 0) << "beyond the frame";
    QFile::remove(png + ".png");
    if (qEnvironmentVariableIsEmpty("MAVREL_REPORT_DIR")) QFile::remove(pdf);
    else {
        const QString dxf = folder + "/sheet_" + QString::fromStdString(sc.name) + ".dxf";
        QFile::remove(dxf);
        ASSERT_TRUE(QFile::copy(QStringLiteral(MAVREL_MISC_DIR "/dxf.xqj"), dxf));
        QFile out(dxf);
        ASSERT_TRUE(out.open(QIODevice::Append));
        write_dxf_trailer(d);
        out.write(d.text.data(), static_cast<qint64>(d.text.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPosition, Sheets, ::testing::ValuesIn(sheet_cases()), case_name);
