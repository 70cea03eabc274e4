// The printed schedule of a folder of 51 calculations, read back from the PDF.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "files/schedule_tree.h"
#include "report/schedule_sheets.h"
#include "pdf_tools.h"

using namespace mavrel;
using namespace mavrel::report;
using namespace mavrel::report::testing;

namespace {

// Writes 51 calculation files, reads them back as schedule rows, plans and prints the schedule,
// and checks the text of the resulting PDF. Page text is squeezed first, so a table row can be
// expected as one string with single spaces. One source serves all three printings, and its
// options are changed in between, so each printing keeps the settings of the one before.
QString page_text(const QString& file, int page) { return squeezed(pdf_page_text(file, page)); }

// Even columns get 8 rails of one code and odd ones 4 of another, so each code has its own total.
// C3 is given a failed status and C4 a locations text that is no number; both must drop out of the
// take-off.
ScheduleSource floor_of_51(const QString& folder) {
    for (int i = 1; i <= 51; ++i) {
        files::testing::ScheduleCalc c;
        c.column = "C" + std::to_string(i);
        c.rail_code = i % 2 == 0 ? "S3D222/900" : "S4E222/1090";
        c.rails = i % 2 == 0 ? "8" : "4";
        if (i == 3) c.status = "3";
        if (i == 4) c.locations = "?";
        // The number in the file name is padded to three digits, so order by name is also column
        // order; unpadded, C10 would come before C2.
        files::testing::write_schedule_calc(folder, QString("C%1.jzq").arg(i, 3, 10, QChar('0')),
                                            files::testing::schedule_calc_bytes(c));
    }
    ScheduleSource s;
    s.rows = files::read_schedule_rows(files::collect_calculation_files(folder));
    s.place = {"A", "3"};
    // Needs the rows set above, since the project details are taken from them.
    take_project_from_rows(s);
    s.version_text = "Version 1.0.0.0";
    s.printed_at = QDateTime(QDate(2026, 12, 31), QTime(9, 5));
    return s;
}

}  // namespace

TEST(SchedulePdf, FiftyOneCalculationsGiveTwoOverviewSheetsAndTheTakeOff) {
    QTemporaryDir temporary;
    const QString out = pdf_output_folder(temporary);
    ScheduleSource source = floor_of_51(temporary.path() + "/Floor 3.job");
    ASSERT_EQ(source.rows.size(), 51u);
    const SchedulePlan plan = plan_schedule(source);
    EXPECT_EQ(plan.overview_sheets, 2);
    EXPECT_EQ(plan.take_off_sheets, 1);
    // Even columns C2 to C50 but C4 (no locations): 24 x 8; odd ones but C3 (failed): 25 x 4.
    EXPECT_EQ(plan.take_off, (std::vector<files::TakeOffLine>{{"S3D222/900", 24 * 8}, {"S4E222/1090", 25 * 4}}));
    EXPECT_EQ(plan.total, 24 * 8 + 25 * 4);

    const QString file = out + "/schedule_51.pdf";
    // An empty string means the printing succeeded; otherwise the text returned appears in the
    // test's message.
    ASSERT_EQ(print_schedule(source, {{}, file}), "");
    const QString first = page_text(file, 1), second = page_text(file, 2), take_off = page_text(file, 3);
    EXPECT_TRUE(first.contains(" 1 of 2")) << first.toStdString();
    EXPECT_TRUE(first.contains("Block/Building: A"));
    EXPECT_TRUE(first.contains("Project Ref: P100"));
    EXPECT_TRUE(first.contains("Column ref. Status Rail code No. rails Locations Total qty"));
    EXPECT_TRUE(first.contains("C2 Corvane\u00ae required S3D222/900 8 1 8")) << first.toStdString();
    EXPECT_TRUE(first.contains("C3 Fail at first perimeter --- --- --- ---"));
    EXPECT_TRUE(first.contains("C4 File not readable --- --- --- ---"));
    EXPECT_TRUE(first.contains("C50"));
    // The first sheet ends with the 50th row, so 51 calculations are the fewest that need a second
    // one.
    EXPECT_FALSE(first.contains("C51"));
    EXPECT_TRUE(second.contains(" 2 of 2"));
    EXPECT_TRUE(second.contains("C51 Corvane\u00ae required S4E222/1090 4 1 4"));
    EXPECT_TRUE(take_off.contains(" 1 of 1"));
    EXPECT_TRUE(take_off.contains("S3D222/900 192"));
    EXPECT_TRUE(take_off.contains("S4E222/1090 100"));
    EXPECT_TRUE(take_off.contains("TOTAL NUMBER OF RAILS: 292"));

    // The ignore filters empty a failed row but keep its place.
    source.options.ignore_failed = true;
    const QString filtered = out + "/schedule_51_without_failures.pdf";
    ASSERT_EQ(print_schedule(source, {{}, filtered}), "");
    // The space after C3 matters: without it the text would also match C30 to C39, which stay on
    // the sheet.
    EXPECT_FALSE(page_text(filtered, 1).contains("C3 "));
    // Without the overview the take-off still counts every file.
    source.options.overview = false;
    const QString take_off_only = out + "/schedule_51_take_off.pdf";
    ASSERT_EQ(print_schedule(source, {{}, take_off_only}), "");
    // The word boundary keeps a count such as 10 from passing as 1.
    EXPECT_TRUE(run_tool("pdfinfo", {take_off_only}).contains(QRegularExpression("Pages:\\s+1\\b")));
    // The failed filter is still on here. The total stays 292 because C3 was not counted before
    // either.
    EXPECT_TRUE(page_text(take_off_only, 1).contains("TOTAL NUMBER OF RAILS: 292"));
}
