#include <gtest/gtest.h>

#include "holes/holes_records.h"

namespace mavrel::holes {
namespace {

// Two design rails of three studs and one ghost rail, as the layout drawing writes them.
const std::string kRails = "-255 -200 0 1 1\r\n655 -110 90 1 2\r\n300 400 0 2 5000\r\n";
const std::string kStuds =
    "-255 -305 1 1\r\n-255 -465 1 1\r\n-255 -625 1 1\r\n550 -110 1 2\r\n390 -110 1 2\r\n230 -110 1 2\r\n"
    "300 295 2 5000\r\n";

TEST(HolesRecords, ReadsTheRecordsOfTheLayoutDrawing) {
    PreviewLists lists;
    ASSERT_EQ(read_preview_lists(kStuds, kRails, lists), "");
    ASSERT_EQ(lists.rails.size(), 3u);
    ASSERT_EQ(lists.studs.size(), 7u);
    EXPECT_EQ(lists.rails[1].direction, 90);
    EXPECT_EQ(lists.rails[2].number, 5000);
    EXPECT_TRUE(lists.rails[2].ghost);
    EXPECT_TRUE(lists.studs[6].ghost);
    EXPECT_EQ(lists.studs[2].at, (Point{-255, -625}));
    // What the holes window's Close writes back reads the same.
    PreviewLists again;
    std::string rails, studs;
    for (const std::string& l : rail_record_lines(lists)) rails += l + "\r\n";
    for (const std::string& l : stud_record_lines(lists)) studs += l + "\r\n";
    EXPECT_EQ(rail_record_lines(lists)[0], "-255.0 -200.0 0 1 1");
    EXPECT_EQ(stud_record_lines(lists)[3], "550.0 -110.0 1 2");
    ASSERT_EQ(read_preview_lists(studs, rails, again), "");
    EXPECT_EQ(rail_record_lines(again), rail_record_lines(lists));
}

TEST(HolesRecords, ABadLineIsNamedAndNothingIsKept) {
    PreviewLists lists;
    ASSERT_EQ(read_preview_lists(kStuds, kRails, lists), "");
    EXPECT_EQ(read_preview_lists(kStuds, "-255 -200 0 1 1\r\n655 x 90 1 2\r\n", lists), "rail.arr, line 2: not a record of the layout");
    EXPECT_TRUE(lists.rails.empty());
    EXPECT_TRUE(lists.studs.empty());
    EXPECT_EQ(read_preview_lists("1 2 1\n", "", lists), "stud.arr, line 1: not a record of the layout");
    // Empty files are an empty layout; long files are read whole.
    EXPECT_EQ(read_preview_lists("", "", lists), "");
    std::string many;
    for (int i = 1; i <= 1500; ++i) many += std::to_string(i) + " -100 0 1 " + std::to_string(i) + "\n";
    ASSERT_EQ(read_preview_lists("", many, lists), "");
    EXPECT_EQ(lists.rails.size(), 1500u);
}

TEST(HolesRecords, NudgeFindsTheRailByItsNumber) {
    PreviewLists lists;
    ASSERT_EQ(read_preview_lists(kStuds, kRails, lists), "");
    EXPECT_TRUE(nudge_rail(lists, 2, 10));
    EXPECT_EQ(lists.rails[1].start.x, 645);
    EXPECT_EQ(lists.studs[3].at.x, 540);
    EXPECT_EQ(lists.studs[5].at.x, 220);
    EXPECT_EQ(lists.rails[0].start.x, -255);  // the others stay
    EXPECT_EQ(lists.studs[0].at.x, -255);
    // A number that is not there moves nothing, also in an empty layout.
    const std::vector<std::string> before = rail_record_lines(lists);
    EXPECT_FALSE(nudge_rail(lists, 3, 1));
    EXPECT_EQ(rail_record_lines(lists), before);
    PreviewLists empty;
    EXPECT_FALSE(nudge_rail(empty, -1, 1));
}

TEST(HolesRecords, OnlyStudsOnTheVoidsSideAreInItsShadow) {
    HolesSupport s;
    s.column_a = s.column_b = 400;
    s.effective_depth = 200;
    s.studs_per_rail = 3;
    PreviewLists lists;
    lists.studs = {{{400, -300}, false, 1, false},   // behind the void, in its shadow
                   {{-400, 300}, false, 2, false},   // the same line on the far side
                   {{-300, -400}, false, 3, false},  // above and left: outside
                   {{300, 400}, false, 4, false}};   // in the shadow of the second void
    std::array<VoidRow, kVoidCount> rows{};
    rows[0].apply = true;
    rows[0].cells = {"200", "200", "500", "-300"};  // x 400..600, y -400..-200
    rows[1].apply = true;
    rows[1].cells = {"200", "200", "400", "500"};  // x 300..500, y 400..600
    const ApplyOutcome out = apply_voids(s, rows);
    ASSERT_TRUE(out.accepted) << out.error;
    mark_shadowed_studs(lists, out);
    EXPECT_TRUE(lists.studs[0].in_shadow);
    EXPECT_FALSE(lists.studs[1].in_shadow);
    EXPECT_FALSE(lists.studs[2].in_shadow);
    EXPECT_TRUE(lists.studs[3].in_shadow);
    // A refused Apply marks nothing.
    ApplyOutcome refused = out;
    refused.accepted = false;
    mark_shadowed_studs(lists, refused);
    for (const PreviewStud& st : lists.studs) EXPECT_FALSE(st.in_shadow);
}

TEST(HolesRecords, ClickSelectsTheRailOfTheStudUnderIt) {
    PreviewLists lists;
    ASSERT_EQ(read_preview_lists(kStuds, kRails, lists), "");
    // Scale 0.2 px/mm, 10 mm studs: 6 px circles.
    EXPECT_EQ(stud_head_size(10, 0.2), 10);
    EXPECT_NEAR(stud_head_size(10, 0.1), 13, 1e-9);
    const double head = stud_head_size(10, 0.2);
    EXPECT_EQ(rail_at(lists, 550 * 0.2 + 2, -110 * 0.2 - 2, 0.2, head), 2);
    EXPECT_EQ(rail_at(lists, 550 * 0.2 + 3, -110 * 0.2, 0.2, head), -1);  // the box edge itself is outside
    EXPECT_EQ(rail_at(lists, 0, 0, 0.2, head), -1);
}

}  // namespace
}  // namespace mavrel::holes
