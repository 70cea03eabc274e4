// The layout sheet: plan placement and scale, the requirement block, the
// section's stud outline, and whole sheets printed to PDF and looked at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "drawing/solved_layouts.h"
#include "report/layout_sheet.h"
#include "report/report_driver.h"
#include "pdf_tools.h"
#include "report_cases.h"

using namespace mavrel;
using namespace mavrel::report;
using namespace mavrel::report::testing;

namespace {

PageModel page_at(double dpi) { return PageModel::for_device(dpi, dpi, 0, 0, 0, 0); }

// A solved layout of the drawing tests with a slab, covers, bars and a rail
// code, as a design leaves them.
DesignState with_slab(DesignState s) {
    s.slab_depth = 300, s.top_cover = 30, s.bottom_cover = 30;
    s.main_bar_diameter = 16, s.secondary_bar_diameter = 12;
    s.stud_height = 222;
    if (s.stud_diameter == 0) s.stud_diameter = 12;
    s.rail_code = "TEST-RAIL";
    s.rails_per_location = 4;
    s.number_of_locations = 2;
    s.result_status = 1;
    s.status.line_1 = "4";
    return s;
}

int count_of(const QString& text, const QString& word) { return static_cast<int>(text.count(word)); }

}  // namespace

TEST(LayoutSheet, InternalColumnReportHasItsLayoutSheetThird) {
    const Calculation c = internal_column();
    ASSERT_TRUE(c.calculated);
    QTemporaryDir temporary;
    const QString file = pdf_output_folder(temporary) + "/internal_column_report.pdf";
    const ReportSource source = c.source();
    const ReportPlan plan = plan_report(source);
    ASSERT_EQ(print_report(source, plan, {{}, file}), "");
    const QString sheet = squeezed(pdf_page_text(file, 3));
    EXPECT_TRUE(sheet.contains("Sheet: 3 of 3")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Layout Plan"));
    EXPECT_TRUE(sheet.contains("Section A-A"));
    EXPECT_TRUE(sheet.contains("Corvane\u00ae requirement"));
    EXPECT_TRUE(sheet.contains(QString::fromStdString("Rail code: " + c.state.rail_code))) << sheet.toStdString();
    EXPECT_EQ(count_of(sheet, "Rail code:"), 1);
    for (const std::string& line : requirement_lines(c.state))
        EXPECT_TRUE(sheet.contains(QString::fromStdString(line))) << line;
    // The section's dimensions: both covers and the slab depth.
    EXPECT_TRUE(sheet.contains("300"));
    EXPECT_TRUE(sheet.contains("30"));
}

// The layout sheet of every position alone ("Print site layout"), as a
// picture: the plan stays between the heading and the rule above the
// section, the sheet's frame and section are there.
TEST(LayoutSheet, EveryPositionPrintsItsPlanWithinThePlanArea) {
    QTemporaryDir temporary;
    const QString folder = pdf_output_folder(temporary);
    for (const test::SolvedLayout& l : test::every_position()) {
        SCOPED_TRACE(l.name);
        const DesignState state = with_slab(l.s);
        MainInputs inputs = l.form;
        inputs.design_mode = true;
        ReportSource source;
        source.state = &state;
        source.inputs = &inputs;
        source.version_text = "Version 1.0.0.0";
        source.printed_at = QDateTime(QDate(2026, 12, 31), QTime(9, 5));
        source.options.print_results = false;
        const ReportPlan plan = plan_report(source);
        ASSERT_EQ(plan.sheets.size(), 1u);
        const QString file = folder + "/layout_" + QString::fromStdString(l.name) + ".pdf";
        ASSERT_EQ(print_report(source, plan, {{}, file}), "");
        const QString text = squeezed(run_tool("pdftotext", {"-layout", file, "-"}));
        EXPECT_TRUE(text.contains("Sheet: 1 of 1"));
        EXPECT_TRUE(text.contains("Layout Plan"));
        EXPECT_TRUE(text.contains("Section A-A"));
        EXPECT_TRUE(text.contains("Rail code: TEST-RAIL"));
        EXPECT_TRUE(text.contains("Total number of rails: 8"));

        // 50 dpi picture: the support's grey lies in the plan area, and
        // nothing of the plan runs into the band above the section.
        const QString png = folder + "/layout_" + QString::fromStdString(l.name);
        run_tool("pdftoppm", {"-png", "-r", "50", "-singlefile", file, png});
        const QImage image(png + ".png");
        ASSERT_FALSE(image.isNull());
        const double px = 50.0 * 595 / 72 / 8.27;  // pixels per inch of the picture
        const double margin = (6 / 25.4) * px;     // the nominal page's place on A4
        const auto at = [&](double inches) { return static_cast<int>(margin + inches * px); };
        int grey_in_plan = 0, ink_above_section = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const bool body = std::abs(c.red() - 214) < 6 && std::abs(c.green() - 214) < 6 && std::abs(c.blue() - 214) < 6;
                if (body && y > at(2.1) && y < at(8.5)) ++grey_in_plan;
                if (y > at(8.62) && y < at(9.0) && x > at(1.5) && x < at(5.2) && c.lightness() < 200) ++ink_above_section;
            }
        EXPECT_GT(grey_in_plan, 20);
        EXPECT_EQ(ink_above_section, 0);
    }
}

// The sheet's plan origin is a place on the sheet: the same inches at any
// resolution (the millimetre offsets taken at the plan's scale).
TEST(LayoutSheet, PlanPlacementIsTheSameOnTheSheetAtEveryResolution) {
    for (const test::SolvedLayout& l : test::every_position()) {
        SCOPED_TRACE(l.name);
        const PlanPlacement at_600 = plan_placement(l.s, page_at(600));
        const PlanPlacement at_300 = plan_placement(l.s, page_at(300));
        ASSERT_GT(at_600.scale, 0);
        EXPECT_NEAR(at_600.origin_x / 600, at_300.origin_x / 300, 1e-9);
        EXPECT_NEAR(at_600.origin_y / 600, at_300.origin_y / 300, 1e-9);
        EXPECT_NEAR(at_600.scale / 600, at_300.scale / 300, 1e-12);
    }
}

TEST(LayoutSheet, PlanScaleAndOriginByPosition) {
    const PageModel page = page_at(600);
    DesignState s;
    s.rail_length = 550, s.studs_per_rail = 4, s.column_size_x = 400;

    // An edge column with L + 50 = c: the far-edge branch in both place and scale.
    s.column_position = kEdge, s.edge_distance_x = 600;
    PlanPlacement p = plan_placement(s, page);
    EXPECT_DOUBLE_EQ(p.scale, 5.5555 * 600 / (550 + 400 + 600 + 350 - 200));
    // The slab edge 4.5 in from the top: c + a/2 at the plan's scale above the centre.
    EXPECT_DOUBLE_EQ(p.origin_y, 4.5 * 600 + (600 + 200) * p.scale);
    const PlanPlacement at_300 = plan_placement(s, page_at(300));
    EXPECT_DOUBLE_EQ(at_300.origin_y, 4.5 * 300 + (600 + 200) * at_300.scale);
    s.edge_distance_x = 601 - 100;
    p = plan_placement(s, page);
    EXPECT_DOUBLE_EQ(p.scale, 5.5555 * 600 / (2 * 550 + 400));

    // Internal rectangular columns: a = b, a < b; the reduction for 2 and 3 studs.
    s = DesignState{};
    s.rail_length = 550, s.column_shape = kRectangular, s.column_size_x = 400, s.column_size_y = 400;
    s.studs_per_rail = 4;
    EXPECT_DOUBLE_EQ(plan_placement(s, page).scale, 5.12 * 600 / 1500);
    s.column_size_y = 600;
    EXPECT_DOUBLE_EQ(plan_placement(s, page).scale, 5.5555 * 600 / 1700);
    s.studs_per_rail = 3;
    EXPECT_DOUBLE_EQ(plan_placement(s, page).scale, 0.8 * 5.5555 * 600 / 1700);
    s.studs_per_rail = 2;
    EXPECT_DOUBLE_EQ(plan_placement(s, page).scale, 0.7 * 5.5555 * 600 / 1700);
    s.column_shape = kSquare;
    EXPECT_DOUBLE_EQ(plan_placement(s, page).scale, 5.2 * 600 / 1500);

    // Internal corner with c = d: the height decides.
    s = DesignState{};
    s.column_position = kInternalCorner, s.rail_length = 550, s.column_size_x = 400;
    s.edge_distance_x = 300, s.edge_distance_y = 300, s.studs_per_rail = 4;
    EXPECT_DOUBLE_EQ(plan_placement(s, page).scale, 4.3 * 600 / 1250);

    // No extent: no plan, never a division by zero.
    s = DesignState{};
    EXPECT_EQ(plan_placement(s, page).scale, 0);
}

TEST(LayoutSheet, OneRailCodeLineByModeAndAccessCode) {
    DesignState s;
    s.stud_diameter = 10, s.studs_per_rail = 3, s.stud_height = 170, s.rail_length = 450, s.rail_code = "S2B170/450";
    s.rails_per_location = 4, s.number_of_locations = 2;
    EXPECT_EQ(requirement_lines(s),
              (std::vector<std::string>{"4 rails per location", "Number of locations: 2", "Total number of rails: 8"}));
    struct Case {
        bool master, ticked, plain;
        const char* line;
    };
    const Case cases[] = {
        {false, false, false, "Rail code: S2B170/450"}, {false, true, false, "Rail code: S2B170/450"},
        {false, false, true, "Rail code: 10-3-170-450"}, {true, false, false, "Rail code: S2B170/450"},
        {true, true, false, "Rail code: 10-3-170-450"},  {true, false, true, "Rail code: 10-3-170-450"},
    };
    for (const Case& c : cases) {
        ReportSource source;
        source.master_copy_mode = c.master;
        source.options.standard_rail_code = c.ticked;
        source.plain_rail_code = c.plain;
        EXPECT_EQ(requirement_rail_code_line(s, source), c.line) << c.master << c.ticked << c.plain;
    }
}

TEST(LayoutSheet, StudOutlineNeverFoldsForLowStuds) {
    EXPECT_EQ(stud_outline_depths(170),
              (std::vector<double>{0, 0, 4, 8, 162, 166, 170, 170, 170, 170, 166, 162, 8, 4, 0}));
    for (int h : {0, 1, 10, 15, 16, 17, 40}) {
        const std::vector<double> d = stud_outline_depths(h);
        ASSERT_EQ(d.size(), 15u);
        for (std::size_t i = 1; i <= 7; ++i) EXPECT_LE(d[i - 1], d[i]) << h;
        for (std::size_t i = 8; i < 15; ++i) EXPECT_GE(d[i - 1], d[i]) << h;
        EXPECT_DOUBLE_EQ(d[7], h);
        for (double v : d) EXPECT_LE(v, h);
    }
}

// "Print all dimensions" in the extra-dimensions mode: the stud spacings of
// the corner groups beside the chains and of the rail in the section.
TEST(LayoutSheet, AllDimensionsAddTheStudSpacings) {
    const Calculation c = internal_column();
    ASSERT_TRUE(c.calculated);
    const int n = c.state.studs_per_rail;
    ASSERT_GE(n, 2);
    QTemporaryDir temporary;
    const QString folder = pdf_output_folder(temporary);
    const QRegularExpression spacing("\\b" + QString::number(c.state.stud_spacing) + "\\b");
    const auto spacings_on_layout_sheet = [&](bool all, const QString& name) {
        ReportSource source = c.source();
        source.options.print_results = false;
        source.options.all_dimensions = all;
        source.extra_dimensions_mode = true;
        const QString file = folder + "/" + name;
        EXPECT_EQ(print_report(source, plan_report(source), {{}, file}), "");
        return static_cast<int>(run_tool("pdftotext", {"-layout", file, "-"}).count(spacing));
    };
    const int plain = spacings_on_layout_sheet(false, "layout_internal_plain.pdf");
    const int all = spacings_on_layout_sheet(true, "layout_internal_all_dimensions.pdf");
    // At least the horizontal ones: two corner groups on the plan and the rail in the section.
    EXPECT_GE(all - plain, 3 * (n - 1)) << plain << " " << all;
}
