// Whole reports of fixed calculations printed to PDF and read back with the
// poppler tools, as a user would look at them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "design/number_format.h"
#include "report/report_driver.h"
#include "pdf_tools.h"
#include "report_cases.h"

using namespace mavrel;
using namespace mavrel::report;
using namespace mavrel::report::testing;

namespace {

// Where the PDFs go (pdf_output_folder).
class ReportFolder {
public:
    ReportFolder() : path_(pdf_output_folder(temporary_)) {}
    QString file(const QString& name) const { return path_ + "/" + name; }

private:
    // Declared before path_ because members are initialised in declaration order and path_ is
    // computed from this one. It also has to live as long as the PDFs are read, since a
    // QTemporaryDir removes its folder when it is destroyed.
    QTemporaryDir temporary_;
    QString path_;
};

// The plan is what was meant to be printed; the other members are read back from the finished
// file, so the tests compare the two independently.
struct PrintedReport {
    ReportPlan plan;
    QString info;                 // pdfinfo
    std::vector<QString> sheets;  // pdftotext of each page, layout kept
    int pages = 0;
};

// Plans, prints and reads back one calculation. A print error is recorded with EXPECT, so the
// function still returns and the caller's page count check reports as well.
PrintedReport print_to_pdf(const Calculation& c, const QString& file, const PrintOptions& options = {}) {
    PrintedReport r;
    ReportSource source = c.source();
    source.options = options;
    r.plan = plan_report(source);
    const std::string error = print_report(source, r.plan, {{}, file});
    EXPECT_EQ(error, "");
    r.info = run_tool("pdfinfo", {file});
    // Without a "Pages:" line in the pdfinfo output the count stays 0 and the loop below reads no
    // sheet.
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(r.info);
    r.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    // The poppler tools count pages from 1, so page n ends up in sheets[n - 1].
    for (int page = 1; page <= r.pages; ++page)
        r.sheets.push_back(pdf_page_text(file, page));
    return r;
}

// Both sides go through squeezed, so the page and the expected text are compared in the same form.
// fromStdString decodes UTF-8, which is why the tests write signs outside ASCII as UTF-8 bytes.
bool shows(const QString& sheet, const std::string& text) {
    return squeezed(sheet).contains(squeezed(QString::fromStdString(text)));
}

// A macro rather than a function, so that a failure is reported at the line of the test that uses
// it and the caller can stream more text after it, such as the name of a support.
#define EXPECT_SHOWS(sheet, text) EXPECT_TRUE(shows(sheet, text)) << "missing: " << (text) << "\n" << (sheet).toStdString()

// A4 is 210 x 297 mm, which is 595.28 x 841.89 points at 72 per inch. The pattern therefore takes
// a height of 841 or 842, with or without decimals.
void expect_a4(const PrintedReport& r, int pages) {
    EXPECT_EQ(r.pages, pages);
    EXPECT_TRUE(r.info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << r.info.toStdString();
}

// Every calculation line as the results grid shows it: label, then "=" and the value.
void expect_lines_as_on_screen(const Calculation& c, const std::vector<QString>& sheets) {
    // The sheets are joined so that a line counts as found on whichever of them it stands. The
    // search is for presence only; it does not look at order or repeats.
    QString all;
    for (const QString& s : sheets) all += s;
    for (int i = 0; i < c.state.lines.calc_row(); ++i) {
        const CalcRow& row = c.state.lines.row(i);
        if (row.label.empty()) continue;
        // A row without a sign is a plain text line and its value is not looked for. With a sign,
        // the label "x" and the value "5" are expected as "x = 5".
        const std::string text = row.sign.empty() ? row.label : row.label + " = " + row.value;
        EXPECT_SHOWS(all, text);
    }
}

// The area table's rows as the screen's table shows them.
void expect_area_table_as_on_screen(const Calculation& c, const QString& sheet) {
    // One row is checked for each stud on a rail, up to eight rows; those whose first cell is
    // empty are passed over.
    for (int k = 0; k < c.state.studs_per_rail && k < 8; ++k) {
        const auto& cells = c.state.area_table.cells[static_cast<std::size_t>(k)];
        if (cells[0].empty()) continue;
        // The four cells are joined into one string, so they must follow each other on the sheet
        // in this order; a value printed in another row does not satisfy the check.
        EXPECT_SHOWS(sheet, cells[0] + " " + cells[1] + " " + cells[2] + " " + cells[3]);
    }
}

// Checks the frame on every sheet read back. The project texts and the print time are literals, so
// a calculation passed here must carry exactly these details.
void expect_frame(const PrintedReport& r) {
    for (std::size_t i = 0; i < r.sheets.size(); ++i) {
        const QString& s = r.sheets[i];
        EXPECT_SHOWS(s, "Project Ref: P100");
        EXPECT_SHOWS(s, "Column Ref: C12");
        // The index counts from 0 and the sheets from 1, and the total is the number of pages
        // read: the first of three must say "Sheet: 1 of 3".
        EXPECT_SHOWS(s, "Sheet: " + std::to_string(i + 1) + " of " + std::to_string(r.sheets.size()));
        EXPECT_SHOWS(s, "Tower B\xc3\xbcrogeb\xc3\xa4ude");
        EXPECT_SHOWS(s, "Date: 31/12/2026 (09:05)");
        EXPECT_SHOWS(s, "Corvane\xc2\xae Design Program");
    }
}

}  // namespace

TEST(ReportPdf, InternalColumnPrintsInputResultsAndLayoutSheets) {
    const Calculation c = internal_column();
    ASSERT_TRUE(c.calculated);
    ASSERT_EQ(c.state.result_status, 1);
    ReportFolder folder;
    const PrintedReport r = print_to_pdf(c, folder.file("internal_column.pdf"));
    expect_a4(r, 3);
    expect_frame(r);
    const QString& input = r.sheets[0];
    EXPECT_SHOWS(input, "Design Input");
    EXPECT_SHOWS(input, "Column type: Square internal");
    EXPECT_SHOWS(input, "Column size (a): 400 mm");
    EXPECT_SHOWS(input, "Slab depth (h): 300 mm");
    // The area per metre of slab: a 16 mm bar has pi x 16 x 16 / 4 = 201.06 mm², and at 200 mm
    // spacing there are 5 bars in a metre, giving 1005.31.
    EXPECT_SHOWS(input, "T1 reinforcement: \xc3\x98 16 @ 200 = 1005.31 mm\xc2\xb2");
    EXPECT_SHOWS(input, "Shear load (Vt): 1100 kN");
    EXPECT_SHOWS(input, "Load factor: 1.15");
    EXPECT_SHOWS(input, "fcu: 40 N/mm\xc2\xb2");
    EXPECT_SHOWS(input, "Area table");
    expect_area_table_as_on_screen(c, input);
    EXPECT_SHOWS(input, "Stud length: " + fmt0(c.state.stud_height) + " mm");
    EXPECT_SHOWS(input, "Effective depth: 254.0 mm");
    EXPECT_SHOWS(r.sheets[1], "Results");
    // Only the second sheet is passed, so the whole calculation has to fit on it without a
    // continuation.
    expect_lines_as_on_screen(c, {r.sheets[1]});
}

TEST(ReportPdf, EdgeColumnWithMomentsPrintsTheMoments) {
    const Calculation c = edge_column_with_moments();
    // The first message explains a failed calculation; the empty check comes first because front()
    // on an empty list is undefined.
    ASSERT_TRUE(c.calculated) << (c.messages.messages.empty() ? "" : c.messages.messages.front().text);
    ReportFolder folder;
    const PrintedReport r = print_to_pdf(c, folder.file("edge_column_moments.pdf"));
    // The checks below read the first sheet as the input and the second as the results, so the
    // plan must not be cut down to the results.
    ASSERT_FALSE(r.plan.results_only);
    expect_a4(r, 3);
    expect_frame(r);
    const QString& input = r.sheets[0];
    EXPECT_SHOWS(input, "Column type: Square edge");
    EXPECT_SHOWS(input, "Offset (c): 150 mm");
    // An edge column has one offset, so the second row must be left out and not printed with a
    // zero.
    EXPECT_FALSE(shows(input, "Offset (d):"));
    EXPECT_SHOWS(input, "Moment (Mx): 60 kNm");
    EXPECT_SHOWS(input, "Moment (My): 25 kNm");
    EXPECT_FALSE(shows(input, "Load factor:"));
    expect_area_table_as_on_screen(c, input);
    expect_lines_as_on_screen(c, {r.sheets[1]});
}

TEST(ReportPdf, LinkConversionPrintsTheConversionThenTheLayoutSheet) {
    const Calculation c = link_conversion();
    ASSERT_TRUE(c.calculated) << (c.messages.messages.empty() ? "" : c.messages.messages.front().text);
    // The tables below have three rows and read studs_per_perimeter up to index 3, so any other
    // stud count would make them meaningless.
    ASSERT_EQ(c.state.studs_per_rail, 3);
    ReportFolder folder;
    const PrintedReport r = print_to_pdf(c, folder.file("link_conversion.pdf"));
    expect_a4(r, 2);
    expect_frame(r);
    const QString& sheet = r.sheets[0];
    EXPECT_SHOWS(sheet, "Conversion Input");
    EXPECT_SHOWS(sheet, "Original link design");
    EXPECT_SHOWS(sheet, "0.5d - 8 No H10");
    EXPECT_SHOWS(sheet, "U1 - 12 No H10");
    EXPECT_SHOWS(sheet, "U2 - 12 No H10");
    EXPECT_SHOWS(sheet, "T1 reinforcement diameter: \xc3\x98 16 mm");
    EXPECT_SHOWS(sheet, "Area Conversion");
    EXPECT_SHOWS(sheet, "link design (\xc3\x98 10)");
    // Row by row: the links, the area required, the studs and the area provided.
    const DesignState& s = c.state;
    // The first row stands alone and each later row adds the perimeter before it to its own. The
    // links below pair up the same way: 8, then 8 + 12 = 20, then 12 + 12 = 24.
    const std::string studs[3] = {std::to_string(s.studs_per_perimeter[1]),
                                  std::to_string(s.studs_per_perimeter[1]) + " + " +
                                      std::to_string(s.studs_per_perimeter[2]) + " = " +
                                      std::to_string(s.studs_per_perimeter[1] + s.studs_per_perimeter[2]),
                                  std::to_string(s.studs_per_perimeter[2]) + " + " +
                                      std::to_string(s.studs_per_perimeter[3]) + " = " +
                                      std::to_string(s.studs_per_perimeter[2] + s.studs_per_perimeter[3])};
    const std::string links[3] = {"8", "8 + 12 = 20", "12 + 12 = 24"};
    const char* names[3] = {"0.5d", "U1", "U2"};
    // required_area counts the rows from 0 but provided_area from 1, so row U1 (k = 1) reads
    // required_area[1] and provided_area[2].
    for (int k = 0; k < 3; ++k)
        EXPECT_SHOWS(sheet, std::string(names[k]) + " " + links[k] + " " + fmt2(s.required_area[k]) + " " + studs[k] +
                                " " + fmt2(s.provided_area[k + 1]));
    // Three rows end at U2; a U3 would mean a row beyond the studs on the rail.
    EXPECT_FALSE(shows(sheet, "U3"));
    EXPECT_SHOWS(sheet, "Effective depth: 254.0 mm");
}

TEST(ReportPdf, EightPerimetersContinueOnASecondResultsSheet) {
    const Calculation c = eight_perimeters();
    ASSERT_TRUE(c.calculated);
    ASSERT_EQ(c.state.studs_per_rail, 8);
    ReportFolder folder;
    const PrintedReport r = print_to_pdf(c, folder.file("eight_perimeters.pdf"));
    expect_a4(r, 4);
    expect_frame(r);
    expect_area_table_as_on_screen(c, r.sheets[0]);
    EXPECT_SHOWS(r.sheets[0], "U7");
    EXPECT_SHOWS(r.sheets[1], "Results");
    // "Results" is also found inside "Results (continued)", so this second check is what tells the
    // first results sheet from its continuation.
    EXPECT_FALSE(shows(r.sheets[1], "Results (continued)"));
    EXPECT_SHOWS(r.sheets[2], "Results (continued)");
    EXPECT_SHOWS(r.sheets[2], "Sheet: 3 of 4");
    // Every line is printed once, in order, none lost between the sheets.
    expect_lines_as_on_screen(c, {r.sheets[1], r.sheets[2]});
    EXPECT_SHOWS(r.sheets[2], "therefore no more punching shear reinforcement is required");
}

// Areas that fall short: the table with its red shortfall, as on the screen.
TEST(ReportPdf, AreasShortPrintTheirAreaTable) {
    const Calculation c = area_short();
    ASSERT_EQ(c.state.result_status, 6);
    ReportFolder folder;
    const PrintedReport r = print_to_pdf(c, folder.file("area_short.pdf"));
    expect_a4(r, 3);
    EXPECT_SHOWS(r.sheets[0], "Area table");
    EXPECT_SHOWS(r.sheets[0], "Perimeter");
    // The extracted text carries no colour, so this covers the wording and figures of the table,
    // not the red.
    expect_area_table_as_on_screen(c, r.sheets[0]);
    // The layout sheet is still printed when the areas fall short, as the third sheet.
    EXPECT_SHOWS(r.sheets[2], std::to_string(c.state.rails_per_location) + " rails per location");
}

TEST(ReportPdf, DesignWithoutReinforcementPrintsItsResultsOnOneSheet) {
    const Calculation c = no_reinforcement();
    ASSERT_TRUE(c.calculated);
    ASSERT_EQ(c.state.status.line_1, "NONE");
    ReportFolder folder;
    const PrintedReport r = print_to_pdf(c, folder.file("no_reinforcement.pdf"));
    // A single sheet: neither an input sheet nor a layout sheet goes with the results.
    expect_a4(r, 1);
    expect_frame(r);
    EXPECT_SHOWS(r.sheets[0], "Results");
    EXPECT_FALSE(shows(r.sheets[0], "Area table"));
    EXPECT_FALSE(shows(r.sheets[0], "Stud length"));
    expect_lines_as_on_screen(c, r.sheets);
}

// The input sheet of every kind of support: its size and offset rows and the
// sketch (look at the pictures in MAVREL_REPORT_DIR).
TEST(ReportPdf, InputRowsOfEverySupport) {
    struct Support {
        const char* name;
        int shape, position, a, b;
        std::vector<std::string> shown, not_shown;
    };
    // As the expected texts show, shapes 0 to 3 are square, circular, rectangular and wall, and
    // positions 0 to 6 are internal, internal corner, external corner, edge, wall end, wall corner
    // and wall edge.
    const Support supports[] = {
        {"square_internal", 0, 0, 400, 0, {"Column size (a): 400 mm"}, {"Offset (c):", "Offset (d):"}},
        {"circular_internal_corner", 1, 1, 350, 0, {"Circular internal corner", "Offset (c): 150 mm", "Offset (d): 120 mm"}, {}},
        {"rectangular_external_corner", 2, 2, 300, 500, {"Column size (a x b): 300 x 500 mm", "Offset (d): 120 mm"}, {}},
        {"rectangular_edge_upright", 2, 3, 500, 300, {"Rectangular edge", "Offset (c): 150 mm"}, {"Offset (d):"}},
        {"wall_end", 3, 4, 450, 200, {"Wall end", "Wall width (b): 200 mm", "Return length (a): 450 mm"}, {"Column size"}},
        {"wall_corner", 3, 5, 450, 200, {"Wall corner"}, {"Offset (c):"}},
        {"wall_edge", 3, 6, 450, 200, {"Wall edge"}, {}},
    };
    ReportFolder folder;
    for (const Support& support : supports) {
        // No design is run here; the state is filled by hand with what the input rows need.
        Calculation c;
        c.state.column_shape = static_cast<std::uint8_t>(support.shape);
        c.state.column_position = static_cast<std::uint8_t>(support.position);
        c.state.column_size_x = support.a;
        c.state.column_size_y = support.b;
        // Both offsets are set for every support, so a missing offset row is due to the kind of
        // support and not to a value of zero.
        c.state.edge_distance_x = 150;
        c.state.edge_distance_y = 120;
        c.state.slab_depth = 250;
        c.state.status.line_1 = "NONE";
        c.inputs = slab_300("", "500");
        const PrintedReport r = print_to_pdf(c, folder.file(QString("support_%1.pdf").arg(support.name)));
        // ASSERT leaves the whole test, not just this round, and keeps sheets[0] from being read
        // when there is no page.
        ASSERT_EQ(r.pages, 1) << support.name;
        EXPECT_SHOWS(r.sheets[0], "Slab depth (h): 250 mm");
        for (const std::string& text : support.shown) EXPECT_SHOWS(r.sheets[0], text) << support.name;
        for (const std::string& text : support.not_shown) EXPECT_FALSE(shows(r.sheets[0], text)) << support.name << ": " << text;
    }
}

TEST(ReportPdf, FrameWithTheCompanyLinesAnEmptyRevisionAndNoDate) {
    Calculation c = no_reinforcement();
    // Cleared before source() is called, so that the source is made from the project without a
    // revision.
    c.project.revision.clear();
    ReportSource source = c.source();
    source.company.name = "Stahlbau Nord";
    source.company.address = "1 Quay Street";
    source.company.town = "Harbourtown";
    source.company.post_code = "HT1 2AB";
    source.company.telephone = "0123 456";
    source.company.date_hidden = true;
    ReportFolder folder;
    const QString file = folder.file("frame_company.pdf");
    // Printed directly, because print_to_pdf builds its own source and would lose the company
    // lines. expect_frame does not fit either, as it demands a date.
    ASSERT_EQ(print_report(source, plan_report(source), {{}, file}), "");
    const QString sheet = run_tool("pdftotext", {"-layout", file, "-"});
    for (const char* text : {"Stahlbau Nord", "1 Quay Street", "Harbourtown", "HT1 2AB", "Telephone:0123 456"})
        EXPECT_SHOWS(sheet, std::string(text));
    // Searched in the text as extracted, not squeezed: an empty revision must appear as a lone
    // dash after "Phase 2".
    EXPECT_TRUE(sheet.contains(QRegularExpression("Phase 2\\s+-\\s"))) << sheet.toStdString();  // the revision box
    EXPECT_FALSE(sheet.contains("Date:"));
    EXPECT_EQ(job_title(source.project), "P100, column C12");
    EXPECT_TRUE(run_tool("pdfinfo", {file}).contains("P100, column C12\n"));
}

TEST(ReportPdf, APdfThatCannotBeWrittenLeavesNoFile) {
    const Calculation c = internal_column();
    const ReportSource source = c.source();
    QTemporaryDir folder;
    const QString file = folder.filePath("no such folder/report.pdf");
    EXPECT_NE(print_report(source, plan_report(source), {{}, file}), "");
    // Neither the missing folder nor a partly written file may be left behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // An earlier report is replaced whole; what cannot be replaced is left as it was.
    const QString earlier = folder.filePath("earlier.pdf");
    {
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ASSERT_EQ(print_report(source, plan_report(source), {{}, earlier}), "");
    EXPECT_TRUE(run_tool("pdfinfo", {earlier}).contains("Pages:"));
    const QString in_the_way = folder.filePath("in the way.pdf");
    // The folder at the report's name is given content, so it can be neither overwritten as a file
    // nor removed as an empty folder.
    ASSERT_TRUE(QDir().mkpath(in_the_way + "/kept"));
    EXPECT_NE(print_report(source, plan_report(source), {{}, in_the_way}), "");
    EXPECT_TRUE(QDir(in_the_way + "/kept").exists());
    // Lists files only, so the folder in the way does not count; a leftover working file from
    // either print would show up here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"earlier.pdf"});

    // A FIFO where an older version wrote its part file, and a link at the
    // report's name: the report is written, the link replaced, nothing waits
    // and nothing outside changes.
    QTemporaryDir outside;
    const QString linked = folder.filePath("linked.pdf");
    // Opening a FIFO for writing normally blocks until something reads from it, so a print that
    // wrote to this name would hang the test.
    ASSERT_EQ(::mkfifo((linked + ".part").toLocal8Bit().constData(), 0600), 0);
    // The link points to a file that does not exist yet. Writing through it would create
    // target.pdf in the outside folder, which the last check would find.
    ASSERT_TRUE(QFile::link(outside.filePath("target.pdf"), linked));
    ASSERT_EQ(print_report(source, plan_report(source), {{}, linked}), "");
    EXPECT_FALSE(QFileInfo(linked).isSymLink());
    EXPECT_TRUE(run_tool("pdfinfo", {linked}).contains("Pages:"));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}
