// The rail schedule's collection from the calculation files, its take-off,
// its sheets and the export file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/schedule.h"
#include "schedule_tree.h"
#include "temp_files.h"

using namespace mavrel::files;
using namespace mavrel::files::testing;

namespace {

// A projects folder whose own name holds "Building" and a floor folder of
// 51 calculations below it: codes A (8 rails x 2 locations) and B (4 x 1),
// two columns failed at the face, one needing no rails and one whose line
// 13 is no number.
struct FloorOf51 {
    QTemporaryDir dir;
    QString projects = dir.path() + "/Building projects/Calcs";
    QString floor = projects + "/P100, Tower.job/Building A.job/Floor 3.job";

    FloorOf51() {
        for (int i = 1; i <= 51; ++i) {
            ScheduleCalc c;
            c.column = "C" + std::to_string(i);
            if (i % 2 == 0) c.rail_code = "A", c.rails = "8", c.locations = "2";
            else c.rail_code = "B", c.rails = "4", c.locations = "1";
            if (i == 5 || i == 51) c.status = "2";
            if (i == 7) c.status = "0", c.rails = "0";
            if (i == 9) c.locations = "two";
            const QString name = QString("C%1.jzq").arg(i, 3, 10, QChar('0'));
            EXPECT_TRUE(write_schedule_calc(floor, name, schedule_calc_bytes(c)));
        }
    }
};

}  // namespace

TEST(Schedule, FloorOf51FilesGivesTwoOverviewSheetsAndTheTakeOffOfAllOfThem) {
    FloorOf51 t;
    const QStringList list = collect_calculation_files(t.floor);
    ASSERT_EQ(list.size(), 51);
    EXPECT_TRUE(list.front().endsWith("/C001.jzq"));
    EXPECT_EQ(sheets_for(list.size(), kOverviewRowsPerSheet), 2);

    const std::vector<ScheduleRow> rows = read_schedule_rows(list);
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows[0].column_reference, "C1");
    EXPECT_EQ(rows[0].status, "1");
    EXPECT_EQ(rows[0].quantity(), 4);
    // Line 13 that is no number: its row is kept, marked, and adds nothing.
    EXPECT_TRUE(rows[8].read);
    EXPECT_FALSE(rows[8].has_quantity());
    EXPECT_NE(rows[8].problem.find("line 13"), std::string::npos);

    // Rails of status "1" only: A on the 25 even columns, B on the odd ones
    // but 5, 7, 9 and 51 -> 22 columns; the 51st file counts.
    const std::vector<TakeOffLine> printed = build_take_off(rows, true);
    EXPECT_EQ(printed, (std::vector<TakeOffLine>{{"A", 25 * 16}, {"B", 22 * 4}}));
    EXPECT_EQ(take_off_total(printed), 25 * 16 + 22 * 4);
    // The export counts every file with a quantity, whatever its status.
    EXPECT_EQ(build_take_off(rows, false), (std::vector<TakeOffLine>{{"A", 25 * 16}, {"B", 24 * 4}}));

    const FolderPlace place = building_and_floor(t.floor, t.projects);
    EXPECT_EQ(place.building, "A");
    EXPECT_EQ(place.floor, "3");
}

TEST(Schedule, BuildingAndFloorComeFromTheFoldersBelowTheProjectsFolder) {
    struct Case {
        const char* folder;
        const char* building;
        const char* floor;
    };
    const QString root = "/home/u/Building projects/Floor plans/Calcs";
    const Case cases[] = {
        {"/P1, Job.job", "", ""},
        {"/P1, Job.job/Building North Wing.job", "North Wing", ""},
        {"/P1, Job.job/Building 2.job/Floor 10.job", "2", "10"},
        {"/P1, Job.job/Floor G.job", "", "G"},
    };
    for (const Case& c : cases) {
        const FolderPlace p = building_and_floor(root + c.folder, root);
        EXPECT_EQ(p.building, c.building) << c.folder;
        EXPECT_EQ(p.floor, c.floor) << c.folder;
    }
    // A folder outside the projects folder has neither.
    const FolderPlace outside = building_and_floor("/tmp/Building X.job", root);
    EXPECT_EQ(outside.building, "");
}

TEST(Schedule, JobFolderWithItsFilesInSubFoldersHasNoFiles) {
    FloorOf51 t;
    EXPECT_TRUE(collect_calculation_files(t.projects + "/P100, Tower.job").isEmpty());
    EXPECT_TRUE(collect_calculation_files(t.projects + "/P100, Tower.job/Building A.job").isEmpty());
}

// The folder's calculation files are what QDir lists of "*.jzq" (files,
// hidden and system entries, in name order), read straight from the
// directory: every odd entry a folder may hold.
TEST(Schedule, CollectsWhatTheDirectoryListingOfCalculationsHolds) {
    QTemporaryDir dir;
    const QString f = dir.path();
    for (const char* name : {"b.jzq", "A.jzq", "a.jzq", "UPPER.JZQ", "Mixed.JzQ", ".hidden.jzq", ".jzq", "x.jzq.bak",
                             "notes.txt", "c.asr", "c.arr", "Ã©tÃ©.jzq"})
        ASSERT_TRUE(write_schedule_calc(f, QString::fromUtf8(name), "x"));
    ASSERT_TRUE(QDir(f).mkdir("folder.jzq"));
    ASSERT_TRUE(QFile::link(f + "/folder.jzq", f + "/link to folder.jzq"));
    ASSERT_TRUE(QFile::link(f + "/b.jzq", f + "/link to file.jzq"));
    ASSERT_TRUE(QFile::link(f + "/gone", f + "/dangling.jzq"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(f + "/fifo.jzq").constData(), 0600), 0);
    QStringList listed;
    const QDir d(f);
    for (const QString& name : d.entryList({"*.jzq"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        listed << d.filePath(name);
    EXPECT_EQ(listed.size(), 11);  // all but the folder and the link to it
    EXPECT_EQ(collect_calculation_files(f), listed);
    EXPECT_TRUE(collect_calculation_files(f + "/missing").isEmpty());
}

// Rows of a folder of hundreds, read on several threads, are each their own
// file's, in the folder's order.
TEST(Schedule, RowsOfALargeFolderAreThoseOfEachFileInOrder) {
    QTemporaryDir dir;
    for (int i = 0; i < 700; ++i) {
        ScheduleCalc c;
        c.column = "C" + std::to_string(i);
        c.rails = std::to_string(1 + i % 9);
        const QString name = QString("C%1.jzq").arg(i, 4, 10, QChar('0'));
        ASSERT_TRUE(write_schedule_calc(dir.path(), name, i % 97 == 0 ? "not a calculation\r\n" : schedule_calc_bytes(c)));
    }
    const QStringList files = collect_calculation_files(dir.path());
    ASSERT_EQ(files.size(), 700);
    const std::vector<ScheduleRow> rows = read_schedule_rows(files);
    ASSERT_EQ(rows.size(), 700u);
    for (int i = 0; i < 700; ++i) {
        const ScheduleRow one = read_schedule_row(files[i]);
        const ScheduleRow& r = rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.path, files[i]);
        EXPECT_EQ(r.read, i % 97 != 0) << i;
        EXPECT_EQ(r.column_reference, one.column_reference);
        EXPECT_EQ(r.rails_text, one.rails_text);
        EXPECT_EQ(r.problem, one.problem);
    }
}

TEST(Schedule, RowsThatCannotBeReadSayWhy) {
    QTemporaryDir dir;
    ScheduleCalc bad_rails;
    bad_rails.rails = "";
    ASSERT_TRUE(write_schedule_calc(dir.path(), "a.jzq", schedule_calc_bytes(bad_rails)));
    ASSERT_TRUE(write_schedule_calc(dir.path(), "b.jzq", "not a calculation\r\n"));
    ASSERT_TRUE(write_schedule_calc(dir.path(), "c.jzq", "*** Project information ***\r\n1\r\n"));
    const std::vector<ScheduleRow> rows = read_schedule_rows(collect_calculation_files(dir.path()));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].read);
    EXPECT_NE(rows[0].problem.find("line 10"), std::string::npos);
    EXPECT_FALSE(rows[1].read);
    EXPECT_FALSE(rows[2].read);
    EXPECT_TRUE(build_take_off(rows, false).empty());
}

TEST(Schedule, SheetCountsAreWholeNumbersBeyond127Sheets) {
    const std::pair<long long, int> cases[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}, {6350, 127}, {6351, 128}, {50000, 1000}};
    for (const auto& [rows, sheets] : cases) EXPECT_EQ(sheets_for(rows, kOverviewRowsPerSheet), sheets) << rows;
    EXPECT_EQ(sheets_for(46, kTakeOffRowsPerSheet), 2);
}

TEST(Schedule, ExportFileHasARecordPerFileTheSeparatorTheProjectAndTheTakeOff) {
    QTemporaryDir dir;
    const QString floor = dir.path() + "/Calcs/P7, Mill.job/Building 1.job";
    ScheduleCalc a{"1", "C\"1", "8", "S3D", "100/190", "1"};
    ScheduleCalc b{"0", "C2", "4", "S3D", "100/190", "1"};
    ScheduleCalc c{"1", "C3", "2", "S4E", "100/200", "3"};
    ASSERT_TRUE(write_schedule_calc(floor, "1.jzq", schedule_calc_bytes(a, "P7", "Mill \"Old\"", "")));
    ASSERT_TRUE(write_schedule_calc(floor, "2.jzq", schedule_calc_bytes(b, "P7", "Mill \"Old\"", "")));
    ASSERT_TRUE(write_schedule_calc(floor, "3.jzq", schedule_calc_bytes(c, "P7", "Mill \"Old\"", "")));
    const std::vector<ScheduleRow> rows = read_schedule_rows(collect_calculation_files(floor));
    const ScheduleExport e = schedule_export_text(rows, building_and_floor(floor, dir.path() + "/Calcs"));
    EXPECT_EQ(e.text,
              "\"1\",\"C\"\"1\",\"8\",\"S3D\",\"100/190\",\"1\",\"8\"\r\n"
              "\"0\",\"C2\",\"4\",\"S3D\",\"100/190\",\"1\",\"4\"\r\n"
              "\"1\",\"C3\",\"2\",\"S4E\",\"100/200\",\"3\",\"6\"\r\n"
              "\"#\",\"#\",\"#\",\"#\",\"#\",\"#\",\"#\"\r\n"
              "\"P7\",\"Mill \"\"Old\"\"\",\"\",\"1\",\"\"\r\n"
              "\"S3D\",\"12\"\r\n"
              "\"S4E\",\"6\"\r\n");
    EXPECT_EQ(e.project_name, "Mill \"Old\"");

    ASSERT_EQ(write_schedule_export(floor, e.text), "");
    EXPECT_EQ(read_all(floor + "/schedule.sch"), e.text);
    // A folder that cannot be written to keeps no half file.
    EXPECT_NE(write_schedule_export(dir.path() + "/missing", e.text), "");
    EXPECT_FALSE(QFile::exists(dir.path() + "/missing/schedule.sch"));
}

TEST(Schedule, CsvFieldsDoubleTheirQuotesAndStayText) {
    EXPECT_EQ(csv_field(""), "\"\"");
    EXPECT_EQ(csv_field("a,b"), "\"a,b\"");
    EXPECT_EQ(csv_field("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csv_field("\""), "\"\"\"\"");
    // What a spreadsheet would take for a formula is kept as text.
    EXPECT_EQ(csv_field("=HYPERLINK(\"http://x\")"), "\"'=HYPERLINK(\"\"http://x\"\")\"");
    for (const char* start : {"+", "-", "@", "\t"})
        EXPECT_EQ(csv_field(std::string(start) + "1"), "\"'" + std::string(start) + "1\"") << start;
    EXPECT_EQ(csv_field("C1=2"), "\"C1=2\"");
}

// Counts the program never writes are no counts: such a row adds nothing, so
// no sum can overflow, and the take-off of the rest is as it would be.
TEST(Schedule, ImpossibleCountsAreUnreadableRows) {
    QTemporaryDir dir;
    struct Case {
        const char *rails, *locations;
        long long quantity;  // -1: the row has none
    } cases[] = {
        {"2147483647", "1", -1}, {"2147483647", "2147483647", -1}, {"-8", "1", -1},  {"8", "-1", -1},
        {"8", "2147483647", -1}, {"10000000", "1000000", 10000000000000}, {"0", "0", 0}, {"8", "3", 24},
    };
    QStringList files;
    int i = 0;
    for (const Case& c : cases) {
        ScheduleCalc calc;
        calc.column = "C" + std::to_string(++i);
        calc.rail_code = "S3D";
        calc.rails = c.rails;
        calc.locations = c.locations;
        const QString name = QString("C%1.jzq").arg(i);
        ASSERT_TRUE(write_schedule_calc(dir.path(), name, schedule_calc_bytes(calc)));
        files << dir.filePath(name);
    }
    const std::vector<ScheduleRow> rows = read_schedule_rows(files);
    long long expected = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(rows[k].column_reference);
        EXPECT_EQ(rows[k].has_quantity(), cases[k].quantity >= 0);
        if (cases[k].quantity >= 0) {
            EXPECT_EQ(rows[k].quantity(), cases[k].quantity);
            expected += cases[k].quantity;
        } else {
            EXPECT_NE(rows[k].problem.find("must lie between"), std::string::npos) << rows[k].problem;
        }
    }
    const std::vector<TakeOffLine> take_off = build_take_off(rows, true);
    ASSERT_EQ(take_off.size(), 1u);
    EXPECT_EQ(take_off[0].quantity, expected);
    EXPECT_EQ(take_off_total(take_off), expected);
    const std::string text = schedule_export_text(rows, {}).text;
    EXPECT_NE(text.find("\"S3D\",\"" + std::to_string(expected) + "\"\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"-"), std::string::npos);  // no negative quantity anywhere
}
