/*
 * Checks how the steel areas in a design state become the rows of its area table, and how the
 * verdict on them is set. A hand-filled state goes through fill_area_table, and the tests compare
 * the cell texts and the areas_sufficient flag.
 */
#include <gtest/gtest.h>

#include "design/layout.h"

using namespace mavrel;

namespace {

using Row = std::array<std::string, 4>;

// Three stud perimeters with 8, 10 and 12 studs.
DesignState three_perimeters() {
    DesignState s;
    // Required areas count from 0, studs and provided areas from 1, so required_area[1] is
    // compared with provided_area[2].
    s.required_area = {500.0, 1500.0, 2000.0};
    s.studs_per_perimeter[1] = 8;
    s.studs_per_perimeter[2] = 10;
    s.studs_per_perimeter[3] = 12;
    s.provided_area[1] = 628.3185;
    s.provided_area[2] = 1413.7167;
    s.provided_area[3] = 2000.0;
    return s;
}

}  // namespace

TEST(AreaTable, RowsShowTheStudsThatServeEachPerimeter) {
    DesignState s = three_perimeters();
    fill_area_table(s);
    EXPECT_EQ(s.area_table.cells[0], (Row{"0.5d", "8", "628.32", "500.00"}));
    EXPECT_EQ(s.area_table.cells[1], (Row{"U1", "8 + 10 = 18", "1413.72", "1500.00"}));
    // The inner perimeter's studs first, then the perimeter's own.
    EXPECT_EQ(s.area_table.cells[2], (Row{"U2", "10 + 12 = 22", "2000.00", "2000.00"}));
    // U1 is short; U2's area exactly as required is enough.
    EXPECT_FALSE(s.areas_sufficient);

    s.provided_area[2] = 1500.0;
    fill_area_table(s);
    EXPECT_TRUE(s.areas_sufficient);
}

TEST(AreaTable, RowsWithoutARequirementAreLeftAsTheyStand) {
    DesignState s = three_perimeters();
    s.area_table.cells[3] = Row{"U3", "old", "old", "old"};
    s.areas_sufficient = false;
    fill_area_table(s);
    EXPECT_EQ(s.area_table.cells[3], (Row{"U3", "old", "old", "old"}));
    EXPECT_EQ(s.area_table.cells[4], Row{});

    DesignState none;
    // Starts false so that the true below can only come from the call.
    none.areas_sufficient = false;
    fill_area_table(none);
    EXPECT_TRUE(none.areas_sufficient);
    for (const Row& row : none.area_table.cells) EXPECT_EQ(row, Row{});
}
