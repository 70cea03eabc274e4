// The rules the sheets are printed by: line styles, sums, copies, the page
// model, where the results fall and which sheets a report has.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "report/page_canvas.h"
#include "report/report_driver.h"
#include "report/report_pages.h"
#include "report/report_text.h"
#include "report_cases.h"

using namespace mavrel;
using namespace mavrel::report;

namespace {

// Checks the rules behind the printed sheets one at a time. Most tests call a layout or text
// function with small literal input and compare the returned value, so no page is painted. The
// area table is the exception: it is painted on a picture whose pixels are then counted by colour.
// The logo test works on real files in a temporary folder. Sheet planning starts from the ready
// calculations of report_cases.h and changes only the print options between calls.
const std::array<std::string, 8> kNoReductions{};

struct StyleCase {
    const char* label;
    const char* value;
    QColor colour;
    bool bold;
    bool heading;
};

}  // namespace

TEST(ReportRules, LineStyles) {
    const QColor amber(205, 154, 35), blue(0, 0, 255), green(0, 128, 0), red(255, 0, 0);
    const StyleCase cases[] = {
        {"u1 = 4 x 400 + 12.0 x 254.0", "4648.0 mm", Qt::black, false, false},
        {"u1 = (4 x 1200 + 12.0 x 154.0) - 100", "6548.0 mm", amber, true, false},
        {"Load reduction = 10.0 x ((1.662 x 1.662) - (1.200 x 1.200))", "13.22 kN", blue, false, false},
        {"v = (2295.13 x 10 \xc2\xb3 - 13.222 x 10 \xc2\xb3) / ( 6548.0 x 154.0 )", "2.263 N/mm \xc2\xb2", blue, false, false},
        {"3.11 < 5.00       PASS", "", green, true, false},
        {"v < vc   therefore no more punching shear reinforcement is required", "", green, true, false},
        {"v > 2 vc  FAILS: use deeper slab", "", red, true, false},
        // Only lines without a value are verdicts.
        {"Check fails here", "1.00", Qt::black, false, false},
        {"Perimeter U3", "", Qt::black, true, true},
    };
    // The "100" entry is what turns the second case amber: its label ends in ") - 100". The load
    // reduction label also holds ") - ", but a bracket follows there instead of 100, so it stays
    // blue.
    std::array<std::string, 8> reductions{};
    reductions[1] = "100";
    for (const StyleCase& c : cases) {
        const LineStyle s = results_line_style(c.label, c.value, reductions);
        EXPECT_EQ(s.colour, c.colour) << c.label;
        EXPECT_EQ(s.bold, c.bold) << c.label;
        EXPECT_EQ(s.perimeter_heading, c.heading) << c.label;
    }
    // An empty reduction field marks nothing, though every reduced label holds ") - ".
    EXPECT_EQ(results_line_style("u0 = (4 x 400) - 50", "1550.0 mm", kNoReductions).colour, QColor(Qt::black));
}

TEST(ReportRules, SumsOfCountsNeedWholeNumbers) {
    EXPECT_EQ(count_sum_text("8", "12"), "8 + 12 = 20");
    // A count that is not whole leaves the sum blank, but both texts are still printed as they
    // were entered.
    EXPECT_EQ(count_sum_text("8", "12.5"), "8 + 12.5 = ");
    EXPECT_EQ(count_sum_text("", "4"), " + 4 = ");
    EXPECT_EQ(count_sum_text("x", "4"), "x + 4 = ");
}

TEST(ReportRules, CopiesAreAWholeNumberFrom1To100) {
    EXPECT_EQ(copies_from_text("1"), 1);
    EXPECT_EQ(copies_from_text("100"), 100);
    EXPECT_EQ(copies_from_text(" 7"), 7);
    // "2.0" and "1e2" are numbers within the range when read as decimals, yet they are refused:
    // only plain whole number text counts. A refusal is nullopt, so no caller can mistake it for a
    // count.
    for (const char* bad : {"0", "-1", "101", "2.0", "two", "", "1e2"}) EXPECT_EQ(copies_from_text(bad), std::nullopt) << bad;
}

TEST(ReportRules, ColumnTypeText) {
    EXPECT_EQ(make_column_type_text(0, 0), "Square internal");
    EXPECT_EQ(make_column_type_text(1, 1), "Circular internal corner");
    EXPECT_EQ(make_column_type_text(2, 2), "Rectangular external corner");
    EXPECT_EQ(make_column_type_text(0, 3), "Square edge");
    EXPECT_EQ(make_column_type_text(3, 4), "Wall end");
    // The first argument is the shape, the second the position. At position 5 the shape is not
    // named: 0 would be "Square", yet the text is "Wall corner".
    EXPECT_EQ(make_column_type_text(0, 5), "Wall corner");
    EXPECT_EQ(make_column_type_text(3, 6), "Wall edge");
}

TEST(ReportRules, PageModelFillsThePrintableArea) {
    const PageModel whole = PageModel::for_device(600, 600, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(whole.print_ppi_x, 600);
    EXPECT_EQ(whole.x(0.236), 141);  // Trunc(141.6)
    // A printer that cannot reach 100 px at each side scales the nominal page into what it can.
    const PageModel printer = PageModel::for_device(600, 300, 100, 50, 100, 50);
    // The margins at both sides come off the nominal width: 7.77559 x 600 = 4665.35 px, less 2 x
    // 100 leaves 4465.35, so the scale falls from 600 to about 574.3 px per inch. Down the page 2
    // x 50 px are lost at 300 px per inch, giving about 291.1. The two directions are scaled
    // independently.
    EXPECT_NEAR(printer.print_ppi_x, 600 * (7.77559 * 600 - 200) / (7.77559 * 600), 1e-9);
    EXPECT_NEAR(printer.print_ppi_y, 300 * (11.22047 * 300 - 100) / (11.22047 * 300), 1e-9);
    // The right edge of the nominal page falls on the last reachable width, 4465 after truncation,
    // so nothing placed within the page is cut off.
    EXPECT_EQ(printer.x(kNominalPageWidth), static_cast<int>(7.77559 * 600 - 200));
}

TEST(ReportRules, ResultsContinueOnFurtherSheetsWithNothingLost) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (int i = 0; i < 150; ++i) {
        // Every tenth line is a heading, which makes 15 among the 150 lines. The very first line
        // is one too, and the slot check below relies on that.
        if (i % 10 == 0) lines.push_back({"Perimeter U" + std::to_string(i / 10 + 1), ""});
        else lines.push_back({"line " + std::to_string(i), "1.00"});
    }
    // 0 starts at the top of a sheet, 26 partway down the first one, as when other content stands
    // above the results.
    for (int first_slot : {0, 26}) {
        const std::vector<ResultsSheetLines> sheets = lay_out_results(lines, first_slot, kNoReductions);
        int next = 0;
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            ASSERT_FALSE(sheets[s].empty());
            for (const PlacedLine& p : sheets[s]) {
                // The counter runs on across the sheets, so a line that is dropped, repeated or
                // moved at a sheet break shows up as a wrong index. The check for 150 after the
                // loop catches lines lost at the end.
                EXPECT_EQ(p.index, next++);
                EXPECT_LE(p.slot, kLastResultsSlot);
            }
            // A heading never stands alone at the foot of a sheet.
            if (s + 1 < sheets.size()) {
                // The last sheet is left out because no sheet follows it to take the heading.
                EXPECT_FALSE(sheets[s].back().style.perimeter_heading);
            }
        }
        EXPECT_EQ(next, 150);
        EXPECT_EQ(sheets.front().front().slot, first_slot + 1);  // the blank line above a heading
        EXPECT_EQ(sheets.size(), first_slot == 0 ? 3u : 4u);
    }
    EXPECT_EQ(lay_out_results({}, 0, kNoReductions).size(), 1u);  // the heading alone
}

TEST(ReportRules, SheetsOfAReport) {
    using K = SheetKind;
    // Works on its own copy of the source, so the options of one call do not leak into the next.
    // The sheets are planned here, not printed.
    const auto kinds = [](const report::testing::Calculation& c, bool results, bool layout) {
        ReportSource source = c.source();
        source.options.print_results = results;
        source.options.print_layout = layout;
        std::vector<K> out;
        for (const Sheet& s : plan_report(source).sheets) out.push_back(s.kind);
        return out;
    };
    const report::testing::Calculation design = report::testing::internal_column();
    EXPECT_EQ(kinds(design, true, true), (std::vector<K>{K::DesignInput, K::Results, K::Layout}));
    EXPECT_EQ(kinds(design, true, false), (std::vector<K>{K::DesignInput, K::Results}));
    // The input sheet goes with the results: switching the results off removes both and leaves the
    // layout alone.
    EXPECT_EQ(kinds(design, false, true), (std::vector<K>{K::Layout}));
    EXPECT_EQ(kinds(design, false, false), (std::vector<K>{}));
    const report::testing::Calculation links = report::testing::link_conversion();
    // A link conversion has a single conversion sheet where a design has an input and a results
    // sheet.
    EXPECT_EQ(kinds(links, true, true), (std::vector<K>{K::Conversion, K::Layout}));
    EXPECT_EQ(kinds(links, false, true), (std::vector<K>{K::Layout}));
    // Without a rail layout: the results on the first sheet, never a layout sheet.
    const report::testing::Calculation none = report::testing::no_reinforcement();
    EXPECT_EQ(kinds(none, true, true), (std::vector<K>{K::DesignInput}));
    EXPECT_EQ(kinds(none, false, true), (std::vector<K>{}));
    EXPECT_NE(nothing_to_print_text(none.source()).find("no rail layout"), std::string::npos);
    // A failed column face states no rails: no plan of rails either.
    const report::testing::Calculation face = report::testing::column_face_failure();
    // Makes sure the calculation really ends in the failed state without rails; otherwise the
    // sheet list below would prove nothing about it.
    ASSERT_EQ(face.state.result_status, 2);
    ASSERT_EQ(face.state.rails_per_location, 0);
    EXPECT_EQ(kinds(face, true, true), (std::vector<K>{K::DesignInput}));
}

TEST(ReportRules, JobTitle) {
    EXPECT_EQ(job_title({"P100", "Tower", "", "C12", "B", "", ""}), "P100, column C12 (rev B)");
    // An empty revision drops the whole bracket, not just the letter.
    EXPECT_EQ(job_title({"P100", "Tower", "", "C12", "", "", ""}), "P100, column C12");
}

// The area table printed onto a picture: the provided area is green when it
// is not less than the required one, else red.
TEST(ReportRules, ProvidedAreasAreGreenWhenEnoughAndRedWhenShort) {
    DesignState s;
    s.studs_per_rail = 2;
    s.stud_diameter = 10;
    // The two lists are offset by one: required_area starts at index 0, while the rows of
    // provided_area start at 1. Row 0.5d therefore compares 100 with 100, and row U1 compares 200
    // with 150.
    s.required_area = {100, 200};
    s.provided_area[1] = 100;  // row 0.5d: equal
    s.provided_area[2] = 150;  // row U1: short
    MainInputs in;
    ReportSource source;
    source.state = &s;
    source.inputs = &in;
    // At 100 px per inch the nominal page is about 778 x 1122 px, so it fits on this picture.
    QImage page(800, 1150, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const PageModel model = PageModel::for_device(100, 100, 0, 0, 0, 0);
    PageCanvas canvas(painter, model);
    canvas.set_font(11);
    print_area_table(canvas, source);
    // Painting must be finished before the pixels are read.
    painter.end();
    // Counts the pixels near a colour in one cell of the provided column, from 4.2 to 5.55 in
    // across and 0.335 in high. The second row starts at 6.635 + 0.335 = 6.97 in.
    const auto count = [&](double top, const QColor& colour) {
        int n = 0;
        for (int y = model.y(top); y < model.y(top + 0.335); ++y)
            for (int x = model.x(4.2); x < model.x(5.55); ++x) {
                const QColor c = page.pixelColor(x, y);
                // The tolerance of 40 per channel admits slightly blended edges of the letters but
                // keeps green and red apart.
                if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                    std::abs(c.blue() - colour.blue()) < 40)
                    ++n;
            }
        return n;
    };
    EXPECT_GT(count(6.635, kGreen), 10);
    EXPECT_EQ(count(6.635, kRed), 0);
    EXPECT_GT(count(6.97, kRed), 10);
    EXPECT_EQ(count(6.97, kGreen), 0);
}

// The company's logo is read as any file is: a picture file gives its
// picture; a FIFO, a device or a folder named as the logo give none at once.
TEST(ReportRules, LogoFileIsReadAsARegularFileOnly) {
    QTemporaryDir dir;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath("logo.bmp")));
    // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo(dir.filePath("fifo.bmp").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    EXPECT_EQ(read_picture_file(dir.filePath("logo.bmp").toStdString()).size(), QSize(40, 20));
    for (const QString& bad : {dir.filePath("fifo.bmp"), QString("/dev/zero"), dir.filePath("folder.bmp"),
                               dir.filePath("missing.bmp")}) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(read_picture_file(bad.toStdString()).isNull()) << bad.toStdString();
        // /dev/zero never ends and a FIFO may block, so an empty picture is not enough: it must
        // also come within a second.
        EXPECT_LT(clock.elapsed(), 1000);
    }
    CompanyDetails company;
    company.logo_file = dir.filePath("fifo.bmp").toStdString();
    // A logo file that is named but cannot be read gives no picture, even though a valid one is
    // handed in as the second argument.
    EXPECT_TRUE(logo_picture(company, logo).isNull());
}
