/*
 * Runs prepare_layout over a nested grid of inputs and judges each result by the outcome it
 * returns. Every run starts from a new DesignState and MainInputs, so nothing carries over between
 * combinations. A run that lays out nothing has only its flags checked and is counted; a laid-out
 * one goes on to the area, spacing and gap checks. The counts are kept per position and show at
 * the end that both kinds of result came up. A failed ASSERT ends the whole test, so its message
 * names the combination that failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/layout_driver.h"

using namespace mavrel;

namespace {

// The index counts from 1 and the array from 0, hence the minus one; an index of 0 would wrap to a
// huge subscript.
Settings allowing(std::initializer_list<int> diameters, StudSurface surface) {
    Settings settings;
    settings.allowed_diameter.fill(false);
    for (int d : diameters) settings.allowed_diameter[static_cast<std::size_t>(stud_diameter_index(d) - 1)] = true;
    settings.stud_surface = surface;
    return settings;
}

// These two pick the sides checked below; bottom and right are checked at every position. An edge
// column, for one, has left rails but no top ones.
bool top_side(int position) { return position == kInternal || position == kExternalCorner; }
bool left_side(int position) { return position != kInternalCorner && position != kWallCorner && position != kWallEdge; }

struct Counts {
    int laid = 0, too_close = 0, none = 0;
};

}  // namespace

// Every position over a grid of supports, depths, stud counts, areas and
// diameter choices: each run ends, and each layout it lays out provides every
// perimeter's area, keeps its spacings within 1.5 d unless the verdict says
// otherwise and keeps its rails 3 x diameter + 40 mm apart.
TEST(LayoutProperty, EverySolvedLayoutHoldsItsRules) {
    const std::vector<Settings> settings = {
        Settings{},
        allowing({10, 12}, StudSurface::Smooth),
        allowing({16, 20}, StudSurface::Ribbed),
        allowing({8, 10, 14, 25}, StudSurface::Ribbed),
    };
    // The limits of 1.5 d come to 210, 281.25, 301.5 and 376.95 mm, three of them fractional,
    // while the spacings compared with them are whole.
    const double depths[] = {140.0, 187.5, 201.0, 251.3};
    const double scales[] = {0.2, 1.0, 4.0, 25.0};
    const int sizes[] = {150, 300, 500};

    // Relies on the position constants being consecutive, with the walls from kWallEnd on.
    for (int position = kInternal; position <= kWallEdge; ++position) {
        const bool wall = position >= kWallEnd;
        const bool corner = position == kInternalCorner || position == kExternalCorner;
        std::vector<int> widths = wall ? std::vector<int>{200} : std::vector<int>{0, 450};
        // A negative distance puts the slab edge behind the support's face; positions without that
        // edge get a single 0 so the grid does not repeat itself.
        std::vector<int> cs = position == kInternal || position == kWallEnd || position == kWallCorner
                                  ? std::vector<int>{0}
                                  : std::vector<int>{-249, -100, 60, 250, 700};
        std::vector<int> es = corner ? std::vector<int>{-60, 100, 600} : std::vector<int>{0};
        Counts counts;
        // The five innermost loops give 4 x 3 x 4 x 4 x 2 = 384 runs per support, so an internal
        // column takes 3 x 2 x 384 = 2304.
        for (int a : sizes)
            for (int b : widths)
                for (int c : cs)
                    for (int e : es)
                        for (double d : depths)
                            for (int studs : {2, 3, 5})
                                for (double scale : scales)
                                    for (const Settings& set : settings)
                                        for (int max_diameter : {25, 16}) {
            DesignState s;
            MainInputs form;
            form.auto_stud_diameter = (a + studs) % 2 == 0;  // "Auto" on half the runs
            s.column_position = static_cast<std::uint8_t>(position);
            s.column_shape = wall ? kWall : (b != 0 ? kRectangular : kSquare);
            s.effective_depth = d;
            s.studs_per_rail = static_cast<std::uint8_t>(studs);
            // The areas rise by 250 x scale per perimeter: three studs at scale 0.2 ask for 60,
            // 110 and 160.
            for (int k = 0; k < studs; ++k) s.required_area[static_cast<std::size_t>(k)] = scale * (300 + 250 * k);
            s.max_stud_diameter = static_cast<std::uint8_t>(max_diameter);
            // Set before the run, so a false value after a failed outcome shows that
            // prepare_layout cleared it.
            s.layout_drawable = true;
            // Walls get their sizes in the state as well as in the form; columns get them only as
            // form text.
            if (wall) {
                s.column_size_x = a;
                s.column_size_y = b;
                s.edge_distance_x = c;
            }
            form.size_a = std::to_string(a);
            form.size_b = std::to_string(b);
            form.edge_distance_c = std::to_string(c);
            form.edge_distance_d = std::to_string(e);
            form.edge_distance_c_visible = position != kInternal;
            form.edge_distance_d_visible = corner;
            SilentMessages messages;
            const LayoutOutcome outcome = prepare_layout(s, {form, set}, messages);

            const std::string where = "position " + std::to_string(position) + ", a " + std::to_string(a) +
                                      ", b " + std::to_string(b) + ", c " + std::to_string(c) + ", e " +
                                      std::to_string(e) + ", d " + std::to_string(d) + ", studs " +
                                      std::to_string(studs) + ", scale " + std::to_string(scale) + ", max " +
                                      std::to_string(max_diameter);
            if (outcome == LayoutOutcome::RailsTooClose) {
                ++counts.too_close;
                ASSERT_TRUE(s.rails_too_close) << where;
                ASSERT_FALSE(s.layout_drawable) << where;
                continue;
            }
            if (outcome == LayoutOutcome::NoSolution) {
                ++counts.none;
                ASSERT_FALSE(s.layout_drawable) << where;
                continue;
            }
            ++counts.laid;
            ASSERT_TRUE(s.layout_drawable) << where;
            ASSERT_TRUE(set.diameter_available(s.stud_diameter)) << where;
            ASSERT_LE(s.stud_diameter, max_diameter) << where;
            // Provided areas are indexed from 1 and required ones from 0, so perimeter k is
            // compared with entry k - 1.
            for (int k = 1; k <= studs; ++k)
                ASSERT_GE(s.provided_area[static_cast<std::size_t>(k)], s.required_area[static_cast<std::size_t>(k - 1)])
                    << where << ", perimeter " << k;

            // Studs of 10 mm need gaps of at least 70 mm, studs of 25 mm at least 115 mm.
            const int min_gap = 3 * s.stud_diameter + 40;
            // A side whose side_gap_reset flag is set has one more gap in its table than its count
            // says. The flags run left, right, bottom, top, unlike the rows here.
            struct SideCheck {
                bool carries;
                int rails, spacing, gaps;
                const std::array<int, 100>& table;
            } sides[] = {
                {top_side(position), s.rails_top, s.rail_gap_top, s.gap_count_top + (s.side_gap_reset[3] ? 1 : 0),
                 s.rail_spacing_top},
                {true, s.rails_bottom, s.rail_gap_bottom, s.gap_count_bottom + (s.side_gap_reset[2] ? 1 : 0),
                 s.rail_spacing_bottom},
                {left_side(position), s.rails_left, s.rail_gap_left, s.gap_count_left + (s.side_gap_reset[0] ? 1 : 0),
                 s.rail_spacing_left},
                {true, s.rails_right, s.rail_gap_right, s.gap_count_right + (s.side_gap_reset[1] ? 1 : 0),
                 s.rail_spacing_right},
            };
            for (const auto& side : sides) {
                if (!side.carries || side.rails == 0) continue;
                // Checked one way only: a spacing over the limit must clear the verdict, but a
                // cleared verdict need not come from this side.
                if (side.spacing > 1.5 * d) {
                    ASSERT_FALSE(s.spacing_within_limit) << where;
                }
                // The table holds 100 gaps, so the count is checked before it is used to index.
                ASSERT_LE(side.gaps, 100) << where;
                for (int i = 0; i < side.gaps; ++i)
                    ASSERT_GE(side.table[static_cast<std::size_t>(i)], min_gap) << where << ", gap " << i;
            }
        }
        SCOPED_TRACE("position " + std::to_string(position));
        // The grid reaches every kind of outcome, not only the easy one.
        EXPECT_GT(counts.laid, 0);
        EXPECT_GT(counts.none + counts.too_close, 0);
    }
}
