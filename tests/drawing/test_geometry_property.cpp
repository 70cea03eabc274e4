/*
 * Solves a grid of supports with prepare_layout, turns each laid result into a picture with
 * layout_geometry, and measures that picture against outlines worked out here from the same
 * DesignState. The helpers put the origin at the middle of the support's box, with y upward, so a
 * misplaced rail or stud shows without stored coordinates. The order matters: sizes, spacings and
 * rail length are read from the state only after the solve.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "design/cost_search.h"
#include "drawing/layout_driver.h"
#include "drawing/rail_geometry.h"

using namespace mavrel;

namespace {

// The support's extents along x and y, as the drawings see them.
struct Extents {
    double w, h;
};

// A second size of 0 means a square, so b falls back to a. A rectangular column lies with b along
// x: a = 200 and b = 450 give w = 450 and h = 200.
Extents extents(const DesignState& s) {
    const double a = s.column_size_x, b = s.column_size_y == 0 ? a : s.column_size_y;
    switch (s.column_position) {
        case kWallEnd: return {b, a};
        case kWallCorner: return {a, a};
        case kWallEdge: return {a, b};
        default: return {s.column_shape == kRectangular ? b : a, a};
    }
}

// Whether a point lies off the slab (beyond a slab edge) or inside the support.
bool off_slab(const DesignState& s, double x, double y) {
    const Extents e = extents(s);
    // Both distances run from the support's face: edge_distance_x bounds the slab upward in y,
    // edge_distance_y bounds it to the left in x. At an edge column with a = 200 and c = 90 the
    // slab ends at y = 190; c = -60 brings that down to 40, within the column's own height.
    const double c = s.edge_distance_x, f = s.edge_distance_y;
    switch (s.column_position) {
        case kEdge: return y > e.h / 2 + c;
        case kInternalCorner: return x < -e.w / 2 - f || y > e.h / 2 + c;
        // Only the quadrant beyond both edges is missing here, hence the "and"; an internal corner
        // ends at either edge.
        case kExternalCorner: return x < -e.w / 2 - f && y > e.h / 2 + c;
        case kWallEdge: return y > e.h / 2 + c;
        default: return false;
    }
}

bool inside_support(const DesignState& s, double x, double y) {
    const Extents e = extents(s);
    const double a = s.column_size_x, b = s.column_size_y == 0 ? a : s.column_size_y;
    const bool in_box = x > -e.w / 2 && x < e.w / 2 && y > -e.h / 2 && y < e.h / 2;
    switch (s.column_position) {
        case kWallEnd: return x > -e.w / 2 && x < e.w / 2 && y > -e.h / 2;  // runs on upward
        // Two legs of thickness b meet at the lower right. With a = 350 and b = 200 one covers y
        // from -175 to 25 and runs on to the left, the other x from -25 to 175 and runs on upward.
        case kWallCorner:
            return (y > -a / 2 && y < -a / 2 + b && x < a / 2) || (x > a / 2 - b && x < a / 2 && y > -a / 2);
        case kWallEdge: return y > -e.h / 2 && y < e.h / 2 && x < e.w / 2;  // runs on to the left
        default: return in_box;
    }
}

}  // namespace

// Over a grid of solved layouts of every position: every rail lies on the
// slab, no stud inside the support or on another stud, the picture carries
// as many rails as the result counts, and its spacing verdict is the one the
// layout driver reached.
TEST(GeometryProperty, SolvedLayoutsLieOnTheSlab) {
    int checked = 0;
    // Needs the position constants to be consecutive, with the wall positions last.
    for (int position = kInternal; position <= kWallEdge; ++position) {
        const bool wall = position >= kWallEnd;
        const bool corner = position == kInternalCorner || position == kExternalCorner;
        const std::vector<int> widths = wall ? std::vector<int>{200, 300} : std::vector<int>{0, 450};
        const std::vector<int> cs = position == kInternal || position == kWallEnd || position == kWallCorner
                                        ? std::vector<int>{0}
                                        : std::vector<int>{-60, 0, 90, 250, 480, 900};
        const std::vector<int> es = corner ? std::vector<int>{-60, 0, 120, 600} : std::vector<int>{0};
        for (int a : {200, 350, 600})
            for (int b : widths)
                for (int c : cs)
                    for (int e : es)
                        for (double d : {150.0, 201.0, 260.0})
                            for (int studs : {2, 3, 5})
                                for (double load : {0.3, 1.0, 5.0}) {
            DesignState s;
            MainInputs form;
            form.auto_stud_diameter = true;
            s.column_position = static_cast<std::uint8_t>(position);
            s.column_shape = wall ? kWall : (b != 0 ? kRectangular : kSquare);
            s.effective_depth = d;
            s.studs_per_rail = static_cast<std::uint8_t>(studs);
            for (int k = 0; k < studs; ++k) s.required_area[static_cast<std::size_t>(k)] = load * (300 + 250 * k);
            s.max_stud_diameter = 25;
            s.layout_drawable = true;
            // A wall gets its sizes directly, as its b field stays hidden below; a column's are
            // left for prepare_layout to read from the fields.
            if (wall) {
                s.column_size_x = a;
                s.column_size_y = b;
                s.edge_distance_x = c;
            }
            form.size_a = std::to_string(a);
            form.size_b = std::to_string(b);
            form.edge_distance_c = std::to_string(c);
            form.edge_distance_d = std::to_string(e);
            form.size_b_visible = b != 0 && !wall;
            form.edge_distance_c_visible = position != kInternal;
            form.edge_distance_d_visible = corner;
            SilentMessages messages;
            if (prepare_layout(s, {form, Settings{}}, messages) != LayoutOutcome::Laid || !s.layout_drawable) continue;
            ++checked;

            const std::string where = "position " + std::to_string(position) + ", a " + std::to_string(a) + ", b " +
                                      std::to_string(b) + ", c " + std::to_string(c) + ", e " + std::to_string(e) +
                                      ", d " + std::to_string(d) + ", studs " + std::to_string(studs) + ", load " +
                                      std::to_string(load);
            const LayoutGeometry g = layout_geometry(s);
            const int length = s.rail_length;
            int design = 0, ghosts = 0;
            std::set<std::pair<int, int>> studs_seen;
            for (const Rail& r : g.rails) {
                (r.kind == RailKind::Design ? design : ghosts) += 1;
                // The start is the lower or right-hand end: direction 0 goes up from it by the
                // rail length, the other direction goes left.
                const double x2 = r.direction == 0 ? r.start.x : r.start.x - length;
                const double y2 = r.direction == 0 ? r.start.y + length : r.start.y;
                // Testing the ends is enough: the off-slab regions go on without limit upward or
                // to the left, so a rail running that way cannot enter one and come out again.
                ASSERT_FALSE(off_slab(s, r.start.x, r.start.y)) << where << ", rail " << r.number;
                ASSERT_FALSE(off_slab(s, x2, y2)) << where << ", rail " << r.number;
                for (const PointMm& p : r.studs) {
                    ASSERT_FALSE(inside_support(s, p.x, p.y)) << where << ", rail " << r.number;
                    // The two free sides of an external corner may cross; they
                    // never share a stud.
                    ASSERT_TRUE(studs_seen.insert({p.x, p.y}).second)
                        << where << ", rail " << r.number << " stud " << p.x << ", " << p.y;
                }
            }
            const int edge_rails = std::accumulate(s.edge_rail_counts.begin(), s.edge_rail_counts.end(), 0);
            const bool counted_edge_rails = position != kWallEnd && position != kWallCorner;
            // Except at a wall end or wall corner, the total from rails_at_support takes in the
            // rails along the free edges. The picture holds those as ghosts, so they come off
            // before the design rails are compared.
            ASSERT_EQ(design, rails_at_support(s, rails_of(s)) - (counted_edge_rails ? edge_rails : 0)) << where;
            // A wall edge nearer its slab edge than L + 50 draws none of the
            // edge rails its tables hold.
            if (position == kWallEdge && c < length + 50) ASSERT_EQ(ghosts, 0) << where;
            else ASSERT_EQ(ghosts, edge_rails) << where;
            ASSERT_EQ(g.spacing_exceeded.empty(), s.spacing_within_limit) << where;
        }
    }
    // Skipped combinations assert nothing, so without this floor the test could pass with no
    // layout looked at.
    EXPECT_GT(checked, 1000);
}
