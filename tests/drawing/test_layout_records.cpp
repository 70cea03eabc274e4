#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/layout_driver.h"
#include "drawing/layout_records.h"

using namespace mavrel;

namespace {

// Three studs 105 and 160 mm apart.
DesignState three_studs() {
    DesignState s;
    s.studs_per_rail = 3;
    s.first_stud_distance = 105;
    s.stud_spacing = 160;
    s.rail_length = 530;
    return s;
}

std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("mavrel_records_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(LayoutRecords, RailAndStudLines) {
    const DesignState s = three_studs();
    struct Case {
        int x, y, direction, number;
        RailKind kind;
        std::string rail;
        std::vector<std::string> studs;
    } cases[] = {
        // Records run y downward: a direction-0 rail's studs go to -y.
        {-255, -200, 0, 1, RailKind::Design, "-255 -200 0 1 1", {"-255 -305 1 1", "-255 -465 1 1", "-255 -625 1 1"}},
        {655, -110, 90, 7, RailKind::Design, "655 -110 90 1 7", {"550 -110 1 7", "390 -110 1 7", "230 -110 1 7"}},
        {0, 350, 0, 5001, RailKind::Ghost, "0 350 0 2 5001", {"0 245 2 5001", "0 85 2 5001", "0 -75 2 5001"}},
        // Any other direction: the rail line alone.
        {10, 20, 45, 3, RailKind::Design, "10 20 45 1 3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rail);
        LayoutRecords r;
        record_rail(s, r, c.x, c.y, c.direction, c.number, c.kind);
        EXPECT_EQ(r.rail_lines, std::vector<std::string>{c.rail});
        EXPECT_EQ(r.stud_lines, c.studs);
    }

    // A layout drawn while a calculation file is read is recorded as any other.
    DesignState quiet = three_studs();
    quiet.quiet_mode = true;
    LayoutRecords r;
    record_rail(quiet, r, -255, -200, 0, 1, RailKind::Design);
    EXPECT_EQ(r.rail_lines, std::vector<std::string>{"-255 -200 0 1 1"});
    EXPECT_EQ(r.stud_lines.size(), 3u);
}

TEST(LayoutRecords, LayoutOfAnEdgeColumnWithItsGhostRails) {
    // Edge a = 400, c = 600, d = 200: s0 = 100, s = 150, two studs, L = 350.
    DesignState s;
    s.column_position = kEdge;
    s.column_size_x = 400;
    s.edge_distance_x = 600;
    s.effective_depth = 200;
    s.studs_per_rail = 2;
    s.first_stud_distance = 100;
    s.stud_spacing = 150;
    s.rail_length = 350;
    s.rails_bottom = 1;
    s.rails_left = s.rails_right = 1;
    s.rail_spacing_bottom[0] = s.rail_spacing_bottom[1] = 300;
    s.rail_spacing_left[0] = s.rail_spacing_right[0] = 800;
    set_free_edge_spacings(s);

    const LayoutRecords r = layout_records(s, layout_geometry(s));
    const std::vector<std::string> rails = {
        "-450 550 0 1 1", "-300 550 0 1 2",                  // bottom-left corner
        "0 550 0 1 3",                                       // bottom side
        "300 550 0 1 4",  "450 550 0 1 5",                   // bottom-right corner
        "-200 -650 90 1 6", "550 -650 90 1 7",               // left and right from the slab edge
        "-100 -200 0 2 5000", "100 -200 0 2 5001",           // ghost rails above the column, once each
    };
    EXPECT_EQ(r.rail_lines, rails);
    ASSERT_EQ(r.stud_lines.size(), 18u);
    EXPECT_EQ(r.stud_lines[0], "-450 450 1 1");
    EXPECT_EQ(r.stud_lines[1], "-450 300 1 1");
    EXPECT_EQ(r.stud_lines[10], "-300 -650 1 6");
    EXPECT_EQ(r.stud_lines[17], "100 -450 2 5001");

    // Nearer the slab edge there are no ghost rails and no number from 5000.
    s.edge_distance_x = 300;
    set_free_edge_spacings(s);
    for (const std::string& line : layout_records(s, layout_geometry(s)).rail_lines)
        EXPECT_LT(std::stoi(line.substr(line.rfind(' ') + 1)), 5000) << line;
}

TEST(LayoutRecords, FilesEndEveryLineWithCrLf) {
    EXPECT_EQ(record_file_text({"1 2 0 1 1", "-3 4 90 2 5000"}), "1 2 0 1 1\r\n-3 4 90 2 5000\r\n");
    EXPECT_EQ(record_file_text({}), "");

    TempDir dir;
    DesignState s = three_studs();
    s.stud_record_file = (dir.path / "stud.arr").string();
    s.rail_record_file = (dir.path / "rail.arr").string();
    LayoutRecords r;
    record_rail(s, r, -255, -200, 0, 1, RailKind::Design);
    ASSERT_EQ(write_layout_records(s, r), "");
    EXPECT_EQ(read_bytes(dir.path / "rail.arr"), "-255 -200 0 1 1\r\n");
    EXPECT_EQ(read_bytes(dir.path / "stud.arr"), "-255 -305 1 1\r\n-255 -465 1 1\r\n-255 -625 1 1\r\n");

    // Each drawing replaces the files: one without rails leaves them empty.
    ASSERT_EQ(write_layout_records(s, LayoutRecords{}), "");
    EXPECT_EQ(read_bytes(dir.path / "rail.arr"), "");
    EXPECT_EQ(read_bytes(dir.path / "stud.arr"), "");

    // A file that cannot be written says so; an unbound one is left alone.
    DesignState bad = three_studs();
    bad.rail_record_file = (dir.path / "no such folder" / "rail.arr").string();
    EXPECT_NE(write_layout_records(bad, r), "");
    DesignState unbound = three_studs();
    EXPECT_EQ(write_layout_records(unbound, r), "");
}
